#pragma once
// TMainMenu: the one entry through which every screen of the program opens,
// with a type number. Numbers below 1000 are record types (documents and
// master records), numbers from 1000 up record groups (the menu items), from
// 9000 up the groups of settings and administration.
//
// What a number opens is decided without widgets (MenuTarget):
//   - record groups: 1007 the replenishment page, 1008 purchases from sales
//     orders, 9035 the print templates, the settings, dictionary, set-up,
//     clearing and closing dialogs of their numbers, every other group its
//     business list page (mtTFrInvList); dialogs with the main window
//     disabled and never as a copy;
//   - record types: the page type named by "mt" + re_Class when re_Class is
//     set (a name that is no page type opens nothing), otherwise the editor
//     dialog of the number (801, 802, 804, 805, 806, 903, 904, 950-953),
//     with the main window disabled and as a copy for otCopy.
//
// Open checks the user's right first (OpenRefusal, uRights), for record
// groups (TRole::GetRoleG) and for record types alike (TRole::GetRole: the
// granting group re_RegID, below 0 always granted); a refusal shows its tip,
// "权限不足，请联系管理员！", or "演示账号不能完成此项操作！" for 9002 on the
// demo account, and opens nothing. Only what was not refused is counted:
// the usage counters reg_Rate and re_Rate, which the quick tools show.
//
// The page manager and the dialogs registered by class name are reached
// through TMenuOpeners, which the program installs once both exist; without
// them nothing opens (numbers are still counted).
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"

// What a number opens.
enum TMenuTargetKind { mtkNothing, mtkPage, mtkDialog };

struct TMenuTarget {
  TMenuTargetKind Kind = mtkNothing;
  TMenuPageType Page = mtNode;  // mtkPage: the page type
  std::string DlgClass;         // mtkDialog: the dialog's class name
  bool IsMask = false;          // mtkDialog: the main window disabled while it is shown
  bool IsCopy = false;          // mtkDialog: opened as a copy of the current record
};

// The decision for zTypeID; zReClass is re_Class of a record type (not read
// for record groups).
TMenuTarget MenuTarget(int64_t zTypeID, const std::string& zReClass, TOpenType zOpenType);

// The page type whose name is "mt" + zClass exactly; nullopt for a blank
// class, a name that is no page type, and the two values that name no frame
// class (mtNode, mtEnd).
std::optional<TMenuPageType> PageTypeOfClass(const std::string& zClass);

// How the dispatcher reaches the page manager and the dialogs.
// The record group of "清除运营数据" (its dialog clears the book's operating data).
inline constexpr int64_t kClearDataMenu = 9038;

struct TMenuOpeners {
  // Shows the page of that type and number, creating it when needed.
  std::function<void(TMenuPageType pType, int64_t zTypeID, const std::string& zCurrentID, TOpenType zOpenType,
                     const ISuperObject& zData)>
      OpenPage;
  // Runs the dialog registered under the class name as a modal dialog named
  // "tlg_" + number; true when it ended with the modal result 6, false when
  // it did not (or no dialog of that name is registered).
  std::function<bool(const std::string& zDlgClass, int64_t zTypeID, const std::string& zCurrentID,
                     const ISuperObject& zData, bool pIsMask, bool zIsCopy)>
      OpenDlg;
};

class TMainMenu {
 public:
  explicit TMainMenu(TMenuOpeners zOpeners = {});

  void SetOpeners(TMenuOpeners zOpeners) { FOpeners = std::move(zOpeners); }
  // Told of each dialog Open runs that ends with the modal result 6 (its work
  // done), from whichever menu it was opened: the main window follows what
  // the work changed.
  void SetDialogDone(std::function<void(int64_t zTypeID)> zFn) { FDialogDone = std::move(zFn); }

  // Opens what the number names; true only when a dialog was opened and
  // ended with the modal result 6. An error raised while an existing page is
  // shown again reaches the caller.
  bool Open(int64_t zTypeID, const std::string& zCurrentID = "", TOpenType zOpenType = otNode,
            const ISuperObject& zData = ISuperObject());
  // The same with otCopy when zOpenType is true, otNode otherwise.
  bool Open(int64_t zTypeID, const std::string& zCurrentID, bool zOpenType, const ISuperObject& zData);

  // True when the signed-on company account is the demo account (E_ID 1);
  // with zIsShowMess the tip "演示账号不能完成此项操作！" is shown then.
  static bool IsDome(bool zIsShowMess);

  // Adds 1 to the usage counter of a record group (reg_Rate) and of a record
  // type (re_Rate).
  static void UpdateUsageG(int64_t zTypeID);
  static void UpdateUsageO(int64_t zTypeID);

 private:
  bool OpenTarget(const TMenuTarget& zTarget, int64_t zTypeID, const std::string& zCurrentID,
                  TOpenType zOpenType, const ISuperObject& zData);

  TMenuOpeners FOpeners;
  std::function<void(int64_t zTypeID)> FDialogDone;
};

// The one dispatcher of the program, created after the logon.
extern TMainMenu* MainMenu;
