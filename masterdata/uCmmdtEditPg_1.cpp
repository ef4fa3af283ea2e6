/*
 * Shows the basic data of a commodity in a two-column grid of boxes and writes it back when the
 * step is checked. Binder objects (TuComboBox, TuPopupBox) sit on the list boxes and translate
 * between ids and shown texts; FillData loads through them and CheckData reads through them.
 * qIsSysInput is raised while code fills the boxes, so that the handlers for typing and closed
 * lists stand still. One event filter serves both the Enter key and the popups of three lists,
 * which open a dictionary when they close without a choice.
 */
#include "masterdata/uCmmdtEditPg_1.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <vector>

#include "core/uColsCmmdt.h"
#include "core/uDataPostEx.h"
#include "core/uPYIndexUnit.h"
#include "masterdata/uCmmdtClass.h"
#include "masterdata/uCmmdtUnitEdit.h"
#include "masterdata/uUintClass.h"
#include "platform/CaptionedControls.h"
#include "shell/uUserMain.h"
#include "ui/uControlFun.h"
#include "ui/uDialog.h"
#include "ui/uVclUtils.h"

using hsp::CapComboBoxEx;
using hsp::CapEdit;
using hsp::CapPopupBox;

namespace {

constexpr int kCapWidth = 96;  // caption column
constexpr int kBoxWidth = 230;
constexpr int kBoxHeight = 28;
constexpr int kRowStep = 44;
constexpr int kLeftBox = 20 + kCapWidth;
// Gives 116 + 230 + 20 + 96 = 462, with kLeftBox at 20 + 96 = 116.
constexpr int kRightBox = kLeftBox + kBoxWidth + 20 + kCapWidth;

// The dictionaries the lists open when they close without a choice.
constexpr int kMenuBrand = 9023;
constexpr int kMenuDIM = 9021;

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

// Places a box by grid cell: column 1, row 2 gives x 462 and y 16 + 2 * 44 = 104. The caption is
// decoded as UTF-8 because it holds Chinese text.
template <class T>
T* MakeBox(QWidget* parent, const char* zName, const char* zCaption, int zCol, int zRow) {
  auto* b = new T(parent);
  b->setObjectName(QString::fromLatin1(zName));
  b->setGeometry(zCol == 0 ? kLeftBox : kRightBox, 16 + zRow * kRowStep, kBoxWidth, kBoxHeight);
  b->SetCaption(QString::fromUtf8(zCaption));
  return b;
}

// Builds "id=text" pairs for what the book tracks; with neither kind only "0=否" is left. The ids
// are fixed: CheckData tests for "2", and the second page shows its shelf-life panel for 1.
std::string FineList() {
  std::string list = "0=否";
  if (UserMain && UserMain->C_IsShel()) list += ",1=保质期/批号";
  if (UserMain && UserMain->C_IsSN()) list += ",2=含序列号";
  return list;
}

bool IsEnter(QEvent* ev) {
  if (ev->type() != QEvent::KeyPress) return false;
  const int k = static_cast<QKeyEvent*>(ev)->key();
  return k == Qt::Key_Return || k == Qt::Key_Enter;
}

}  // namespace

TFCmmdtEditPg_1::TFCmmdtEditPg_1(QWidget* AOwner) : TFrFrameParent(AOwner) {
  setObjectName(QStringLiteral("FCmmdtEditPg_1"));
  edt_Code = MakeBox<CapEdit>(this, "edt_Code", "编号", 0, 0);
  edt_Code->setMaxLength(10);
  edt_BarCode = MakeBox<CapEdit>(this, "edt_BarCode", "条码", 1, 0);
  edt_BarCode->setMaxLength(30);
  edt_BarCode->setPlaceholderText(QStringLiteral("可选填"));
  edt_Name = MakeBox<CapEdit>(this, "edt_Name", "商品名", 0, 1);
  edt_Name->setMaxLength(30);
  edt_Name->setPlaceholderText(QStringLiteral("必填项"));
  edt_Abbr = MakeBox<CapEdit>(this, "edt_Abbr", "助记码", 1, 1);
  edt_Abbr->setMaxLength(30);
  edt_Spec = MakeBox<CapEdit>(this, "edt_Spec", "规格/型号", 0, 2);
  edt_Spec->setMaxLength(50);
  cbb_Pro = MakeBox<CapPopupBox>(this, "cbb_Pro", "属性", 1, 2);
  cbb_Unit = MakeBox<CapComboBoxEx>(this, "cbb_Unit", "计量单位", 0, 3);
  cbb_Nature = MakeBox<CapComboBoxEx>(this, "cbb_Nature", "性质", 1, 3);
  cbb_Cate = MakeBox<CapComboBoxEx>(this, "cbb_Cate", "类别", 0, 4);
  cbb_Tag = MakeBox<CapPopupBox>(this, "cbb_Tag", "标签", 1, 4);
  cbb_Tag->setPlaceholderText(QStringLiteral("可用作查询统计（可略）"));
  cbb_Brand = MakeBox<CapComboBoxEx>(this, "cbb_Brand", "品牌", 0, 5);
  cbb_DIM = MakeBox<CapComboBoxEx>(this, "cbb_DIM", "产地", 1, 5);
  cbb_Fine = MakeBox<CapComboBoxEx>(this, "cbb_Fine", "精细管理", 0, 6);
  cbb_CostACC = MakeBox<CapComboBoxEx>(this, "cbb_CostACC", "成本核算方式", 1, 6);

  // The binders take the boxes as arguments, so they are made after them.
  FPro = std::make_unique<TuPopupBox>(cbb_Pro, diPro);
  FTag = std::make_unique<TuPopupBox>(cbb_Tag, diCmmTag);
  FUnit = std::make_unique<TuComboBox>(cbb_Unit, diUnits, true);
  FNature = std::make_unique<TuComboBox>(cbb_Nature, diNode, false, "商品=商品,服务=服务");
  FCate = std::make_unique<TuComboBox>(cbb_Cate, diCmType, true);
  FBrand = std::make_unique<TuComboBox>(cbb_Brand, diCmmBrand, true);
  FDIM = std::make_unique<TuComboBox>(cbb_DIM, diCmDIM, true);
  FFine = std::make_unique<TuComboBox>(cbb_Fine, diNode, false, FineList());
  FCost = std::make_unique<TuComboBox>(cbb_CostACC, diNode, false, "0=系统默认,1=移动加权平均,2=先进先出");

  // Being hidden also matters later: CheckData then keeps the commodity's own properties instead
  // of reading this box.
  cbb_Pro->setVisible(UserMain && UserMain->C_IsPro());
  cbb_Fine->setVisible(UserMain && (UserMain->C_IsShel() || UserMain->C_IsSN()));

  // textEdited comes from the user's typing and not from setText, so filling the page does not
  // complete codes or rebuild the mnemonic.
  connect(edt_Code, &QLineEdit::textEdited, this, [this] { CodeEdited(); });
  connect(edt_Name, &QLineEdit::textEdited, this, [this] { NameEdited(); });
  FNature->SetOnChange([this](QObject*) { NatureChanged(); });
  for (CapComboBoxEx* b : {cbb_Brand, cbb_DIM, cbb_Unit}) WatchClosedWithoutChoice(b);
  for (QWidget* w : std::vector<QWidget*>{edt_Code, edt_BarCode, edt_Name, edt_Abbr, edt_Spec, cbb_Pro, cbb_Unit,
                                          cbb_Nature, cbb_Cate, cbb_Tag, cbb_Brand, cbb_DIM, cbb_Fine, cbb_CostACC})
    w->installEventFilter(this);
  setMinimumSize(kRightBox + kBoxWidth + 20, 16 + 7 * kRowStep);
}

// Defined here, where the binder types are complete; the header only declares them, and unique_ptr
// needs the full type to delete.
TFCmmdtEditPg_1::~TFCmmdtEditPg_1() = default;

void TFCmmdtEditPg_1::AfterCreation() { FillData(); }

void TFCmmdtEditPg_1::FillData() {
  if (!qCommdt) return;
  qIsSysInput = true;
  edt_Code->setText(Q(qCommdt->Code()));
  edt_BarCode->setText(Q(qCommdt->BarCode()));
  edt_Name->setText(Q(qCommdt->Name()));
  edt_Abbr->setText(Q(qCommdt->Abbr()));
  edt_Spec->setText(Q(qCommdt->Spec()));
  FPro->SetText(qCommdt->Pro());
  FUnit->SetID(qCommdt->UnitID());
  FCate->SetID(qCommdt->TypeID());
  // An empty nature is shown as "商品", the same default CheckData stores.
  FNature->SetText(qCommdt->Nature().empty() ? "商品" : qCommdt->Nature());
  FTag->SetText(qCommdt->TagList());
  FBrand->SetID(qCommdt->BrandID());
  FDIM->SetID(qCommdt->DIMID());
  FFine->SetID(std::to_string(qCommdt->FineID()));
  FCost->SetID(std::to_string(qCommdt->CostID()));
  // Called directly so that the two goods-only boxes match the loaded nature, whether or not
  // setting the text reported a change.
  NatureChanged();
  qIsSysInput = false;
}

void TFCmmdtEditPg_1::SetFocusControl() {
  edt_Name->setFocus();
}

void TFCmmdtEditPg_1::CodeEdited() {
  // The code of a commodity that is not new is left as typed, without a proposal.
  if (qIsSysInput || !qCommdt || qCommdt->State() != dsInset) return;
  // Text right of the caret is not part of the prefix; it is usually the tail of the previous
  // proposal.
  const QString prefix = edt_Code->text().left(edt_Code->cursorPosition());
  const QString code = Q(qCommdt->NewCode(S(prefix)));
  if (!code.startsWith(prefix)) return;  // nothing proposed for this prefix
  qIsSysInput = true;
  // If "A1" is typed and NewCode gives "A1003", the selection starts at 5 with length -3: "003" is
  // selected and the caret stands at 2. The next key replaces the tail and extends the prefix.
  edt_Code->setText(code);
  // the caret after the prefix, the proposed tail selected
  edt_Code->setSelection(static_cast<int>(code.size()), -static_cast<int>(code.size() - prefix.size()));
  qIsSysInput = false;
}

void TFCmmdtEditPg_1::NameEdited() {
  if (qIsSysInput) return;
  // Replaces the whole mnemonic at each edit of the name, so one typed by hand lasts only until
  // the name is edited again.
  edt_Abbr->setText(Q(GetPYIndexStr(S(edt_Name->text()))));
}

void TFCmmdtEditPg_1::NatureChanged() {
  // Anything but "服务" counts as goods. The boxes are only disabled, not emptied, and CheckData
  // still stores their values.
  const bool goods = FNature->Text() != "服务";
  cbb_Fine->setEnabled(goods);
  cbb_CostACC->setEnabled(goods);
}

// Takes the answer from the unit text of the chosen row, parsed by TUnit; with no row chosen it is
// false.
bool TFCmmdtEditPg_1::UnitIsMultiple() const {
  const ISuperObject row = FUnit->DataRow();
  if (TJons::IsNull(row)) return false;
  TUnit u;
  u.SetUnitName(TJons::S(row, col::cu_Unt));
  return u.IsMultiple();
}

bool TFCmmdtEditPg_1::CheckData() {
  if (!qCommdt) return false;
  const std::string name = S(edt_Name->text().trimmed());
  // Marks of an earlier check are removed first, otherwise a corrected box would keep its message.
  for (QWidget* w : {static_cast<QWidget*>(edt_Name), static_cast<QWidget*>(cbb_Unit)}) TCon::ClearEditErr(w);
  if (name.empty()) {
    TCon::SetEditErr(edt_Name, "请录入商品名称！", true);
    edt_Name->setFocus();
    return false;
  }
  if (!qCommdt->CheckName(name)) {
    TCon::SetEditErr(edt_Name, "商品名称已经存在，不能重复！", true);
    edt_Name->setFocus();
    return false;
  }
  // isHidden reports the box's own state, so the test does not depend on whether the page is on
  // screen. "2" is the serial-number id from FineList.
  if (!cbb_Fine->isHidden() && FFine->ID() == "2" && UnitIsMultiple()) {
    TCon::SetEditErr(cbb_Unit, "含序列号商品，不能同时存在多单位！", true);
    cbb_Unit->setFocus();
    return false;
  }
  if (UserMain && UserMain->C_IsUnit() && FUnit->ID().empty()) {
    TCon::SetEditErr(cbb_Unit, "请选择计量单位！", true);
    cbb_Unit->setFocus();
    return false;
  }
  // The commodity is written only after the box checks above have passed, so a refusal up to here
  // leaves it unchanged.
  qCommdt->SetCode(S(edt_Code->text().trimmed()));
  qCommdt->SetBarCode(S(edt_BarCode->text().trimmed()));
  qCommdt->SetName(name);
  qCommdt->SetAbbr(S(edt_Abbr->text().trimmed()));
  qCommdt->SetSpec(S(edt_Spec->text().trimmed()));
  qCommdt->SetPro(cbb_Pro->isHidden() ? qCommdt->Pro() : FPro->Text());
  qCommdt->SetUnitID(FUnit->ID());
  qCommdt->SetTypeID(FCate->ID());
  qCommdt->SetTagList(FTag->Text());
  qCommdt->SetBrandID(FBrand->ID());
  qCommdt->SetDIMID(FDIM->ID());
  qCommdt->SetNature(FNature->Text().empty() ? "商品" : FNature->Text());
  // The list ids are text: "2" becomes 2, and an empty id falls back to 0.
  qCommdt->SetFineID(static_cast<int>(StrToFloatDef(FFine->ID(), 0)));
  qCommdt->SetCostID(static_cast<int>(StrToFloatDef(FCost->ID(), 0)));
  // Runs on the values just stored; a false keeps the user on this step with the commodity already
  // changed.
  return qCommdt->CheckData();
}

void TFCmmdtEditPg_1::UpdateBoxList() {
  qIsSysInput = true;
  for (TuComboBox* b : {FUnit.get(), FCate.get(), FBrand.get(), FDIM.get()}) b->RefreshList(true);
  for (TuPopupBox* b : {FPro.get(), FTag.get()}) {
    // Taken before Update, so the choice survives the reloading of the list. The box's own text
    // stands in when the binder has none.
    const std::string text = b->Text().empty() ? S(b->Box()->text()) : b->Text();
    b->Update();
    b->SetText(text);
  }
  qIsSysInput = false;
}

// ---- lists closed without a choice

void TFCmmdtEditPg_1::WatchClosedWithoutChoice(CapComboBoxEx* zBox) {
  // A combo box list lives in a popup container, the parent of its view; that container receives
  // the Show and Hide events.
  QWidget* popup = zBox->view()->parentWidget();
  if (!popup) return;
  // Leads from the popup back to its box, so one event filter can serve several lists.
  popup->setProperty("watchedBox", QVariant::fromValue(static_cast<QObject*>(zBox)));
  popup->installEventFilter(this);
  // activated is also sent when the user picks the entry already current, so picking it again
  // counts as a choice.
  connect(zBox, &QComboBox::activated, this, [zBox] { zBox->setProperty("chosen", true); });
}

void TFCmmdtEditPg_1::ComboBoxBtn(QComboBox* Sender) {
  if (Sender == cbb_Unit) {
    OpenUnitDialog();
    return;
  }
  // Boxes without a dictionary get 0 and nothing opens.
  const int menu = Sender == cbb_Brand ? kMenuBrand : Sender == cbb_DIM ? kMenuDIM : 0;
  if (menu == 0) return;
  TDlg::OpenMenu(menu, nullptr, "", otNode);
  (Sender == cbb_Brand ? FBrand : FDIM)->RefreshList(true);
}

void TFCmmdtEditPg_1::OpenUnitDialog() {
  std::string unit;
  // A cancelled dialog and an empty unit both end here, before anything is sent.
  if (!ShowUnitEdit(unit, FUnit->Data()) || unit.empty()) return;
  TUnit u;
  u.SetUnitName(unit);
  ISuperObject row = ISuperObject::Object();
  // The id is made on this side, so the new group can be selected by it after the list is read
  // again.
  const std::string id = UserMain ? UserMain->SysCode() : std::string();
  row.SetS(col::cu_ID, id);
  row.SetS(col::cu_Unt, u.UnitName());
  row.SetI(col::cu_isUnt, u.IsMultiple() ? 1 : 0);
  row.SetI("State", 1);
  ISuperObject rows = ISuperObject::Array();
  rows.Add(row);
  ISuperObject data = ISuperObject::Object();
  data.SetO("Data", rows);
  // the server stores the new group first and answers the stored rows
  const ISuperObject answer = DataPostEx.Exe("SettingDBSave", "EditUnit", data, true);
  // Only an array counts as success. An object is a refusal whose "ResultMess" is shown; a null
  // answer gives the bare message.
  if (TJons::IsNull(answer) || !answer.IsArray()) {
    const std::string why = answer.IsObject() ? TJons::S(answer, "ResultMess") : std::string();
    TJons::ShowTip(why.empty() ? std::string("保存失败！") : "保存失败！\r\n" + why);
    return;
  }
  qIsSysInput = true;
  // The list must contain the new group before its id can be selected.
  FUnit->Update();
  FUnit->SetID(id);
  qIsSysInput = false;
}

// ---- keys

bool FocusNextInOrder(const std::vector<QWidget*>& zOrder, QWidget* zFrom, QWidget* zLast) {
  // shown with its panels, and enabled
  auto usable = [](QWidget* w) { return w && !w->isHidden() && w->isVisibleTo(w->window()) && w->isEnabled(); };
  // Hidden or disabled boxes after zFrom are passed over: leaving edt_Spec with cbb_Pro hidden
  // goes to cbb_Unit.
  auto it = std::find(zOrder.begin(), zOrder.end(), zFrom);
  if (it == zOrder.end()) return false;
  for (++it; it != zOrder.end(); ++it)
    if (usable(*it)) {
      (*it)->setFocus(Qt::TabFocusReason);
      return true;
    }
  if (usable(zLast)) zLast->setFocus(Qt::TabFocusReason);
  // True even if nothing could take the focus, so the Enter counts as handled.
  return true;
}

bool TFCmmdtEditPg_1::MoveNext(QWidget* zFrom) {
  if (zFrom == edt_Name && edt_Name->text().trimmed().isEmpty()) return true;  // the name comes first
  // The last two boxes form an order of their own; Enter in cbb_DIM goes straight to the button
  // and does not pass through them.
  if (zFrom == cbb_Fine || zFrom == cbb_CostACC) return FocusNextInOrder({cbb_Fine, cbb_CostACC}, zFrom, BtnFocus);
  return FocusNextInOrder({edt_Code, edt_BarCode, edt_Name, edt_Abbr, edt_Spec, cbb_Pro, cbb_Unit, cbb_Nature,
                           cbb_Cate, cbb_Tag, cbb_Brand, cbb_DIM},
                          zFrom, BtnFocus);
}

bool TFCmmdtEditPg_1::eventFilter(QObject* obj, QEvent* ev) {
  if (ev->type() == QEvent::Show || ev->type() == QEvent::Hide) {
    // Objects without the property yield null, so showing or hiding an ordinary box has no effect
    // here.
    QObject* watched = obj->property("watchedBox").value<QObject*>();
    if (auto* box = qobject_cast<CapComboBoxEx*>(watched)) {
      if (ev->type() == QEvent::Show) {
        box->setProperty("chosen", false);
      } else {
        // the choice is reported after the list has closed
        QPointer<CapComboBoxEx> guard(box);
        // Hide arrives before activated, so the test waits for the next turn of the event loop.
        // The guard covers a box deleted in between, and the timer is dropped with the page.
        QTimer::singleShot(0, this, [this, guard] {
          if (guard && !guard->property("chosen").toBool() && !qIsSysInput) ComboBoxBtn(guard);
        });
      }
    }
    return false;
  }
  if (obj == edt_Code && ev->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(ev)->key() == Qt::Key_Backspace && edt_Code->hasSelectedText()) {
    // the last typed character goes with the proposed tail
    const int start = std::max(0, edt_Code->selectionStart() - 1);
    // With "A1" typed and "003" selected, the selection grows to "1003". The key then goes on to
    // the edit, which deletes it and leaves "A"; that edit calls CodeEdited with the shorter
    // prefix.
    if (edt_Code->selectionEnd() == edt_Code->text().size()) edt_Code->setSelection(start, edt_Code->text().size() - start);
    return false;
  }
  // Enter is swallowed only when MoveNext knows the box; otherwise normal handling continues.
  if (IsEnter(ev) && obj->isWidgetType()) return MoveNext(static_cast<QWidget*>(obj));
  return TFrFrameParent::eventFilter(obj, ev);
}
