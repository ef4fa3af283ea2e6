#pragma once
// The server's side of the settings saves ("SettingDBSave"). "EditUnit"
// takes the unit groups of the account book ({"Data": rows of cu_ID,
// cu_Unt, cu_isUnt, State}), stores them for the signed-on company and book
// and answers the stored rows (deleted ones with State 0 included, so that
// the client marks them too), ordered by unit string.

class TSrvRoutes;

void RegisterSrvSettingRoutes(TSrvRoutes& routes);
