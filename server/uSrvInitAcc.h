#pragma once
// The server's side of the opening balances of the money accounts
// ("EarlyDBSave"."InitAcc", {"Fn", "FnE", "Ac"}), for the company, book and
// branch of the request's identity:
// - the accounts "Ac" are stored: every one needs an id and a name, the names
//   of the valid ones differ ("「name」账户名称有重复，请修改！"), a fixed
//   account keeps its name and stays valid, a new one is never fixed and gets
//   the next free two-digit code;
// - the opening fund document (type 901) of the book and branch is the one
//   already stored (the newest when there are several; the others are
//   voided), else the one sent; its period is the branch's opening period,
//   its date that period's first day, its amount the sum of its valid lines;
// - each line of "FnE" belongs to an account of "Ac", is stored under the
//   document with the account's name and state;
// - refused while the branch is opened and its first month closed
//   ("结过账后，不能再设置期初金额！").
// Answers {"Fn", "FnE", "Ac"} as stored.

class TSrvRoutes;

void RegisterSrvInitAccRoutes(TSrvRoutes& routes);
