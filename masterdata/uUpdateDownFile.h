#pragma once
// TFUpdateDownFile: the download dialog of the import templates over
// TDownFile (core/uDownFile.h): "开始下载" starts the download of a server
// file into a local file, the gauge and the status follow it, "停止下载"
// asks and stops it. "关闭" is disabled while it runs. Main thread only.

#include <memory>
#include <optional>
#include <string>

#include "ui/uFormParent.h"

class QLabel;
class QProgressBar;
class QPushButton;
class TDownFile;

class TFUpdateDownFile : public TFFormParent {
  Q_OBJECT
 public:
  explicit TFUpdateDownFile(QWidget* parent = nullptr);
  ~TFUpdateDownFile() override;

  // ---- components
  QLabel* lblTitle;
  QProgressBar* sGauge1;
  QLabel* lblSpeed;
  QLabel* lblMess;
  QPushButton* btnExe;  // "开始下载" / "停止下载"
  QPushButton* SBtn_No; // "关闭"

  // The title, the server file (without ".zip"), the local file, the digest
  // the archive must have (none: not checked); IsStart starts at once.
  void Init(const std::string& zUpdateCaption, const std::string& zServerFileName, const std::string& zSaveFileName,
            bool IsStart, std::optional<std::string> zSha256 = std::nullopt);
  void btnExeClick();
  TDownFile& DownFile() { return *FDownFile; }

  void reject() override;

 private:
  void Progress(const std::string& zMess, int64_t zFileSize, int64_t zGauge);
  void Done(const std::string& zText);

  std::unique_ptr<TDownFile> FDownFile;
  std::string FCaption, FServerFileName, FSaveFileName;
  std::optional<std::string> FSha256;
  bool FRunning = false;
};

// Shows the dialog modally (see Init).
void ShowUpdateDownFile(const std::string& zUpdateCaption, const std::string& zServerFileName,
                        const std::string& zSaveFileName, bool IsStart,
                        std::optional<std::string> zSha256 = std::nullopt);
