/*
 * Lets the user edit a unit group: a base unit and up to four auxiliary units, each with a ratio
 * to the base. The dialog is filled either from a unit string (SetCmmdtUnit) or from a plain list
 * of names (SetUnitNameList), and the two Show functions below wrap these cases. Auxiliary boxes
 * count only while the group box is checked. OkClick checks the boxes, builds the unit string in
 * qCmmdtUnitObj and closes with 6; leaving without a result closes with 7, and callers take the
 * unit only on 6.
 */
#include "masterdata/uCmmdtUnitEdit.h"

#include <QDoubleValidator>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>
#include <memory>
#include <vector>

#include "core/uColsCmmdt.h"
#include "core/uFunction.h"
#include "platform/CaptionedControls.h"
#include "platform/Skin.h"
#include "shell/uRights.h"
#include "shell/uUserMain.h"
#include "ui/uControlFun.h"
#include "ui/uDialog.h"
#include "ui/uPnlMoveFocus.h"

namespace {

constexpr int kClientW = 440;
constexpr int kClientH = 330;
constexpr int kNameLen = 10;
constexpr int kUnitRight = 9025;  // the record group of the unit groups

const char* const kNameCaptions[4] = {"大包装单位-1", "辅助单位-2", "辅助单位-3", "辅助单位 -4"};

// A ratio as its box shows it: four decimals when it reads as a number.
QString BoxRatio(const QString& zText) {
  // Text that is no finite number is returned unchanged, so the user's input stays visible for
  // correction. "12" becomes "12.0000" and "1.23456" becomes "1.2346".
  double v = 0;
  if (!TryStrToFloat(zText.toStdString(), v) || !std::isfinite(v)) return zText;
  return QString::number(v, 'f', 4);
}

bool IsEnterKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

std::string Trimmed(QLineEdit* e) { return e->text().trimmed().toStdString(); }

}  // namespace

TFCmmdtUnitEdit::TFCmmdtUnitEdit(QWidget* parent) : TFFormParent(parent) {
  setObjectName(QStringLiteral("FCmmdtUnitEdit"));
  setWindowTitle(QStringLiteral("计量单位设置"));
  setFixedSize(kClientW, kClientH);
  qUnitList = ISuperObject::Array();

  auto* unit = new hsp::CapEdit(this);
  unit->setObjectName(QStringLiteral("edt_Unit"));
  unit->setGeometry(110, 22, 130, 28);
  unit->setMaxLength(kNameLen);
  unit->SetCaption(QStringLiteral("计量单位"));
  edt_Unit = unit;

  grp1 = new QGroupBox(QStringLiteral("大包装辅助单位"), this);
  grp1->setObjectName(QStringLiteral("grp1"));
  grp1->setCheckable(true);
  grp1->setChecked(false);
  grp1->setGeometry(20, 66, kClientW - 40, 196);

  QLineEdit* names[4];
  QLineEdit* ratios[4];
  QLabel* labels[4];
  for (int k = 0; k < 4; ++k) {
    const int top = 30 + k * 40;
    auto* name = new hsp::CapEdit(grp1);
    name->setObjectName(QStringLiteral("edt_L%1").arg(k + 1));
    name->setGeometry(100, top, 90, 28);
    name->setMaxLength(kNameLen);
    name->SetCaption(QString::fromUtf8(kNameCaptions[k]));
    auto* ratio = new hsp::CapEdit(grp1);
    ratio->setObjectName(QStringLiteral("edt_R%1").arg(k + 1));
    ratio->setGeometry(238, top, 96, 28);
    ratio->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Standard notation keeps out input such as "1e5", and the C locale fixes the point as decimal
    // sign whatever the system's settings.
    auto* v = new QDoubleValidator(0, 1e9, 4, ratio);
    v->setNotation(QDoubleValidator::StandardNotation);
    v->setLocale(QLocale::c());
    ratio->setValidator(v);
    ratio->setText(BoxRatio(QStringLiteral("1")));
    ratio->SetCaption(QStringLiteral("等于"));
    auto* label = new QLabel(grp1);
    label->setObjectName(QStringLiteral("lbl%1").arg(k + 1));
    label->setGeometry(340, top, 50, 28);
    // The label shows the base unit behind the ratio, so a line reads as "one of this unit equals
    // so many base units"; BaseChanged keeps the text current.
    SetCtrlTag(label, 1);
    names[k] = name;
    ratios[k] = ratio;
    labels[k] = label;
  }
  edt_L1 = names[0], edt_L2 = names[1], edt_L3 = names[2], edt_L4 = names[3];
  edt_R1 = ratios[0], edt_R2 = ratios[1], edt_R3 = ratios[2], edt_R4 = ratios[3];
  lbl1 = labels[0], lbl2 = labels[1], lbl3 = labels[2], lbl4 = labels[3];

  SBtn_Ok = AddButton("SBtn_Ok", QStringLiteral("确定"), QRect(kClientW - 220, kClientH - 50, 95, 32));
  SBtn_No = AddButton("SBtn_No", QStringLiteral("关闭"), QRect(kClientW - 115, kClientH - 50, 95, 32));
  // In a dialog an auto-default button would react to Enter, which the event filter uses to move
  // from box to box.
  for (QPushButton* b : {SBtn_Ok, SBtn_No}) {
    b->setAutoDefault(false);
    b->setDefault(false);
  }
  BlueGetColoring(SBtn_Ok);
  connect(SBtn_Ok, &QPushButton::clicked, this, [this] { OkClick(); });
  connect(SBtn_No, &QPushButton::clicked, this, [this] { NoClick(); });
  connect(grp1, &QGroupBox::toggled, this, [this](bool on) { GroupToggled(on); });
  connect(edt_Unit, &QLineEdit::textChanged, this, [this] { BaseChanged(); });

  edt_Unit->installEventFilter(this);
  for (int k = 1; k <= 4; ++k) {
    NameBox(k)->installEventFilter(this);
    RatioBox(k)->installEventFilter(this);
  }
  WatchEdits(this);
  setTabOrder(edt_Unit, edt_L1);
  for (int k = 1; k <= 4; ++k) {
    setTabOrder(NameBox(k), RatioBox(k));
    if (k < 4) setTabOrder(RatioBox(k), NameBox(k + 1));
  }
  setTabOrder(edt_R4, SBtn_Ok);
  setTabOrder(SBtn_Ok, SBtn_No);
  edt_Unit->setFocus();
}

TFCmmdtUnitEdit::~TFCmmdtUnitEdit() = default;

// Lines are numbered from 1, as in the object names. Any other number gives null, and the callers
// here use the result untested, so their loops must stay within 1 to 4.
QLineEdit* TFCmmdtUnitEdit::NameBox(int k) const {
  QLineEdit* const boxes[4] = {edt_L1, edt_L2, edt_L3, edt_L4};
  return k >= 1 && k <= 4 ? boxes[k - 1] : nullptr;
}

QLineEdit* TFCmmdtUnitEdit::RatioBox(int k) const {
  QLineEdit* const boxes[4] = {edt_R1, edt_R2, edt_R3, edt_R4};
  return k >= 1 && k <= 4 ? boxes[k - 1] : nullptr;
}

// Starts from a fresh unit object so nothing of an earlier group remains. The string is also kept
// in qOldUnit, against which OkClick decides whether the group has changed.
void TFCmmdtUnitEdit::SetCmmdtUnit(const std::string& v) {
  qCmmdtUnitObj = TUnit();
  qCmmdtUnitObj.SetUnitName(v);
  qOldUnit = v;
  if (!qIsImput) FillFromUnit();
}

void TFCmmdtUnitEdit::FillFromUnit() {
  BeginUpdate();
  grp1->setChecked(false);
  // toggled is emitted only when the check state changes. With the box already unchecked the line
  // above clears nothing, so the clearing is called directly.
  GroupToggled(false);
  grp1->setChecked(qCmmdtUnitObj.IsMultiple());
  edt_Unit->setText(QString::fromStdString(qCmmdtUnitObj.BaseUnitCaption()));
  if (grp1->isChecked()) {
    // The dialog has four lines, so a fifth auxiliary unit and beyond would not be shown.
    const TUnit::TExtendList& aux = qCmmdtUnitObj.Extend();
    for (size_t k = 0; k < aux.size() && k < 4; ++k) {
      NameBox(static_cast<int>(k) + 1)->setText(QString::fromStdString(aux[k].first));
      RatioBox(static_cast<int>(k) + 1)->setText(BoxRatio(QString::fromStdString(aux[k].second)));
    }
  }
  EndUpdate();
  edt_Unit->setFocus();
}

bool TFCmmdtUnitEdit::SetUnitNameList(const std::string& zUnitNameList, const std::string& aCmmName) {
  std::vector<std::string> names;
  for (const std::string& n : TFun::StrToList(zUnitNameList, ',')) {
    const std::string t = QString::fromStdString(n).trimmed().toStdString();
    if (!t.empty()) names.push_back(t);
  }
  if (names.empty()) return false;
  BeginUpdate();
  grp1->setChecked(false);
  GroupToggled(false);
  edt_Unit->setText(QString::fromStdString(names[0]));
  grp1->setChecked(names.size() > 1);
  for (size_t k = 1; k < names.size() && k <= 4; ++k)
    NameBox(static_cast<int>(k))->setText(QString::fromStdString(names[k]));
  EndUpdate();
  // With no groups to compare against, the duplicate test in OkClick finds nothing in this mode.
  qUnitList = ISuperObject::Array();
  qIsImput = true;
  setWindowTitle(QString::fromStdString(aCmmName + " 等同类商品单位设置"));
  edt_Unit->setFocus();
  return true;
}

// Unchecking discards the typed lines and their error marks; checking again starts with empty
// names and ratios of 1.0000.
void TFCmmdtUnitEdit::GroupToggled(bool on) {
  if (on) return;
  for (int k = 1; k <= 4; ++k) {
    NameBox(k)->clear();
    RatioBox(k)->setText(BoxRatio(QStringLiteral("1")));
    TCon::ClearEditErr(NameBox(k));
    TCon::ClearEditErr(RatioBox(k));
  }
}

void TFCmmdtUnitEdit::BaseChanged() {
  for (QLabel* l : {lbl1, lbl2, lbl3, lbl4}) l->setText(edt_Unit->text());
}

bool TFCmmdtUnitEdit::eventFilter(QObject* obj, QEvent* ev) {
  auto* box = qobject_cast<QLineEdit*>(obj);
  if (box && ev->type() == QEvent::FocusOut) {
    // A ratio is brought to its four-decimal form when its box loses the focus. The event is still
    // passed on, since the edit box needs it for its own focus handling.
    for (int k = 1; k <= 4; ++k)
      if (box == RatioBox(k)) box->setText(BoxRatio(box->text()));
    return TFFormParent::eventFilter(obj, ev);
  }
  if (!box || ev->type() != QEvent::KeyPress) return TFFormParent::eventFilter(obj, ev);
  const int key = static_cast<QKeyEvent*>(ev)->key();
  if (box == edt_Unit) {
    // Space in the base box switches the auxiliary units on or off and is swallowed, so it cannot
    // be typed into the name there.
    if (key == Qt::Key_Space) {
      grp1->setChecked(!grp1->isChecked());
      return true;
    }
    // Enter on a blank base unit is swallowed and the focus stays; otherwise it goes to the first
    // auxiliary name or straight to the OK button.
    if (IsEnterKey(key)) {
      if (!edt_Unit->text().trimmed().isEmpty()) {
        if (grp1->isChecked() && grp1->isEnabled())
          edt_L1->setFocus();
        else
          SBtn_Ok->setFocus();
      }
      return true;
    }
    return TFFormParent::eventFilter(obj, ev);
  }
  if (key == Qt::Key_Home) {
    edt_Unit->setFocus();
    return true;
  }
  if (!IsEnterKey(key)) return TFFormParent::eventFilter(obj, ev);
  // Enter walks name 1, ratio 1, name 2 and so on to ratio 4, then the OK button. The ratio is
  // selected on arrival so that typing replaces the default.
  for (int k = 1; k <= 4; ++k) {
    if (box == NameBox(k)) {
      RatioBox(k)->setFocus();
      RatioBox(k)->selectAll();
      return true;
    }
    if (box == RatioBox(k)) {
      if (k < 4)
        NameBox(k + 1)->setFocus();
      else
        SBtn_Ok->setFocus();
      return true;
    }
  }
  return TFFormParent::eventFilter(obj, ev);
}

// Old error marks are cleared first, so that only the box refused in this attempt is marked.
void TFCmmdtUnitEdit::OkClick() {
  TCon::ClearEditErr(edt_Unit);
  for (int k = 1; k <= 4; ++k) {
    TCon::ClearEditErr(NameBox(k));
    TCon::ClearEditErr(RatioBox(k));
  }
  const std::string base = Trimmed(edt_Unit);
  if (base.empty()) {
    TCon::SetEditErr(edt_Unit, "计量单位不能为空！", true);
    edt_Unit->setFocus();
    return;
  }
  const bool isM = grp1->isChecked();
  // The names as they will stand in the unit string, base first; a name
  // that would break it or repeat another is marked where it was typed.
  std::vector<std::string> names{base};
  std::vector<QLineEdit*> boxes{edt_Unit};
  std::string auxName[4], auxRatio[4];
  // Blank names are added too, which keeps the index in names equal to the line number, with 0 for
  // the base; the index from CheckUnitNames then leads straight to the box. With the group
  // unchecked the lines count as blank.
  for (int k = 1; k <= 4; ++k) {
    auxName[k - 1] = isM ? Trimmed(NameBox(k)) : std::string();
    auxRatio[k - 1] = isM ? Trimmed(RatioBox(k)) : std::string();
    names.push_back(auxName[k - 1]);
    boxes.push_back(NameBox(k));
  }
  auto refuse = [this](QLineEdit* box, const char* mess) {
    TCon::SetEditErr(box, mess, true);
    box->setFocus();
  };
  const int badName = TUnit::CheckUnitNames(names);
  if (badName == 0) return refuse(edt_Unit, TUnit::kUnitNameErr);
  for (int k = 1; k <= 4 && isM; ++k) {
    if (badName == k) return refuse(NameBox(k), TUnit::kUnitNameErr);
    // A line without a name is not used, so its ratio is not checked.
    if (auxName[k - 1].empty()) continue;
    double ratio = 0;
    if (!TryStrToFloat(auxRatio[k - 1], ratio) || !std::isfinite(ratio) || ratio <= 1)
      return refuse(RatioBox(k), "换算比率必须 ≥ 1！");
  }

  // The object is overwritten before the duplicate test. That is harmless after a refusal, because
  // the dialog stays open and the next attempt sets it again from the boxes.
  qCmmdtUnitObj.SetUnit(base, auxName[0], auxRatio[0], auxName[1], auxRatio[1], auxName[2], auxRatio[2], auxName[3],
                        auxRatio[3], isM);
  const std::string unit = qCmmdtUnitObj.UnitName();
  // The list is searched only if the normalised form differs from the one at opening; otherwise an
  // unchanged group could be reported as a duplicate of its own row.
  if (unit != qOldUnit && TUnit::NormalUnitName(unit) != TUnit::NormalUnitName(qOldUnit)) {
    const std::string normal = TUnit::NormalUnitName(unit);
    for (const ISuperObject& row : TJons::Arr(qUnitList)) {
      // a group deleted on the page and not saved yet is going away
      if (row.Has("State") && row.I("State") == 0) continue;
      if (TUnit::NormalUnitName(TJons::S(row, col::cu_Unt)) == normal) {
        TDlg::ShowMsgW("【" + qCmmdtUnitObj.UnitRCaptions() + "】已存在，不能重复！");
        return;
      }
    }
  }
  done(6);
}

void TFCmmdtUnitEdit::NoClick() {
  // With an empty base box there is nothing to lose, so the dialog closes without asking.
  if (edt_Unit->text().trimmed().isEmpty() || TDlg::ShowMsgYN("确定要放弃修改吗？")) done(7);
}

// Without the right the dialog is not opened. zUnit is written only after OK, so on false the
// caller's value is unchanged.
bool ShowUnitEdit(std::string& zUnit, const ISuperObject& zUnitList) {
  if (!CheckRightG(kUnitRight)) return false;
  auto dlg = std::make_unique<TFCmmdtUnitEdit>(TCon::DialogOwner());
  dlg->SetCmmdtUnit(zUnit);
  dlg->SetUnitList(zUnitList ? zUnitList : ISuperObject::Array());
  if (TDlg::ShowDlgM(dlg.get()) != 6) return false;
  zUnit = dlg->CmmdtUnit();
  return true;
}

// An empty result stands for both a list without names and a cancelled dialog; the caller cannot
// tell them apart.
std::string ShowUnitEditByNames(const std::string& zUnitNameList, const std::string& zCmmName) {
  auto dlg = std::make_unique<TFCmmdtUnitEdit>(TCon::DialogOwner());
  if (!dlg->SetUnitNameList(zUnitNameList, zCmmName)) return "";
  return TDlg::ShowDlgM(dlg.get()) == 6 ? dlg->CmmdtUnit() : std::string();
}
