#pragma once
// The stock folder: stock documents (purchases, sales, orders, returns,
// transfers, stock movements), their posting and their costing.
//
// ---- who does which step --------------------------------------------------
// Save ("InvDBSave"."ExSave", TInvDBSave in uInvDBSave):
//   1. TSaveCheckDB (uSaveCheckDB) checks the request: period, audit mode,
//      settlements and deposits, serial numbers. A refusal writes nothing.
//   2. One transaction (with the partner balances of TPartnerBalances,
//      funds/uPayDBCust, recomputed once at its end):
//      a. a document stored audited leaves the books first (TInvAuditing,
//         uInvAuditing, un-audit);
//      b. TSaveDB_Sr (uSaveDB_Sr): SaveSR writes the header and hands what it
//         found stored (TStoredHeader) to SaveSRE, the lines with their time
//         keys, generated transfer-in lines and remembered prices, and to
//         SaveSRF, the partner's open item (funds TPayDBCust) and the
//         payment part (funds TSaveDBFn);
//      c. the user log (shell/uUserLogDB);
//      d. the audit below, unless the book audits by hand and the request
//         does not ask.
//   3. The document read back (TInvDBRead, uInvDBRead, through TReadDB_Sr,
//      uReadDB_Sr).
// Audit and un-audit (ExAudit, ExUnAudit, ExBatAudit, ExBatAuditUn, and the
// save): TInvAuditing::AccntInv, inside the caller's transaction:
//   1. the audit flags of header and lines;
//   2. every stock line's costing step: TInvAuditDBIOBase (uInvAuditDBIO)
//      loads the key (from a checkpoint or a settled window where it can),
//      TInvCostCore (uInvCostCore) re-costs it from the time of the change,
//      TInvCostWorklist passes issue costs on to the receipts that follow
//      them, and the links, derived costs and checkpoints are stored; then
//      the balance row of every commodity and depot reached
//      (TInvAccntDBInv) and the order lines delivered (TInvAuditDBPur);
//   3. the completion of the orders;
//   4. the fund part: TSaveDBFn::AuditFn, TPayDBCust::AuditFc, the partner;
//   5. the costing time of the lines (sre_OldTime).
// State change (ExState, ExBatState, ExClose, ExUnClose): TInvDBSave reads
// the facts (StateFacts), judges them without the database (MayChangeState)
// and applies an allowed change (ApplyState): the State of header, lines and
// payment part, the posting again or away (AccntInv), the open item again
// (TSaveDB_Sr::RepostFc), the user log.
// Monthly closing ("MonthlyCheckoutDB", uMonthlyCheckoutDB): the server
// judges and moves the book's period; the local end writes the book row it
// answers and hands it to the logon contexts, so that the period check of
// step 1 follows at once.
// Assembly and disassembly ("InvGroupDBSave"."ExSave", TInvGroupDBSave in
// uInvGroupDB): the request TInvGroupRW (uInvGroupC) builds is checked (its
// record type against what is stored, tracked goods, the product among its
// parts or scrap, incomplete expense rows), then saved through
// TInvDBSave::SaveDoc with TSaveDB_Sr::SaveSRFS (one 503 record per payee) as
// its fund step; audit and un-audit are InvDBSave's. Templates: ExTempSave /
// ExTempState.
// Lists of stock documents: TInvRoute (uInvRoute), the list route their
// record groups name; it reads with "InvDBRead"."ExReadList", audits and
// changes states through "InvDBSave" and opens returns and conversions in
// the editor.
// Purchase proposals ("SaleToPurDBRead", "CRPDBRead"): TSaleToPurDBRead reads
// the open order lines by commodity from the view m_saletopur (open as the
// balance rows count i_OderNum/i_SellNum), TCRPDBRead the balance rows of a
// depot; their controllers (uSaleToPurC, uCRPC) work out what is missing
// and open the ticked rows as a purchase order through TToInvEdit.
// Stock checks ("InvChecksDBRW", TInvChecksDBRW in uInvChecksDBRW): the book
// stock to count, the sheet saved with its lines (its gain and loss sides
// derived from the stored lines; a generated side kept with its document),
// read back, listed (TInvChecksRoute, uInvChecksRoute) and changed in State,
// each write in one transaction. uIcToInv turns a counted sheet into its
// gain (104) or loss (204) document through the line maker of uToInvEdit;
// the save road above marks the side when that document is saved
// (TSaveDB_Sr::SaveSR), refuses a second one (TSaveCheckDB::CheckSheetSide)
// and frees or takes the side again when it is voided, deleted or restored
// (TInvDBSave::ApplyState). A document bound to a valid invoice line is
// neither voided nor deleted (MayChangeState).
// Invoice registration: TIvcRoute (uIvcRoute) lists the documents of the
// groups 1009/2007 through "IvcDBRead" (uIvcDBRead, over the shared fund
// reader) and sends registrations, deletions and the hand-set states to
// "IvcDBSave" (uIvcDBSave); the dialog (uIvcEdit, controller uIvcEditC) is
// reached through the route's edit hook. A registered document is locked by
// step 1 (TSaveCheckDB) and by the state change (StateFacts).
// Processing plans ("PlanDBRead", "PlanDBSave", uPlanDB; the list TPlanRoute,
// uPlanRoute): a plan row and its parts document (type 860, lines 862/864,
// never posted); saving or changing the state of a plan recomputes its
// completion (TPlanEnd, uPlanEnd).
// Record-type questions (is an order, a transfer, a return at cost ...):
// uRecTypes, nowhere else. The editor side: TInvSR, TInvSrE (header and
// lines), TInvRW (request and answer), TOrderToInv, TToInvEdit, TInvMenuLast.
//
// ---- words ------------------------------------------------------------------
//   SR    a document header (m_stockrecord, sr_ columns); also the request
//         member that carries it
//   SRE   the lines of a document (m_stockrecorde, sre_)
//   SRF   the document's own payment part: its fund header (f_finance with
//         fn_SRID the document, fn_IsSR 2)
//   SRFE  the fund entries of that payment part (f_financee)
//   SRG   the handler shares of a document (m_stockrecordg, srg_)
//   Fn    a fund document header (f_finance, fn_); FnE its entries
//         (f_financee, fne_); FnA the account movements of its entries
//         (f_acc, fac_)
//   Fc    a partner's open item (f_customer, fc_): one per document that
//         makes a claim, its residual what is still open; Fce an application
//         of a fund entry to an item (f_customee, fce_)
//   RP    receivable and payable: the partner balances cn_FcAR and cn_FcAP,
//         and the record types that make them (re_IsRP)
//   IMEI  the serial number of a serial-tracked commodity (sre_IMEI); such a
//         commodity is costed per serial number
//   time key  sre_Time, where a line stands in its key's history: lines are
//         costed in the order of (time key, save sequence, id)
//   key   a costing key: depot and commodity (and serial number)
//
// ---- what always holds, and the test oracle that checks it -----------------
//   - The stock of a commodity in a depot is its posted receipts less its
//     posted issues; every valid link joins two posted lines and no line is
//     linked beyond its quantity; order lines and orders are as complete as
//     their audited deliveries (less returns) make them, and the open order
//     quantities of the balance rows are what is left of them:
//     stockoracle::StockDiff (tests/stock/StockOracle.h).
//   - A balance row holds per key its receipts less what links carried away
//     (quantity and value) and what no receipt covers of its issues:
//     stockoracle::BalanceDiff (tests/stock/StockOracle.h).
//   - A costing run from the time of a change leaves what a run over the
//     whole key leaves: the random costing tests of
//     tests/stock/uInvCostCore_test.cpp (IncrementalEqualsFromScratch).
//   - Open-item residuals and states, applications, partner balances and
//     account movements are what the base rows make them: TFundsOracle
//     (tests/support/FundsOracle.h), also after every stock posting.
//
// RegisterStockRoutes: registers the stock routes and the list routes by name, the makers of the
// stock-document reader and writer that every route creates on first use, and
// the reader of a document's payment part (the funds folder is below this
// one and registered with it).
void RegisterStockRoutes();
