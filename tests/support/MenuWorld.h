#pragma once
// A signed-on world for the dispatcher and the menus (header only; for test
// programs that link the shell): a copy of the built database file, its
// catalogue as RecCatalog, a logon context as UserMain (company account,
// permission group and book switches of the test's choice) and a dispatcher
// as MainMenu whose page manager and dialogs only record what they were
// asked to open. The globals before are put back at the end.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/uSQLiteDB.h"
#include "shell/uMainMenu.h"
#include "shell/uRecordNo.h"
#include "shell/uUserMain.h"
#include "support/TestDB.h"

struct TOpened {
  std::string What;  // the page type's name or the dialog's class
  int64_t ID = 0;
  std::string CrrnID;
  TOpenType OpenType = otNode;
  bool IsMask = false;
  bool IsCopy = false;
  bool operator==(const TOpened&) const = default;
};

inline constexpr const char* cAdminRole = "{\"prv_IsMain\":1}";

class TMenuWorld {
 public:
  // zAccount: the company account (1 is the demo account); zRole: the
  // permission group row as JSON; zBook: members of the account book.
  explicit TMenuWorld(int64_t zAccount = 1001, const std::string& zRole = cAdminRole,
                      const std::string& zBook = "{}")
      : FPrevMenu(MainMenu), FPrevUser(UserMain), FPrevCat(RecCatalog) {
    RecCatalog = &Cat;
    Cat.CheckDB();
    SignOn(zAccount, zRole, zBook);
    Menu.SetOpeners({[this](TMenuPageType t, int64_t id, const std::string& crrn, TOpenType ot, const ISuperObject&) {
                       Opened.push_back({TMenuPageTypeName(t), id, crrn, ot, false, false});
                     },
                     [this](const std::string& cls, int64_t id, const std::string& crrn, const ISuperObject&,
                            bool mask, bool copy) {
                       Opened.push_back({cls, id, crrn, otNode, mask, copy});
                       return DlgAnswer;
                     }});
    MainMenu = &Menu;
  }
  ~TMenuWorld() {
    MainMenu = FPrevMenu;
    UserMain = FPrevUser;
    RecCatalog = FPrevCat;
  }
  TMenuWorld(const TMenuWorld&) = delete;
  TMenuWorld& operator=(const TMenuWorld&) = delete;

  // A new logon context for the account, group and book.
  void SignOn(int64_t zAccount, const std::string& zRole, const std::string& zBook = "{}") {
    UserMain = nullptr;
    User = std::make_unique<TUserMain>();
    UserMain = User.get();
    User->InitData(ParseJson("{\"NeInfo\":{\"acc_ID\":" + std::to_string(zAccount) + "},\"AccBook\":" + zBook +
                             ",\"RoleG\":" + zRole + "}"));
  }

  // The usage counter of a record group (1000 and up) or record type.
  int64_t Rate(int64_t zID) {
    const std::string id = std::to_string(zID);
    return zID >= 1000 ? DB->GetValueI("SELECT reg_Rate FROM s_recordnog WHERE reg_ID = " + id, "reg_Rate")
                       : DB->GetValueI("SELECT re_Rate FROM s_recordno WHERE re_ID = " + id, "re_Rate");
  }

  TTestDB DB;
  TRecNo Cat;
  std::unique_ptr<TUserMain> User;
  TMainMenu Menu;
  std::vector<TOpened> Opened;
  bool DlgAnswer = false;

 private:
  TMainMenu* FPrevMenu;
  TUserMain* FPrevUser;
  TRecNo* FPrevCat;
};
