#pragma once
// Registers the routes of crm/ and installs the services the master-data
// library reaches through its hooks. Called once by the program's init.
void RegisterCrmRoutes();
