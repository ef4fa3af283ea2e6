#pragma once
// The update offer: TFUpdate shows a newer version with its notes; on
// "立即更新" it downloads the package into "update/temp.up" of the program
// folder (every archive checked against the digest the offer carries, see
// core/uDownFile.h), makes sure the updater "UpdateApp.exe" is there
// (fetching the archive "Update" when it is missing or does not start, and
// the installer "Setup" when the updater still cannot be started) and starts
// it with the client's file name.
//
// The database connection stays open until a program is started: it is
// closed just before the start and opened again when the start fails, so
// every way that starts nothing leaves it open.
//
// ShowUpdate(offer) -> 0, 1 or 2, for the logon:
//   1  the program must end now, and the caller ends it: the updater or the
//      installer has been started (the connection is closed), or the user
//      chose to close the program over a mandatory update ("退出恒算宝"). The
//      logon loads nothing more; the program installs
//        SetShowUpdateHook([](const ISuperObject& o) { return ShowUpdate(o) == 1; })
//      (shell/uLogon.h), whose true ends the program.
//   0  nothing was started (no offer, "稍后更新", a failed or refused
//      download): the connection is open and the logon goes on.
//   2  the dialog ended with result 1 (no button does that).
// Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/uSuperObject.h"
#include "ui/uFormParent.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QScrollArea;
class TDownFile;

inline constexpr const char* cUpdaterFile = "UpdateApp.exe";
inline constexpr const char* cSetupFile = "Setup.exe";

class TFUpdate : public TFFormParent {
  Q_OBJECT
 public:
  explicit TFUpdate(QWidget* parent = nullptr);
  ~TFUpdate() override;

  // ---- components
  QLabel* lblTitle;  // "发现恒算宝最新版，是否立即更新..."
  QLabel* lblVer;
  QScrollArea* sbNode;
  QLabel* lblNode;  // the release notes (HTML)
  QProgressBar* sGauge1;
  QLabel* lblMess;
  QPushButton* SBtn_NextOk;  // "立即更新"
  QPushButton* SBtn_No;      // "稍后更新" / "退出恒算宝"

  // Takes the offer: version, notes, the archives' names and digests, and
  // whether the update may be skipped.
  void SetData(const ISuperObject& offer);
  void SBtn_NextOkClick();
  void SBtn_NoClick();

  TDownFile& DownFile() { return *FDownFile; }
  int UpdateType() const { return FUpdateType; }
  // Whether the updater or the installer was started.
  bool Started() const { return FStarted; }

  void reject() override;

 private:
  enum TKind { dkPackage, dkUpdater, dkSetup };
  bool StartDown(TKind kind, const std::string& zServerName, const std::string& zLocalName,
                 const std::string& zSpareUrl);
  void Progress(TKind kind, const std::string& zMess, int64_t zFileSize, int64_t zGauge);
  void Done(TKind kind, const std::string& zText);
  // Starts the updater when it is there and starts; else fetches the
  // installer (fallback) or the updater.
  void RunUpdater(bool zSetupFallback);
  // Starts a program of the program folder with the connection closed;
  // false (the connection open again) when it does not start.
  bool StartProgram(const std::string& zFile, const std::vector<std::string>& zArgs);
  std::optional<std::string> DigestOf(const std::string& zServerName) const;
  void SetBusy(bool busy);

  std::unique_ptr<TDownFile> FDownFile;
  std::string FFileName, FSetupFile, FSpareUrl;
  ISuperObject FDigests;
  int FUpdateType = 0;  // the tag of SBtn_No
  bool FBusy = false;
  bool FStarted = false;
};

// Shows the offer (see above). A null, non-JSON or empty offer gives 0 at
// once; of an array the first row is shown.
int ShowUpdate(const ISuperObject& offer);

// The program folder the update works in and the client's file name the
// updater is given; empty: the running program's. For tests and tools.
void SetUpdateProgram(const std::string& zFolder, const std::string& zFileName);
std::string UpdateProgramFolder();  // ending in "/"
std::string UpdateProgramName();
