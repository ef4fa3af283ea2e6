/*
 * Runs the tool buttons of a page and gives its form logic some shared helpers. OnToolBtnClick
 * sets the click guard, offers the button to ToolBtnClick and falls back to RunDefault by object
 * name; the guard and the control states are restored only while the page stays open. Constant
 * name tables map buttons to save kinds and captions. The other helpers lay out input panels,
 * apply command states, and bind the look-up through one process-wide factory kept under a mutex.
 */
#include "uBaseF.h"

#include <QObject>
#include <QPoint>
#include <QWidget>

#include <algorithm>
#include <map>
#include <mutex>

#include "shell/uRecordNo.h"
#include "ui/uDialog.h"
#include "ui/uPanel.h"
#include "ui/uTool.h"

namespace {

std::mutex gFactoryLock;
TBaseF::TCustTipFactory gCustTipFactory;

const std::map<std::string, TSaveType>& SaveKinds() {
  static const std::map<std::string, TSaveType> m = {
      {"T_Save", stpSave},       {"T_SaveNew", stpSaveNew}, {"T_SaveAdu", stpSaveAudit},
      {"T_SaveUnAdu", stpSaveUnAudit}, {"T_Close", stpClose}, {"T_UnClose", stpUnClose},
      {"T_SaveSubmit", sptSubmit}, {"T_SaveDraft", sptDraft},
  };
  return m;
}

// The default actions that only name the function.
const std::map<std::string, std::string>& CaptionActions() {
  static const std::map<std::string, std::string> m = {
      {"T_PriStt", "打印设置"}, {"T_PrvStt", "报表设计"}, {"T_Log", "操作日志"},   {"T_Notice", "发送通知"},
      {"T_Share", "发送单据"},  {"T_ToExcel", "导出数据"}, {"T_Input", "导入数据"}, {"T_Cust", "往来单位"},
      {"T_Depot", "仓库设置"},  {"T_Acc", "账户设置"},    {"T_PayExp", "费用设置"}, {"T_Post", "仓位设置"},
  };
  return m;
}

}  // namespace

TBaseF::TBaseF(TFrFrameParentClient* zFrame) : qF(zFrame) {}

TBaseF::~TBaseF() = default;

bool TBaseF::ClickSaveSt(const std::string& zName, TSaveType& zSaveType) {
  auto it = SaveKinds().find(zName);
  // Written on a miss too, so a value the caller had there before does not survive.
  zSaveType = it == SaveKinds().end() ? stpNode : it->second;
  return it != SaveKinds().end();
}

bool TBaseF::ClickSaveSt(QObject* Sender, TSaveType& zSaveType) {
  return ClickSaveSt(Sender ? Sender->objectName().toStdString() : std::string(), zSaveType);
}

bool TBaseF::SaveOrNewClick(QObject* Sender, const std::function<void(TSaveType)>& zSave,
                            const std::function<void()>& zNew) {
  TSaveType st = stpNode;
  if (ClickSaveSt(Sender, st)) {
    // An empty callback still counts as handled, since the return value tells only whether the
    // button was recognised.
    if (zSave) zSave(st);
    return true;
  }
  if (Sender && Sender->objectName() == QLatin1String("T_New")) {
    if (zNew) zNew();
    return true;
  }
  return false;
}

std::string TBaseF::DefaultActionCaption(const std::string& zName) {
  auto it = CaptionActions().find(zName);
  return it == CaptionActions().end() ? "" : it->second;
}

// A name that is neither in this chain nor in the caption table does nothing.
void TBaseF::RunDefault(const std::string& zName) {
  if (zName == "T_Exit") {
    if (qF) qF->FreeTabSheet();
  } else if (zName == "T_HList") {
    OpenOldList();
  } else if (zName == "T_Print") {
    Print(false);
  } else if (zName == "T_Preview") {
    Print(true);
  } else if (std::string cpt = DefaultActionCaption(zName); !cpt.empty()) {
    TDlg::ShowMsgW(cpt);
  }
}

bool TBaseF::Busy() const { return qF && qF->Saving(); }

void TBaseF::OnToolBtnClick(QObject* Sender) {
  // a click while one is handled, or while a save of the page runs, does nothing
  if (IsClicking() || Busy()) return;
  // Copied before the action runs, so RunDefault need not read the sender again after
  // ToolBtnClick.
  const std::string name = Sender ? Sender->objectName().toStdString() : std::string();
  BeginClick();
  // A guarded pointer on the stack: it turns null when the frame is deleted and can still be
  // tested if this object went with it, which the member qF could not.
  QPointer<TFrFrameParentClient> frame = qF;
  // after the page began to close nothing of it (this object included) is touched
  auto closing = [&] { return !frame || frame->TabClose(); };
  try {
    if (frame) frame->EndGridEdit();
    if (!ToolBtnClick(Sender)) RunDefault(name);
  } catch (...) {
    // The guard is released before the error travels on; left set, it would make every later click
    // return at the top.
    if (!closing()) {
      EndClick();
      IsEnabledControl();
    }
    throw;
  }
  if (!closing()) {
    EndClick();
    IsEnabledControl();
  }
}

void TBaseF::AddPanelCtrl(TUPanel* Panel, QWidget* Control, QPoint& Pos, bool IsCheckNull, TCtrlLType ConType,
                          int ColUnits) {
  // Tests isHidden rather than isVisible, because a control on a page not yet shown is not visible
  // either but still needs its place.
  if (!Panel || !Control || Control->isHidden()) return;
  // With 8 columns and Pos (-2,0), controls of one unit land at x 0, 2, 4 and 6; the fifth gets x
  // 8, and 8 + 2 > 8 sends it to (0,1). A control of two units at x 0 spans 4 and leaves Pos at
  // (2,0), so the next starts at 4. ColUnits below 1 counts as 1.
  const int span = 2 * std::max(1, ColUnits);
  int x = Pos.x() + 2;
  int y = Pos.y();
  // a control that would reach past the last column starts the next row
  // (a first control always stays on row 0)
  if (x > 0 && x + span > Panel->ColCount()) {
    x = 0;
    ++y;
  }
  Panel->AddCtrl(Control, y, 1, x, span, IsCheckNull, ConType);
  Pos = QPoint(x + span - 2, y);
}

void TBaseF::ApplyCommands(const TDocCommands& zCommands) {
  TTool* t = FTool();
  if (!t) return;
  for (const auto& [name, on] : zCommands.Enabled) t->Enabled({name}, on);
}

void TBaseF::OpenOldList() {
  int64_t group = RecCatalog ? RecCatalog->GetRecToRecG(FTypeID) : 0;
  TDlg::OpenMenu(static_cast<int>(group), ISuperObject(), "", otNode);
  if (qF) qF->FreeTabSheet();
}

void TBaseF::SetCustTipFactory(TCustTipFactory f) {
  std::lock_guard<std::mutex> g(gFactoryLock);
  gCustTipFactory = std::move(f);
}

void TBaseF::CreateCustTip(QWidget* zCustInput, const std::string& zCustCp, const std::string& zCustTp,
                           const std::string& zCustTip, bool IsCol_3,
                           std::function<void(const ISuperObject&)> zFRtnFun) {
  TCustTipFactory f;
  {
    // The factory is copied under the lock and called after its release, so a factory that itself
    // calls SetCustTipFactory cannot deadlock on this non-recursive mutex.
    std::lock_guard<std::mutex> g(gFactoryLock);
    f = gCustTipFactory;
  }
  if (!f) return;
  // The test captures this without owning it, so the binding must not call it once this object is
  // destroyed.
  qCustTip = f(this, zCustInput, zCustCp, zCustTp, zCustTip, IsCol_3, std::move(zFRtnFun),
               [this] { return NotUpdating(); });
}
