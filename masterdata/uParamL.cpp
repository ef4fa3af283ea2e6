/*
 * Builds three groups of radio buttons and a number box, fills them from the local settings file
 * and writes them back on save. An option is stored as its position in the arrays of Dates, Fonts
 * and Rows, which both loading and Values go through. The constructor creates the buttons before
 * it loads, because those arrays copy the button pointers. Saving reads the widgets again through
 * Values, so no second copy of the settings is kept.
 */
#include "masterdata/uParamL.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "shell/uLocalIni.h"

namespace {

// The number of the checked option, 1 first; 0 when none is checked.
template <size_t N>
int32_t CheckedNumber(const std::array<QRadioButton*, N>& zButtons) {
  for (size_t i = 0; i < N; ++i)
    if (zButtons[i]->isChecked()) return static_cast<int32_t>(i + 1);
  return 0;
}

template <size_t N>
void CheckNumber(const std::array<QRadioButton*, N>& zButtons, int32_t zNumber) {
  // A number outside 1 to N leaves the group unchecked, but only while nothing is checked yet: Qt
  // does not let setChecked(false) clear the checked button of an exclusive group.
  for (size_t i = 0; i < N; ++i) zButtons[i]->setChecked(static_cast<int32_t>(i + 1) == zNumber);
}

}  // namespace

TFrParamL::TFrParamL(QWidget* AOwner) : TFrSettFrParent(AOwner) {
  setObjectName(QStringLiteral("FrParamL"));
  auto* lay = new QVBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 10);
  lay->setSpacing(14);
  auto* hint = new QLabel(QStringLiteral("所有设置软件重启后生效"), this);
  hint->setObjectName(QStringLiteral("lbl_Hint"));
  hint->setStyleSheet(QStringLiteral("color: #e6492d;"));
  lay->addWidget(hint);

  // one group of options; each is its own exclusive set, so none may be checked
  auto group = [this, lay](const char* name, const char* caption, std::initializer_list<std::pair<QRadioButton**, const char*>> options) {
    auto* box = new QGroupBox(QString::fromUtf8(caption), this);
    box->setObjectName(QString::fromLatin1(name));
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(16, 14, 16, 12);
    row->setSpacing(28);
    auto* set = new QButtonGroup(box);
    // Each option passes the address of its member pointer, so the loop creates the button and
    // fills the member in one go.
    for (const auto& [field, text] : options) {
      auto* rb = new QRadioButton(QString::fromUtf8(text), box);
      set->addButton(rb);
      row->addWidget(rb);
      *field = rb;
      // Qt emits clicked for the user's action but not for setChecked, so loading the values below
      // does not mark the page edited.
      connect(rb, &QRadioButton::clicked, this, &TFrParamL::MarkEdited);
    }
    lay->addWidget(box);
    // The row goes back to the caller, which ends it with a stretch or first adds more widgets, as
    // the number box does.
    return row;
  };
  group("gb_Date", "默认时间范围",
        {{&rb_Date_One, "当天"}, {&rb_Date_Two, "两日内"}, {&rb_Date_Three, "三日内"}, {&rb_Date_Week, "七日内"},
         {&rb_Date_Month, "本月内"}})
      ->addStretch(1);
  group("gb_Font", "软件字体尺寸", {{&rb_Font_Normal, "正常字体"}, {&rb_Font_Max, "大号字体"}, {&rb_Font_Large, "超大字体"}})
      ->addStretch(1);
  QHBoxLayout* rows = group("gb_DefRow", "业务单据默认空行",
                            {{&rb_DefRow_One, "单行"}, {&rb_DefRow_Full, "充满"}, {&rb_DefRow_Custom, "自定义"}});
  edt_DefRow_Num = new QSpinBox(this);
  edt_DefRow_Num->setObjectName(QStringLiteral("edt_DefRow_Num"));
  edt_DefRow_Num->setRange(1, 20);
  edt_DefRow_Num->setFixedWidth(80);
  rows->setSpacing(28);
  rows->addWidget(edt_DefRow_Num);
  rows->addWidget(new QLabel(QStringLiteral("行"), this));
  rows->addStretch(1);
  connect(edt_DefRow_Num, &QSpinBox::valueChanged, this, [this] { EditChange(edt_DefRow_Num); });
  lay->addStretch(1);

  // what the file holds now; "自定义" decides the number box once, here
  const TParamLValues v = TParamLValues::Read(TLocalIni());
  // The number box is already connected, so setValue can run EditChange during loading; the flag
  // is up for just that time.
  SetIsSysUpdate(true);
  CheckNumber(Dates(), v.Period);
  CheckNumber(Fonts(), v.Zoom);
  CheckNumber(Rows(), v.GridDefRow);
  // The spin box clamps to 1 to 20, so a stored -1 shows as 1 and would be saved as 1.
  edt_DefRow_Num->setValue(v.GridDefRowNum);
  edt_DefRow_Num->setEnabled(rb_DefRow_Custom->isChecked());
  SetIsSysUpdate(false);
}

// The order here is the stored number: rb_Date_Week is fourth and is saved as 4. Reordering would
// change the meaning of values already in the file.
std::array<QRadioButton*, 5> TFrParamL::Dates() const {
  return {rb_Date_One, rb_Date_Two, rb_Date_Three, rb_Date_Week, rb_Date_Month};
}
std::array<QRadioButton*, 3> TFrParamL::Fonts() const { return {rb_Font_Normal, rb_Font_Max, rb_Font_Large}; }
std::array<QRadioButton*, 3> TFrParamL::Rows() const { return {rb_DefRow_One, rb_DefRow_Full, rb_DefRow_Custom}; }

TParamLValues TFrParamL::Values() const {
  TParamLValues v;
  // A group with nothing checked gives 0, so saving after a damaged -1 was read replaces it with
  // 0.
  v.Zoom = CheckedNumber(Fonts());
  v.Period = CheckedNumber(Dates());
  v.GridDefRow = CheckedNumber(Rows());
  v.GridDefRowNum = edt_DefRow_Num->value();
  return v;
}

ISuperObject TFrParamL::ReturnSaveData() { return Values().ToJson(); }

bool TFrParamL::SaveData(bool aIsShowTip) {
  Values().Write(TLocalIni());
  if (aIsShowTip) TJons::ShowTip("保存成功！");
  SetIsEdit(false);
  return true;
}
