#pragma once
// TEarlyDBSave (route "EarlyDBSave"): the saves of the set-up wizard and of
// the set-up settings pages. Every operation is sent to the server first;
// the local part writes the server's answer as rows from the server
// (IgnoreSync) and answers what it stored:
//
//   InitAllSave       the wizard's save object: "FnAcc", "Book" and "Ccen"
//                     of the answer, in one transaction → {"AccBook", "NeInfo"}
//   InitOpenAcc       opening of the branch's accounts: "Book", "Afflt"
//                     → {"AccBook", "Afflt"}
//   EnInfo            the company information row → the stored row
//   InitAcc           opening balances {"Ac", "Fn", "FnE"} in one
//                     transaction → the opening balances read again
//   InitBooks         the account book row → the stored row
//   InitCmmdt         the commodity switches of the book → the answer
//   InitAfflt         the branch row → the answer
//   SetNotShowWizard  the book row without the home page's set-up guide
//                     → Result true

#include "core/uBaseDBRoute.h"

inline constexpr const char* cMsgEarlySaveFail = "保存数据失败，请稍后重试！";

class TEarlyDBSave : public TBaseDBRoute {
 public:
  ISuperObject InitAllSave(const ISuperObject& pData, const ISuperObject& pDataS);
  ISuperObject InitOpenAcc(const ISuperObject& pData, const ISuperObject& pDataS);
  ISuperObject EnInfo(const ISuperObject& pData, const ISuperObject& pDataS);
  ISuperObject InitAcc(const ISuperObject& pData, const ISuperObject& pDataS);
  ISuperObject InitBooks(const ISuperObject& pData, const ISuperObject& pDataS);
  ISuperObject InitCmmdt(const ISuperObject& pData, const ISuperObject& pDataS);
  ISuperObject InitAfflt(const ISuperObject& pData, const ISuperObject& pDataS);
  ISuperObject SetNotShowWizard(const ISuperObject& pData, const ISuperObject& pDataS);
};
