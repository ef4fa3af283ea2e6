// The unit dialog offscreen: a table of inputs confirmed (accepted unit
// strings, refused names and ratios with their marks and messages, groups
// that already exist), the dialog opened on a group, the Enter, Home and
// Space keys, the prefill from unit names, closing, the right it needs, and
// pictures of it (/tmp/png/mu/).
#include "masterdata/uCmmdtUnitEdit.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shell/uUserMain.h"
#include "support/DialogDriver.h"
#include "support/GuiTest.h"
#include "support/TestTips.h"
#include "ui/uControlFun.h"

namespace {

// The literals are UTF-8, so they are decoded explicitly to keep the Chinese unit names intact.
QString Q(const char* s) { return QString::fromUtf8(s); }

// The application must exist before the first widget is constructed, so EnsureGuiApp runs first.
// The unit and the list of known groups are set before the dialog is shown. With the defaults
// there is no unit to start from and no listed group to collide with.
std::unique_ptr<TFCmmdtUnitEdit> Shown(const std::string& unit = "", const char* list = "[]") {
  EnsureGuiApp();
  auto d = std::make_unique<TFCmmdtUnitEdit>();
  d->SetCmmdtUnit(unit);
  d->SetUnitList(ISuperObject::Parse(list));
  ShowForDriving(d.get());
  return d;
}

// base, then (name, ratio) pairs typed with the group checked when any is given
struct Input {
  const char* base;
  std::vector<std::pair<const char*, const char*>> aux;
  // Given separately in each row, since Type does not derive it from aux.
  bool group;
};

// Boxes are numbered from 1, so aux[0] goes to NameBox(1) and RatioBox(1). Boxes past the end of
// aux keep what the dialog put there. The dialog has four pairs of boxes, which is the limit for
// aux.
void Type(TFCmmdtUnitEdit* d, const Input& in) {
  d->edt_Unit->setText(Q(in.base));
  d->grp1->setChecked(in.group);
  for (size_t k = 0; k < in.aux.size(); ++k) {
    d->NameBox(static_cast<int>(k) + 1)->setText(Q(in.aux[k].first));
    d->RatioBox(static_cast<int>(k) + 1)->setText(Q(in.aux[k].second));
  }
}

// Null when nothing has the focus, in which case a comparison with a box simply fails.
QWidget* Focused() { return QApplication::focusWidget(); }

// Typed key by key (also characters that have no key of their own).
void TypeKeys(QWidget* w, const QString& text) {
  // A line edit inserts the text carried by the event, so a character like 盒 arrives although the
  // key code is unknown. Unlike setText, this takes the path of real typing.
  for (QChar ch : text) QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

TEST(CmmdtUnitEdit, ConfirmAcceptsSoundGroupsAndMarksWhatIsWrong) {
  struct Case {
    const char* how;
    Input in;
    const char* want;      // the unit string accepted, or "" when refused
    const char* mess;      // the tip of the refusal
    const char* markBox;   // the box marked
  };
  // One message covers forbidden characters and repeated names, in the base as well as in the
  // auxiliary units. The characters ( ) ; : structure a unit string such as 个(12:盒;144:箱), and the
  // comma separates the names given to SetUnitNameList.
  const char* kName = "计量单位名称不能包含 ( ) ; : , 或重复！";
  // In accepted rows the string is rebuilt from the boxes: spaces are trimmed, and trailing zeros
  // go, so 144.5000 becomes 144.5. A pair with an empty name is left out together with its ratio,
  // so in the gap row the third pair follows directly after the first.
  const Case cases[] = {
      {"two auxiliary units", {"个", {{"盒", "12"}, {"箱", "144"}}, true}, "个(12:盒;144:箱)", "", ""},
      {"four-decimal ratios", {"个", {{"盒", "12.0000"}, {"箱", "144.5000"}}, true}, "个(12:盒;144.5:箱)", "", ""},
      {"names and base trimmed", {" 瓶 ", {{" 提", "6"}}, true}, "瓶(6:提)", "", ""},
      {"a gap between pairs", {"个", {{"盒", "12"}, {"", "1"}, {"箱", "144"}}, true}, "个(12:盒;144:箱)", "", ""},
      {"group unchecked", {"个", {}, false}, "个", "", ""},
      {"ratio 1", {"个", {{"盒", "1"}}, true}, "", "换算比率必须 ≥ 1！", "edt_R1"},
      {"ratio below 1", {"个", {{"盒", "12"}, {"箱", "0.5"}}, true}, "", "换算比率必须 ≥ 1！", "edt_R2"},
      {"no ratio", {"个", {{"盒", ""}}, true}, "", "换算比率必须 ≥ 1！", "edt_R1"},
      {"empty base", {"", {{"盒", "12"}}, true}, "", "计量单位不能为空！", "edt_Unit"},
      {"parenthesis in a name", {"个", {{"盒(小)", "12"}}, true}, "", kName, "edt_L1"},
      {"colon in a name", {"个", {{"盒", "12"}, {"大:箱", "144"}}, true}, "", kName, "edt_L2"},
      {"comma in a name", {"个", {{"盒", "12"}, {"箱", "144"}, {"包,袋", "6"}}, true}, "", kName, "edt_L3"},
      {"semicolon in the base", {"个;只", {}, false}, "", kName, "edt_Unit"},
      {"the base unit again", {"个", {{"盒", "12"}, {"个", "144"}}, true}, "", kName, "edt_L2"},
      {"a name twice", {"个", {{"盒", "12"}, {"箱", "144"}, {"盒", "24"}}, true}, "", kName, "edt_L3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    // A new dialog for each row, so no mark, focus or result carries over from the row before.
    auto d = Shown();
    Type(d.get(), c.in);
    // Must exist before OkClick to record the tips that it raises.
    TipLog tips;
    d->OkClick();
    if (*c.want) {
      EXPECT_EQ(d->result(), 6);
      EXPECT_EQ(d->CmmdtUnit(), c.want);
      EXPECT_TRUE(tips.tips.empty());
      continue;
    }
    EXPECT_NE(d->result(), 6);
    EXPECT_TRUE(d->isVisible()) << "the dialog stays";
    EXPECT_EQ(tips.tips, (std::vector<std::string>{c.mess}));
    // The table holds object names, so renaming a box in the dialog breaks this lookup. The ASSERT
    // below then ends the whole test, not just this row.
    auto* box = d->findChild<QLineEdit*>(Q(c.markBox));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(TCon::IsEditErr(box));
    EXPECT_EQ(Focused(), box);
    EXPECT_EQ(d->edt_Unit->text(), Q(c.in.base)) << "what was typed stays";
    // Rows that refuse the base alone have no auxiliary pair to compare.
    if (!c.in.aux.empty()) {
      EXPECT_EQ(d->edt_L1->text(), Q(c.in.aux[0].first));
    }
  }
}

TEST(CmmdtUnitEdit, AGroupListedAlreadyIsRefusedUnlessItIsTheOneOpened) {
  // The custom delimiter j is needed because the JSON itself contains )" after 盒, which would end
  // a plain raw string.
  const char* list = R"j([{"cu_Unt":"个(12.0000:盒)"},{"cu_Unt":"瓶(6:提)"},{"cu_Unt":"支","State":0}])j";
  struct Case {
    const char* opened;
    Input in;
    const char* refusal;  // the message, "" when accepted
  };
  const Case cases[] = {
      // stored with four decimals, typed plainly
      {"", {"个", {{"盒", "12"}}, true}, "【个,盒(12个)】已存在，不能重复！"},
      {"", {"瓶", {{"提", "6.0000"}}, true}, "【瓶,提(6瓶)】已存在，不能重复！"},
      {"", {"瓶", {{"提", "12"}}, true}, ""},
      {"", {"支", {}, false}, ""},  // deleted on the page, not saved yet
      {"瓶(6:提)", {"瓶", {{"提", "6"}}, true}, ""},  // unchanged
      {"瓶(6:提)", {"个", {{"盒", "12"}}, true}, "【个,盒(12个)】已存在，不能重复！"},  // changed into another group
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.opened) + " -> " + c.in.base);
    // The opened unit is the one listed group that may be confirmed again. The last two rows
    // differ in this: 瓶(6:提) passes when left as it was, but changing it to 个 with 12 盒 meets the
    // other listed group.
    auto d = Shown(c.opened, list);
    Type(d.get(), c.in);
    // An existing group is reported through a message, not through a tip and a marked box as in
    // the test above. The comparison goes by ratio value: 12 matches the stored 12.0000, while 提
    // at 12 does not match 提 at 6.
    TMsgAnswers answers;
    d->OkClick();
    if (*c.refusal) {
      EXPECT_EQ(answers.Texts(), (std::vector<std::string>{c.refusal}));
      EXPECT_NE(d->result(), 6);
      EXPECT_TRUE(d->isVisible());
    } else {
      EXPECT_EQ(answers.Count(), 0);
      EXPECT_EQ(d->result(), 6);
    }
  }
}

TEST(CmmdtUnitEdit, OpensOnAGroupWithItsUnitsInOrder) {
  auto d = Shown("个(12:盒;144:箱)");
  EXPECT_EQ(d->windowTitle(), Q("计量单位设置"));
  EXPECT_TRUE(d->grp1->isChecked());
  EXPECT_EQ(d->edt_Unit->text(), Q("个"));
  EXPECT_EQ(d->edt_L1->text(), Q("盒"));
  // Ratios are displayed with four decimals, and an unused pair shows an empty name with 1.0000.
  // Confirming reverses both, which is why the original string comes back below.
  EXPECT_EQ(d->edt_R1->text(), Q("12.0000"));
  EXPECT_EQ(d->edt_L2->text(), Q("箱"));
  EXPECT_EQ(d->edt_R2->text(), Q("144.0000"));
  EXPECT_EQ(d->edt_L3->text(), Q(""));
  EXPECT_EQ(d->edt_R3->text(), Q("1.0000"));
  // The labels repeat the base unit and follow it while it is typed.
  for (QLabel* l : {d->lbl1, d->lbl2, d->lbl3, d->lbl4}) EXPECT_EQ(l->text(), Q("个"));
  EXPECT_EQ(Focused(), d->edt_Unit);
  GrabPng(d.get(), "mu", "unit-dialog.png");
  // confirmed unchanged: the same text back
  d->OkClick();
  EXPECT_EQ(d->result(), 6);
  EXPECT_EQ(d->CmmdtUnit(), "个(12:盒;144:箱)");

  // A unit without parentheses has no auxiliary units, so the group starts unchecked and its boxes
  // are disabled.
  auto single = Shown("支");
  EXPECT_FALSE(single->grp1->isChecked());
  EXPECT_FALSE(single->edt_L1->isEnabled());
  EXPECT_EQ(single->edt_Unit->text(), Q("支"));
}

TEST(CmmdtUnitEdit, EnterHomeAndSpaceMoveThroughTheBoxes) {
  auto d = Shown();
  QTest::keyClick(d->edt_Unit, Qt::Key_Return);
  EXPECT_EQ(Focused(), d->edt_Unit) << "Enter in an empty base box stays";
  TypeKeys(d->edt_Unit, Q("个"));
  for (QLabel* l : {d->lbl1, d->lbl2, d->lbl3, d->lbl4}) EXPECT_EQ(l->text(), Q("个"));
  QTest::keyClick(d->edt_Unit, Qt::Key_Return);
  EXPECT_EQ(Focused(), d->SBtn_Ok) << "without the group Enter goes to 确定";
  EXPECT_TRUE(d->isVisible()) << "Enter does not confirm";

  d->edt_Unit->setFocus();
  QTest::keyClick(d->edt_Unit, Qt::Key_Space);
  EXPECT_TRUE(d->grp1->isChecked());
  EXPECT_EQ(d->edt_Unit->text(), Q("个")) << "Space is taken, not typed";
  QTest::keyClick(d->edt_Unit, Qt::Key_Enter);
  EXPECT_EQ(Focused(), d->edt_L1);
  // name 1 -> ratio 1 -> name 2 ... ratio 4 -> 确定, typing as it goes
  const char* names[4] = {"盒", "箱", "托", "柜"};
  const char* ratios[4] = {"12", "144", "1440", "14400"};
  for (int k = 1; k <= 4; ++k) {
    // ASSERT rather than EXPECT, because once the focus is off the expected path the remaining
    // steps say nothing useful.
    ASSERT_EQ(Focused(), d->NameBox(k)) << k;
    TypeKeys(d->NameBox(k), Q(names[k - 1]));
    QTest::keyClick(d->NameBox(k), Qt::Key_Return);
    ASSERT_EQ(Focused(), d->RatioBox(k)) << k;
    // Typed text replaces a selection, so 12 takes the place of the ratio shown instead of being
    // added to it.
    d->RatioBox(k)->selectAll();
    TypeKeys(d->RatioBox(k), Q(ratios[k - 1]));
    QTest::keyClick(d->RatioBox(k), Qt::Key_Return);
  }
  EXPECT_EQ(Focused(), d->SBtn_Ok);
  EXPECT_EQ(d->edt_R1->text(), Q("12.0000")) << "a ratio left shows four decimals";
  d->edt_R3->setFocus();
  // Home leaves the box for the base unit instead of moving the cursor, from ratio and name boxes
  // alike.
  QTest::keyClick(d->edt_R3, Qt::Key_Home);
  EXPECT_EQ(Focused(), d->edt_Unit);
  d->edt_L2->setFocus();
  QTest::keyClick(d->edt_L2, Qt::Key_Home);
  EXPECT_EQ(Focused(), d->edt_Unit);

  QTest::mouseClick(d->SBtn_Ok, Qt::LeftButton);
  EXPECT_EQ(d->result(), 6);
  EXPECT_EQ(d->CmmdtUnit(), "个(12:盒;144:箱;1440:托;14400:柜)");

  // Space again: the group off, its names emptied and its ratios back to 1
  auto again = Shown("个(12:盒;144:箱)");
  QTest::keyClick(again->edt_Unit, Qt::Key_Space);
  EXPECT_FALSE(again->grp1->isChecked());
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(again->NameBox(k)->text(), Q(""));
    EXPECT_EQ(again->RatioBox(k)->text(), Q("1.0000"));
    EXPECT_FALSE(again->NameBox(k)->isEnabled());
  }
  QTest::keyClick(again->edt_Unit, Qt::Key_Return);
  EXPECT_EQ(Focused(), again->SBtn_Ok);
}

TEST(CmmdtUnitEdit, PrefilledFromUnitNames) {
  EnsureGuiApp();
  // Never shown: the name list can be judged without a visible dialog. A list with nothing but
  // separators and spaces counts as empty.
  TFCmmdtUnitEdit none;
  EXPECT_FALSE(none.SetUnitNameList("", "水杯"));
  EXPECT_FALSE(none.SetUnitNameList(" , ", "水杯"));

  // Starts with a different unit and a listed group, so the checks below prove that the names
  // replace 瓶(6:提) and empty the list, which holds the very group about to be entered.
  auto d = Shown("瓶(6:提)", R"j([{"cu_Unt":"个(12:盒;144:箱)"}])j");
  ASSERT_TRUE(d->SetUnitNameList("个,盒,箱", "水杯"));
  EXPECT_EQ(d->windowTitle(), Q("水杯 等同类商品单位设置"));
  EXPECT_EQ(d->edt_Unit->text(), Q("个"));
  EXPECT_TRUE(d->grp1->isChecked());
  EXPECT_EQ(d->edt_L1->text(), Q("盒"));
  EXPECT_EQ(d->edt_L2->text(), Q("箱"));
  EXPECT_EQ(d->edt_R1->text(), Q("1.0000"));
  EXPECT_EQ(d->edt_R2->text(), Q("1.0000"));
  EXPECT_EQ(d->UnitList().Length(), 0u) << "no duplicate list";
  GrabPng(d.get(), "mu", "unit-dialog-names.png");
  {
    TipLog tips;
    d->OkClick();
    EXPECT_EQ(tips.tips, (std::vector<std::string>{"换算比率必须 ≥ 1！"})) << "the ratios are still to be given";
    GrabPng(d.get(), "mu", "unit-dialog-refused.png");
  }

  // the importer's call: its names checked like typed ones
  int shown = 0;
  // Plays the user for each modal dialog that ShowUnitEditByNames opens, telling the two calls
  // apart by the first auxiliary name.
  TModalDriver drive([&](QDialog* dlg) {
    auto* u = qobject_cast<TFCmmdtUnitEdit*>(dlg);
    ++shown;
    ShowForDriving(u);
    if (u->edt_L1->text() == Q("盒(小)")) {
      TipLog tips;
      u->edt_R1->setText(Q("12"));
      u->OkClick();
      EXPECT_EQ(tips.tips, (std::vector<std::string>{TUnit::kUnitNameErr}));
      // The refusal leaves the dialog open, so it is given up here with 7, and the call returns an
      // empty string.
      u->done(7);
      return u->result();
    }
    u->edt_R1->setText(Q("12"));
    u->edt_R2->setText(Q("144"));
    QTest::mouseClick(u->SBtn_Ok, Qt::LeftButton);
    return u->result();
  });
  EXPECT_EQ(ShowUnitEditByNames("个,盒,箱", "水杯"), "个(12:盒;144:箱)");
  EXPECT_EQ(ShowUnitEditByNames("个,盒(小)", "水杯"), "");
  EXPECT_EQ(ShowUnitEditByNames("", "水杯"), "");
  // Three calls but two dialogs: the empty name list returns before one is opened.
  EXPECT_EQ(shown, 2) << "no names, no dialog";
}

TEST(CmmdtUnitEdit, ClosingAsksOnlyWhenSomethingWasTyped) {
  {
    auto d = Shown();
    TMsgAnswers answers;
    QTest::mouseClick(d->SBtn_No, Qt::LeftButton);
    EXPECT_EQ(answers.Count(), 0);
    EXPECT_EQ(d->result(), 7);
  }
  auto d = Shown("个(12:盒)");
  {
    // Answers the question with no. The dialog stays open, so the same one is used again below
    // with the answer yes.
    TMsgAnswers answers({false});
    QTest::mouseClick(d->SBtn_No, Qt::LeftButton);
    EXPECT_EQ(answers.Texts(), (std::vector<std::string>{"确定要放弃修改吗？"}));
    EXPECT_TRUE(d->isVisible());
  }
  TMsgAnswers answers({true});
  QTest::mouseClick(d->SBtn_No, Qt::LeftButton);
  EXPECT_EQ(d->result(), 7);
  EXPECT_FALSE(d->isVisible());
}

TEST(CmmdtUnitEdit, ShowUnitEditNeedsTheRightOfTheUnitGroups) {
  EnsureGuiApp();
  // UserMain is shared by the whole program. The refusal tested here rests on nobody being logged
  // in, so a user left behind by another test must stop this one.
  ASSERT_EQ(UserMain, nullptr);
  // Would confirm a dialog if one opened. The count of zero below shows that the right is checked
  // first, and the unit passed in stays 个.
  TModalDriver drive([](QDialog*) { return 6; });
  std::string unit = "个";
  EXPECT_FALSE(ShowUnitEdit(unit, ISuperObject::Array()));
  EXPECT_EQ(unit, "个");
  EXPECT_EQ(drive.Shown(), 0);
}

}  // namespace
