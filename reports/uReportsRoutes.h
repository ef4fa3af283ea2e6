#pragma once
// The reports folder's init function: registers its data-access classes (the
// home page's reads, the print templates and choices, the report route
// "ReportDB"), the list route of report pages (TReportRoute) and the report
// classes. Safe to call more than once.
void RegisterReportsRoutes();
