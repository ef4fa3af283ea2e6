#pragma once
// The init function of the stock folder's data-access classes: registers the
// stock routes by name and the maker of the stock-document reader that every
// route creates on first use.
void RegisterStockRoutes();
