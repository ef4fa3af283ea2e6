/*
 * Runs a download in a modal dialog and mirrors its state in the widgets. Init stores the request
 * and may start it; btnExeClick starts the download or, while one runs, asks and stops it.
 * TDownFile reports back through two callbacks: Progress feeds the gauge and labels, Done handles
 * the changes of state. FRunning ties them together: it is set after a successful start, cleared
 * by Done alone, and keeps the dialog open while set.
 */
#include "masterdata/uUpdateDownFile.h"

#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>
#include <climits>

#include "core/uDownFile.h"
#include "ui/uDialog.h"

namespace {

constexpr int kClientW = 460;
constexpr int kClientH = 200;
constexpr const char* kStart = "开始下载";
constexpr const char* kStop = "停止下载";

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

TFUpdateDownFile::TFUpdateDownFile(QWidget* parent)
    : TFFormParent(parent), FDownFile(std::make_unique<TDownFile>()) {
  setObjectName(QStringLiteral("FUpdateDownFile"));
  setWindowTitle(QStringLiteral("下载"));
  setFixedSize(kClientW, kClientH);
  lblTitle = new QLabel(this);
  lblTitle->setObjectName(QStringLiteral("lblTitle"));
  lblTitle->setGeometry(24, 18, kClientW - 48, 26);
  sGauge1 = new QProgressBar(this);
  sGauge1->setObjectName(QStringLiteral("sGauge1"));
  sGauge1->setGeometry(24, 56, kClientW - 48, 20);
  sGauge1->setRange(0, 100);
  sGauge1->setValue(0);
  lblSpeed = new QLabel(this);
  lblSpeed->setObjectName(QStringLiteral("lblSpeed"));
  lblSpeed->setGeometry(kClientW - 164, 82, 140, 22);
  lblSpeed->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lblMess = new QLabel(this);
  lblMess->setObjectName(QStringLiteral("lblMess"));
  lblMess->setGeometry(24, 82, kClientW - 200, 22);
  btnExe = AddButton("btnExe", Q(kStart), QRect(kClientW - 230, kClientH - 52, 100, 32));
  SBtn_No = AddButton("SBtn_No", QStringLiteral("关闭"), QRect(kClientW - 120, kClientH - 52, 96, 32));
  for (QPushButton* b : {btnExe, SBtn_No}) {
    b->setAutoDefault(false);
    b->setDefault(false);
  }
  BlueGetColoring(btnExe);
  connect(btnExe, &QPushButton::clicked, this, [this] { btnExeClick(); });
  connect(SBtn_No, &QPushButton::clicked, this, [this] { reject(); });
}

TFUpdateDownFile::~TFUpdateDownFile() {
  // Stopped here, while the child widgets still exist: Qt deletes them later, in the base class
  // destructor.
  FDownFile->Stop();
  FDownFile.reset();
}

void TFUpdateDownFile::Init(const std::string& zUpdateCaption, const std::string& zServerFileName,
                            const std::string& zSaveFileName, bool IsStart, std::optional<std::string> zSha256) {
  FCaption = zUpdateCaption;
  FSha256 = std::move(zSha256);
  FServerFileName = zServerFileName;
  FSaveFileName = zSaveFileName;
  setWindowTitle(Q(zUpdateCaption));
  // the file's name; the whole path in its tip (a long folder would be cut)
  lblTitle->setText(Q(zUpdateCaption + "：") + QFileInfo(Q(zSaveFileName)).fileName());
  lblTitle->setToolTip(Q(zSaveFileName));
  // Comes last, because btnExeClick reads the fields stored above.
  if (IsStart) btnExeClick();
}

void TFUpdateDownFile::btnExeClick() {
  if (FRunning) {
    if (!TDlg::ShowMsgYN("确定要停止下载吗？")) return;
    // Nothing here clears FRunning or resets the buttons; that is left to Done.
    FDownFile->Stop();
    sGauge1->setValue(0);
    return;
  }
  // Both callbacks capture this guarded pointer. It turns null when the dialog is destroyed, so a
  // late report is dropped instead of reaching a dead object.
  QPointer<TFUpdateDownFile> self(this);
  const bool started = FDownFile->Start(
      FServerFileName, FSaveFileName,
      [self](const std::string& m, int64_t size, int64_t part) {
        if (self) self->Progress(m, size, part);
      },
      [self](const std::string& text) {
        if (self) self->Done(text);
      },
      "", FSha256);
  if (!started) {
    TDlg::SetTipText("链接服务器出错，请检查网络或防火墙！");
    return;
  }
  FRunning = true;
  sGauge1->setValue(0);
  btnExe->setText(Q(kStop));
  SBtn_No->setEnabled(false);
}

void TFUpdateDownFile::Progress(const std::string& zMess, int64_t zFileSize, int64_t zGauge) {
  // The gauge counts in int. Sizes above 2147483647 bytes are scaled to KiB: 3221225472 >> 10
  // gives 3145728. Size and position share the shift, so the proportion holds.
  const int shift = zFileSize > INT_MAX ? 10 : 0;
  if (zFileSize > 0) sGauge1->setMaximum(static_cast<int>(zFileSize >> shift));
  // Limited to the maximum, as QProgressBar ignores a value beyond its range; the comparison is
  // made in 64 bits before narrowing. Without a known size the previous maximum stays.
  sGauge1->setValue(static_cast<int>(std::min<int64_t>(zGauge >> shift, sGauge1->maximum())));
  if (zMess != cUnzipping) {
    lblSpeed->setText(Q(zMess));
    lblMess->setText(Q("正在下载" + FCaption + " " + FDownFile->GetReadSize()));
  } else {
    lblMess->setText(Q(zMess));
  }
}

void TFUpdateDownFile::Done(const std::string& zText) {
  // The transfer is over but unpacking follows, so FRunning stays set and the dialog cannot close
  // yet.
  if (zText == cDownOk) {
    btnExe->setText(QStringLiteral("正在解压"));
    return;
  }
  FRunning = false;
  if (zText == cDownDone) {
    btnExe->setText(Q(zText));
    // After success the button stays disabled; any other final text offers the start again.
    btnExe->setEnabled(false);
  } else {
    btnExe->setText(Q(kStart));
  }
  lblMess->setText(Q(FCaption + zText));
  SBtn_No->setEnabled(true);
}

void TFUpdateDownFile::reject() {
  if (FRunning) return;  // "关闭" waits for the download's end
  TFFormParent::reject();
}

void ShowUpdateDownFile(const std::string& zUpdateCaption, const std::string& zServerFileName,
                        const std::string& zSaveFileName, bool IsStart, std::optional<std::string> zSha256) {
  TFUpdateDownFile dlg;
  dlg.Init(zUpdateCaption, zServerFileName, zSaveFileName, IsStart, std::move(zSha256));
  TDlg::ShowDlgM(&dlg);
}
