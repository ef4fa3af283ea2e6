#pragma once
// The server's side of the company's own lists: its branches and its
// account books.
//
// "SettingDBSave"."EditAfflt" / "EditBooks" take {"Data": rows} of branches
// (af_ID, af_Name, af_Tel, af_Add, State 0 or 1) or books (ab_ID, ab_Name,
// ab_PerBeginDay, State 0, 1 or 2). A row with id 0 is new and gets the next
// free integer id; a row with an id must be one of the company's and not its
// head office or main book, which these saves never change. Only the columns
// above are taken from the client. Valid names stay unique within the
// company ("机构名称不能重复！", "账套名称不能重复！"). The answer is the
// stored rows sent, deleted ones (State 0) included, so that the client marks
// them too. A new branch belongs to the book it was made in; a new book
// starts in the current period.

class TSrvRoutes;

void RegisterSrvCompanyRoutes(TSrvRoutes& routes);
