/*
 * Resolves a menu number to a page or a dialog and opens it through callbacks supplied at
 * construction. Open checks the session and the user's right before it looks anything up. Numbers
 * from 1000 are record groups, decided by the number alone; lower ones are record types, decided
 * by the catalogue's page class or else by a fixed dialog table. The lookup functions open nothing
 * themselves, which leaves OpenTarget as the one place that calls the openers. After each attempt
 * that passed the checks, a usage counter goes up.
 */
#include "uMainMenu.h"

#include <exception>

#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "shell/uRecordNo.h"
#include "shell/uRights.h"
#include "shell/uUserMain.h"

TMainMenu* MainMenu = nullptr;

namespace {

constexpr int64_t kDemoAccount = 1;

bool Between(int64_t v, int64_t lo, int64_t hi) { return v >= lo && v <= hi; }

TMenuTarget Page(TMenuPageType t) {
  TMenuTarget r;
  r.Kind = mtkPage;
  r.Page = t;
  return r;
}

TMenuTarget Dialog(const char* zClass, bool zIsCopy) {
  TMenuTarget r;
  r.Kind = mtkDialog;
  r.DlgClass = zClass;
  r.IsMask = true;
  r.IsCopy = zIsCopy;
  return r;
}

// Record groups: a few fixed pages and dialogs, every other group its list page.
TMenuTarget GroupTarget(int64_t n) {
  // The tests run in order and the last line takes whatever remains, so a new group with its own
  // page or dialog needs a test above it. The two TFDict ranges leave out 9018 on purpose of the
  // numbering: that line does not claim it.
  if (n == 1007) return Page(mtTFrCRP);
  if (n == 1008) return Page(mtTFrSaleToPur);
  if (n == 9035) return Page(mtTFrUReportTemp);
  if (n == 9001 || n == 9005 || n == 9006 || n == 9007 || Between(n, 9029, 9033)) return Dialog("TFParam", false);
  if (Between(n, 9010, 9017) || Between(n, 9019, 9028) || n == 9036 || n == 9037) return Dialog("TFDict", false);
  if (n == 9034) return Dialog("TFEarly", false);
  if (n == kClearDataMenu) return Dialog("TFClearAllData", false);
  if (n == 9039 || n == 9040) return Dialog("TFMonthlyCheckout", false);
  return Page(mtTFrInvList);
}

// Record types without a page class: their editor dialogs.
const char* TypeDialog(int64_t n) {
  switch (n) {
    case 801: return "TFCrmCust";
    case 802: return "TFCrmCol";
    case 804: return "TFAlloc";
    case 805:
    case 806: return "TFCust";
    case 903: return "TFDepotEdit";
    case 904: return "TFCmmdtEdit";
    case 950: return "TFDepotPos";
    case 951: return "TFUserEdit";
    case 952: return "TFRoleEdit";
    case 953: return "TFDeptEdit";
    default: return nullptr;
  }
}

// One counter statement; a failure goes to the error log (the screen is open
// by then, and a counter is not worth stopping the user for).
void AddUsage(TDcItem zItem, const char* zCounter, const char* zKey, int64_t zTypeID) {
  if (!SQLiteDB) return;
  const std::string c = zCounter;
  try {
    // The increment is done inside the statement, so the old count need not be read first; an ID
    // without a row changes nothing and raises no error.
    SQLiteDB->ExecSql("UPDATE " + TSqlMerge::T(zItem) + " SET " + c + " = " + c + " + 1 WHERE " + zKey + " = " +
                      std::to_string(zTypeID));
  } catch (const std::exception& e) {
    ShowErrTipHook(std::string("使用次数记录失败：") + e.what());
  }
}

}  // namespace

std::optional<TMenuPageType> PageTypeOfClass(const std::string& zClass) {
  if (zClass.empty()) return std::nullopt;
  // The class is matched against the enumerator names, which carry the prefix "mt": "TFrCRP" is
  // looked up as "mtTFrCRP".
  const std::string name = "mt" + zClass;
  for (int i = 0; i < TMenuPageTypeCount; ++i) {
    const auto t = static_cast<TMenuPageType>(i);
    // mtNode and mtEnd are skipped, so a class text that happens to match one of their names is
    // not taken for a page.
    if (t != mtNode && t != mtEnd && name == TMenuPageTypeName(t)) return t;
  }
  return std::nullopt;
}

TMenuTarget MenuTarget(int64_t zTypeID, const std::string& zReClass, TOpenType zOpenType) {
  // Groups ignore both the class and the open type, so a dialog opened for a group has IsCopy
  // false even when otCopy was asked for.
  if (zTypeID >= 1000) return GroupTarget(zTypeID);
  if (!zReClass.empty()) {
    if (auto t = PageTypeOfClass(zReClass)) return Page(*t);
    // A class name that matches no page ends the search with an empty target; it does not fall
    // back to the dialog table, which serves types with no class at all.
    return {};
  }
  if (const char* dlg = TypeDialog(zTypeID)) return Dialog(dlg, zOpenType == otCopy);
  return {};
}

// ---------------------------------------------------------------- TMainMenu

TMainMenu::TMainMenu(TMenuOpeners zOpeners) : FOpeners(std::move(zOpeners)) {}

bool TMainMenu::Open(int64_t zTypeID, const std::string& zCurrentID, bool zOpenType, const ISuperObject& zData) {
  // The flag stands for "open as a copy": true becomes otCopy and false the plain otNode.
  return Open(zTypeID, zCurrentID, zOpenType ? otCopy : otNode, zData);
}

bool TMainMenu::Open(int64_t zTypeID, const std::string& zCurrentID, TOpenType zOpenType, const ISuperObject& zData) {
  // Both early exits, this one and the refusal below, come before the counters, so an attempt they
  // stop is not counted as usage.
  if (!UserMain) return false;
  // record types open editors of their group's records: the same right
  if (const std::string refusal = OpenRefusal(zTypeID); !refusal.empty()) {
    TJons::ShowTip(refusal);
    return false;
  }
  if (zTypeID >= 1000) {
    const bool r = OpenTarget(MenuTarget(zTypeID, "", zOpenType), zTypeID, zCurrentID, zOpenType, zData);
    // Counted whatever the outcome, so a dialog that was not completed raises the group's rate
    // too.
    UpdateUsageG(zTypeID);
    return r;
  }
  // Without a catalogue the class stays empty, and MenuTarget then tries the dialog table.
  const std::string cls = RecCatalog ? RecCatalog->GetReClassNM(zTypeID) : std::string();
  const TMenuTarget target = MenuTarget(zTypeID, cls, zOpenType);
  const bool r = OpenTarget(target, zTypeID, zCurrentID, zOpenType, zData);
  UpdateUsageO(zTypeID);
  // True means that an editor dialog reported success. A page gives false even though it was
  // opened, so callers cannot read false as "nothing happened".
  return target.Kind == mtkDialog && r;
}

bool TMainMenu::OpenTarget(const TMenuTarget& zTarget, int64_t zTypeID, const std::string& zCurrentID,
                           TOpenType zOpenType, const ISuperObject& zData) {
  switch (zTarget.Kind) {
    case mtkPage:
      if (FOpeners.OpenPage) FOpeners.OpenPage(zTarget.Page, zTypeID, zCurrentID, zOpenType, zData);
      return false;
    case mtkDialog: {
      // Without a dialog opener the && yields false, so FDialogDone is not told about a dialog
      // that never ran.
      const bool done =
          FOpeners.OpenDlg && FOpeners.OpenDlg(zTarget.DlgClass, zTypeID, zCurrentID, zData, zTarget.IsMask, zTarget.IsCopy);
      // Called before the return, so the listener has finished by the time Open raises the usage
      // counter.
      if (done && FDialogDone) FDialogDone(zTypeID);
      return done;
    }
    case mtkNothing:
      break;
  }
  return false;
}

bool TMainMenu::IsDome(bool zIsShowMess) {
  // Without a session the answer is false. The tip appears only on request, so a caller can also
  // test for the demo account silently.
  const bool demo = UserMain && UserMain->E_ID() == kDemoAccount;
  if (demo && zIsShowMess) TJons::ShowTip(cMsgDemoRefused);
  return demo;
}

// Groups are counted in one table and record types in another, matching the split at 1000 in Open;
// passing an ID to the wrong one would miss its row or raise another's count.
void TMainMenu::UpdateUsageG(int64_t zTypeID) { AddUsage(diRecordnog, "reg_Rate", "reg_ID", zTypeID); }

void TMainMenu::UpdateUsageO(int64_t zTypeID) { AddUsage(diRecordno, "re_Rate", "re_ID", zTypeID); }
