#pragma once
// TFnAccount: the money accounts of the signed-on company (cash, bank ...),
// read once on first use and kept for the whole run, so that screens and
// readers turn account ids into names and back without a query each time.
// Accounts added in the settings while the program runs are seen after the
// next start. Main thread only.

#include <string>

#include "core/uSuperObject.h"

class TFnAccount {
 public:
  TFnAccount() = default;

  // Reads the rows through the local request "SettingDBRead" / "FnAcc"; an
  // answer that is not an array leaves an empty list.
  void ReadDB();

  std::string GetAccCode(const std::string& pAccID);
  // The first account of that name (in the order fa_Fix descending, fa_Code).
  std::string GetAccID(const std::string& pAccNM);
  // "多账户" for the pseudo id "-1" of several accounts in one money group.
  std::string GetAccNm(const std::string& pAccID);
  ISuperObject GetACRow(const std::string& pAccID);
  // All account names joined by ",".
  std::string AccList();
  // The user's default account, else the account named "现金", else empty.
  std::string DefAccID();

 private:
  ISuperObject Rows();
  ISuperObject FRows;
};

// The one cache of the program, created after the logon; nullptr before.
extern TFnAccount* FnAccount;

// The name of an account for the readers of fund documents: through the
// cache when there is one, else from the account table ("多账户" for "-1").
std::string FnAccName(const std::string& zAccID);
