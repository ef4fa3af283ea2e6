#pragma once
// The funds folder: fund documents (receipts and payments, settlements,
// advances, write-offs, the payment parts of stock documents), the open items
// of partners and their balances, the money accounts. It sits below the stock
// folder: stock calls into it, it never calls stock.
//
// ---- who does which step --------------------------------------------------
// Writing (always inside the caller's transaction):
//   TSaveDBFn (uSaveDB_Fn)   SaveFn writes a fund header, SaveFnE its entries
//                            and one account movement (FnA) per entry that
//                            names a money account; AuditFn sets or clears
//                            the audit flags; SetFnState / SetSrFnState carry
//                            a new State into a document and its movements.
//   TPayDBCust (uPayDBCust)  ToFc writes a document's open item (Fc); FneToFc
//                            turns the entries of a fund document into an
//                            advance's item or into applications (Fce) and
//                            works out the residuals they touch (SumToFc);
//                            AuditFc sets the items and applications of a
//                            document as its audit goes; UpdateRP recomputes a
//                            partner's receivable and payable (once per save
//                            while a TPartnerBalances is open).
// The payment part of a stock document, step by step: the stock save writes
// its open item (ToFc), its fund header and entries (SaveFn, SaveFnE) and the
// applications (FneToFc); the stock audit flags them (AuditFn, AuditFc); a
// state change of the document carries its State into them (SetSrFnState)
// and posts the item again (RepostFc of stock/uSaveDB_Sr). A fund document
// of its own takes the same writers with its own route.
// A fund document of its own is audited and changed in State through
// TFnDocPost (uFnDocPost), which re-runs its partner postings by its kind;
// its routes ask the period, book and audit-right questions there too. The
// settlement routes (uPaySrDB) spread its money rows over the documents.
// Reading: TReadDB_Fn (uReadDB_Fn) for every editor and list, also the
// payment part in a stock document's read answer. The editor side:
// TInvPay and TPayMoney (the money groups of a payment part), TFnAccount
// (the money accounts, kept for the run).
//
// ---- words ------------------------------------------------------------------
//   Fn    a fund document header (f_finance, fn_); fn_IsSR 2 marks the
//         payment part of a stock document (its SRF), fn_SRID naming it
//   FnE   the entries of a fund document (f_financee, fne_; a stock
//         document's SRFE): a subject (fne_SbjCode), an amount, an account,
//         and in fne_SRID the document or item it applies to
//   FnA   the movement of a money account an entry makes (f_acc, fac_)
//   Fc    a partner's open item (f_customer, fc_): its amount and its
//         residual; Fce an application of an entry to an item (f_customee)
//   RP    receivable and payable: cn_FcAR and cn_FcAP of the partner, and the
//         record types that make them (re_IsRP); orders hold their deposits
//         and advances their own money in items that are neither
//   SR, SRE, SRF, SRFE, SRG, IMEI, time key: see stock/uStockRoutes.h
//
// ---- what always holds, and the test oracle that checks it -----------------
//   - An item's residual is its amount plus its valid applications, each by
//     its subject's sign (sc_Coe), never below 0; the item and its
//     applications carry the State and audit of what made them.
//   - A partner's receivable and payable are the residuals of its valid items
//     of each side, returns counted against the side, orders and advances
//     left out.
//   - An account's balance moves by the valid movements of its entries.
//   All three: TFundsOracle (tests/support/FundsOracle.h), which recomputes
//   them from documents, fund rows, subjects and record types alone.
//
// RegisterFundsRoutes: registers the folder's data-access classes, the list
// routes of the fund lists (uPayRoute) and the makers of the fund helpers
// that every route creates on first use (TBaseDBRoute::GetSaveDBFn,
// GetSaveDBFc, GetReadDBFn). Safe to call more than once.
void RegisterFundsRoutes();
