#include "uUpdate.h"

#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <mutex>

#include "core/uDownFile.h"
#include "core/uSQLiteDB.h"
#include "ui/uDialog.h"

namespace fs = std::filesystem;

namespace {

std::mutex gEnvLock;
std::string gFolder, gName;

std::string Printf2(const char* fmt, const std::string& a, const std::string& b) {
  char buf[512];
  std::snprintf(buf, sizeof buf, fmt, a.c_str(), b.c_str());
  return buf;
}

bool IsFile(const std::string& f) {
  std::error_code ec;
  return fs::is_regular_file(fs::status(f, ec));
}

// Empties the update folder: every file in it and in its folders goes
// (links are removed, never followed), the folders stay. A link in place of
// the folder is replaced by a folder. False when there is no folder after.
bool PrepareUpdateFolder(const std::string& folder) {
  std::error_code ec;
  fs::path dir(folder);
  if (dir.filename().empty()) dir = dir.parent_path();  // "update/" would name what a link points to
  if (fs::is_symlink(fs::symlink_status(dir, ec))) fs::remove(dir, ec);
  if (fs::is_directory(fs::symlink_status(dir, ec))) {
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
      if (!fs::is_directory(it->symlink_status(ec))) files.push_back(it->path());
    for (const fs::path& f : files) fs::remove(f, ec);
    return true;
  }
  fs::create_directories(dir, ec);
  return !ec && fs::is_directory(fs::symlink_status(dir, ec));
}

// The connection is opened again where a start did not happen.
void ReopenDB() {
  if (!SQLiteDB || SQLiteDB->IsOpen()) return;
  try {
    SQLiteDB->Open();
  } catch (const std::exception& e) {
    TDlg::SetTipText(e.what());
  }
}

}  // namespace

void SetUpdateProgram(const std::string& zFolder, const std::string& zFileName) {
  std::lock_guard<std::mutex> g(gEnvLock);
  gFolder = zFolder;
  if (!gFolder.empty() && gFolder.back() != '/') gFolder += '/';
  gName = zFileName;
}

std::string UpdateProgramFolder() {
  std::lock_guard<std::mutex> g(gEnvLock);
  return gFolder.empty() ? TSQLiteDB::ProgramFolder() : gFolder;
}

std::string UpdateProgramName() {
  {
    std::lock_guard<std::mutex> g(gEnvLock);
    if (!gName.empty()) return gName;
  }
  std::error_code ec;
  return fs::read_symlink("/proc/self/exe", ec).filename().string();
}

// ---------------------------------------------------------------- the dialog

TFUpdate::TFUpdate(QWidget* parent) : TFFormParent(parent), FDownFile(std::make_unique<TDownFile>()) {
  setObjectName(QStringLiteral("FUpdate"));
  setWindowTitle(QStringLiteral("更新提醒"));
  setFixedSize(520, 380);

  lblTitle = new QLabel(QStringLiteral("发现恒算宝最新版，是否立即更新..."), this);
  lblTitle->setObjectName(QStringLiteral("lblTitle"));
  lblTitle->setGeometry(24, 18, 472, 26);
  lblTitle->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: bold;"));

  lblVer = new QLabel(this);
  lblVer->setObjectName(QStringLiteral("lblVer"));
  lblVer->setGeometry(24, 50, 472, 22);
  lblVer->setStyleSheet(QStringLiteral("color: #1e6fd9;"));

  sbNode = new QScrollArea(this);
  sbNode->setObjectName(QStringLiteral("sbNode"));
  sbNode->setGeometry(24, 80, 472, 180);
  sbNode->setWidgetResizable(true);
  sbNode->setFrameShape(QFrame::StyledPanel);
  lblNode = new QLabel(QStringLiteral("更新说明"));
  lblNode->setObjectName(QStringLiteral("lblNode"));
  lblNode->setTextFormat(Qt::RichText);
  lblNode->setWordWrap(true);
  lblNode->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblNode->setMargin(8);
  lblNode->setOpenExternalLinks(false);
  sbNode->setWidget(lblNode);

  sGauge1 = new QProgressBar(this);
  sGauge1->setObjectName(QStringLiteral("sGauge1"));
  sGauge1->setGeometry(24, 272, 472, 20);
  sGauge1->setRange(0, 100);
  sGauge1->setValue(0);
  sGauge1->setFormat(QStringLiteral("%p%"));
  sGauge1->hide();

  lblMess = new QLabel(QStringLiteral("进度..."), this);
  lblMess->setObjectName(QStringLiteral("lblMess"));
  lblMess->setGeometry(24, 298, 472, 22);
  lblMess->clear();

  SBtn_NextOk = AddButton("SBtn_NextOk", QStringLiteral("立即更新"), QRect(280, 332, 100, 30));
  BlueGetColoring(SBtn_NextOk);
  connect(SBtn_NextOk, &QPushButton::clicked, this, [this] { SBtn_NextOkClick(); });
  SBtn_No = AddButton("SBtn_No", QStringLiteral("稍后更新"), QRect(396, 332, 100, 30));
  RedGetColoring(SBtn_No);
  connect(SBtn_No, &QPushButton::clicked, this, [this] { SBtn_NoClick(); });
}

TFUpdate::~TFUpdate() {
  FDownFile->Stop();
  FDownFile.reset();
}

void TFUpdate::SetData(const ISuperObject& offer) {
  FFileName = offer.S("au_FileName");
  FSetupFile = offer.S("au_SetupFile");
  FSpareUrl = offer.S("au_Url");
  FDigests = offer.O("au_Sha256");
  lblVer->setText(QString::fromStdString("珑禾●恒算宝V9" +
                                         Printf2(" (内部版本号 V%s) %s", offer.S("au_VerName"), offer.S("au_Date"))));
  lblNode->setText(QString::fromStdString(offer.S("au_VerNode")));
  FUpdateType = static_cast<int>(offer.I("au_UpdateType"));
  SBtn_No->setText(FUpdateType == 1 ? QStringLiteral("退出恒算宝") : QStringLiteral("稍后更新"));
}

std::optional<std::string> TFUpdate::DigestOf(const std::string& zServerName) const {
  // Every archive of an update is checked; one the offer has no digest for
  // is refused.
  return FDigests && FDigests.IsObject() ? FDigests.S(zServerName) : std::string();
}

void TFUpdate::SetBusy(bool busy) {
  FBusy = busy;
  SBtn_NextOk->setEnabled(!busy);
  SBtn_No->setEnabled(!busy);
}

void TFUpdate::reject() {
  // the close box and Escape do what the second button does, not while a
  // download runs
  if (!FBusy) SBtn_NoClick();
}

void TFUpdate::SBtn_NoClick() {
  if (FUpdateType != 1) {
    done(2);
    return;
  }
  if (TDlg::ShowMsgYN("本更新不可略过，确定要关闭恒算宝吗？")) done(6);
}

void TFUpdate::SBtn_NextOkClick() {
  const std::string folder = UpdateProgramFolder() + "update/";
  if (!PrepareUpdateFolder(folder)) {
    TDlg::SetTipText("创建文件目录出错，请重启系统重试！");
    return;
  }
  StartDown(dkPackage, FFileName, folder + "temp.up", FSpareUrl);
}

bool TFUpdate::StartDown(TKind kind, const std::string& zServerName, const std::string& zLocalName,
                         const std::string& zSpareUrl) {
  QPointer<TFUpdate> self(this);
  const bool started = FDownFile->Start(
      zServerName, zLocalName,
      [self, kind](const std::string& m, int64_t size, int64_t part) {
        if (self) self->Progress(kind, m, size, part);
      },
      [self, kind](const std::string& text) {
        if (self) self->Done(kind, text);
      },
      zSpareUrl, DigestOf(zServerName));
  if (!started) {
    TDlg::SetTipText("链接服务器出错，请检查网络或防火墙！");
    return false;
  }
  sGauge1->setValue(0);
  sGauge1->show();
  SetBusy(true);
  return true;
}

void TFUpdate::Progress(TKind kind, const std::string& zMess, int64_t zFileSize, int64_t zGauge) {
  // the bar counts bytes, or kilobytes for a whole beyond its range
  const int shift = zFileSize > INT_MAX ? 10 : 0;
  if (zFileSize > 0) sGauge1->setMaximum(static_cast<int>(zFileSize >> shift));
  sGauge1->setValue(static_cast<int>(std::min<int64_t>(zGauge >> shift, sGauge1->maximum())));
  const bool unpacking = zMess == cUnzipping;
  const std::string size = FDownFile->GetReadSize();
  std::string text;
  if (kind == dkPackage)
    text = unpacking ? "正在更新文件 " + size : "正在下载更新文件 " + size + "  (" + zMess + ")";
  else if (unpacking)
    text = zMess;
  else
    text = Printf2(kind == dkSetup ? "正在下载安装文件 %s (%s)" : "正在下载更新文件 %s (%s)", size, zMess);
  lblMess->setText(QString::fromStdString(text));
}

void TFUpdate::Done(TKind kind, const std::string& zText) {
  lblMess->setText(QString::fromStdString("更新提醒" + zText));
  // "下载成功" is followed by the unpacking: the buttons wait for its end
  if (zText == cDownOk) return;
  SetBusy(false);
  if (zText != cDownDone) return;
  switch (kind) {
    case dkPackage:
      RunUpdater(false);
      break;
    case dkUpdater:
      RunUpdater(true);
      break;
    case dkSetup: {
      const std::string setup = UpdateProgramFolder() + cSetupFile;
      if (IsFile(setup) && StartProgram(setup, {})) {
        FStarted = true;
        done(6);
      } else {
        TDlg::SetTipText("安装程序无法启动，请稍后重试！");
      }
      break;
    }
  }
}

void TFUpdate::RunUpdater(bool zSetupFallback) {
  const std::string folder = UpdateProgramFolder();
  const std::string app = folder + cUpdaterFile;
  if (IsFile(app) && StartProgram(app, {UpdateProgramName()})) {
    FStarted = true;
    done(6);
    return;
  }
  if (zSetupFallback)
    StartDown(dkSetup, "Setup", folder + cSetupFile, "");
  else
    StartDown(dkUpdater, "Update", app, "");
}

bool TFUpdate::StartProgram(const std::string& zFile, const std::vector<std::string>& zArgs) {
  std::error_code ec;
  fs::permissions(zFile, fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec,
                  fs::perm_options::add, ec);
  QStringList args;
  for (const std::string& a : zArgs) args << QString::fromStdString(a);
  // the program to be started may replace the database file's neighbours
  // and ends this one: the connection is closed first
  if (SQLiteDB) SQLiteDB->CloseDB();
  const bool started = QProcess::startDetached(QString::fromStdString(zFile), args,
                                               QString::fromStdString(UpdateProgramFolder()));
  if (!started) {
    ReopenDB();
    TDlg::ShowErrTip("无法启动 " + zFile, "TFUpdate");
  }
  return started;
}

// ---------------------------------------------------------------- ShowUpdate

int ShowUpdate(const ISuperObject& offer) {
  ISuperObject row = offer;
  if (row && row.IsArray()) row = row.Length() > 0 ? row.At(0) : ISuperObject();
  if (!row || !row.IsObject() || row.Count() == 0) return 0;
  TFUpdate dlg;
  dlg.SetData(row);
  const int r = TDlg::ExecModal(&dlg);
  return r == 1 ? 2 : r == 6 ? 1 : 0;
}
