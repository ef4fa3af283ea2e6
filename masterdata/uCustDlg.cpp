#include "masterdata/uCustDlg.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QToolButton>

#include <vector>

#include "core/uFunction.h"
#include "core/uResoucesMain.h"
#include "platform/Skin.h"
#include "ui/uInputCtrls.h"
#include "ui/uPanel.h"
#include "ui/uVclUtils.h"

namespace {

constexpr int kWidth = 780;
constexpr int kTitleH = 44;
constexpr int kBottomH = 56;
constexpr int kPad = 10;
constexpr int kRowH = 40;
constexpr int kBtnW = 100;
constexpr int kBtnH = 32;

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// ---------------------------------------------------------------------------
// TFCustDlg

TFCustDlg::TFCustDlg(QWidget* parent) : TFFormParent(parent) {
  pnl_Title = new QFrame(this);
  pnl_Title->setObjectName(QStringLiteral("pnl_Title"));
  const QColor blue = hsp::Skin::Color(hsp::PaletteEntry::BtnBlue).isValid()
                          ? hsp::Skin::Color(hsp::PaletteEntry::BtnBlue)
                          : QColor(0x2d, 0x8c, 0xf0);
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
    b->setAutoDefault(false);
    b->resize(kBtnW, kBtnH);
  }
  GreenGetColoring(T_SaveNew);
  BlueGetColoring(T_Save);
  RedGetColoring(SBtn_No);
  connect(T_SaveNew, &QPushButton::clicked, this, [this] { T_SaveClick(T_SaveNew); });
  connect(T_Save, &QPushButton::clicked, this, [this] { T_SaveClick(T_Save); });
  connect(SBtn_No, &QPushButton::clicked, this, [this] { SBtn_NoClick(); });

  resize(kWidth, kTitleH + kPad + kRowH * 8 + 10 + kPad + kBottomH);
  PlaceParts();
}

void TFCustDlg::SetTitle(const std::string& zTitle) {
  setWindowTitle(Q(zTitle));
  lbl_Title->setText(Q(zTitle));
}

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
  int x = w - kPad - kBtnW;
  for (QPushButton* b : {SBtn_No, T_Save, T_SaveNew}) {
    b->move(x, top);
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
  FUnshown.clear();
  for (int i = 0; i < zPanel.Count(); ++i) {
    TICBase* c = zPanel.GetItem(i);
    const std::string& fld = c->Fld();
    if (fld.empty() || fld == FCityFld) continue;
    const std::string value = TJons::S(zRec, fld);
    zPanel.SetTextOrID(i, value);
    if (c->CType() != ctrComBox || FOffered.count(fld) || value.empty() || c->GetID() == value) continue;
    if (c->DataType() == diNode && c->Box()) {
      c->Box()->AddRow(-1, value, value, -1);
      c->SetID(value);
    } else {
      FUnshown[fld] = value;
    }
  }
  SetCityList(zPanel, TJons::S(zRec, FPrvFld), TJons::S(zRec, FCityFld));
}

void TPanelValues::SetCityList(TUPanel& zPanel, const std::string& zPrvName, const std::string& zValue) const {
  TICBase* city = zPanel.GetInputBox(FCityFld);
  if (!city) return;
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
  SetCityList(zPanel, prv ? prv->GetID() : "", "");
}

void TPanelValues::ToRecord(const TUPanel& zPanel, const ISuperObject& zRec) const {
  for (int i = 0; i < zPanel.Count(); ++i) {
    const std::string fld = zPanel.GetFld(i);
    if (fld.empty()) continue;
    std::string value = zPanel.GetTextOrID(i);
    if (FTrimmed.count(fld)) value = Trim(value);
    if (auto kept = FUnshown.find(fld); kept != FUnshown.end() && value.empty()) value = kept->second;
    zRec.SetS(fld, value);
  }
}

void TPanelValues::UpdateAllLists(TUPanel& zPanel) {
  std::vector<std::string> values;
  for (int i = 0; i < zPanel.Count(); ++i) values.push_back(zPanel.GetTextOrID(i));
  zPanel.UpdateAllList();
  for (int i = 0; i < zPanel.Count(); ++i)
    if (zPanel.GetItem(i)->CType() == ctrComBox) zPanel.SetTextOrID(i, values[static_cast<size_t>(i)]);
}
