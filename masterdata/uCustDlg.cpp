/*
 * Runs the shared person dialog from reading a row to saving it. TFCustDlg::ReadData has the form
 * logic create its controller, read the row and only then lay out the panel, because the custom
 * inputs come from the controller. On a save the inputs are first copied into the controller's
 * row, and both the checks and the save work on that row. TPanelValues does the copying both ways
 * and remembers stored ids that an input could not show. Code that sets inputs runs between
 * BeginUpdate and EndUpdate, so that the province handler stays quiet meanwhile.
 */
#include "masterdata/uCustDlg.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QToolButton>

#include <algorithm>
#include <exception>
#include <vector>

#include "core/uFunction.h"
#include "core/uResoucesMain.h"
#include "masterdata/uPersonC.h"
#include "platform/Skin.h"
#include "ui/uControlFun.h"
#include "ui/uDialog.h"
#include "ui/uInputCtrls.h"
#include "ui/uPanel.h"
#include "ui/uPnlMoveFocus.h"
#include "ui/uVclUtils.h"

namespace {

constexpr int kWidth = 780;
constexpr int kTitleH = 44;
constexpr int kBottomH = 56;
constexpr int kPad = 10;
constexpr int kRowH = 40;
constexpr int kBtnW = 100;
constexpr int kBtnH = 32;
// The generated panel of the person editors.
constexpr int kCols = 6;

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// ---------------------------------------------------------------------------
// TFCustDlg

TFCustDlg::TFCustDlg(QWidget* parent) : TFFormParent(parent) {
  pnl_Title = new QFrame(this);
  pnl_Title->setObjectName(QStringLiteral("pnl_Title"));
  // A skin without a valid BtnBlue colour still gets a blue strip, so the white title stays
  // readable.
  const QColor blue = hsp::Skin::Color(hsp::PaletteEntry::BtnBlue).isValid()
                          ? hsp::Skin::Color(hsp::PaletteEntry::BtnBlue)
                          : QColor(0x2d, 0x8c, 0xf0);
  // The object name limits the background to the strip itself; QLabel is a QFrame too and would
  // match a bare QFrame rule.
  pnl_Title->setStyleSheet(QStringLiteral("QFrame#pnl_Title { background-color: %1; }"
                                          "QLabel { color: white; font-size: 15px; font-weight: bold; }"
                                          "QToolButton { color: white; border: 1px solid rgba(255,255,255,120);"
                                          " border-radius: 4px; padding: 2px 12px; background: transparent; }"
                                          "QToolButton:hover { background: rgba(255,255,255,50); }")
                               .arg(blue.name()));
  lbl_Title = new QLabel(pnl_Title);
  lbl_Title->setObjectName(QStringLiteral("lbl_Title"));
  sTitleBarBtnItems0 = new QToolButton(pnl_Title);
  sTitleBarBtnItems0->setObjectName(QStringLiteral("sTitleBarBtnItems0"));
  sTitleBarBtnItems0->setText(QStringLiteral("设置"));
  sTitleBarBtnItems0->setToolTip(QStringLiteral("选择列表字典设置"));
  // A click here leaves the focus in the input being edited.
  sTitleBarBtnItems0->setFocusPolicy(Qt::NoFocus);
  connect(sTitleBarBtnItems0, &QToolButton::clicked, this, [this] { sTitleBarBtnItems0Click(); });

  spnl_P = new QFrame(this);
  spnl_P->setObjectName(QStringLiteral("spnl_P"));
  hsp::Skin::SetSection(spnl_P, QString::fromLatin1(hsp::section::Panel));
  spnl_P->setContentsMargins(5, 5, 5, 5);

  pnl_Bottom = new QFrame(this);
  pnl_Bottom->setObjectName(QStringLiteral("pnl_Bottom"));
  T_SaveNew = new QPushButton(QStringLiteral("再录一位"), pnl_Bottom);
  T_SaveNew->setObjectName(QStringLiteral("T_SaveNew"));
  T_Save = new QPushButton(QStringLiteral("保存"), pnl_Bottom);
  T_Save->setObjectName(QStringLiteral("T_Save"));
  SBtn_No = new QPushButton(QStringLiteral("关闭"), pnl_Bottom);
  SBtn_No->setObjectName(QStringLiteral("SBtn_No"));
  for (QPushButton* b : {T_SaveNew, T_Save, SBtn_No}) {
    // Push buttons in a QDialog are auto-default, so Enter in an input could press one of them;
    // switched off, Enter is left to the order set up in LayoutCon.
    b->setAutoDefault(false);
    b->resize(kBtnW, kBtnH);
  }
  GreenGetColoring(T_SaveNew);
  BlueGetColoring(T_Save);
  RedGetColoring(SBtn_No);
  connect(T_SaveNew, &QPushButton::clicked, this, [this] { T_SaveClick(T_SaveNew); });
  connect(T_Save, &QPushButton::clicked, this, [this] { T_SaveClick(T_Save); });
  connect(SBtn_No, &QPushButton::clicked, this, [this] { SBtn_NoClick(); });

  // A provisional height for eight rows: 44 + 10 + 320 + 10 + 10 + 56 = 450. FitPanel replaces it
  // once the real panel is built.
  resize(kWidth, kTitleH + kPad + kRowH * 8 + 10 + kPad + kBottomH);
  PlaceParts();
}

// The form logic works on inputs placed in spnl_P, so it goes before the base class deletes the
// child widgets.
TFCustDlg::~TFCustDlg() { FPersonF.reset(); }

void TFCustDlg::SetPersonF(std::unique_ptr<TPersonEditF> zPersonF) { FPersonF = std::move(zPersonF); }

void TFCustDlg::showEvent(QShowEvent* e) {
  TFFormParent::showEvent(e);
  if (FPersonF) FPersonF->SetFocus();
}

// A failed read builds no panel and clears the edit flag, so closing asks nothing.
bool TFCustDlg::ReadData(const std::string& zCurrentID, const ISuperObject&, int zTypeID, bool zIsCopy) {
  if (!FPersonF) return false;
  FPersonF->Init(zTypeID);
  const bool ok = FPersonF->ReadData(zCurrentID, zIsCopy);
  if (ok) {
    // Set before LayoutCon, whose FitPanel places the buttons and gives a hidden one no room.
    T_SaveNew->setVisible(FPersonF->OffersSaveNew());
    FPersonF->LayoutCon();
  }
  SetIsEdit(ok && FPersonF->AsksBeforeClose());
  return ok;
}

void TFCustDlg::T_SaveClick(QObject* Sender) {
  if (IsWaitOpen() || !FPersonF) return;
  TSaveType st = stpNode;
  TBaseF::ClickSaveSt(Sender, st);
  auto* button = qobject_cast<QPushButton*>(Sender);
  if (button) button->setEnabled(false);
  BeginWaitSave();
  bool saved = false;
  // An exception becomes a tip and counts as not saved, so the overlay is still closed and the
  // button enabled again below.
  try {
    saved = FPersonF->SaveData(st);
  } catch (const std::exception& e) {
    TJons::ShowTip(e.what());
  }
  EndWaitSave();
  if (button) button->setEnabled(true);
  if (!saved) return;
  if (FPersonF->CloseAfterSave()) {
    done(6);
    return;
  }
  FPersonF->FillData();
  FPersonF->SetFocus();
}

void TFCustDlg::SBtn_NoClick() {
  if (IsWaitOpen() || !FPersonF) return;
  done(FPersonF->Result());
}

void TFCustDlg::reject() {
  if (IsWaitOpen()) return;  // a save is running
  // asked first where the editor asks before leaving unsaved changes; then
  // closed with the form logic's result, as "关闭" closes
  if (CanClose()) done(FPersonF ? FPersonF->Result() : 2);
}

void TFCustDlg::sTitleBarBtnItems0Click() {
  // PersonC is null until Init has run, and there are no lists to refresh before that.
  if (IsWaitOpen() || !FPersonF || !FPersonF->PersonC()) return;
  TDlg::OpenMenu(FPersonF->SettingsDict(), ISuperObject(), "", otNode);
  BeginWaitSave("正在刷新列表...");
  try {
    FPersonF->UpdateAllList();
  } catch (const std::exception& e) {
    TJons::ShowTip(e.what());
  }
  EndWaitSave();
}

void TFCustDlg::SetTitle(const std::string& zTitle) {
  setWindowTitle(Q(zTitle));
  lbl_Title->setText(Q(zTitle));
}

// The inverse of the spnl_P height in PlaceParts: a panel of 320 gives 44 + 10 + 320 + 10 + 56 =
// 440. PlaceParts is called directly because Qt sends no resize event when the size stays the
// same, and delays it while the dialog is hidden.
void TFCustDlg::FitPanel(int zPanelHeight) {
  resize(width(), kTitleH + kPad + zPanelHeight + kPad + kBottomH);
  PlaceParts();
}

void TFCustDlg::PlaceParts() {
  const int w = width();
  const int h = height();
  pnl_Title->setGeometry(0, 0, w, kTitleH);
  lbl_Title->setGeometry(16, 0, w - 140, kTitleH);
  sTitleBarBtnItems0->setGeometry(w - 16 - 72, (kTitleH - 28) / 2, 72, 28);
  spnl_P->setGeometry(kPad, kTitleH + kPad, w - 2 * kPad, h - kTitleH - kBottomH - 2 * kPad);
  pnl_Bottom->setGeometry(0, h - kBottomH, w, kBottomH);
  const int top = (kBottomH - kBtnH) / 2;
  // Buttons are set from right to left: at width 780 "关闭" stands at 670, "保存" at 560 and "再录一位" at
  // 450.
  int x = w - kPad - kBtnW;
  for (QPushButton* b : {SBtn_No, T_Save, T_SaveNew}) {
    b->move(x, top);
    // isHidden tells only whether the button itself was hidden; isVisible would be false for all
    // of them until the dialog is shown.
    if (!b->isHidden()) x -= kBtnW + kPad;
  }
}

void TFCustDlg::resizeEvent(QResizeEvent* e) {
  TFFormParent::resizeEvent(e);
  PlaceParts();
}

// ---------------------------------------------------------------------------
// TPanelValues

TPanelValues::TPanelValues(std::string zPrvFld, std::string zCityFld, std::set<std::string> zTrimmed,
                           std::set<std::string> zOffered)
    : FPrvFld(std::move(zPrvFld)),
      FCityFld(std::move(zCityFld)),
      FTrimmed(std::move(zTrimmed)),
      FOffered(std::move(zOffered)) {}

void TPanelValues::Fill(TUPanel& zPanel, const ISuperObject& zRec) {
  // An id kept from the row shown before must not slip into the next one saved.
  FUnshown.clear();
  for (int i = 0; i < zPanel.Count(); ++i) {
    TICBase* c = zPanel.GetItem(i);
    const std::string& fld = c->Fld();
    // The city waits for the end, since its list depends on the province.
    if (fld.empty() || fld == FCityFld) continue;
    const std::string value = TJons::S(zRec, fld);
    zPanel.SetTextOrID(i, value);
    // Reading the id back shows whether the list took it. Members in FOffered are left out, so an
    // id their list lacks is given up.
    if (c->CType() != ctrComBox || FOffered.count(fld) || value.empty() || c->GetID() == value) continue;
    if (c->DataType() == diNode && c->Box()) {
      c->Box()->AddRow(-1, value, value, -1);
      c->SetID(value);
    } else {
      // For example, a stored id "17" missing from the pick list leaves the input empty; it is
      // noted here and ToRecord writes "17" back.
      FUnshown[fld] = value;
    }
  }
  SetCityList(zPanel, TJons::S(zRec, FPrvFld), TJons::S(zRec, FCityFld));
}

void TPanelValues::SetCityList(TUPanel& zPanel, const std::string& zPrvName, const std::string& zValue) const {
  TICBase* city = zPanel.GetInputBox(FCityFld);
  if (!city) return;
  // Without a province or the resource object the list is emptied rather than left with the cities
  // of another province.
  const std::string cities = ResoucesMain && !zPrvName.empty() ? ResoucesMain->GetCityList(zPrvName) : "";
  city->SetList(TFun::StrListToIdName(cities));
  if (zValue.empty()) return;
  city->SetID(zValue);
  if (city->GetID() != zValue && city->Box()) {  // a city the list does not name stays
    city->Box()->AddRow(-1, zValue, zValue, -1);
    city->SetID(zValue);
  }
}

void TPanelValues::PrvChanged(TUPanel& zPanel) const {
  TICBase* prv = zPanel.GetInputBox(FPrvFld);
  // The old city is not passed on, because SetCityList would add it to the new province's list as
  // an unknown name.
  SetCityList(zPanel, prv ? prv->GetID() : "", "");
}

void TPanelValues::ToRecord(const TUPanel& zPanel, const ISuperObject& zRec) const {
  for (int i = 0; i < zPanel.Count(); ++i) {
    const std::string fld = zPanel.GetFld(i);
    if (fld.empty()) continue;
    std::string value = zPanel.GetTextOrID(i);
    if (FTrimmed.count(fld)) value = Trim(value);
    // The kept id counts only while the input is empty; a choice made since then wins.
    if (auto kept = FUnshown.find(fld); kept != FUnshown.end() && value.empty()) value = kept->second;
    zRec.SetS(fld, value);
  }
}

void TPanelValues::UpdateAllLists(TUPanel& zPanel) {
  // Values are paired with inputs by position, so reloading must not change the order of the
  // items. Only drop-downs are written back; typed texts are left alone.
  std::vector<std::string> values;
  for (int i = 0; i < zPanel.Count(); ++i) values.push_back(zPanel.GetTextOrID(i));
  zPanel.UpdateAllList();
  for (int i = 0; i < zPanel.Count(); ++i)
    if (zPanel.GetItem(i)->CType() == ctrComBox) zPanel.SetTextOrID(i, values[static_cast<size_t>(i)]);
}

// ---------------------------------------------------------------------------
// TPersonEditF

TPersonEditF::TPersonEditF(TFCustDlg* zForm, TPanelValues zValues)
    : TBaseF(nullptr), FForm(zForm), FValues(std::move(zValues)) {}

TPersonEditF::~TPersonEditF() {
  // the inputs before the controller whose row they show
  FPnlMF.reset();
  FUPanel.reset();
  FPersonC.reset();
}

void TPersonEditF::Init(int zTypeID) {
  FPersonC = NewController(zTypeID);
  // Read back from the controller, so both agree on the type even if it differs from the argument.
  FTypeID = FPersonC->TypeID();
}

// A blank id skips the controller's read and leaves FIsEdit false. A copy sets it like an edit, so
// by default a copy also closes after saving and offers no "再录一位".
bool TPersonEditF::ReadData(const std::string& zID, bool IsCopy) {
  if (!Trim(zID).empty()) {
    if (!FPersonC->ReadData(zID, IsCopy)) return false;
    FIsEdit = true;
  }
  AfterRead();
  return true;
}

QWidget* TPersonEditF::Input(const std::string& zFld) const {
  TICBase* c = FUPanel ? FUPanel->GetInputBox(zFld) : nullptr;
  return c ? c->Ctrl() : nullptr;
}

void TPersonEditF::LayoutCon() {
  if (!FForm) return;
  FUPanel = std::make_unique<TUPanel>(FForm->spnl_P, kCols, kRowH);
  if (const std::string widest = WidestCaption(); !widest.empty())
    FUPanel->SetCptWidth(std::max(FUPanel->CptWidth(), TCon::GetTextWidth(FForm->spnl_P, widest)));
  std::vector<TCustCtrl> ctrls = FixedCtrls();
  if (FPersonC->ReadFld())
    for (TCustCtrl& c : CustFldCtrls(FPersonC->FldDefs(), FldFirstRow(), FPersonC->Desc().FldPrefix))
      ctrls.push_back(std::move(c));
  for (const TCustCtrl& c : ctrls)
    FUPanel->AddCtrl(c.Name, c.Type, c.Cpt, c.Fld, c.List, c.Row, 1, c.Col, c.ColS, c.Hint, c.Check, c.LType,
                     c.DataType);
  // The caption width is settled before the inputs are created, and the panel height is asked for
  // only afterwards.
  FUPanel->CreatCtrls();
  FForm->FitPanel(FUPanel->GetPnlHeight());

  FPnlMF = std::make_unique<TPnlMF>();
  FPnlMF->AddPanel(FForm->spnl_P);
  FPnlMF->SetLastNextCon(FForm->SBtn_No);
  ConnectInputs();
  if (TICBase* prv = FUPanel->GetInputBox(FValues.PrvFld())) prv->SetOnChange([this](QObject*) { PrvChange(); });
  // Filling comes last, when the inputs exist and their handlers are connected; FillData holds the
  // province handler back.
  FillData();
}

void TPersonEditF::FillData() {
  if (!FUPanel) return;
  BeginUpdate();
  FValues.Fill(*FUPanel, FPersonC->Row());
  SetTitle();
  EndUpdate();
}

void TPersonEditF::SetTitle() {
  if (FForm) FForm->SetTitle(TitleStem() + (FPersonC->IsNew() ? "新增" : "修改"));
}

void TPersonEditF::PrvChange() {
  // While a fill or list reload sets the province, this must not run, or it would load the cities
  // again with none chosen.
  if (IsUpdating() || !FUPanel) return;
  BeginUpdate();
  FValues.PrvChanged(*FUPanel);
  EndUpdate();
}

void TPersonEditF::SetCityList(const std::string& zPrvName, const std::string& zValue) {
  if (!FUPanel) return;
  BeginUpdate();
  FValues.SetCityList(*FUPanel, zPrvName, zValue);
  EndUpdate();
}

bool TPersonEditF::SaveData(TSaveType zSaveType) {
  if (!FUPanel) return false;
  // CheckInputs looks at the row, not at the inputs, so the copy comes first. After a refusal the
  // row already holds the typed values, though nothing is saved.
  FValues.ToRecord(*FUPanel, FPersonC->Row());
  if (!CheckInputs()) return false;
  if (!FPersonC->SaveData(zSaveType)) {
    SetTitle();  // the row may have become the person it took over
    return false;
  }
  TJons::ShowTip("保存成功！");
  // Never set back: after one success the dialog closes with 6 even if a later save is refused.
  FResult = 6;
  return true;
}

void TPersonEditF::SetFocus() {
  if (FUPanel) FUPanel->SetFocus();
}

void TPersonEditF::UpdateAllList() {
  if (!FUPanel) return;
  // Putting the province back would otherwise fire PrvChange and drop the chosen city.
  BeginUpdate();
  TPanelValues::UpdateAllLists(*FUPanel);
  EndUpdate();
}
