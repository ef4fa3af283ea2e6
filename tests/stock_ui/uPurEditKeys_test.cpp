// A whole stock document by keys alone, offscreen on a real encrypted
// database: where Enter and Tab take the caret from the header into the line
// grid and along a line, Tab out of the grid at its ends, the tool buttons'
// keys and the tips that name them, the bar-code box, type-ahead lists that
// show no empty box, and a purchase entered, saved and printed without the
// mouse, then read back from the database. Pictures go to /tmp/png/st-keys/.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPrinter>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "funds/uFnAccount.h"
#include "funds/uPurPay.h"
#include "masterdata/uCustP.h"
#include "masterdata/uCustTip.h"
#include "masterdata/uDepots.h"
#include "masterdata/uMasterdataRoutes.h"
#include "platform/CaptionedControls.h"
#include "platform/DataGrid.h"
#include "platform/uReportChooser.h"
#include "reports/uPreview.h"
#include "shell/uRecordNo.h"
#include "stock/SaveFixture.h"
#include "stock/uInvEditC.h"
#include "stock/uPurEdit.h"
#include "stock/uPurEditF.h"
#include "stock/uPurGrid.h"
#include "stock/uStockScreens.h"
#include "stock_ui/EditorPage.h"
#include "support/DialogDriver.h"
#include "stock/uInvSR.h"
#include "stock/uInvSrE.h"
#include "support/GuiTest.h"
#include "support/TestDB.h"
#include "support/TestTips.h"
#include "ui/uDialog.h"
#include "ui/uFrameParentClient.h"
#include "ui/uGridEdit.h"
#include "ui/uGridStrc.h"
#include "ui/uPnlMoveFocus.h"
#include "ui/uSelectDataTip.h"

namespace {

using namespace savefx;

const QString kWho = QStringLiteral("st-keys");

void SetItems(int type, const char* items) {
  SQLiteDB->ExecSql("UPDATE " + TSqlMerge::T(diRe) + " SET re_Items = '" + items + "' WHERE re_ID = " +
                    std::to_string(type));
}

std::string Str(const QString& s) { return s.toStdString(); }

// The name of what has the focus (a grid's cell editor as "grid editor").
std::string FocusName() {
  QWidget* w = QApplication::focusWidget();
  if (!w) return "(nothing)";
  for (QWidget* p = w; p; p = p->parentWidget())
    if (auto* g = qobject_cast<hsp::DataGrid*>(p)) {
      if (p == w) return Str(g->objectName());
      return Str(g->objectName()) + " editor";
    }
  return w->objectName().isEmpty() ? std::string(w->metaObject()->className()) : Str(w->objectName());
}

// The text of a PDF as pdftotext reads it.
std::string PdfText(const QString& zFile) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), zFile, QStringLiteral("-")});
  if (!p.waitForFinished(60000)) return "(pdftotext did not finish)";
  return QString::fromUtf8(p.readAllStandardOutput()).toStdString();
}

class PurEditKeys : public SaveFixture {
 protected:
  TTempDir dir;
  TRecNo catalog;
  TFnAccount accounts;
  TDepots depots;
  TFrPurEdit* page = nullptr;

  void SetUp() override {
    EnsureGuiApp();
    SaveFixture::SetUp();
    logon.CodePrefix = "NO";
    RecCatalog = &catalog;
    UserMain = &book;
    editorpage::StaffOfBranch(kUser, logon.A_ID());
    SetItems(103,
             R"({"IsCust":true,"CustCpt":"供应商","CustTyp":"ditSupp","CustTip":"输入供应商名称","IsDate":true,)"
             R"("DateC":"进货日期","IsDepot":true,"DepotC":"进货仓库","IsPay":true,"IsPayBox":true,"PayP":"付",)"
             R"("IsBar":true})");
    TCustTip::Register();
    RegisterMasterdataRoutes();
    RegisterStockScreens();
    InstallPreviewHook();
    FnAccount = &accounts;
    depots.ReadDBList();
    Depots = &depots;
    editorpage::SignOnHandler(book, kUser);
    SQLiteDB->ExecSql("UPDATE " + TSqlMerge::T(diCust) + " SET cn_Abbr = 'LS' WHERE cn_ID = " + TSqlMerge::X(kSupp));
    Put(diCustE, R"({"cne_ID":")" + kSupp + R"(","cne_UserID":")" + kUser + R"("})");
    // codes, a mnemonic and a variant's bar code to scan or type
    for (const auto& [cm, set] : {std::pair{kCm1, "c_Code = 'C0001', c_MCode = 'C0001', c_Abbr = 'LS'"},
                                  std::pair{kCm2, "c_Code = 'C0002', c_MCode = 'C0002', c_Abbr = 'LM'"},
                                  std::pair{kCmVar, "c_Code = 'C0001', c_MCode = 'C0001', c_BarCode = '6901234'"}})
      SQLiteDB->ExecSql("UPDATE " + TSqlMerge::T(diCmmdt) + " SET " + set + " WHERE c_ID = " + TSqlMerge::X(cm));
  }
  void TearDown() override {
    CloseSelectDataTip();
    delete page;
    hsp::SetReportChooser({});
    RemovePreviewHook();
    Depots = nullptr;
    FnAccount = nullptr;
    UserMain = nullptr;
    RecCatalog = nullptr;
    SaveFixture::TearDown();
  }

  void Open(int type) {
    CloseSelectDataTip();
    delete page;
    page = stockpage::MakePage(stockpage::Parm(type));
    ASSERT_NE(page, nullptr);
    QApplication::setActiveWindow(page);
    QCoreApplication::processEvents();
  }
  // A new purchase with its depot and handler chosen, as a line is typed into.
  void OpenPurchase() {
    Open(103);
    page->Action();
    Choose(page->cbb_Depot, QStringLiteral("主仓"));
    Choose(page->cbb_Guy, QStringLiteral("测试员"));
  }
  // The grid focused on the current cell, as the page stands.
  void FocusGrid() {
    page->ASG_Data->setFocus();
    QCoreApplication::processEvents();
  }
  // The first line holds 螺丝 in its unit 个 at the quantity and price, the
  // amount their product.
  void ExpectFirstLine(double num, double price) {
    const ISuperObject line = page->PIC()->SreObj()->Items(0);
    EXPECT_EQ(TJons::S(line, "sre_CmID"), kCm1);
    EXPECT_EQ(TJons::S(line, "sre_Unit"), "个");
    EXPECT_DOUBLE_EQ(TJons::DV(line, "sre_Num"), num);
    EXPECT_DOUBLE_EQ(TJons::DV(line, "sre_Price"), price);
    EXPECT_DOUBLE_EQ(TJons::DV(line, "sre_Amount"), num * price);
  }
  // A key as the keyboard hands it over: an open drop-down list holds the
  // keyboard, else it goes through the page's window to its focused widget.
  void Key(int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    if (QWidget* popup = QApplication::activePopupWidget())
      QTest::keyClick(popup->focusWidget() ? popup->focusWidget() : popup, static_cast<Qt::Key>(k), m);
    else
      QTest::keyClick(page->window()->windowHandle(), static_cast<Qt::Key>(k), m);
    QCoreApplication::processEvents();
    stockpage::WaitPage(page);  // a save the key started has come back
  }
  // Where the caret stands: an input's name; the grid, or its cell editor
  // as "ASG_Data:" + the column's field; a dropped-down list counts as its box.
  std::string Where() const {
    QWidget* w = QApplication::activePopupWidget();
    if (!w) w = QApplication::focusWidget();
    if (!w) return "(nothing)";
    hsp::DataGrid* g = page->ASG_Data;
    for (QWidget* x = w; x; x = x->parentWidget()) {
      if (x == g) return w == g ? "ASG_Data" : "ASG_Data:" + page->GridE()->GridStrc()->GetFieldName(g->Col());
      if (qobject_cast<QComboBox*>(x) && !x->objectName().isEmpty()) return Str(x->objectName());
    }
    return w->objectName().isEmpty() ? std::string(w->metaObject()->className()) : Str(w->objectName());
  }
  // The caret put where a case starts: an input focused, a cell of the
  // row's grid line opened and focused ("ASG_Data:" + field), or the grid
  // itself focused on that cell ("ASG_Data@" + field).
  void PutCaret(const std::string& where, int row) {
    hsp::DataGrid* g = page->ASG_Data;
    if (where.rfind("ASG_Data@", 0) == 0) {
      ASSERT_TRUE(g->SetCurrent(page->PIF()->PurGrid()->ColOf(where.substr(9)), row)) << where;
      g->setFocus();
    } else if (where.rfind("ASG_Data:", 0) == 0) {
      const int col = page->PIF()->PurGrid()->ColOf(where.substr(9));
      ASSERT_TRUE(g->SetCurrent(col, row)) << where;
      g->setFocus();
      ASSERT_TRUE(g->EditCell(col, row)) << where;
      if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
      g->EditorWidget()->setFocus();
    } else {
      QWidget* w = page->findChild<QWidget*>(QString::fromStdString(where));
      ASSERT_NE(w, nullptr) << where;
      w->setFocus();
    }
    QCoreApplication::processEvents();
  }
  // No list left dropped down, no cell editor left open.
  void Settle() {
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    CloseSelectDataTip();
    page->ASG_Data->EndEdit();
    QCoreApplication::processEvents();
  }
  void Keys(const char* text) {
    for (const char* c = text; *c; ++c) {
      if (QWidget* popup = QApplication::activePopupWidget())
        QTest::keyClick(popup->focusWidget() ? popup->focusWidget() : popup, *c);
      else
        QTest::keyClick(page->window()->windowHandle(), *c);
      QCoreApplication::processEvents();
    }
  }
};

// Where Enter and Tab take the caret: a table of (where it stands, key) →
// where it goes, from the header into the first line and along the line to
// the footer; a required header input left empty keeps it.
TEST_F(PurEditKeys, EnterAndTabRunFromTheHeaderIntoTheLine) {
  Open(103);
  page->Action();
  EXPECT_EQ(Where(), "edt_Cust") << "the page opens on its first input";
  Key(Qt::Key_Return);
  EXPECT_EQ(Where(), "edt_Cust") << "an empty 供应商 keeps the caret";
  Keys("ls");
  ASSERT_TRUE(FSelectDataTip() && FSelectDataTip()->isVisible());
  Key(Qt::Key_Return);
  ASSERT_EQ(page->PIC()->SrObj()->CustID(), kSupp) << "Enter takes the supplier from the list";
  Choose(page->cbb_Depot, QStringLiteral("主仓"));
  Choose(page->cbb_Guy, QStringLiteral("测试员"));
  const int r = page->ASG_Data->FirstDataRow();
  ASSERT_TRUE(page->PIF()->PurGrid()->SetCmmdt(r, kCm1));

  struct TCase {
    const char* from;
    int key;
    Qt::KeyboardModifiers mods;
    const char* to;
  } cases[] = {
      {"edt_Cust", Qt::Key_Return, {}, "edt_Order"},
      {"edt_Order", Qt::Key_Return, {}, "cbb_Depot"},
      {"cbb_Depot", Qt::Key_Return, {}, "cbb_Guy"},
      {"cbb_Guy", Qt::Key_Return, {}, "ASG_Data:sre_CmNM"},
      {"edt_Cust", Qt::Key_Tab, {}, "edt_Order"},
      {"edt_Order", Qt::Key_Tab, {}, "cbb_Depot"},
      {"cbb_Depot", Qt::Key_Tab, {}, "cbb_Guy"},
      {"cbb_Guy", Qt::Key_Tab, {}, "ASG_Data"},
      {"cbb_Guy", Qt::Key_Backtab, Qt::ShiftModifier, "cbb_Depot"},
      {"ASG_Data:sre_CmNM", Qt::Key_Return, {}, "ASG_Data:sre_Num"},
      {"ASG_Data:sre_Num", Qt::Key_Return, {}, "ASG_Data:sre_Unit"},
      {"ASG_Data:sre_Unit", Qt::Key_Return, {}, "ASG_Data:sre_Price"},
      {"ASG_Data:sre_Price", Qt::Key_Return, {}, "ASG_Data:sre_Amount"},
      {"ASG_Data:sre_Amount", Qt::Key_Return, {}, "ASG_Data:sre_Node"},
      {"ASG_Data:sre_Node", Qt::Key_Return, {}, "edt_Disc"},
      {"edt_Disc", Qt::Key_Return, {}, "cbb_FnAcc"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " + key " + std::to_string(c.key));
    Settle();
    PutCaret(c.from, r);
    ASSERT_EQ(Where(), c.from);
    Key(c.key, c.mods);
    EXPECT_EQ(Where(), c.to);
    if (std::string(c.from) == "cbb_Guy" && c.key == Qt::Key_Return) GrabPng(page, kWho, "enter_into_grid.png");
  }
  Settle();
}

// Tab at the grid's ends: after the last editable cell of the last line Tab
// goes on to the note bar under the grid and from there into the footer, the
// cell typed committed into its line; Shift+Tab before the first editable
// cell of the first line goes back to the handler. From the grid itself
// (no editor open) the same. Inside the grid Tab keeps its ways: along a
// line, and from a line that is not the last on into the grid.
TEST_F(PurEditKeys, TabLeavesTheGridAtItsEndsForTheInputsAroundIt) {
  Open(103);
  page->Action();
  Choose(page->cbb_Depot, QStringLiteral("主仓"));
  Choose(page->cbb_Guy, QStringLiteral("测试员"));
  hsp::DataGrid* g = page->ASG_Data;
  TPurGrid* grid = page->PIF()->PurGrid();
  const int first = g->FirstDataRow();
  ASSERT_TRUE(grid->SetCmmdt(first, kCm1));

  struct TCase {
    int lines;           // lines with a commodity
    const char* from;    // see PutCaret
    int line;            // the line of a cell, from 0
    int key;
    Qt::KeyboardModifiers mods;
    const char* typed;   // typed before the key, then held by the line
    const char* to;
    int toLine;          // the grid's line after the key, -1 for any
  } cases[] = {
      {1, "ASG_Data:sre_Node", 0, Qt::Key_Tab, {}, "ok", "edt_Node", -1},
      {1, "ASG_Data@sre_Node", 0, Qt::Key_Tab, {}, "", "edt_Node", -1},
      {1, "ASG_Data:sre_CmNM", 0, Qt::Key_Backtab, Qt::ShiftModifier, "", "cbb_Guy", -1},
      {1, "ASG_Data@sre_CmNM", 0, Qt::Key_Backtab, Qt::ShiftModifier, "", "cbb_Guy", -1},
      {1, "edt_Node", 0, Qt::Key_Tab, {}, "", "edt_BarCode", -1},
      {1, "edt_BarCode", 0, Qt::Key_Tab, {}, "", "cbb_ExpNode", -1},
      {1, "edt_Node", 0, Qt::Key_Backtab, Qt::ShiftModifier, "", "ASG_Data", 0},
      {1, "ASG_Data:sre_Num", 0, Qt::Key_Tab, {}, "", "ASG_Data:sre_Unit", 0},
      {1, "ASG_Data:sre_Price", 0, Qt::Key_Tab, {}, "", "ASG_Data:sre_Amount", 0},
      {2, "ASG_Data:sre_Node", 0, Qt::Key_Tab, {}, "", "ASG_Data", 0},
      {2, "ASG_Data@sre_Node", 0, Qt::Key_Tab, {}, "", "ASG_Data", -1},
      {2, "ASG_Data:sre_Node", 1, Qt::Key_Tab, {}, "fin", "edt_Node", -1},
      {2, "ASG_Data:sre_CmNM", 1, Qt::Key_Backtab, Qt::ShiftModifier, "", "ASG_Data", 0},
      {2, "ASG_Data:sre_CmNM", 0, Qt::Key_Backtab, Qt::ShiftModifier, "", "cbb_Guy", -1},
  };
  int lines = 1;
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " of line " + std::to_string(c.line) + " + key " + std::to_string(c.key));
    Settle();
    if (c.lines > lines) {
      ASSERT_TRUE(grid->AddCmmdtLine(kCm2));
      lines = c.lines;
    }
    ASSERT_EQ(g->LastDataRow(), first + lines - 1) << "the lines shown";
    PutCaret(c.from, first + c.line);
    Keys(c.typed);
    Key(c.key, c.mods);
    EXPECT_EQ(Where(), c.to);
    if (c.toLine >= 0) EXPECT_EQ(g->Row(), first + c.toLine);
    if (*c.typed) {
      const std::string field = std::string(c.from).substr(9);
      EXPECT_EQ(TJons::S(page->PIC()->SreObj()->Items(static_cast<size_t>(c.line)), field.c_str()), c.typed)
          << "committed on leaving";
      EXPECT_EQ(Str(g->Cells(grid->ColOf(field), first + c.line)), c.typed);
    }
    if (std::string(c.to) == "edt_Node" && lines == 2) GrabPng(page, kWho, "tab_out_of_the_grid.png");
  }
  Settle();
}

// Keys typed on while a cell's drop-down list opens are never lost: after a
// commodity is taken, the quantity, Enter (the unit's list drops down) and
// the price typed at once reach the price cell, as do the slower ways with
// the unit taken by its own Enter. A table of key runs ('\r' is Enter) →
// the line's quantity and price and where the caret ends.
TEST_F(PurEditKeys, KeysTypedWhileTheUnitListDropsDownReachTheNextCell) {
  struct TCase {
    const char* keys;
    double num, price;
    const char* to;
  } cases[] = {
      {"10\r5\r", 10, 5, "ASG_Data:sre_Amount"},
      {"10\r\r5\r", 10, 5, "ASG_Data:sre_Amount"},
      {"3\r7.5\r", 3, 7.5, "ASG_Data:sre_Amount"},
      {"4\r2\r\r", 4, 2, "ASG_Data:sre_Node"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.keys);
    Open(103);
    page->Action();
    Choose(page->cbb_Depot, QStringLiteral("主仓"));
    Choose(page->cbb_Guy, QStringLiteral("测试员"));
    PutCaret("cbb_Guy", 0);
    Key(Qt::Key_Return);
    ASSERT_EQ(Where(), "ASG_Data:sre_CmNM");
    Keys("ls");
    ASSERT_TRUE(FSelectDataTip() && FSelectDataTip()->isVisible());
    Key(Qt::Key_Return);
    ASSERT_EQ(page->ASG_Data->Col(), page->PIF()->PurGrid()->ColOf("sre_Num")) << "the caret on the quantity";
    for (const char* k = c.keys; *k; ++k) {
      if (*k == '\r')
        Key(Qt::Key_Return);
      else
        Keys(std::string(1, *k).c_str());
    }
    EXPECT_EQ(Where(), c.to);
    Settle();
    ExpectFirstLine(c.num, c.price);
  }
}

// Keys typed at once after a click on a line's cell, faster than the event
// loop turns (xdotool type --delay 0), all reach their cells: a click on the
// quantity of the selected line (the line of the commodity just taken)
// opens its editor at once, where a "5" typed straight after it used to go
// nowhere (数量 stayed 1, 单价 took the 12). A table of (how the cell is
// reached, keys) → the line as saved would hold it.
TEST_F(PurEditKeys, KeysTypedAtOnceAfterAClickOnALineReachTheirCells) {
  struct TCase {
    const char* how;    // click, double (click) or typed (on the current cell)
    const char* field;  // the cell reached
    const char* keys;
    double num, price;
  } cases[] = {
      {"click", "sre_Num", "5\r12\r", 5, 12},
      {"click", "sre_Num", "10\r5\r", 10, 5},
      {"click", "sre_Num", "3\r\r7.5\r", 3, 7.5},
      {"click", "sre_Price", "8\r", 1, 8},
      {"double", "sre_Num", "6\r9\r", 6, 9},
      {"typed", "sre_Num", "5\r12\r", 5, 12},
      {"typed", "sre_Spec", "4\r6\r", 4, 6},  // digits on 规格型号 go on to 数量
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.how) + " " + c.field + " " + c.keys);
    OpenPurchase();
    hsp::DataGrid* g = page->ASG_Data;
    TPurGrid* grid = page->PIF()->PurGrid();
    ASSERT_TRUE(grid->AddCmmdtLine(kCm1));
    const int row = g->FirstDataRow(), col = grid->ColOf(c.field);
    ASSERT_EQ(g->Col(), grid->ColOf("sre_Num")) << "the caret on the quantity, its line selected";
    FocusGrid();
    if (std::string(c.how) == "typed")
      ASSERT_TRUE(g->SetCurrent(col, row));
    else
      ClickThroughWindow(g->viewport(), g->ViewCellRect(col, row).center(), std::string(c.how) == "double");
    TypeAtOnce(QString::fromLatin1(c.keys));
    QCoreApplication::processEvents();
    Settle();
    ExpectFirstLine(c.num, c.price);
  }
}

// A character typed on a cell of a line that is not edited (规格型号, 库存)
// is not lost: letters start the commodity's search in the line's 商品名称
// cell (on a line without a commodity whatever is typed), a number's digits
// go on to the next cell that takes them. A table of (line, cell, keys) →
// the cell edited, its text, and whether the type-ahead list shows.
TEST_F(PurEditKeys, ACharacterTypedOnACellNotEditedStartsTheSearchOrGoesOn) {
  struct TCase {
    bool withGoods;
    const char* field;
    const char* keys;
    const char* to;  // the field edited
    const char* text;
    bool list;
  } cases[] = {
      {true, "sre_Spec", "lm", "sre_CmNM", "lm", true},
      {true, "sre_Spec", "25", "sre_Num", "25", false},
      {false, "sre_Spec", "ls", "sre_CmNM", "ls", true},
      {false, "sre_Spec", "C0001", "sre_CmNM", "C0001", true},
      {true, "sre_Inventory", "lm", "sre_CmNM", "lm", true},
      {true, "sre_Inventory", "7", "sre_Node", "7", false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.withGoods ? "line of 螺丝, " : "empty line, ") + c.field + " typed " + c.keys);
    OpenPurchase();
    hsp::DataGrid* g = page->ASG_Data;
    TPurGrid* grid = page->PIF()->PurGrid();
    const int row = g->FirstDataRow();
    if (c.withGoods) ASSERT_TRUE(grid->AddCmmdtLine(kCm1));
    ASSERT_FALSE(g->MayEdit(grid->ColOf(c.field), row)) << "a cell not edited";
    ASSERT_TRUE(g->SetCurrent(grid->ColOf(c.field), row));
    FocusGrid();
    TypeAtOnce(QString::fromLatin1(c.keys));
    QCoreApplication::processEvents();
    EXPECT_EQ(Where(), std::string("ASG_Data:") + c.to);
    auto* e = qobject_cast<QLineEdit*>(g->EditorWidget());
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(Str(e->text()), c.text);
    TFSelectDataTip* tip = FSelectDataTip();
    EXPECT_EQ(tip && tip->isVisible(), c.list);
    if (c.list && std::string(c.keys) == "lm") {
      GrabPngWithFloat(page, tip, kWho, QStringLiteral("typed_on_spec_seeks_goods.png"));
      // the commodity taken from the list replaces the line's
      Key(Qt::Key_Return);
      EXPECT_EQ(TJons::S(page->PIC()->SreObj()->Items(0), "sre_CmID"), kCm2);
    }
    Settle();
  }
}

// F4 on a line's 商品名称 cell opens the commodity picker (a modal dialog
// that masks the window behind it); the commodity chosen fills the line and
// the caret goes on to its quantity, so the next keys type it. It used to
// land on the main window's first button, and the keys went nowhere.
TEST_F(PurEditKeys, F4OnTheNameCellPicksACommodityAndTheLineGoesOnByKeys) {
  int shown = 0;
  SetSelectCustHook([&](ISuperObject& row, TDataItemType) {
    ++shown;
    TShowDlgGuard masked;  // the window behind a modal picker is disabled
    row.SetS("ID", kCm1);
    row.SetS("Name", "螺丝");
    return true;
  });
  OpenPurchase();
  PutCaret("ASG_Data:sre_CmNM", page->ASG_Data->FirstDataRow());
  ASSERT_EQ(Where(), "ASG_Data:sre_CmNM");
  Key(Qt::Key_F4);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(TJons::S(page->PIC()->SreObj()->Items(0), "sre_CmID"), kCm1);
  page->window()->activateWindow();
  QCoreApplication::processEvents();
  EXPECT_EQ(Where(), "ASG_Data:sre_Num");
  Keys("6");
  Key(Qt::Key_Return);
  EXPECT_DOUBLE_EQ(TJons::DV(page->PIC()->SreObj()->Items(0), "sre_Num"), 6);
  SetSelectCustHook(nullptr);
  Settle();
}

// A type-ahead text that matches nothing shows no list, under the header's
// supplier and under a line's name cell: the list shown for a text that
// matches closes, and comes back when the text matches again. The page is
// pictured with the list where the screen shows it, matching and not.
TEST_F(PurEditKeys, ATypeAheadTextThatMatchesNothingShowsNoEmptyBox) {
  Open(103);
  page->Action();
  hsp::DataGrid* g = page->ASG_Data;
  const int first = g->FirstDataRow();
  struct TStep {
    const char* where;  // see PutCaret; empty: where the caret stands
    const char* typed;  // a backspace as '\b'
    bool shown;
    const char* png;
  } steps[] = {
      {"edt_Cust", "l", true, "typeahead_cust_match.png"},
      {"", "zz", false, "typeahead_cust_none.png"},
      {"", "\b\b", true, ""},
      {"", "q", false, ""},
      {"ASG_Data:sre_CmNM", "l", true, "typeahead_name_match.png"},
      {"", "zz", false, "typeahead_name_none.png"},
      {"", "\b\b", true, ""},
      {"", "\bqqq", false, ""},
  };
  for (const TStep& s : steps) {
    SCOPED_TRACE(std::string(s.where) + " typed " + s.typed);
    if (*s.where) {
      Settle();
      PutCaret(s.where, first);
    }
    for (const char* c = s.typed; *c; ++c) {
      if (*c == '\b')
        Key(Qt::Key_Backspace);
      else
        Keys(std::string(1, *c).c_str());
    }
    TFSelectDataTip* tip = FSelectDataTip();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->isVisible(), s.shown);
    if (s.shown) EXPECT_GT(tip->lv_Data->topLevelItemCount(), 0);
    if (*s.png) GrabPngWithFloat(page, tip, kWho, QString::fromLatin1(s.png));
  }
  Settle();
}

// A name typed into a line's 商品名称 cell that matches nothing, then Enter
// or Tab: the user is told, naming the text, and the text stays in the
// cell's editor to be mended; nothing is taken and the line stays empty.
// Esc then gives the text up. A text the list matched still takes its row.
TEST_F(PurEditKeys, ANameThatMatchesNothingIsSaidAndKeptInItsCell) {
  for (int k : {int(Qt::Key_Return), int(Qt::Key_Tab)}) {
    SCOPED_TRACE(k);
    Open(103);
    page->Action();
    hsp::DataGrid* g = page->ASG_Data;
    const int first = g->FirstDataRow();
    TipLog tips;
    PutCaret("ASG_Data:sre_CmNM", first);
    Keys("sp");
    ASSERT_FALSE(FSelectDataTip() && FSelectDataTip()->isVisible()) << "sp matches no commodity";
    Key(k);
    QCoreApplication::processEvents();
    ASSERT_EQ(tips.tips.size(), 1u);
    EXPECT_NE(tips.tips[0].find("“sp”"), std::string::npos) << tips.tips[0];
    EXPECT_EQ(Where(), "ASG_Data:sre_CmNM") << "the caret stays on the name";
    auto* e = qobject_cast<QLineEdit*>(g->EditorWidget());
    ASSERT_NE(e, nullptr) << "the name cell's editor is open again";
    EXPECT_EQ(e->text().toStdString(), "sp") << "the typed text is kept";
    EXPECT_TRUE(TJons::S(page->PIC()->SreObj()->Items(0), "sre_CmID").empty());
    Key(Qt::Key_Escape);
    EXPECT_FALSE(g->IsEditing()) << "Esc gives the text up";
    EXPECT_TRUE(g->Cells(page->PIF()->PurGrid()->ColOf("sre_CmNM"), first).isEmpty());
    EXPECT_EQ(tips.tips.size(), 1u) << "said once";
    Settle();
  }
  // the list's row is still taken by Enter, without a tip
  TipLog tips;
  PutCaret("ASG_Data:sre_CmNM", page->ASG_Data->FirstDataRow());
  Keys("ls");
  ASSERT_TRUE(FSelectDataTip() && FSelectDataTip()->isVisible());
  Key(Qt::Key_Return);
  EXPECT_EQ(TJons::S(page->PIC()->SreObj()->Items(0), "sre_CmID"), kCm1);
  EXPECT_TRUE(tips.tips.empty());
  Settle();
}

// The bar-code box: a commodity's code, a variant's bar code and a mnemonic
// each add their line and leave the box empty for the next code; a code
// that names nothing says so and adds nothing.
TEST_F(PurEditKeys, TheBarCodeBoxAddsTheLineOfACodeOrSaysItNamesNone) {
  Open(103);
  ASSERT_TRUE(page->edt_BarCode->isVisible());
  page->edt_BarCode->setFocus();
  struct TCase {
    const char* typed;
    std::string cm;  // empty: nothing matches
  } cases[] = {
      {"C0001", kCm1},
      {"6901234", kCmVar},
      {"lm", kCm2},
      {"C0009", ""},
  };
  int lines = 0;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.typed);
    TipLog tips;
    Keys(c.typed);
    Key(Qt::Key_Return);
    TInvSrE* sre = page->PIC()->SreObj();
    if (!c.cm.empty()) {
      ++lines;
      EXPECT_EQ(TJons::S(sre->Items(lines - 1), "sre_CmID"), c.cm);
      EXPECT_DOUBLE_EQ(TJons::DV(sre->Items(lines - 1), "sre_Num"), 1);
      EXPECT_TRUE(page->edt_BarCode->text().isEmpty()) << "ready for the next code";
      EXPECT_TRUE(tips.tips.empty()) << tips.tips.front();
    } else {
      EXPECT_EQ(tips.tips, std::vector<std::string>{"没有找到条码、编号或助记码为“C0009”的商品！"});
      EXPECT_EQ(Str(page->edt_BarCode->selectedText()), c.typed) << "the code stays, selected for the next one";
      GrabPng(page, kWho, "barcode_none.png");
      page->edt_BarCode->clear();
    }
    int filled = 0;
    for (int i = 0; i < sre->CountAll(); ++i) filled += TJons::S(sre->Items(i), "sre_CmID").empty() ? 0 : 1;
    EXPECT_EQ(filled, lines);
    EXPECT_EQ(Where(), "edt_BarCode");
  }
  EXPECT_TRUE(page->IsEdit());
  EXPECT_DOUBLE_EQ(page->PIF()->PurPay()->edt_Sum->Value(), page->PIC()->SreObj()->Sum());
}

// The same code scanned again counts one more on its line instead of
// starting a second: a table of codes scanned one after another → the
// quantities of the lines after each (a price typed on the first line
// keeps the amount in step); the footer's sum follows.
TEST_F(PurEditKeys, TheSameCodeScannedAgainAddsOneToItsLine) {
  Open(103);
  TPurGrid* grid = page->PIF()->PurGrid();
  struct TStep {
    const char* typed;
    std::vector<double> nums;  // the quantities of the lines with a commodity, in order
  } steps[] = {
      {"C0001", {1}},
      {"C0001", {2}},
      {"lm", {2, 1}},
      {"C0001", {3, 1}},
      {"lm", {3, 2}},
      {"6901234", {3, 2, 1}},
  };
  bool priced = false;
  for (const TStep& s : steps) {
    SCOPED_TRACE(s.typed);
    page->edt_BarCode->setFocus();
    Keys(s.typed);
    Key(Qt::Key_Return);
    EXPECT_TRUE(page->edt_BarCode->text().isEmpty()) << "ready for the next code";
    EXPECT_EQ(Where(), "edt_BarCode");
    TInvSrE* sre = page->PIC()->SreObj();
    std::vector<double> nums;
    for (int i = 0; i < sre->CountAll(); ++i)
      if (!TJons::S(sre->Items(i), "sre_CmID").empty()) nums.push_back(TJons::DV(sre->Items(i), "sre_Num"));
    EXPECT_EQ(nums, s.nums);
    if (!priced) {
      stockpage::Cell(page, "sre_Price", page->ASG_Data->FirstDataRow(), QStringLiteral("2.5"));
      priced = true;
    }
    const ISuperObject first = sre->Items(0);
    EXPECT_DOUBLE_EQ(TJons::DV(first, "sre_Amount"), TJons::DV(first, "sre_Num") * 2.5);
    EXPECT_DOUBLE_EQ(page->ASG_Data->Cells(grid->ColOf("sre_Num"), page->ASG_Data->FirstDataRow()).toDouble(),
                     TJons::DV(first, "sre_Num"))
        << "the grid shows the line";
    EXPECT_DOUBLE_EQ(page->PIF()->PurPay()->edt_Sum->Value(), sre->Sum());
  }
  EXPECT_TRUE(page->IsEdit());
}

// A purchase as a clerk enters it without the mouse: the supplier from its
// initials, the depot and the handler from their lists, two lines typed
// along the grid ("+" starts the second), saved with its key and printed
// with its key to a PDF that pdftotext reads; the stored document is what
// was typed.
TEST_F(PurEditKeys, APurchaseEnteredSavedAndPrintedByKeysAlone) {
  Open(103);
  page->Action();
  ASSERT_EQ(Where(), "edt_Cust");
  Keys("ls");
  ASSERT_TRUE(FSelectDataTip() && FSelectDataTip()->isVisible());
  Key(Qt::Key_Return);  // the supplier taken from the list
  Key(Qt::Key_Return);  // on to the date
  ASSERT_EQ(Where(), "edt_Order");
  // a day of the book's open period typed over the date
  const std::string day = TFun::DateToStrA(openbook::OpenFrom()).substr(0, 10);
  Key(Qt::Key_A, Qt::ControlModifier);
  Keys(day.c_str());
  Key(Qt::Key_Return);  // on to the depot, whose list drops down
  ASSERT_EQ(Where(), "cbb_Depot");
  ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "the depot list drops down";
  Key(Qt::Key_Home);
  Key(Qt::Key_Return);
  ASSERT_EQ(Str(page->cbb_Depot->currentText()), "主仓");
  Key(Qt::Key_Return);
  ASSERT_EQ(Where(), "cbb_Guy");
  while (page->cbb_Guy->currentText() != QStringLiteral("测试员") && QApplication::activePopupWidget()) {
    const int before = page->cbb_Guy->view()->currentIndex().row();
    Key(Qt::Key_Down);
    if (page->cbb_Guy->view()->currentIndex().row() == before) break;
    if (page->cbb_Guy->model()->index(page->cbb_Guy->view()->currentIndex().row(), 0).data().toString() ==
        QStringLiteral("测试员"))
      Key(Qt::Key_Return);
  }
  if (QApplication::activePopupWidget()) Key(Qt::Key_Return);
  ASSERT_EQ(Str(page->cbb_Guy->currentText()), "测试员");
  Key(Qt::Key_Return);
  ASSERT_EQ(Where(), "ASG_Data:sre_CmNM") << "Enter leaves the header for the first line";

  // line 1: 5 螺丝 at 2.50; line 2, started with "+": 3 螺母 at 4, noted
  Keys("ls");
  ASSERT_TRUE(FSelectDataTip() && FSelectDataTip()->isVisible());
  Key(Qt::Key_Return);
  Keys("5");
  Key(Qt::Key_Return);
  Key(Qt::Key_Return);  // the unit stands
  Keys("2.5");
  Key(Qt::Key_Return);
  Key(Qt::Key_Return);  // the amount as worked out
  ASSERT_EQ(Where(), "ASG_Data:sre_Node");
  Keys("+");
  ASSERT_EQ(Where(), "ASG_Data:sre_CmNM");
  ASSERT_EQ(page->ASG_Data->Row(), page->ASG_Data->FirstDataRow() + 1);
  Keys("lm");
  ASSERT_TRUE(FSelectDataTip() && FSelectDataTip()->isVisible());
  Key(Qt::Key_Return);
  Keys("3");
  Key(Qt::Key_Return);
  Key(Qt::Key_Return);
  Keys("4");
  Key(Qt::Key_Return);
  Key(Qt::Key_Return);
  Keys("ok");
  Key(Qt::Key_Return);
  EXPECT_EQ(Where(), "edt_Disc") << "after the last line the footer";
  GrabPng(page, kWho, "purchase_typed.png");

  // saved with Ctrl+S
  TInvSR* sr = page->PIC()->SrObj();
  {
    TipLog tips;
    TMsgAnswers answers;
    Key(Qt::Key_S, Qt::ControlModifier);
    ASSERT_FALSE(sr->AID().empty()) << ::testing::PrintToString(tips.tips) << ::testing::PrintToString(answers.Texts());
    EXPECT_NE(std::find(tips.tips.begin(), tips.tips.end(), "单据保存完成..."), tips.tips.end());
  }
  GrabPng(page, kWho, "purchase_saved.png");
  const std::string id = sr->AID();
  const ISuperObject head = SQLiteDB->QueryRow("SELECT HEX(sr_CustID) AS Cust, HEX(sr_DepotID) AS Depot, "
                                               "HEX(sr_GuyID) AS Guy, sr_Code FROM " + TSqlMerge::T(diSR) +
                                               " WHERE sr_ID = " + TSqlMerge::X(id), {});
  ASSERT_TRUE(head.IsObject());
  EXPECT_EQ(TFun::DateToStrA(sr->SrDate()).substr(0, 10), day);
  EXPECT_EQ(head.S("Cust"), kSupp);
  EXPECT_EQ(head.S("Depot"), kDepotA);
  EXPECT_EQ(head.S("Guy"), kUser);
  const ISuperObject lines =
      SQLiteDB->ExecQry("SELECT HEX(sre_CmID) AS Cm, sre_Num, sre_Price, sre_Amount, sre_Node FROM " +
                        TSqlMerge::T(diSRE) + " WHERE State = 1 AND sre_SRID = " + TSqlMerge::X(id) +
                        " ORDER BY sre_Amount DESC");
  ASSERT_EQ(lines.Length(), 2u);
  EXPECT_EQ(lines.At(0).S("Cm"), kCm1);
  EXPECT_DOUBLE_EQ(lines.At(0).D("sre_Num"), 5);
  EXPECT_DOUBLE_EQ(lines.At(0).D("sre_Price"), 2.5);
  EXPECT_DOUBLE_EQ(lines.At(0).D("sre_Amount"), 12.5);
  EXPECT_EQ(lines.At(1).S("Cm"), kCm2);
  EXPECT_DOUBLE_EQ(lines.At(1).D("sre_Num"), 3);
  EXPECT_DOUBLE_EQ(lines.At(1).D("sre_Price"), 4);
  EXPECT_DOUBLE_EQ(lines.At(1).D("sre_Amount"), 12);
  EXPECT_EQ(lines.At(1).S("sre_Node"), "ok");

  // printed with Ctrl+P: the print dialog answered with a PDF file
  const QString pdf = QString::fromStdString(dir.File("purchase.pdf"));
  int dialogs = 0;
  hsp::SetReportChooser({nullptr, nullptr,
                         [&](QWidget*, QPrinter* printer) {
                           ++dialogs;
                           printer->setOutputFormat(QPrinter::PdfFormat);
                           printer->setOutputFileName(pdf);
                           return true;
                         },
                         nullptr});
  {
    TMsgAnswers answers({true});  // printing on although no printer is ready
    Key(Qt::Key_P, Qt::ControlModifier);
  }
  EXPECT_EQ(dialogs, 1);
  ASSERT_TRUE(QFile::exists(pdf));
  const std::string text = PdfText(pdf);
  EXPECT_NE(text.find("螺丝"), std::string::npos) << text;
  EXPECT_NE(text.find("螺母"), std::string::npos) << text;
  EXPECT_NE(text.find("12.50"), std::string::npos) << text;
  EXPECT_NE(text.find(head.S("sr_Code")), std::string::npos) << text;
}
}  // namespace
