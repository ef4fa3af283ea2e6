#pragma once
// The server's side of the partner saves that go to the server first
// ("CustDBSave"), each for the company and book of the request's identity:
//   ExInitPayList {"IDList": ids, each 32 hexadecimal digits, bare or as
//                 x'…'}: the partners with their opening open item: cn_ID,
//                 cn_Name, cn_Sex, cn_CoName, cn_System, cn_FcAR, cn_FcAP,
//                 cne_PhnNum, fc_Amount, fc_RsdAmount (0 without one). Each
//                 id is checked and bound, never written into the statement.
//   ExInitSave    {"Data": opening items {fc_ID = fc_CustID, fc_TypeID 905
//                 or 906, fc_Amount}}: stores each item under the partner's
//                 id; the part already settled stays settled, so an amount
//                 below it is refused ("期初金额不可小于期初已结算金额！"),
//                 the rest is the new residual, and the partner's balance
//                 moves by the change of the residual. Answers {"F": the
//                 items, "C": the partners} as stored.
//   ExBatImport   {"C": partner records (cn_ and cne_ members), "T": new
//                 category rows}: stores them; answers {"CN", "CE", "T"}.
// Anything that is not an id of the company is refused and nothing written.

class TSrvRoutes;

void RegisterSrvCustRoutes(TSrvRoutes& routes);
