#pragma once
// The server's side of the set-up saves ("EarlyDBSave"). Each takes only the
// columns its page edits, checks them, writes them for the signed-on company
// in one transaction and answers the stored rows:
//
//   "EnInfo"      the company information (cef_…): the name changes only
//                 while the remaining count of name changes is above 0, and
//                 each change takes one off → the information row
//   "InitBooks"   the book settings (audit, projects, invoices, costing, tax
//                 and, while the branch's accounts are not opened, the
//                 opening period and the first day of the accounting month;
//                 the current period follows the opening period until then)
//                 → the book row
//   "InitCmmdt"   the commodity switches (ab_IsCmS, ab_CmPrice) → the book row
//   "InitAcc"     the money accounts and their opening balances {"Ac", "Fn",
//                 "FnE"}: one opening document (type 901) per book and
//                 branch, in the branch's opening period; refused after the
//                 first month closing → the stored {"Ac", "Fn", "FnE"}
//   "InitAfflt"   the branch's opening period; refused once the branch is
//                 opened and a month has been closed → the branch row (the
//                 opening document's period follows)
//   "InitAllSave" the wizard's save object: its "diCcen", "diAccBook",
//                 "diBookCmmdt" and "diFnAcc" parts as above, all in one
//                 transaction → {"Ccen", "Book", "FnAcc"} for the parts sent
//   "InitOpenAcc" opens the branch's accounts: opening flag set, opening
//                 period = the book's current period → {"Book", "Afflt"}
//   "SetNotShowWizard" the home page no longer shows the set-up guide →
//                 the book row

class TSrvRoutes;

void RegisterSrvEarlyRoutes(TSrvRoutes& routes);
