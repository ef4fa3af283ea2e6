// The list-grid bundle on a real database copy, offscreen: columns from a
// column head (left-out, audit-only and merged-title columns), widths the
// user drags kept in the settings table, cell colours by state and sign,
// rows read from the page's array (the empty-list row, images, the comment
// of rows not yet uploaded, the row link through sorting), the menus of a
// right click, the quick view of the row under the mouse, columns inserted
// into a filled grid and the text a number cell's editor opens with.
#include "ui/uGrid.h"

#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ui/uDm.h"
#include "ui/uControlFun.h"
#include "ui/uDialog.h"
#include "platform/BgrColor.h"
#include "platform/DataGrid.h"
#include "shell/uRecordNo.h"
#include "shell/uUserMain.h"
#include "support/GuiTest.h"
#include "ui/uBusnListParent.h"
#include "ui/uGridBtnMenu.h"
#include "ui/uGridData.h"
#include "ui/uGridIni.h"
#include "ui/uGridStrc.h"
#include "ui/uGridTipForm.h"
#include "ui/uTool.h"

namespace {

// Column 0, an untitled sign column, three columns under one title, a
// column left out, an audit-only column, then amount, state and the row
// menu's button column.
const char* kHead = R"({"Count":2,"Col":[
  {"fld":"","cpt":"","w":35},
  {"fld":"Sign","cpt":"标记","w":40,"alg":"居中对齐"},
  {"fld":"sr_Code","cpt":"单号","ColH":"单据信息","w":120},
  {"fld":"sr_Date","cpt":"日期","ColH":"单据信息","w":90},
  {"fld":"cu_Name","cpt":"客户","ColH":"单据信息","w":150,"auto":true},
  {"fld":"sr_Hide","cpt":"隐藏","w":60,"IsShow":false},
  {"fld":"sr_Audit","cpt":"审核人","w":60,"IsAud":true},
  {"fld":"sr_Amount","cpt":"金额","w":90,"alg":"右对齐","IsShow":true},
  {"fld":"State","cpt":"状态","w":50,"IsState":true},
  {"fld":"Btn","cpt":"操作","w":40,"IsBtn":true}]})";

std::vector<std::string> Fields(const TGridStrc& s) {
  std::vector<std::string> f;
  for (const TCol& c : s.ColList()) f.push_back(c.Field);
  return f;
}

std::vector<std::string> StrcFields(const TGridStrc& s) {
  std::vector<std::string> f;
  for (const ISuperObject& c : s.ColStrc()) f.push_back(c.S("fld"));
  return f;
}

class GridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RecCatalog = &catalog;
    auditing.InitData(ParseJson(R"({"AccBook":{"ab_ID":1,"ab_IsAdu":1}})"));
    notAuditing.InitData(ParseJson(R"({"AccBook":{"ab_ID":1,"ab_IsAdu":0}})"));
    UserMain = &notAuditing;
    host.resize(900, 360);
    grid = new hsp::DataGrid(&host);
    grid->setGeometry(0, 0, 900, 360);
  }
  void TearDown() override {
    RecCatalog = nullptr;
    UserMain = nullptr;
  }
  void Show() {
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    QCoreApplication::processEvents();
  }
  // The centre of a cell in the coordinates of the grid's viewport.
  QPoint InViewport(int col, int row) const {
    const QRect r = grid->CellRect(col, row);  // in the host's coordinates
    return grid->viewport()->mapFrom(&host, r.center());
  }
  void RightClick(int col, int row) {
    QTest::mouseClick(grid->viewport(), Qt::RightButton, Qt::NoModifier, InViewport(col, row));
  }
  // The colours the structure gives a data cell that starts out white with black text.
  hsp::GridCellStyle StyleOf(TGridStrc& s, int col, int row) {
    hsp::GridCellStyle st;
    st.Background = Qt::white;
    st.Text = Qt::black;
    st.Font = grid->font();
    s.GetCellColor(col, row, st);
    return st;
  }

  QApplication* app = EnsureGuiApp();
  TTestDB db;
  TTestLogon logon;
  TRecNo catalog;
  TUserMain auditing, notAuditing;
  QWidget host;
  hsp::DataGrid* grid = nullptr;
  ISuperObject rows = ISuperObject::Array();
};

// ---------------------------------------------------------------------------
// columns

TEST_F(GridTest, AColumnHeadGivesTheColumnsTheBookAllowsUnderMergedTitles) {
  struct Case {
    TUserMain* user;
    std::vector<std::string> fields;  // grid columns, ColStrc alike
  };
  const std::vector<Case> cases = {
      {&notAuditing, {"", "Sign", "sr_Code", "sr_Date", "cu_Name", "sr_Amount", "State", "Btn"}},
      {&auditing, {"", "Sign", "sr_Code", "sr_Date", "cu_Name", "sr_Audit", "sr_Amount", "State", "Btn"}},
      {nullptr, {"", "Sign", "sr_Code", "sr_Date", "cu_Name", "sr_Amount", "State", "Btn"}},
  };
  for (const Case& c : cases) {
    UserMain = c.user;
    TGridE e(grid, "grdHead");
    TGridStrc& s = *e.GridStrc();
    s.AddCol(ParseJson(kHead));
    SCOPED_TRACE(c.fields.size());
    EXPECT_EQ(Fields(s), c.fields);
    EXPECT_EQ(StrcFields(s), c.fields);  // the left-out column is not in the structure either
    EXPECT_EQ(grid->ColCount(), static_cast<int>(c.fields.size()));
    EXPECT_EQ(s.GetFieldIndex("sr_Hide"), -1);
    const int amount = s.GetFieldIndex("sr_Amount");
    EXPECT_EQ(grid->Cells(amount, 1), "金额");  // the following columns moved left with it
    EXPECT_EQ(s.GetFieldType(amount).Has(tctShow), true);
    const int audit = s.GetFieldIndex("sr_Audit");
    if (audit >= 0) {
      EXPECT_TRUE(s.GetFieldType(audit).Has(tctAud));
    }
    // one title over its three columns, an untitled caption over both header rows
    EXPECT_EQ(grid->FixedRows(), 2);
    EXPECT_EQ(grid->Cells(2, 0), "单据信息");
    EXPECT_EQ(grid->CellSpan(2, 0), QSize(3, 1));
    EXPECT_EQ(grid->MergeOrigin(4, 0), QPoint(2, 0));
    EXPECT_EQ(grid->Cells(3, 1), "日期");
    EXPECT_EQ(grid->Cells(1, 0), "标记");
    EXPECT_EQ(grid->CellSpan(1, 0), QSize(1, 2));
    EXPECT_EQ(grid->CellSpan(amount, 0), QSize(1, 2));
    EXPECT_EQ(grid->StretchColumn(), 4);
    EXPECT_EQ(grid->DataRowCount(), 1);
  }
}

TEST_F(GridTest, OneHeaderRowMergesNothingAndANullHeadIsRefused) {
  TGridE e(grid, "grdHead1");
  TGridStrc& s = *e.GridStrc();
  ISuperObject head = ParseJson(kHead);
  head.SetI("Count", 1);
  s.AddCol(head);
  EXPECT_EQ(grid->FixedRows(), 1);
  EXPECT_EQ(grid->Cells(2, 0), "单号");
  EXPECT_EQ(grid->CellSpan(2, 0), QSize(1, 1));
  for (const ISuperObject& bad : {ISuperObject(), ParseJson("null")}) {
    try {
      s.AddCol(bad);
      ADD_FAILURE() << "a null head was taken";
    } catch (const std::runtime_error& err) {
      EXPECT_STREQ(err.what(), "数据库基础数据错误！");
    }
  }
  EXPECT_EQ(s.FieldCount(), 8);  // the refused head changed nothing
}

TEST_F(GridTest, AWidthTheUserDraggedIsStoredAndReplacesTheHeadsWidthNextTime) {
  auto open = [&](const char* head) {
    auto* page = new TFrBusnListParent(&host);
    page->setObjectName("FrInvList2001");  // the page manager names the page after its tab
    page->setGeometry(0, 0, 900, 360);
    page->GridE()->GridStrc()->AddCol(ParseJson(head));
    return page;
  };
  {
    TFrBusnListParent* page = open(kHead);
    Show();
    page->show();
    QCoreApplication::processEvents();
    hsp::DataGrid* g = page->ASG_Data;
    QHeaderView* h = g->horizontalHeader();
    const int col = page->GridE()->GridStrc()->GetFieldIndex("sr_Date");
    ASSERT_EQ(g->ColWidths(col), 90);
    // drag the right edge of the column 60 pixels to the right
    const int y = h->height() - 5;
    const QPoint edge(h->sectionViewportPosition(col) + h->sectionSize(col) - 1, y);
    QTest::mousePress(h->viewport(), Qt::LeftButton, Qt::NoModifier, edge);
    QMouseEvent move(QEvent::MouseMove, QPointF(edge + QPoint(60, 0)), h->viewport()->mapToGlobal(edge + QPoint(60, 0)),
                     Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(h->viewport(), &move);
    QTest::mouseRelease(h->viewport(), Qt::LeftButton, Qt::NoModifier, edge + QPoint(60, 0));
    EXPECT_EQ(g->ColWidths(col), 150);
    delete page;
  }
  ISuperObject saved = ParseJson(db->ReadIni("ColW", "FrInvList2001", false));
  ASSERT_TRUE(saved.IsObject()) << db->ReadIni("ColW", "FrInvList2001", false);
  EXPECT_EQ(saved.I("sr_Date"), 150);
  EXPECT_EQ(saved.I("sr_Code"), 120);

  TFrBusnListParent* again = open(kHead);
  TGridStrc& s = *again->GridE()->GridStrc();
  EXPECT_EQ(again->ASG_Data->ColWidths(s.GetFieldIndex("sr_Date")), 150);
  EXPECT_EQ(again->ASG_Data->ColWidths(s.GetFieldIndex("sr_Code")), 120);
  delete again;
  // a column whose field was renamed loses its stored width
  std::string renamed = kHead;
  renamed.replace(renamed.find("\"sr_Date\""), 9, "\"sr_Day\"");
  TFrBusnListParent* third = open(renamed.c_str());
  EXPECT_EQ(third->ASG_Data->ColWidths(third->GridE()->GridStrc()->GetFieldIndex("sr_Day")), 90);
  delete third;
}

// ---------------------------------------------------------------------------
// cell colours

TEST_F(GridTest, CellColoursFollowTheRowsStateAndTheAmountsSign) {
  TGridE e(grid, "grdColours");
  TGridStrc& s = *e.GridStrc();
  s.AddCol("", "", 35, taCenter, {}, false);
  s.AddCol("sr_Code", "单号", 100, taLeftJustify, {}, false);
  s.AddCol("State", "状态", 50, taCenter, {tctState}, false);
  s.AddCol("sr_Amount", "金额", 90, taRightJustify, {tctMinus}, false);
  s.FillGridHeader();
  struct Case {
    const char* state;
    const char* amount;
    QColor background;  // of the code cell; invalid: the alternating colour of its row
    QColor text;
    bool struck;
  };
  const QColor red = hsp::BgrToColor(0x0000FF), blue = hsp::BgrToColor(0xFF0000);
  const std::vector<Case> cases = {
      {"0", "", TDm::BGColor(cltDel), TDm::TextColor(cltDel), true},
      {"2", "", TDm::BGColor(cltDel), TDm::TextColor(cltDel), false},
      {"1", "-3", QColor(), red, false},
      {"1", "3", QColor(), blue, false},
      {"1", "0.0000001", QColor(), Qt::black, false},
      {"1", "0", QColor(), Qt::black, false},
      {"1", "", QColor(), Qt::black, false},
      {"0", "-3", TDm::BGColor(cltDel), red, true},
  };
  for (const Case& c : cases) {
    ISuperObject r = ISuperObject::Object();
    r.SetS("sr_Code", "XS001");
    r.SetS("State", c.state);
    r.SetS("sr_Amount", c.amount);
    rows.Add(r);
  }
  ASSERT_EQ(red, QColor(255, 0, 0));
  ASSERT_EQ(blue, QColor(0, 0, 255));
  e.GridData()->SetDataRow(&rows);
  e.GridData()->FillGridData();
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    const int row = grid->FirstDataRow() + static_cast<int>(i);
    SCOPED_TRACE(std::string(c.state) + " " + c.amount);
    const hsp::GridCellStyle st = StyleOf(s, 1, row);
    const QColor bg = c.background.isValid() ? c.background : TDm::BGColor(row % 2 == 1 ? cltOdd : cltEven);
    EXPECT_EQ(st.Background, bg);
    EXPECT_EQ(st.Text, c.text);
    EXPECT_EQ(st.Font.strikeOut(), c.struck);
  }
  // the header and the row numbers keep the grid's colours
  EXPECT_EQ(StyleOf(s, 1, 0).Background, QColor(Qt::white));
  EXPECT_EQ(StyleOf(s, 0, grid->FirstDataRow()).Background, QColor(Qt::white));
  // the grid paints with them: the deleted row's background shows
  Show();
  const QRect cell = grid->CellRect(2, grid->FirstDataRow());
  const QImage shot = grid->grab().toImage();
  EXPECT_EQ(shot.pixelColor(grid->mapFrom(&host, cell.topLeft() + QPoint(4, 4))), TDm::BGColor(cltDel));
}

TEST_F(GridTest, HighlightedCellsComeFirstThenRemovedRowsThenLockedOrAlternatingCells) {
  TGridStrc s(grid, nullptr);
  s.AddCol("", "序", 35, taCenter, {}, false);
  s.AddCol("Name", "属性", 100, taLeftJustify, {}, false);
  s.AddCol("Price", "价格", 90, taRightJustify, {}, true);
  s.AddCol("State", "", 0, taCenter, {tctState}, false);
  s.FillGridHeader();
  grid->SetRowCount(grid->FixedRows() + 3);
  const int r1 = grid->FirstDataRow();
  for (int i = 0; i < 3; ++i) grid->SetCells(3, r1 + i, i == 1 ? "0" : "1");
  grid->SetEditing(true);
  grid->OnCanEdit = [&](int c, int r) { return s.GetColHeader(c).IsEdit && grid->Cells(3, r) == "1"; };
  s.SetIsLockColor(true);
  s.SetColorList({QString("2:%1").arg(r1 + 2), QString("2:%1").arg(r1 + 1)});
  struct Case {
    int col, row;
    QColor background;
    bool struck;
  };
  const std::vector<Case> cases = {
      {1, r1, TDm::BGColor(cltLock), false},                                   // read-only
      {2, r1, TDm::BGColor(r1 % 2 == 1 ? cltOdd : cltEven), false},            // editable
      {2, r1 + 2, TDm::BGColor(cltErr), false},                                // highlighted
      {2, r1 + 1, TDm::BGColor(cltErr), false},                                // highlighted wins over removed
      {1, r1 + 1, TDm::BGColor(cltDel), true},                                 // removed row
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.col) + ":" + std::to_string(c.row));
    const hsp::GridCellStyle st = StyleOf(s, c.col, c.row);
    EXPECT_EQ(st.Background, c.background);
    EXPECT_EQ(st.Font.strikeOut(), c.struck);
  }
  EXPECT_TRUE(s.IsColorCell(2, r1 + 2));
  EXPECT_FALSE(s.IsColorCell(1, r1 + 2));
  // both off: the editable grid's colours as before
  s.SetColorList({});
  s.SetIsLockColor(false);
  s.SetIsOEColor(false);
  EXPECT_EQ(StyleOf(s, 1, r1).Background, TDm::BGColor(cltEven));
  EXPECT_EQ(StyleOf(s, 2, r1 + 2).Background, QColor(Qt::white));
}

TEST_F(GridTest, ANumberCellsEditorOpensOnItsNumberAndOnZeroForAnythingElse) {
  TGridE e(grid, "grdEditText");
  TGridStrc& s = *e.GridStrc();
  s.AddCol("", "", 35, taCenter, {}, false);
  s.AddCol("qty", "数量", 80, taRightJustify, {tctNum}, true);
  s.AddCol("price", "单价", 80, taRightJustify, {tctDouble}, true);
  s.AddCol("note", "备注", 120, taLeftJustify, {}, true);
  s.FillGridHeader();
  struct Case {
    QString cell, number, text;  // the cell; the editor's text in a number column; in a text column
  };
  const std::vector<Case> cases = {
      {"12.50", "12.5", "12.50"}, {"3", "3", "3"},       {"-2.000", "-2", "-2.000"},
      {"abc", "0", "abc"},        {"", "0", ""},         {"1.23456789012345", "1.2345678901", "1.23456789012345"},
      {" 7 ", "7", " 7 "},        {"1,000", "0", "1,000"},
  };
  for (const Case& c : cases) {
    for (int col : {1, 2}) {
      QString t = c.cell;
      s.GetEditText(col, 1, t);
      EXPECT_EQ(t, c.number) << c.cell.toStdString() << " col " << col;
    }
    QString t = c.cell;
    s.GetEditText(3, 1, t);
    EXPECT_EQ(t, c.text) << c.cell.toStdString();
  }
  // the grid's own editor opens with it
  grid->SetEditing(true);
  grid->OnCanEdit = [](int, int) { return true; };
  Show();
  grid->SetCells(2, 1, "abc");
  ASSERT_TRUE(grid->EditCell(2, 1));
  auto* editor = qobject_cast<QLineEdit*>(grid->EditorWidget());
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->text(), "0");
  grid->CancelEdit();
}

// ---------------------------------------------------------------------------
// rows

class GridRowsTest : public GridTest {
 protected:
  void SetUp() override {
    GridTest::SetUp();
    e = std::make_unique<TGridE>(grid, "grdRows");
    s = e->GridStrc();
    d = e->GridData();
    s->AddCol("", "", 35, taCenter, {}, false);
    s->AddCol("Sign", "标记", 40, taCenter, {}, false);
    s->AddCol("sr_Code", "单号", 110, taLeftJustify, {}, false);
    s->AddCol("sr_Amount", "金额", 90, taRightJustify, {tctMinus}, false);
    s->AddCol("State", "状态", 60, taCenter, {tctState}, false);
    s->AddCol("Btn", "操作", 40, taCenter, {tctBtn}, false);
    s->FillGridHeader();
    d->SetDataRow(&rows);
  }
  void TearDown() override {
    e.reset();
    GridTest::TearDown();
  }
  void SetRows(const char* json) {
    rows = ParseJson(json);
    d->FillGridData();
  }
  std::string CodeAt(int row) { return TJons::S(d->GetRowData(row), "sr_Code"); }

  std::unique_ptr<TGridE> e;
  TGridStrc* s = nullptr;
  TGridData* d = nullptr;
};

TEST_F(GridRowsTest, AnEmptyListShowsOneMergedLeftAlignedRowWithoutSelectionUntilRowsCome) {
  SetRows(R"([{"sr_Code":"A"},{"sr_Code":"B"}])");
  const int first = grid->FirstDataRow();
  grid->SetCurrent(2, first + 1);
  SetRows("[]");
  EXPECT_EQ(grid->DataRowCount(), 1);
  EXPECT_EQ(grid->Cells(1, first), kGridNoDataText);
  EXPECT_EQ(grid->CellSpan(1, first), QSize(grid->ColCount() - 1, 1));
  EXPECT_TRUE(d->ShowsNoData());
  EXPECT_FALSE(grid->ShowSelection());
  EXPECT_TRUE(d->GetRowData(first).IsNil());
  EXPECT_EQ(d->GetDataIdx(first), -1);
  EXPECT_EQ(d->SelectRows().Length(), 0u);
  Qt::Alignment a;
  s->GetAlignment(3, first, a);  // the amount column is right-aligned, the placeholder is not
  EXPECT_TRUE(a & Qt::AlignLeft);
  hsp::GridCellStyle st;
  st.Background = Qt::white;
  s->GetCellColor(3, first, st);
  EXPECT_EQ(st.Background, QColor(Qt::white));

  SetRows(R"([{"sr_Code":"C"},{"sr_Code":"D"},{"sr_Code":"E"}])");
  EXPECT_TRUE(grid->ShowSelection());
  EXPECT_FALSE(d->ShowsNoData());
  EXPECT_FALSE(grid->IsMergedCell(1, first));
  EXPECT_EQ(grid->DataRowCount(), 3);
  EXPECT_EQ(CodeAt(first), "C");
  s->GetAlignment(3, first, a);
  EXPECT_TRUE(a & Qt::AlignRight);
  grid->SelectRow(first + 2);
  EXPECT_TRUE(grid->IsRowSelected(first + 2));
  EXPECT_EQ(d->SelectRows().At(0).S("sr_Code"), "E");
}

TEST_F(GridRowsTest, CellTextsImagesAndTheCommentOfRowsNotYetUploaded) {
  // the page rewrites amounts; images and unknown members are not its business
  d->SetOnCellFill([](QObject*, int col, int, std::string& text, const ISuperObject&) {
    if (col == 3) text += "元";
  });
  SetRows(R"([{"Sign":"&sgn7","sr_Code":"A","sr_Amount":12.50,"UpdateCt":0,"Other":"x"},
              {"Sign":"&sgnab","sr_Code":"B","sr_Amount":-3,"UpdateCt":5},
              {"Sign":"&sgn","sr_Code":"C","UpdateCt":"0"},
              {"sr_Code":"D","sr_Amount":null}])");
  const int first = grid->FirstDataRow();
  struct Case {
    QString sign;
    int image;
    QString amount;
    bool comment;
  };
  const std::vector<Case> cases = {
      {"&sgn7", 7, "12.5元", true}, {"&sgnab", 0, "-3元", false}, {"&sgn", 0, "", true}, {"", -1, "元", false}};
  for (size_t i = 0; i < cases.size(); ++i) {
    const int row = first + static_cast<int>(i);
    SCOPED_TRACE(i);
    EXPECT_EQ(grid->Cells(1, row), cases[i].sign);
    EXPECT_EQ(hsp::DataGrid::SgnImageIndex(grid->Cells(1, row)), cases[i].image);
    EXPECT_EQ(grid->Cells(3, row), cases[i].amount);
    EXPECT_EQ(grid->Comment(0, row), cases[i].comment ? QString(kGridLocalRowComment) : QString());
    EXPECT_EQ(grid->Cells(0, row), QString::number(i + 1));
  }
  // the row is uploaded: after the refill the comment is gone
  rows.At(0).SetI("UpdateCt", 5);
  d->FillGridData();
  EXPECT_EQ(grid->Comment(0, first), QString());
  // a column rewritten plainly leaves the page's fill out; an amount still
  // shows the book's places
  d->UpdateColData("sr_Amount");
  EXPECT_EQ(grid->Cells(3, first), "12.50");
  d->UpdateColData("Nothing");  // not a column: nothing happens
  // one row refreshed from its element, through the page's fill again
  rows.At(1).SetS("sr_Amount", "7");
  d->UpdateRowData(first + 1);
  EXPECT_EQ(grid->Cells(3, first + 1), "7元");
  EXPECT_EQ(grid->Cells(3, first), "12.50");
}

TEST_F(GridRowsTest, AfterSortingEveryRowStillReachesItsOwnElement) {
  SetRows(R"([{"sr_Code":"C","sr_Amount":3},{"sr_Code":"A","sr_Amount":1},{"sr_Code":"B","sr_Amount":2},
              {"sr_Code":"A","sr_Amount":9}])");
  std::vector<std::string> coloured;
  d->SetOnCellColor([&](const ISuperObject& r, TGridDrawState, hsp::GridCellStyle&) {
    coloured.push_back(TJons::S(r, "sr_Code"));
  });
  grid->SortByColumn(3, Qt::DescendingOrder);  // by amount: 9 3 2 1
  const int first = grid->FirstDataRow();
  const std::vector<std::pair<std::string, int>> shown = {{"A", 3}, {"C", 0}, {"B", 2}, {"A", 1}};
  for (size_t i = 0; i < shown.size(); ++i) {
    const int row = first + static_cast<int>(i);
    EXPECT_EQ(grid->Cells(2, row).toStdString(), shown[i].first) << i;
    EXPECT_EQ(CodeAt(row), shown[i].first) << i;
    EXPECT_EQ(d->GetDataIdx(row), shown[i].second) << i;
    EXPECT_TRUE(d->GetRowData(row) == rows.At(shown[i].second)) << i;  // the element itself
  }
  // selection in the order the user made it, as copies
  grid->SelectRow(first + 2);
  grid->SelectRow(first, true);
  ISuperObject sel = d->SelectRows();
  ASSERT_EQ(sel.Length(), 2u);
  EXPECT_EQ(sel.At(0).S("sr_Code"), "B");
  EXPECT_EQ(sel.At(1).S("sr_Amount"), "9");
  EXPECT_FALSE(sel.At(0) == rows.At(2));
  // the page's colour hook gets the element of the row painted
  hsp::GridCellStyle painted;
  s->GetCellColor(2, first + 1, painted);
  ASSERT_EQ(coloured.size(), 1u);
  EXPECT_EQ(coloured[0], "C");
  // a refresh of a sorted row writes its own element
  rows.At(0).SetS("sr_Code", "C2");
  d->UpdateRowData(first + 1);
  EXPECT_EQ(grid->Cells(2, first + 1), "C2");
  EXPECT_EQ(grid->Cells(2, first), "A");
  // a comma list of one member over the elements, the element of a row left out
  EXPECT_EQ(d->GetValList("sr_Code", "A", "sr_Amount", -1), "1,9");
  EXPECT_EQ(d->GetValList("sr_Code", "A", "sr_Amount", first), "1");
  // rows without an element
  EXPECT_TRUE(d->GetRowData(0).IsNil());
  EXPECT_TRUE(d->GetRowData(grid->RowCount()).IsNil());
}

TEST_F(GridRowsTest, RowsFollowTheNumbersOfColumnZeroWhenAnEditorRenumbersThem) {
  SetRows(R"([{"sr_Code":"A"},{"sr_Code":"B"},{"sr_Code":"C"},{"sr_Code":"D"}])");
  const int first = grid->FirstDataRow();
  // an editor deletes the second line: its element leaves the array with its row
  rows.RemoveAt(1);
  grid->RemoveRows(first + 1, 1);
  grid->NumberRows();
  // and adds a line at the end for a new element
  ISuperObject added = ISuperObject::Object();
  added.SetS("sr_Code", "E");
  rows.Add(added);
  const int last = grid->AddRow();
  grid->NumberRows();
  d->UpdateRowData(last);
  const std::vector<std::string> want = {"A", "C", "D", "E"};
  for (size_t i = 0; i < want.size(); ++i) {
    const int row = first + static_cast<int>(i);
    EXPECT_EQ(grid->Cells(2, row).toStdString(), want[i]) << i;
    EXPECT_EQ(CodeAt(row), want[i]) << i;
  }
}

TEST_F(GridRowsTest, AColumnInsertedIntoAFilledGridMovesTheOthersAndGoesAgain) {
  SetRows(R"([{"sr_Code":"A","sr_Amount":1},{"sr_Code":"B","sr_Amount":2}])");
  const int first = grid->FirstDataRow();
  const int added = grid->AddRow();  // a line written by code, without an element
  grid->SetCells(2, added, "手写");
  grid->SetCells(3, added, "5");
  const int cols = grid->ColCount();
  s->InsertCol(true, 2, "Sel", "选择");
  EXPECT_EQ(grid->ColCount(), cols + 1);
  EXPECT_EQ(s->GetFieldIndex("Sel"), 2);
  EXPECT_EQ(s->GetFieldIndex("sr_Code"), 3);
  EXPECT_EQ(grid->Cells(2, 0), "选择");
  EXPECT_EQ(grid->Cells(3, 0), "单号");
  EXPECT_EQ(grid->ColumnKind(2), hsp::GridColumnKind::Check);
  EXPECT_EQ(grid->ColWidths(2), 35);
  EXPECT_EQ(grid->ColWidths(3), 110);
  for (int r : {first, first + 1, added}) EXPECT_TRUE(grid->Checked(2, r)) << r;
  EXPECT_EQ(grid->Cells(3, first), "A");
  EXPECT_EQ(grid->Cells(4, first + 1), "2.00");  // an amount, with the book's places
  EXPECT_EQ(grid->Cells(3, added), "手写");
  EXPECT_EQ(grid->Cells(4, added), "5");
  s->InsertCol(false, 4, "Sel", "again");  // the field is a column already
  EXPECT_EQ(grid->ColCount(), cols + 1);
  s->RemoveCol("Sel");
  EXPECT_EQ(grid->ColCount(), cols);
  EXPECT_EQ(grid->Cells(2, 0), "单号");
  EXPECT_EQ(grid->Cells(2, first), "A");
  EXPECT_EQ(grid->Cells(2, added), "手写");
  EXPECT_EQ(grid->Cells(3, added), "5");
  EXPECT_EQ(grid->ColumnKind(2), hsp::GridColumnKind::Text);
}

TEST_F(GridRowsTest, ARightClickOverSeveralRowsOpensTheBatchMenuOtherwiseTheRowMenu) {
  QWidget toolHost(&host);
  toolHost.setGeometry(0, 300, 600, 40);
  TTool tool(&toolHost, [](QObject*) {});
  tool.Refresh(ParseJson(R"([{"ID":60,"PID":0,"Data":[{"ID":61,"PID":60}]}])"));
  ASSERT_NE(tool.BatMenu(), nullptr);
  TGridBtnMenu* menu = d->BtnMenu();
  menu->Refresh(ParseJson(R"([{"ID":1001,"PID":0},{"ID":1007,"PID":0}])"));
  SetRows(R"([{"sr_Code":"A"},{"sr_Code":"B"},{"sr_Code":"C"}])");
  Show();
  const int first = grid->FirstDataRow();
  struct Case {
    std::vector<int> selected;  // data rows selected before the click
    bool toolBar;               // the page's tool bar is set
    int clickRow;
    bool batch, row;            // which menu opens
  };
  const std::vector<Case> cases = {
      {{0, 1}, true, 1, true, false},   // two rows selected: the batch menu
      {{0, 1, 2}, true, 0, true, false},
      {{1}, true, 1, false, true},       // one row: the row menu
      {{0, 1}, false, 1, false, true},   // no tool bar: the row menu
      {{}, true, 2, false, true},
  };
  for (const Case& c : cases) {
    d->SetToolBar(c.toolBar ? &tool : nullptr);
    grid->ClearRowSelection();
    for (size_t i = 0; i < c.selected.size(); ++i) grid->SelectRow(first + c.selected[i], i > 0);
    RightClick(2, first + c.clickRow);
    QCoreApplication::processEvents();
    SCOPED_TRACE(c.selected.size() * 10 + c.clickRow);
    EXPECT_EQ(tool.BatMenu()->isVisible(), c.batch);
    EXPECT_EQ(menu->Menu()->isVisible(), c.row);
    if (c.row) {
      EXPECT_EQ(menu->Point(), QPoint(2, first + c.clickRow));
    }
    tool.BatMenu()->hide();
    menu->Menu()->hide();
  }
  // the header and the empty list open nothing
  RightClick(2, 0);
  EXPECT_FALSE(menu->Menu()->isVisible());
  SetRows("[]");
  RightClick(2, first);
  EXPECT_FALSE(menu->Menu()->isVisible());
}

// ---------------------------------------------------------------------------
// quick view

// The quick-view window as the document screens would install it.
class TFakeTipWindow : public QDialog {
 public:
  TFakeTipWindow() { resize(300, 200); }
};

TEST_F(GridRowsTest, TheQuickViewOpensOncePerRowInItsFirstColumnsAndClosesElsewhere) {
  TFakeTipWindow window;
  TGridTipForm::SetTipWindowHook([&] { return static_cast<QDialog*>(&window); });
  e->SetIsTipForm(true);
  TGridTipForm* tip = e->TipForm();
  ASSERT_NE(tip, nullptr);
  std::vector<int> asked;
  bool allow = true;
  tip->SetGetFrameP([&](QWidget* w, int, int row) {
    EXPECT_EQ(w, &window);
    asked.push_back(row);
    return allow;
  });
  SetRows(R"([{"sr_Code":"A"},{"sr_Code":"B"},{"sr_Code":"C"}])");
  Show();
  const int first = grid->FirstDataRow();
  auto hover = [&](int col, int row) {
    const QPoint p = grid->mapFrom(&host, grid->CellRect(col, row).center());
    tip->ShowTipForm(p.x(), p.y());
  };
  hover(1, first);
  hover(2, first);  // same row: nothing new
  EXPECT_EQ(asked, std::vector<int>{first});
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
  // inside the grid's lower right corner
  const QRect g(grid->mapToGlobal(QPoint(0, 0)), grid->size());
  EXPECT_EQ(window.geometry().right(), g.right() - TGridTipForm::kRightInset);
  EXPECT_EQ(window.geometry().bottom(), g.bottom() - TGridTipForm::kBottomInset);
  hover(3, first + 1);  // column 3 of another row closes it
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(tip->CurrentRow(), -1);
  hover(1, first + 1);
  EXPECT_TRUE(window.isVisible());
  allow = false;
  hover(2, first + 2);  // a row the page cannot show
  EXPECT_FALSE(window.isVisible());
  // switched off in the grid's settings
  allow = true;
  e->GridIni()->SetHOpenHintMode(true);
  asked.clear();
  hover(1, first);
  EXPECT_TRUE(asked.empty());
  EXPECT_FALSE(window.isVisible());
  e->GridIni()->SetHOpenHintMode(false);

  // a double click shows the row modally with the main window disabled, and enables it after
  QWidget mainWindow;
  TCon::SetMainForm(&mainWindow);
  bool mainWasDisabled = false;
  auto prev = TDlg::SetModalHook([&](QDialog* d) {
    mainWasDisabled = !mainWindow.isEnabled();
    EXPECT_EQ(d, &window);
    EXPECT_FALSE(d->windowFlags().testFlag(Qt::FramelessWindowHint));
    return 1;
  });
  tip->ShowRecordInHintD(first + 1, 2);
  TDlg::SetModalHook(prev);
  TCon::SetMainForm(nullptr);
  EXPECT_TRUE(mainWasDisabled);
  EXPECT_TRUE(mainWindow.isEnabled());
  TGridTipForm::SetTipWindowHook(nullptr);
  // without a window the grid goes on without a quick view
  asked.clear();
  hover(1, first);
  tip->ShowRecordInHintD(first, 1);
  EXPECT_TRUE(asked.empty());
}

// Enter on a list's current row does what a double click does: the row's
// quick view, modal. A table of (key, modifiers, the page's own key hook
// taking it, the view switched off) → the row shown or none; a key the view
// leaves goes on to the grid.
TEST_F(GridRowsTest, EnterOnTheCurrentRowOpensItsQuickViewAsADoubleClickDoes) {
  TFakeTipWindow window;
  TGridTipForm::SetTipWindowHook([&] { return static_cast<QDialog*>(&window); });
  bool pageTakes = false;
  int pageKeys = 0;
  Qt::Key pressed = Qt::Key_unknown;
  grid->OnKeyPress = [&](QKeyEvent* k) {
    if (k->key() == pressed) ++pageKeys;
    return pageTakes;
  };
  e->SetIsTipForm(true);
  TGridTipForm* tip = e->TipForm();
  ASSERT_NE(tip, nullptr);
  std::vector<int> asked;
  tip->SetGetFrameP([&](QWidget*, int, int row) {
    asked.push_back(row);
    return true;
  });
  int shown = 0;
  auto prev = TDlg::SetModalHook([&](QDialog* d) {
    EXPECT_EQ(d, &window);
    ++shown;
    return 1;
  });
  SetRows(R"([{"sr_Code":"A"},{"sr_Code":"B"},{"sr_Code":"C"}])");
  Show();
  const int first = grid->FirstDataRow();
  struct TCase {
    const char* what;
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    bool pageTakes, off;
    bool opens;
  } cases[] = {
      {"Return", Qt::Key_Return, Qt::NoModifier, false, false, true},
      {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, false, false, true},
      {"Ctrl+Return", Qt::Key_Return, Qt::ControlModifier, false, false, false},
      {"a letter", Qt::Key_A, Qt::NoModifier, false, false, false},
      {"the page's hook takes Enter", Qt::Key_Return, Qt::NoModifier, true, false, false},
      {"quick view switched off", Qt::Key_Return, Qt::NoModifier, false, true, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    pageTakes = c.pageTakes;
    e->GridIni()->SetHOpenHintMode(c.off);
    asked.clear();
    shown = pageKeys = 0;
    pressed = c.key;
    ASSERT_TRUE(grid->SetCurrent(2, first + 1));
    grid->setFocus();
    QTest::keyClick(grid, c.key, c.mods);
    EXPECT_EQ(pageKeys, 1) << "the page's hook is asked first";
    EXPECT_EQ(shown, c.opens ? 1 : 0);
    EXPECT_EQ(asked, c.opens ? std::vector<int>{first + 1} : std::vector<int>{});
  }
  e->GridIni()->SetHOpenHintMode(false);
  TDlg::SetModalHook(prev);
  TGridTipForm::SetTipWindowHook(nullptr);
  grid->OnKeyPress = nullptr;
}

}  // namespace
