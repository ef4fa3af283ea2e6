/*
 * Lets the user tick widgets and top-bar tiles in two check lists that are views of one
 * THomeEditModel. ReadDBData fetches the definitions and DataToForm loads them with the user's
 * masks; after that, changes go into the model or its rows, and the display is refreshed from
 * there. A tick in the main list is queued and refills both lists, while a tick in the top list
 * only updates its row and the count. The choices are posted only by Save.
 */
#include "uHomeEdit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/uDataPostEx.h"
#include "platform/BgrColor.h"
#include "reports/uHomeParent.h"
#include "shell/uUserMain.h"
#include "ui/uDialog.h"
#include "ui/uListView.h"

namespace {

// The parent owns the button and is also the connection's context, so fn is not called once the
// parent is gone.
QPushButton* SmallButton(const char* name, const QString& text, const std::function<void()>& fn, QWidget* parent) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  b->setFixedSize(64, 26);
  QObject::connect(b, &QPushButton::clicked, parent, fn);
  return b;
}

// The caption shown for a row: an indicator's two captions, another row's caption.
void SetNames(const ISuperObject& rows) {
  for (const ISuperObject& r : rows) {
    const std::string cpt = TJons::S(r, "h_Caption");
    std::string name = cpt;
    // An indicator's two captions are joined only when they differ: 销售额 and 销售单数 give 销售额、销售单数,
    // while the same caption twice is shown once.
    if (TJons::IV(r, "GROUP") == 1) {
      const std::string a = THomeModel::Item(cpt, 0), b = THomeModel::Item(cpt, 1);
      name = a == b ? a : a + "、" + b;
    }
    r.SetS("Name", name);
  }
}

}  // namespace

TFHomeEdit::TFHomeEdit(QWidget* parent) : TFFormParent(parent) {
  setObjectName("FHomeEdit");
  setWindowTitle("自定义工作台经营指标");
  resize(860, 560);
  auto* root = new QVBoxLayout(this);
  auto* lists = new QHBoxLayout;
  // the main list
  auto* left = new QVBoxLayout;
  auto* leftHead = new QHBoxLayout;
  leftHead->addWidget(new QLabel("经营指标分类列表", this));
  leftHead->addStretch();
  leftHead->addWidget(SmallButton("btnMainAll", "全选", [this] { MainCmd(&THomeEditModel::MainAll); }, this));
  leftHead->addWidget(SmallButton("btnMainInvert", "反选", [this] { MainCmd(&THomeEditModel::MainInvert); }, this));
  leftHead->addWidget(SmallButton("btnMainClear", "清空", [this] { MainCmd(&THomeEditModel::MainClear); }, this));
  left->addLayout(leftHead);
  lvMain = new QTreeWidget(this);
  lvMain->setObjectName("lvMain");
  left->addWidget(lvMain);
  lists->addLayout(left, 3);
  // the top list
  auto* right = new QVBoxLayout;
  auto* rightHead = new QHBoxLayout;
  rightHead->addWidget(new QLabel("顶部指标项目", this));
  rightHead->addStretch();
  // A local of the constructor, so the button handlers below copy it with [=]; a reference to it
  // would dangle by the time they run.
  auto topCmd = [this](void (THomeEditModel::*fn)()) {
    (FModel.*fn)();
    FillLists();
  };
  rightHead->addWidget(SmallButton("btnTopInvert", "反选", [=] { topCmd(&THomeEditModel::TopInvert); }, this));
  rightHead->addWidget(SmallButton("btnTopAll", "全选", [=] { topCmd(&THomeEditModel::TopAll); }, this));
  rightHead->addWidget(SmallButton("btnTopClear", "清空", [=] { topCmd(&THomeEditModel::TopClear); }, this));
  right->addLayout(rightHead);
  lvTop = new QTreeWidget(this);
  lvTop->setObjectName("lvTop");
  right->addWidget(lvTop);
  auto* countRow = new QHBoxLayout;
  countRow->addWidget(new QLabel("提示：仅显示前十项选择的经营指标", this));
  countRow->addStretch();
  lblCount = new QLabel(this);
  lblCount->setObjectName("lblCount");
  countRow->addWidget(lblCount);
  right->addLayout(countRow);
  lists->addLayout(right, 2);
  root->addLayout(lists);
  root->addLayout(AddSaveCloseBar("btnSave", btnSave, btnClose, [this] { Save(); }, [this] { reject(); }));

  FData = ISuperObject::Array();
  FDataTop = ISuperObject::Array();
  FListBox = new TUListView(lvMain, &FData);
  FListBox->AddCol("h_SubType", "类别", 80);
  FListBox->AddCol("Name", "名称", 160);
  FListBox->AddCol("h_Node", "备注", 260);
  FListBox->AddGroup(1, "经营指标");
  FListBox->AddGroup(2, "经营走势");
  FListBox->AddGroup(3, "数据比例分布");
  FListBox->AddGroup(5, "提醒/预警");
  FListBox->FillGridHeader();
  FListBox->SetIsCheck(true);
  FListTopBox = new TUListView(lvTop, &FDataTop);
  FListTopBox->AddCol("h_SubType", "类别", 80);
  FListTopBox->AddCol("Name", "名称", 260);
  FListTopBox->FillGridHeader();
  FListTopBox->SetIsCheck(true);
  // after the lists' own handlers: the check is stored on the item by then
  // the top list is rebuilt after the signal, never while the item changes
  connect(lvMain, &QTreeWidget::itemChanged, this, [this] {
    // Filling the lists raises the signal too and is ignored here. FSyncQueued folds a burst of
    // changes into one MainChanged, which scans every row anyway.
    if (qIsUpdate || FSyncQueued) return;
    FSyncQueued = true;
    Tasks().Queue([this] {
      // Cleared first, so that a change made from here on can queue another pass.
      FSyncQueued = false;
      MainChanged();
    });
  });
  connect(lvTop, &QTreeWidget::itemChanged, this, [this] { TopChanged(); });
  ShowCount();
}

TFHomeEdit::~TFHomeEdit() {
  delete FListBox;
  delete FListTopBox;
}

void TFHomeEdit::ReadDBData(ISuperObject& Data) { Data = TFrHomeParent::Read("ExHomeWorkData", ISuperObject::Object()); }

void TFHomeEdit::DataToForm(ISuperObject& Data) {
  THomeEditModel::TMasks m;
  if (UserMain) {
    m.IndexesTop = UserMain->U_IndexesTop();
    m.Indexes = UserMain->U_Indexes();
    m.Trend = UserMain->U_Trend();
    m.Ratio = UserMain->U_Ratio();
    m.TipList = UserMain->U_TipList();
  }
  FModel.Load(Data, m);
  FillLists();
}

void TFHomeEdit::FillLists() {
  qIsUpdate = true;
  FData = FModel.Main();
  FDataTop = FModel.Top();
  // Writes the Name field that the lists' second column shows, so it must come before FillData.
  SetNames(FData);
  SetNames(FDataTop);
  FListBox->FillData(&FData);
  FListTopBox->FillData(&FDataTop);
  qIsUpdate = false;
  ShowCount();
}

// Finds what changed by comparing each row's check with its Sel, since the queued call carries no
// item.
void TFHomeEdit::MainChanged() {
  if (qIsUpdate) return;
  bool changed = false;
  for (int i = 0; i < FListBox->RowCount(); ++i) {
    const ISuperObject r = FListBox->getDataRow(i);
    const bool on = FListBox->getRowCheck(i);
    if (!r || TJons::BV(r, "Sel") == on) continue;
    // The list's row number need not be the model's, so the row object itself is looked up to get
    // the index CheckMain takes.
    for (size_t j = 0; j < FModel.Main().Length(); ++j)
      if (FModel.Main().At(j) == r) FModel.CheckMain(static_cast<int>(j), on);
    changed = true;
  }
  // Without a difference, as when some other property of an item changed, the lists stay as they
  // are.
  if (changed) FillLists();
}

void TFHomeEdit::TopChanged() {
  if (qIsUpdate) return;
  for (int i = 0; i < FListTopBox->RowCount(); ++i) {
    const ISuperObject r = FListTopBox->getDataRow(i);
    // No model method is called: the change reaches the count and the saved data through the row
    // object, so FDataTop must go on sharing its rows with FModel.
    if (r) r.SetB("Sel", FListTopBox->getRowCheck(i));
  }
  ShowCount();
}

void TFHomeEdit::ShowCount() {
  lblCount->setText(QString::fromStdString(FModel.CountText()));
  // the label's own style, which outranks the skin's sheet
  lblCount->setStyleSheet(QString("color: %1; font-weight: %2;")
                              .arg(hsp::BgrToColor(static_cast<uint32_t>(FModel.CountColor())).name(),
                                   FModel.CountBold() ? "bold" : "normal"));
  lblCount->ensurePolished();
}

void TFHomeEdit::MainCmd(void (THomeEditModel::*zFn)()) {
  BeginWaitSave("请稍后..");
  (FModel.*zFn)();
  FillLists();
  EndWaitSave();
}

void TFHomeEdit::Save() {
  const std::string user = UserMain ? UserMain->U_ID() : std::string();
  const ISuperObject data = FModel.SaveData(user);
  const ISuperObject answer = DataPostEx.Exe("UserDBSave", "ExSaveHomeCfg", data, true);
  // After a failed save the dialog stays open with the choices made, and the masks in the logon
  // context stay as they were.
  if (!TJons::IsValid(answer)) return;
  if (UserMain) UserMain->SetHomeMasks(data);
  TJons::ShowTip("设置成功，下次启动时将使用新的工作台布局..");
  // 6 is the result ShowHomeEdit takes for saved; closing through reject gives 0.
  done(6);
}

bool ShowHomeEdit() {
  // Declared before the dialog, so it is destroyed after it.
  TShowDlgGuard guard;
  TFHomeEdit dlg;
  return TDlg::ExecModal(&dlg) == 6;
}
