#pragma once
// The reports folder's init function: registers its data-access classes (the
// home page's reads, the print templates and choices). Safe to call more than
// once.
void RegisterReportsRoutes();
