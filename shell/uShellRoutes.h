#pragma once
// The shell's data-access classes and list routes of the user administration,
// registered by class name.

// Registers them with the route registry (called by the program's
// RegisterRoutes).
void RegisterShellRoutes();
