/*
 * Gives the home page's widgets their shared base: placement on the page's grid, reading of
 * answers, refilling, caption and wait overlay. A widget's grid cell is kept in FGrid and turned
 * into pixels by THomeModel whenever AutoReSize runs. Data arrives either through ReadData, which
 * reads the widget's own requests and fills at once, or through FillChanged, which takes answers
 * already read and skips the fill when their key equals FShownKey. Reads go through a process-wide
 * hook when one is set, else to DataPostEx.
 */
#include "uHomeParent.h"

#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QStyle>

#include <mutex>

#include "core/uDataPostEx.h"
#include "platform/BgrColor.h"
#include "platform/Labels.h"
#include "platform/WaitOverlay.h"
#include "shell/uLocalIni.h"
#include "ui/uControlFun.h"
#include "ui/uDm.h"

namespace {
std::mutex gReadLock;
TFrHomeParent::TReadFn gRead;
}  // namespace

TFrHomeParent::TFrHomeParent(QWidget* AOwner) : TFrFrameParent(AOwner), FWait(new hsp::WaitOverlay(this)) {
  FVSWitch = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  setFrameShape(QFrame::StyledPanel);
  setAutoFillBackground(true);
}

TFrHomeParent::~TFrHomeParent() = default;

void TFrHomeParent::SetReadHook(TReadFn zFn) {
  std::lock_guard<std::mutex> g(gReadLock);
  gRead = std::move(zFn);
}

ISuperObject TFrHomeParent::Read(const std::string& zFun, const ISuperObject& zData) {
  TReadFn fn;
  {
    std::lock_guard<std::mutex> g(gReadLock);
    // Copied under the lock but called after it is released, so a slow read blocks no other reader
    // and the hook may itself call SetReadHook.
    fn = gRead;
  }
  if (fn) return fn(zFun, zData);
  return DataPostEx.Exe("HomeDBRead", zFun, zData);
}

int TFrHomeParent::Zoom() {
  return TLocalIni().Read(LocalKey::Zoom);
}

void TFrHomeParent::SetPos(int zRow, int zRowSpan, int zCol, int zColSpan) {
  FGrid = {zRow, zRowSpan, zCol, zColSpan};
  AutoReSize();
}

THomeRect TFrHomeParent::ModelBounds() const {
  // Without a scroll box or parent the width is 0, and ColUnit then answers its minimum of 80.
  // With a box 1217 wide and a 17 pixel scroll bar, a column is 1200 / 12 = 100.
  const int width = FScrollBox ? FScrollBox->width() : (parentWidget() ? parentWidget()->width() : 0);
  return THomeModel::Bounds(FGrid, THomeModel::ColUnit(width, FVSWitch), THomeModel::RowUnit(Zoom()));
}

void TFrHomeParent::AutoReSize() {
  const THomeRect r = ModelBounds();
  setGeometry(r.Left, r.Top, std::max(0, r.Width), std::max(0, r.Height));
}

void TFrHomeParent::SetData(const ISuperObject& zData) {
  FHWData = zData;
  // The definitions affect what is shown, so the next FillChanged must fill even when the answers
  // are the same.
  FShownKey.clear();
}

void TFrHomeParent::ReadData() {
  std::vector<ISuperObject> answers;
  for (const THomeRead& r : Requests()) answers.push_back(Read(r.Fun, r.Data));
  FShownKey.clear();
  Fill(answers);
}

void TFrHomeParent::FillChanged(const std::vector<ISuperObject>& zAnswers, const std::string& zKey) {
  // An empty key, or a widget that refuses the comparison, leaves FShownKey empty, so such a fill
  // is never skipped.
  const bool keyed = SameAnswersSame() && !zKey.empty();
  const std::string key = keyed ? zKey + FillContext() : std::string();
  if (keyed && key == FShownKey) {
    FPrepared = nullptr;
    return;
  }
  // Cleared before filling and set only at the end: if Fill throws, the next call with the same
  // key fills again.
  FShownKey.clear();
  // the answers shown so far are freed by the page, not here
  {
    struct TKeep {
      bool& On;
      // The destructor resets FKeepLetGo even when Fill throws.
      ~TKeep() { On = false; }
    } keep{FKeepLetGo = true};
    LetGo(std::pair<ISuperObject, ISuperObject>(FData, FRtnData));
    Fill(zAnswers);
  }
  FPrepared = nullptr;
  FShownKey = key;
}

std::string TFrHomeParent::AnswerKey(const std::string& zFun, const ISuperObject& zData, const ISuperObject& zAnswer) {
  std::string key = zFun;
  key += '\x1f';
  key += zData ? zData.AsJSon() : std::string();
  // The separators keep the parts apart: "ab" with "c" and "a" with "bc" give different keys.
  key += '\x1f';
  key += zAnswer ? zAnswer.AsJSon() : std::string();
  key += '\x1e';
  return key;
}

std::string TFrHomeParent::KeyDigest(const std::string& zKey) { return THomeModel::KeyDigest(zKey); }

THomeRead TFrHomeParent::HomeData(const ISuperObject& zDef, const std::string& zSDate, const std::string& zEDate) {
  ISuperObject d = ISuperObject::Object();
  d.SetS("SDate", zSDate);
  d.SetS("EDate", zEDate);
  d.SetI("HWTTyep", TJons::IV(zDef, "h_ShowType"));
  d.SetI("TypeID", TJons::IV(zDef, "h_Idx"));
  return {"ExHomeData", d};
}

std::string TFrHomeParent::HWValue(int64_t zID, const std::string& zColumn) const {
  if (!FHWData.IsArray()) TCon::Err("不是数组！");
  return TJons::S(THomeModel::DefOf(FHWData, zID), zColumn);
}

QColor TFrHomeParent::SeriesColor(int zIndex) { return hsp::BgrToColor(THomeModel::PaletteBgr(zIndex)); }

std::string TFrHomeParent::Today() { return QDate::currentDate().toString("yyyy-MM-dd").toStdString(); }

std::string TFrHomeParent::DaysAgo(int zDays) {
  return QDate::currentDate().addDays(-zDays).toString("yyyy-MM-dd").toStdString();
}

void TFrHomeParent::OpenWait() { FWait->Open("", height()); }
void TFrHomeParent::CloseWait() { FWait->Close(); }
bool TFrHomeParent::IsWaitOpen() const { return FWait->IsOpen(); }

hsp::ImageLabel* TFrHomeParent::AddCaption(const QString& zText, int zImgIdx) {
  // The label is created once; later calls only replace its text, image and place. A negative
  // zImgIdx removes the image.
  if (!lblCaption) {
    lblCaption = new hsp::ImageLabel(this);
    lblCaption->setObjectName("lbl_Caption");
    QFont f = lblCaption->font();
    f.setBold(true);
    lblCaption->setFont(f);
  }
  lblCaption->setText(zText);
  lblCaption->SetImage(zImgIdx >= 0 ? TDm::Image(16, zImgIdx) : QPixmap());
  lblCaption->setGeometry(8, 4, std::max(0, width() - 16), 24);
  return lblCaption;
}

void TFrHomeParent::resizeEvent(QResizeEvent* e) {
  TFrFrameParent::resizeEvent(e);
  // A resize can come before AddCaption has made the label.
  if (lblCaption) lblCaption->setGeometry(8, 4, std::max(0, width() - 16), 24);
}
