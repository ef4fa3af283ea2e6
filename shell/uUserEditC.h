#pragma once
// TUserEditC: the controller of the user dialog. It holds the edited user
// (FData: one object spanning the person row, the logon and workspace row
// and the user row), reads it locally and saves it through the server, and
// carries the dialog's rules that need no widget: what the inputs show of a
// user, the checks before a save and what a save takes from the inputs.

#include <string>

#include "core/uSuperObject.h"

// The dialog's inputs as texts and ids.
struct TUserInput {
  std::string Code, Name, Abbr, Sex, Tel, Add, IDcard, Date, Ice, IceTel;
  std::string LoginName, LoginPass;  // the password as typed (or as shown)
  std::string AffltID, DeptID, RoleID;
  std::string Depots, Books, Affs;   // comma lists of the ticked ids
  int AduIndex = 0;                  // "审核权限": 0 "有", 1 "无"
};

class TUserEditC {
 public:
  // Which input a check refused.
  enum TCheck { ckOk, ckName, ckPass };

  TUserEditC();

  // FData becomes a new user of the current book and branch.
  void Clear();
  // Reads the user ("UserDBRead"/"ExReadRow", local); a valid answer becomes
  // FData. A copy is a new user with the rights, department and group of the
  // read one: no id, name, staff number, logon name or passwords, never the
  // main user. False when the user was not found (FData unchanged).
  bool ReadData(const std::string& zID, bool zIsCopy);
  // Gives a new user an id (also cn_ID, au_CNID and cne_ID) and sends FData
  // to the server first ("UserDBSave"/"ExSave"); a valid answer is merged
  // into FData and gives true. A refusal was shown by the gateway.
  bool SaveData();

  // What the inputs show of FData (the initial password deciphered as the
  // user typed it).
  TUserInput ToInput() const;
  // The checks of a save: an empty name, then a logon name without an
  // initial password (both trimmed) unless the server keeps one (zPassKept:
  // the box left empty keeps it).
  static TCheck Check(const TUserInput& zIn, bool zPassKept = false);
  // The read user has a logon name, so the server keeps his initial
  // password: it is never sent back, and an empty box keeps it.
  bool PassKept() const { return FPassKept; }
  // Takes the inputs into FData. The rights (branch, department, group) are
  // taken only when zRights (the boxes are enabled: not the main user).
  void FromInput(const TUserInput& zIn, bool zRights);

  // The user is the company's main user.
  bool IsMain() const;
  // cn_ID of FData.
  std::string AID() const;
  ISuperObject& FData() { return qData; }
  const ISuperObject& FData() const { return qData; }

 private:
  ISuperObject qData;
  bool FPassKept = false;
};
