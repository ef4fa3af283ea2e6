// The line grid driven by keys offscreen: Enter through the editable cells,
// the row keys against typed text, rows added, deleted and restored with
// their elements, which cells may be edited, the floating buttons, and the
// fixed-row table's check boxes.
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/uTypeUnits.h"
#include "platform/DataGrid.h"
#include "support/DialogDriver.h"
#include "support/GuiTest.h"
#include "ui/uDm.h"
#include "ui/uGridData.h"
#include "ui/uGridEdit.h"
#include "ui/uGridEditBtn.h"
#include "ui/uGridMoveFocus.h"
#include "ui/uGridStrc.h"
#include "ui/uGridTEdit.h"

using hsp::DataGrid;
using hsp::GridEditor;

namespace {

// Columns of the line grid.
enum { cNo, cCode, cName, cNum, cNote, cState, cDel, cCount };

std::string Str(const QString& s) { return s.toStdString(); }

QLineEdit* LineEditor(DataGrid* g) { return qobject_cast<QLineEdit*>(g->EditorWidget()); }

// A document's lines in a grid of a form: a required code, a name that is
// never typed, a quantity, a note, the state and the delete link. The page
// appends a line with State 1 when a row is added and copies every edited
// cell into the row's element.
class LineGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form.resize(760, 420);
    grid = new DataGrid(&form);
    grid->setGeometry(10, 10, 700, 330);
    next = new QPushButton(QStringLiteral("保存"), &form);
    next->setGeometry(10, 360, 80, 28);
    ge = std::make_unique<TGridEdit>(grid, "");
    ge->AddCol("", "", 35, taCenter, {}, false);
    ge->AddCol("sre_Code", "编码", 100, taLeftJustify, {tctNotEmpty}, true);
    ge->AddCol("sre_Name", "名称", 120, taLeftJustify, {}, false);
    ge->AddCol("sre_Num", "数量", 80, taRightJustify, {tctNum}, true);
    ge->AddCol("sre_Note", "备注", 140, taLeftJustify, {}, true);
    ge->AddCol("State", "状态", 50, taCenter, {tctState}, false);
    ge->AddCol("", "操作", 60, taCenter, {tctRemove}, false);
    ge->FillGridHeader();
    ge->SetDataRow(&rows);
    ge->SetAddDataRow([this](QObject*, int, int) {
      rows.Add(NewJson("State:1"));
      return true;
    });
    ge->SetToIsEdit([this](QObject*) { ++keysSeen; });
    ge->SetEditDone([this](QObject*, int c, int r) {
      edited.push_back({c, r});
      ISuperObject row = ge->GridData()->GetRowData(r);
      if (!row.IsNil()) row.SetS(ge->GridStrc()->GetFieldName(c), Str(grid->Cells(c, r)));
      return true;
    });
  }

  // Shows the lines and puts the focus into the grid.
  void Fill(const char* elements) {
    rows = NewJArr(elements);
    ge->FillGridData();
    form.show();
    QApplication::setActiveWindow(&form);
    grid->setFocus();
    QCoreApplication::processEvents();
  }
  void Fill3() {
    Fill("{sre_Code:'A1',sre_Name:'螺丝',sre_Num:1,sre_Note:'',State:1},"
         "{sre_Code:'B2',sre_Name:'螺母',sre_Num:2,sre_Note:'',State:1},"
         "{sre_Code:'C3',sre_Name:'垫圈',sre_Num:3,sre_Note:'',State:1}");
  }
  // The codes of the elements in array order.
  std::vector<std::string> Codes() const {
    std::vector<std::string> out;
    for (const ISuperObject& r : rows) out.push_back(r.S("sre_Code"));
    return out;
  }
  // The codes shown, top to bottom.
  std::vector<std::string> Shown() const {
    std::vector<std::string> out;
    for (int r = grid->FirstDataRow(); r <= grid->LastDataRow(); ++r) out.push_back(Str(grid->Cells(cCode, r)));
    return out;
  }
  QPoint Current() const { return QPoint(grid->Col(), grid->Row()); }
  void Enter() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }

  const bool app = EnsureGuiApp() != nullptr;  // before any widget
  QWidget form;
  DataGrid* grid = nullptr;
  QPushButton* next = nullptr;
  ISuperObject rows = NewJArr();
  std::unique_ptr<TGridEdit> ge;
  std::vector<QPoint> edited;
  int keysSeen = 0;  // key presses the page heard of
};

// A fixed-row table with the columns zColumns adds (the first is the row
// numbers), its elements shown, the focus in it; the cells it reports as
// edited kept in Done.
struct TFixedTable {
  TFixedTable(const std::function<void(TGridTEdit&)>& zColumns, const char* zElements) {
    Form.resize(500, 300);
    Grid->setGeometry(0, 0, 480, 280);
    zColumns(Te);
    Te.FillGridHeader();
    Rows = NewJArr(zElements);
    Te.SetDataRow(&Rows);
    Te.FillGridData(false);
    Te.SetEditDone([this](QObject*, int c, int r) {
      Done.push_back({c, r});
      return true;
    });
    Form.show();
    QApplication::setActiveWindow(&Form);
    Grid->setFocus();
  }

  const bool App = EnsureGuiApp() != nullptr;  // before any widget
  QWidget Form;
  DataGrid* Grid = new DataGrid(&Form);
  TGridTEdit Te{Grid, ""};
  ISuperObject Rows;
  std::vector<QPoint> Done;
};

}  // namespace

// ---------------------------------------------------------------------------
// Enter

TEST(NextEditCell, SearchesTheRowThenTheFollowingRows) {
  // editable: (2, 1), (4, 1), (1, 3); columns 0..4, rows up to 3, first column 1
  auto canEdit = [](int c, int r) {
    return (r == 1 && (c == 2 || c == 4)) || (r == 3 && c == 1);
  };
  struct Case {
    int col, row;
    QPoint want;
  } cases[] = {
      {0, 1, {2, 1}},    // from the row numbers
      {2, 1, {4, 1}},    // the rest of the row
      {4, 1, {1, 3}},    // an empty row is passed over; the next row starts at the first column
      {1, 3, {-1, -1}},  // nothing after the last
      {4, 3, {-1, -1}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NextEditCell(c.col, c.row, 5, 1, 3, canEdit), c.want) << c.col << "," << c.row;
}

TEST_F(LineGridTest, EnterMovesToTheNextEditableCellAndKeepsAnEmptyRequiredCell) {
  Fill3();
  ASSERT_TRUE(grid->EditCell(cCode, 1));
  Enter();
  EXPECT_EQ(Current(), QPoint(cNum, 1)) << "the name column is never typed into";
  EXPECT_TRUE(grid->IsEditing());
  Enter();
  EXPECT_EQ(Current(), QPoint(cNote, 1));
  Enter();
  EXPECT_EQ(Current(), QPoint(cCode, 2)) << "state and link columns are passed over to the next row";

  // the required code emptied in its editor: Enter keeps the caret there
  LineEditor(grid)->clear();
  Enter();
  EXPECT_EQ(Current(), QPoint(cCode, 2));
  EXPECT_TRUE(grid->IsEditing());
  QTest::keyClicks(LineEditor(grid), "B9");
  Enter();
  EXPECT_EQ(Current(), QPoint(cNum, 2));
  EXPECT_EQ(rows.At(1).S("sre_Code"), "B9") << "the edit reached its element";

  // a page that refuses to leave the cell
  ge->NextCell()->SetNextCellEvent([](QObject*, int, int) { return false; });
  Enter();
  EXPECT_EQ(Current(), QPoint(cNum, 2));
  ge->NextCell()->SetNextCellEvent(nullptr);
}

TEST_F(LineGridTest, EnterInTheLastCellGoesToTheNextControlOrEndsEditing) {
  Fill3();
  ge->SetLastNextCon(next);
  ASSERT_TRUE(grid->EditCell(cNote, 3));
  LineEditor(grid)->setText(QStringLiteral("末行"));
  Enter();
  EXPECT_EQ(QApplication::focusWidget(), next) << "the control after the grid";
  EXPECT_FALSE(grid->IsEditing());
  EXPECT_EQ(rows.At(2).S("sre_Note"), "末行");

  // the next control disabled: the bundle's EndEdit runs instead
  next->setEnabled(false);
  grid->setFocus();
  ASSERT_TRUE(grid->EditCell(cNote, 3));
  LineEditor(grid)->setText(QStringLiteral("再改"));
  edited.clear();
  Enter();
  EXPECT_FALSE(grid->IsEditing());
  EXPECT_NE(QApplication::focusWidget(), next);
  EXPECT_EQ(edited, (std::vector<QPoint>{{cNote, 3}})) << "the edit is reported once";
  EXPECT_EQ(rows.At(2).S("sre_Note"), "再改");

  // without a next control: the same
  ge->SetLastNextCon(nullptr);
  ASSERT_TRUE(grid->EditCell(cNote, 3));
  Enter();
  EXPECT_FALSE(grid->IsEditing());
}

// ---------------------------------------------------------------------------
// row keys against typed text

TEST(GridRowKeyOf, KeysAndTexts) {
  EXPECT_EQ(GridRowKeyOf(Qt::Key_Plus, "+"), TGridRowKey::Add);
  EXPECT_EQ(GridRowKeyOf(Qt::Key_Equal, "="), TGridRowKey::Add);
  EXPECT_EQ(GridRowKeyOf(Qt::Key_Minus, "-"), TGridRowKey::Delete);
  EXPECT_EQ(GridRowKeyOf(Qt::Key_Underscore, "_"), TGridRowKey::Delete);
  EXPECT_EQ(GridRowKeyOf(Qt::Key_unknown, "-"), TGridRowKey::Delete) << "a character without its key";
  EXPECT_EQ(GridRowKeyOf(Qt::Key_A, "a"), TGridRowKey::None);
}

TEST(RowKeyActs, ByColumnEditorAndTypedText) {
  struct Case {
    const char* what;
    TRowKeyPlace at;
    bool acts;
  } cases[] = {
      {"number column, no editor", {false, true, false, false}, true},
      {"number column, its number editor", {false, true, false, false}, true},
      {"text column, no editor", {false, false, false, false}, false},
      {"text column, open editor", {false, false, true, false}, false},
      {"everywhere: text column, no editor (the commodity, a read-only cell)", {true, false, false, false}, true},
      {"everywhere: open text editor, nothing typed", {true, false, true, false}, true},
      {"everywhere: open text editor with typed text", {true, false, true, true}, false},
      {"everywhere: number column", {true, true, false, false}, true},
  };
  for (const Case& c : cases) EXPECT_EQ(RowKeyActs(c.at), c.acts) << c.what;
}

TEST_F(LineGridTest, RowKeysActOnlyInNumberColumnsOutsideATextEditor) {
  struct Case {
    const char* what;
    int col;
    const char* keys;       // typed one by one into the focused widget
    bool openFirst;         // the cell's editor is open before typing
    const char* wantCell;   // row 2's cell afterwards
    const char* question;   // the question asked ("" none)
    int wantRows;
  } cases[] = {
      {"minus typed into a note", cNote, "-", false, "-", "", 3},
      {"a code with minus and underscore", cCode, "A-1_b", true, "A-1_b", "", 3},
      {"minus in a quantity", cNum, "-", false, "2", "确定要删除第2行吗？", 3},
      {"underscore in an open quantity editor", cNum, "_", true, "2", "确定要删除第2行吗？", 3},
      {"plus in a quantity", cNum, "+", false, "2", "", 4},
      {"equals in a quantity", cNum, "=", false, "2", "", 4},
      {"minus on the name, which is never typed", cName, "-", false, "螺母", "", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fill3();
    TMsgAnswers answers({false});  // "取消": nothing is deleted
    ASSERT_TRUE(grid->SetCurrent(c.col, 2));
    if (c.openFirst) {
      ASSERT_TRUE(grid->EditCell(c.col, 2));
      if (c.col != cNum) LineEditor(grid)->clear();
    }
    keysSeen = 0;
    for (const char* k = c.keys; *k; ++k) QTest::keyClick(QApplication::focusWidget(), *k);
    EXPECT_EQ(keysSeen, static_cast<int>(strlen(c.keys))) << "every key press marks the page edited";
    if (grid->IsEditing() && c.col != cNum) {
      EXPECT_EQ(Str(LineEditor(grid)->text()), c.wantCell);
    }
    grid->EndEdit();
    EXPECT_EQ(Str(grid->Cells(c.col, 2)), c.wantCell);
    EXPECT_EQ(answers.Count(), *c.question ? 1 : 0);
    EXPECT_EQ(answers.Count() ? answers.Texts()[0] : std::string(), c.question);
    EXPECT_EQ(grid->DataRowCount(), c.wantRows);
    EXPECT_EQ(static_cast<int>(rows.Length()), c.wantRows);
  }
}

// A grid whose hint promises the row keys everywhere: every column, the cells
// never typed into and an open text editor until something is typed there.
TEST_F(LineGridTest, RowKeysEverywhereActInEveryColumnUntilTextIsTyped) {
  struct Case {
    const char* what;
    int col;
    bool openFirst;
    const char* typedFirst;  // typed into the open editor before the key
    char key;
    const char* question;
    int wantRows;
  } cases[] = {
      {"minus on a note", cNote, false, "", '-', "确定要删除第2行吗？", 3},
      {"minus on the name, which is never typed", cName, false, "", '-', "确定要删除第2行吗？", 3},
      {"plus on the name", cName, false, "", '+', "", 4},
      {"minus in a note editor with nothing typed", cNote, true, "", '-', "确定要删除第2行吗？", 3},
      {"minus after a typed code is a character", cCode, true, "A", '-', "", 3},
      {"plus after a typed note is a character", cNote, true, "x", '+', "", 3},
      {"minus in a quantity", cNum, false, "", '-', "确定要删除第2行吗？", 3},
  };
  ge->SetRowKeysEverywhere(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fill3();
    TMsgAnswers answers({false});
    ASSERT_TRUE(grid->SetCurrent(c.col, 2));
    if (c.openFirst) {
      ASSERT_TRUE(grid->EditCell(c.col, 2));
      LineEditor(grid)->setFocus();
    }
    for (const char* k = c.typedFirst; *k; ++k) QTest::keyClick(QApplication::focusWidget(), *k);
    QTest::keyClick(QApplication::focusWidget(), c.key);
    if (*c.typedFirst) {
      ASSERT_NE(LineEditor(grid), nullptr);
      EXPECT_EQ(Str(LineEditor(grid)->text()), std::string(c.typedFirst) + c.key);
    }
    EXPECT_EQ(answers.Count() ? answers.Texts()[0] : std::string(), c.question);
    EXPECT_EQ(grid->DataRowCount(), c.wantRows);
    grid->EndEdit();
  }
}

// A row key acts on its release, which the keyboard may report as another
// key than its press: "+" typed as Shift and "=" comes back as "=" when Shift
// is let go first (xdotool, a fast typist). The release of the same key on
// the keyboard (its scan code) acts as the press said. A table of (press,
// release) → the rows.
TEST_F(LineGridTest, ARowKeyActsOnTheReleaseOfTheSameKeyWhateverItReports) {
  struct TKey {
    int key;
    quint32 scan;
    Qt::KeyboardModifiers mods;
    const char* text;
  };
  struct Case {
    const char* what;
    TKey press, release;
    int wantRows;
  } cases[] = {
      {"plus, released as equals", {Qt::Key_Plus, 21, Qt::ShiftModifier, "+"}, {Qt::Key_Equal, 21, {}, "="}, 4},
      {"plus, released as plus", {Qt::Key_Plus, 21, Qt::ShiftModifier, "+"}, {Qt::Key_Plus, 21, Qt::ShiftModifier, "+"}, 4},
      {"keypad plus", {Qt::Key_Plus, 86, Qt::KeypadModifier, "+"}, {Qt::Key_Plus, 86, Qt::KeypadModifier, "+"}, 4},
      {"another key's release adds nothing", {Qt::Key_Plus, 21, Qt::ShiftModifier, "+"}, {Qt::Key_A, 38, {}, "a"}, 3},
  };
  ge->SetRowKeysEverywhere(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fill3();
    ASSERT_TRUE(grid->SetCurrent(cNote, 2));
    ASSERT_TRUE(grid->EditCell(cNote, 2));
    LineEditor(grid)->setFocus();
    QWidget* to = QApplication::focusWidget();
    QKeyEvent press(QEvent::KeyPress, c.press.key, c.press.mods, c.press.scan, 0, 0, c.press.text);
    QApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, c.release.key, c.release.mods, c.release.scan, 0, 0, c.release.text);
    QApplication::sendEvent(QApplication::focusWidget(), &release);
    EXPECT_EQ(grid->DataRowCount(), c.wantRows);
    grid->EndEdit();
  }
}

// ---------------------------------------------------------------------------
// deleting, restoring, adding

TEST_F(LineGridTest, ADeletedRowTakesItsElementAlongAndEditsReachTheElementsShown) {
  struct Case {
    int deleted;  // grid row
    std::vector<std::string> left;
    int editRow;  // a row edited afterwards
    const char* editedCode;
  } cases[] = {
      {2, {"A1", "C3"}, 2, "C3"},
      {1, {"B2", "C3"}, 1, "B2"},
      {1, {"B2", "C3"}, 2, "C3"},
      {3, {"A1", "B2"}, 2, "B2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deleted);
    Fill3();
    TMsgAnswers answers({true});
    ASSERT_TRUE(grid->SetCurrent(cNum, c.deleted));
    QTest::keyClick(grid, Qt::Key_Minus);
    ASSERT_EQ(answers.Count(), 1);
    EXPECT_EQ(answers.Texts()[0], "确定要删除第" + std::to_string(c.deleted) + "行吗？");
    EXPECT_EQ(Codes(), c.left) << "the element left with its row";
    EXPECT_EQ(Shown(), c.left);
    for (int r = 1; r <= 2; ++r) EXPECT_EQ(Str(grid->Cells(cNo, r)), std::to_string(r));

    ASSERT_TRUE(grid->EditCell(cNote, c.editRow));
    LineEditor(grid)->setText(QStringLiteral("改过"));
    grid->EndEdit();
    for (const ISuperObject& r : rows)
      EXPECT_EQ(r.S("sre_Note"), r.S("sre_Code") == c.editedCode ? "改过" : "") << r.S("sre_Code");
  }
}

TEST_F(LineGridTest, DeletingTheOnlyLineLeavesOneFreshLine) {
  Fill("{sre_Code:'A1',sre_Name:'螺丝',sre_Num:1,State:1}");
  TMsgAnswers answers({false, true});
  ge->DeleteGridRow(cDel, 1);
  EXPECT_EQ(Codes(), (std::vector<std::string>{"A1"})) << "answering no changes nothing";
  ge->DeleteGridRow(cDel, 1);
  ASSERT_EQ(rows.Length(), 1u) << "one element: the fresh one";
  EXPECT_EQ(rows.At(0).S("sre_Code"), "");
  EXPECT_EQ(grid->DataRowCount(), 1);
  EXPECT_EQ(Str(grid->Cells(cCode, 1)), "");
  EXPECT_NE(grid->Cells(cDel, 1).indexOf(QStringLiteral("删除")), -1);
  EXPECT_FALSE(ge->GridData()->GetRowData(1).IsNil()) << "the fresh line is linked to the fresh element";
  ASSERT_TRUE(grid->EditCell(cNote, 1));
  LineEditor(grid)->setText(QStringLiteral("新"));
  grid->EndEdit();
  EXPECT_EQ(rows.At(0).S("sre_Note"), "新");
}

TEST_F(LineGridTest, AHookThatKeepsTheRowLeavesItWithTheRestoreLink) {
  Fill3();
  // the page marks its element deleted or valid again and keeps the row
  ge->SetRemoveGridRow([this](QObject*, int, int r) {
    ISuperObject row = ge->GridData()->GetRowData(r);
    row.SetS("State", row.S("State") == "0" ? "1" : "0");
    return true;
  });
  TMsgAnswers answers({true, true});
  ge->AnchorClick(cDel, 2, QStringLiteral("del"));
  EXPECT_EQ(Codes(), (std::vector<std::string>{"A1", "B2", "C3"}));
  EXPECT_EQ(Str(grid->Cells(cState, 2)), "0");
  EXPECT_NE(grid->Cells(cDel, 2).indexOf(QStringLiteral("恢复")), -1);
  EXPECT_EQ(grid->Cells(cDel, 2).indexOf(QStringLiteral("删除")), -1);
  EXPECT_FALSE(grid->MayEdit(cNote, 2)) << "a deleted line is not typed into";

  ge->AnchorClick(cDel, 2, QStringLiteral("ulk"));
  ASSERT_EQ(answers.Count(), 2);
  EXPECT_EQ(answers.Texts()[1], "确定要恢复第2行吗？");
  EXPECT_EQ(Str(grid->Cells(cState, 2)), "1");
  EXPECT_NE(grid->Cells(cDel, 2).indexOf(QStringLiteral("删除")), -1);
  EXPECT_TRUE(grid->MayEdit(cNote, 2));
}

TEST_F(LineGridTest, WhichCellsMayBeEdited) {
  Fill("{sre_Code:'A1',State:1},{sre_Code:'B2',State:2},{sre_Code:'C3',State:0}");
  struct Case {
    const char* what;
    int col, row;
    bool want;
  } cases[] = {
      {"valid line, editable column", cNote, 1, true},
      {"valid line, the name", cName, 1, false},
      {"voided line", cNote, 2, false},
      {"deleted line", cNote, 3, false},
      {"the row numbers", cNo, 1, false},
  };
  for (const Case& c : cases) EXPECT_EQ(grid->MayEdit(c.col, c.row), c.want) << c.what;
  EXPECT_FALSE(grid->EditCell(cCode, 2)) << "a voided line opens no editor";

  ge->SetIsCellEdit([](QObject*, int c, int) { return c != cCode; });
  EXPECT_FALSE(grid->MayEdit(cCode, 1)) << "the page's rule";
  EXPECT_TRUE(grid->MayEdit(cNote, 1));
  ge->SetFReadOnly(true);
  EXPECT_FALSE(grid->MayEdit(cNote, 1)) << "read-only";
  TMsgAnswers answers;
  ge->AddGridRow();
  ge->DeleteGridRow(cDel, 1);
  EXPECT_EQ(answers.Count(), 0);
  EXPECT_EQ(rows.Length(), 3u) << "no row is added or deleted while read-only";
}

TEST_F(LineGridTest, EditorsByColumnAndNumbersOpenAsNumbers) {
  Fill("{sre_Code:'A1',sre_Num:'abc',State:1},{sre_Code:'B2',sre_Num:'1.50',State:1}");
  EXPECT_EQ(grid->EditorOf(cNum, 1), GridEditor::PositiveInt);
  EXPECT_EQ(grid->EditorOf(cNote, 1), GridEditor::Text);
  struct Case {
    int row;
    const char* want;
  } cases[] = {{1, "0"}, {2, "1.5"}};
  for (const Case& c : cases) {
    ASSERT_TRUE(grid->EditCell(cNum, c.row));
    EXPECT_EQ(Str(LineEditor(grid)->text()), c.want) << c.row;
    grid->CancelEdit();
  }
}

TEST_F(LineGridTest, EnterDropsDownADropDownFilledByItsColumn) {
  TGridEdit* g = ge.get();
  ge->GridStrc()->ColClear();
  ge->AddCol("", "", 35, taCenter, {}, false);
  ge->AddCol("sre_Code", "编码", 100, taLeftJustify, {}, true);
  ge->AddCol("sre_Unit", "单位", 80, taLeftJustify, {tctDownList}, true, [g](QObject*, int, int r) {
    g->AddComboString("个");
    g->AddComboString("箱" + std::to_string(r));
    return true;
  });
  ge->FillGridHeader();
  Fill("{sre_Code:'A1',sre_Unit:'个'}");
  ASSERT_TRUE(grid->EditCell(1, 1));
  Enter();
  auto* box = qobject_cast<QComboBox*>(grid->EditorWidget());
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(QPoint(grid->Col(), grid->Row()), QPoint(2, 1));
  QCoreApplication::processEvents();
  EXPECT_TRUE(box->view()->isVisible()) << "the list drops down on arrival";
  ASSERT_EQ(box->count(), 2);
  EXPECT_EQ(box->itemText(1), QStringLiteral("箱1"));
  box->hidePopup();
  grid->CancelEdit();
}

TEST_F(LineGridTest, AddingRecognisesTheStarterRowByItsMissingElement) {
  // no state column: the first line is never taken for the starter row
  ge->GridStrc()->ColClear();
  ge->AddCol("", "", 35, taCenter, {}, false);
  ge->AddCol("sre_Code", "编码", 100, taLeftJustify, {}, true);
  ge->AddCol("sre_Num", "数量", 80, taRightJustify, {tctNum}, true);
  ge->AddCol("", "操作", 60, taCenter, {tctRemove}, false);
  ge->FillGridHeader();
  ge->SetAddDataRow([this](QObject*, int, int) {
    rows.Add(NewJson("sre_Code:'N" + std::to_string(rows.Length() + 1) + "'"));
    return true;
  });
  Fill("");
  EXPECT_TRUE(ge->GridData()->ShowsNoData());
  ASSERT_NE(ge->AddBtn(), nullptr);
  ge->AddBtn()->FAddBtn->click();
  EXPECT_EQ(grid->DataRowCount(), 1) << "the starter row was used";
  EXPECT_EQ(Shown(), (std::vector<std::string>{"N1"}));
  EXPECT_NE(Str(grid->Cells(2 + 1, 1)).find("删除"), std::string::npos);
  ge->AddBtn()->FAddBtn->click();
  EXPECT_EQ(Shown(), (std::vector<std::string>{"N1", "N2"})) << "a second line, the first kept";
  EXPECT_EQ(Str(grid->Cells(cNo, 2)), "2");

  // a refused row changes nothing
  ge->SetAddDataRow([](QObject*, int, int) { return false; });
  ge->AddGridRow();
  EXPECT_EQ(grid->DataRowCount(), 2);
}

// ---------------------------------------------------------------------------
// the floating buttons

TEST(AddBtnRect, UnderTheLastRowOrOnTheLowerEdge) {
  const QRect grid(10, 20, 600, 300);
  struct Case {
    int rowCount;
    QRect last;
    QRect want;
  } cases[] = {
      {4, QRect(10, 120, 600, 33), QRect(13, 156, 81, 29)},  // 33 × 4 < 290: 3 under the last row
      {9, QRect(10, 285, 600, 33), QRect(13, 289, 81, 29)},  // 297 is not below 290: the lower edge
      {4, QRect(), QRect(13, 289, 81, 29)},                  // the last row out of sight
  };
  for (const Case& c : cases) EXPECT_EQ(AddBtnRect(grid, 33, c.rowCount, c.last), c.want) << c.rowCount;
}

TEST(SelBtnRect, CentredAtTheRightOfTheCell) {
  EXPECT_EQ(SelBtnRect(QRect(100, 50, 120, 33)), QRect(190, 53, 28, 28));
  EXPECT_EQ(SelBtnRect(QRect(100, 50, 120, 26)), QRect(190, 50, 28, 28)) << "(26 - 28) / 2 truncates to -1";
}

TEST_F(LineGridTest, TheAddButtonSitsUnderTheLastOfThreeRowsAndOnTheEdgeWhenFull) {
  Fill3();
  QPushButton* add = ge->AddBtn()->FAddBtn;
  ASSERT_TRUE(add->isVisible());
  EXPECT_EQ(add->text(), QStringLiteral("+ 新增行"));
  EXPECT_EQ(add->width(), 81);
  EXPECT_EQ(add->height(), 33 - 4);
  EXPECT_EQ(add->x(), grid->x() + 3);
  const QRect last = grid->CellRect(cNo, 3);
  EXPECT_EQ(add->y(), last.y() + last.height() + 3);

  std::string many;
  for (int i = 0; i < 15; ++i) many += (i ? "," : "") + std::string("{sre_Code:'X',State:1}");
  Fill(many.c_str());
  EXPECT_EQ(add->y(), grid->y() + grid->height() - add->height() - 2);
  EXPECT_GE(ge->FullGridRowCount(), 1);
  EXPECT_EQ(ge->FullGridRowCount(), GridFullRowCount(grid->height() - 2 * grid->frameWidth(), 33, 1));
  ge->HideAddBtn();
  EXPECT_FALSE(add->isEnabled());
}

// A read-only grid (an audited document) offers no new row; editable again,
// the button is back under the rows, and a fill or resize meanwhile does not
// bring it back early.
TEST_F(LineGridTest, AReadOnlyGridOffersNoNewRow) {
  Fill3();
  QPushButton* add = ge->AddBtn()->FAddBtn;
  ASSERT_TRUE(add->isVisible());
  ge->SetReadOnly(true);
  EXPECT_FALSE(add->isVisible());
  Fill3();
  ge->SetAddBtnPost();
  EXPECT_FALSE(add->isVisible());
  ge->SetReadOnly(false);
  EXPECT_TRUE(add->isVisible());
  const QRect last = grid->CellRect(cNo, 3);
  EXPECT_EQ(add->y(), last.y() + last.height() + 3);
}

TEST_F(LineGridTest, TheSelectButtonFollowsTheCurrentCellOfItsColumn) {
  Fill("{sre_Code:'A1',State:1},{sre_Code:'B2',State:2}");
  grid->SetStretchColumn(cName);
  std::vector<QPoint> clicks;
  ge->SetSelBtnClick(cNote, [&](QObject* sender, int c, int r) {
    EXPECT_EQ(sender, grid);
    clicks.push_back({c, r});
    return true;
  });
  QPushButton* sel = ge->SelBtn()->FSelBtn;
  ASSERT_TRUE(grid->SetCurrent(cCode, 1));
  ASSERT_TRUE(grid->SetCurrent(cNote, 1));
  QCoreApplication::processEvents();
  ASSERT_TRUE(sel->isVisible());
  EXPECT_EQ(sel->size(), QSize(28, 28));
  EXPECT_EQ(sel->geometry(), SelBtnRect(grid->CellRect(cNote, 1)));
  sel->click();
  EXPECT_EQ(clicks, (std::vector<QPoint>{{cNote, 1}}));
  // the stretched name column narrows with the grid: the button moves with its cell
  const QRect before = grid->CellRect(cNote, 1);
  grid->resize(grid->width() - 100, grid->height());
  ASSERT_NE(grid->CellRect(cNote, 1), before);
  EXPECT_EQ(sel->geometry(), SelBtnRect(grid->CellRect(cNote, 1)));

  struct Case {
    const char* what;
    int col, row;
  } hidden[] = {{"another column", cCode, 1}, {"a voided line", cNote, 2}};
  for (const Case& c : hidden) {
    ASSERT_TRUE(grid->SetCurrent(c.col, c.row));
    QCoreApplication::processEvents();
    EXPECT_FALSE(sel->isVisible()) << c.what;
    EXPECT_EQ(ge->SelBtn()->GridRC(), QPoint(-1, -1));
  }
}

// F4 on a cell of the select button's column calls its picker as a click on
// the button would, with its editor open or not (what was typed stays in the
// editor for the picker to replace); elsewhere, on a line that may not be
// edited or with a modifier, it does nothing. The picker is then reached
// without the mouse (a commodity's dialog from its name cell).
TEST_F(LineGridTest, F4CallsTheSelectButtonsPickerOfItsColumn) {
  Fill("{sre_Code:'A1',State:1},{sre_Code:'B2',State:2}");
  std::vector<QPoint> clicks;
  ge->SetSelBtnClick(cNote, [&](QObject*, int c, int r) {
    clicks.push_back({c, r});
    return true;
  });
  grid->activateWindow();
  grid->setFocus();
  struct Case {
    const char* what;
    int col, row;
    bool editing;
    Qt::KeyboardModifiers mods;
    bool called;
  } cases[] = {
      {"the select column", cNote, 1, false, Qt::NoModifier, true},
      {"its editor open", cNote, 1, true, Qt::NoModifier, true},
      {"with Ctrl", cNote, 1, false, Qt::ControlModifier, false},
      {"another column", cCode, 1, false, Qt::NoModifier, false},
      {"a voided line", cNote, 2, false, Qt::NoModifier, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clicks.clear();
    ASSERT_TRUE(grid->SetCurrent(c.col, c.row));
    QWidget* target = grid;
    if (c.editing) {
      grid->EditCell(c.col, c.row);
      ASSERT_TRUE(grid->IsEditing());
      target = grid->EditorWidget();
    }
    QTest::keyClick(target, Qt::Key_F4, c.mods);
    if (c.called)
      EXPECT_EQ(clicks, (std::vector<QPoint>{{c.col, c.row}}));
    else
      EXPECT_TRUE(clicks.empty());
    if (grid->IsEditing()) grid->CancelEdit();
  }
}

// ---------------------------------------------------------------------------
// the fixed-row table

TEST(GridTCellBorder, TheCurrentRowAlongTheBottomEditableCellsAlongTheLeft) {
  struct Case {
    int col, row, curCol, curRow;
    bool editable;
    TCellBorder want;
  } cases[] = {
      {2, 3, 2, 3, false, {false, true}},  // the current row
      {3, 4, 2, 3, true, {true, false}},   // another row, editable column
      {3, 4, 2, 3, false, {}},             // another row, column not editable
      {1, 3, 2, 3, true, {}},              // column 1 is never marked
      {2, 0, 2, 3, true, {}},              // nor row 0
      {2, 3, 0, 3, true, {}},              // the current cell is not a data cell
  };
  for (const Case& c : cases)
    EXPECT_EQ(GridTCellBorder(c.col, c.row, c.curCol, c.curRow, 1, 1, c.editable), c.want) << c.col << "," << c.row;
  EXPECT_EQ(GridBrCount("甲<BR>乙<br>丙"), 2);
}

TEST(GridTEdit, ACheckBoxCopiesTheOldDataAndUncheckingWritesZero) {
  enum { tNo, tName, tOld, tSel, tIn };
  TFixedTable t(
      [](TGridTEdit& te) {
        te.AddCol("", "", 35, taCenter, {}, false);
        te.AddCol("Name", "项目", 100, taLeftJustify, {}, false);
        te.AddCol("Old", "原值", 80, taRightJustify, {tctOldDataCol}, false);
        te.AddCol("", "选", 35, taCenter, {tctCheck}, true);
        te.AddCol("In", "录入", 80, taRightJustify, {tctMInput, tctDouble}, true);
      },
      "{Name:'甲',Old:12.5,In:0},{Name:'乙',Old:7,In:3}");
  QWidget& form = t.Form;
  DataGrid* grid = t.Grid;
  TGridTEdit& te = t.Te;
  std::vector<QPoint>& done = t.Done;

  auto clickCheck = [&](int row) {
    const QRect r = grid->CellRect(tSel, row);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->viewport()->mapFrom(&form, r.center()));
  };
  clickCheck(1);
  ASSERT_TRUE(grid->Checked(tSel, 1));
  EXPECT_EQ(grid->Cells(tIn, 1), QStringLiteral("12.5"));
  EXPECT_TRUE(grid->IsEditing()) << "the input cell opens";
  EXPECT_EQ(QPoint(grid->Col(), grid->Row()), QPoint(tIn, 1));
  grid->CancelEdit();

  clickCheck(1);
  ASSERT_FALSE(grid->Checked(tSel, 1));
  EXPECT_EQ(grid->Cells(tIn, 1), QStringLiteral("0"));
  EXPECT_FALSE(grid->IsEditing());
  EXPECT_EQ(Str(grid->Cells(tIn, 2)), "3") << "other rows keep their input";
  EXPECT_EQ(done, (std::vector<QPoint>{{tSel, 1}, {tSel, 1}})) << "the page hears of both";

  // row states are not looked at; the input column is a number editor
  EXPECT_TRUE(grid->MayEdit(tIn, 1));
  EXPECT_EQ(grid->EditorOf(tIn, 1), GridEditor::PositiveFloat);
  EXPECT_FALSE(grid->MayEdit(tOld, 1));

  // the cells where typing goes are marked in the hot colour while a data cell is current
  ASSERT_TRUE(grid->SetCurrent(tIn, 2));
  QCoreApplication::processEvents();
  QImage marked = GrabPng(&form, "ge", "fixed_rows_table.png");
  const QRect other = grid->CellRect(tIn, 1);
  EXPECT_EQ(marked.pixelColor(other.left() + 1, other.center().y()), TDm::BGColor(cltHot))
      << "an editable cell of another row along its left edge";
  const QRect name = grid->CellRect(tName, 1);
  EXPECT_NE(marked.pixelColor(name.left() + 1, name.center().y()), TDm::BGColor(cltHot)) << "column 1 is not";

  // rows grow with their line breaks
  grid->SetCells(tName, 2, QStringLiteral("乙<BR>丙<BR>丁"));
  te.AutoBrRowHeight();
  EXPECT_EQ(grid->RowHeights(1), grid->DefaultRowHeight());
  EXPECT_GT(grid->RowHeights(2), grid->DefaultRowHeight() + 2 * 10);
}

TEST(EnterOpens, OnlyEditorsThatTakeTyping) {
  const std::pair<GridEditor, bool> cases[] = {
      {GridEditor::None, false},         {GridEditor::Button, false},       {GridEditor::Text, true},
      {GridEditor::PositiveInt, true},   {GridEditor::IntEllipsis, true},   {GridEditor::PositiveFloat, true},
      {GridEditor::Float, true},         {GridEditor::DropDown, true},
  };
  for (const auto& [editor, opens] : cases) EXPECT_EQ(EnterOpens(editor), opens) << static_cast<int>(editor);
}

// A count sheet: the tick column before the one input column. Enter in an
// input commits it and goes on to the next row's input, over the tick of
// that row; in the last row it ends the edit.
TEST(GridTEdit, EnterCommitsTheInputAndPassesOverTheTickToTheNextRow) {
  enum { tNo, tSel, tName, tIn };
  TFixedTable t(
      [](TGridTEdit& te) {
        te.AddCol("", "", 35, taCenter, {}, false);
        te.AddCol("Chk", "选", 35, taCenter, {tctCheck}, true);
        te.AddCol("Name", "项目", 100, taLeftJustify, {}, false);
        te.AddCol("In", "录入", 80, taRightJustify, {tctMInput, tctDouble}, true);
      },
      "{Name:'甲',In:0},{Name:'乙',In:0}");
  DataGrid* grid = t.Grid;
  const std::vector<QPoint>& done = t.Done;

  ASSERT_TRUE(grid->EditCell(tIn, 1));
  QTest::keyClicks(LineEditor(grid), "6.5");
  QTest::keyClick(grid->EditorWidget(), Qt::Key_Return);
  EXPECT_EQ(grid->Cells(tIn, 1), QStringLiteral("6.5")) << "committed";
  EXPECT_EQ(done, (std::vector<QPoint>{{tIn, 1}}));
  EXPECT_EQ(QPoint(grid->Col(), grid->Row()), QPoint(tIn, 2)) << "the next row's input, not its tick";
  ASSERT_TRUE(grid->IsEditing());

  QTest::keyClicks(LineEditor(grid), "3");
  QTest::keyClick(grid->EditorWidget(), Qt::Key_Return);
  EXPECT_FALSE(grid->IsEditing()) << "the last input ends the edit";
  EXPECT_EQ(grid->Cells(tIn, 2), QStringLiteral("3"));
  EXPECT_EQ(done, (std::vector<QPoint>{{tIn, 1}, {tIn, 2}}));
}
