// The document editor's layout: its line grid keyed by the page's name, the
// caption of returns, and a picture of the layout with three lines, the add
// button under them and the select button in the current cell. The form
// logic every editor shares: its tool buttons, the edited mark, and freeing
// its parts with the handlers stopped.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/BgrColor.h"
#include "platform/CaptionedControls.h"
#include "platform/DataGrid.h"
#include "platform/Labels.h"
#include "support/GuiTest.h"
#include "ui/uBusnEditParent.h"
#include "ui/uDm.h"
#include "ui/uGridEdit.h"
#include "ui/uGridEditBtn.h"
#include "ui/uGridIni.h"
#include "ui/uGridStrc.h"
#include "ui/uPnlMoveFocus.h"

namespace {

// Columns of the picture's lines.
enum { cNo, cCode, cName, cNum, cPrice, cMoney, cNote, cDel };

// The frame with the lines of a purchase order, shown at 1024 × 640.
class EditLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    page = new TFrBusnEditParent();
    page->resize(1024, 640);
    TGridEdit& ge = *page->GridE();
    ge.AddCol("", "", 35, taCenter, {}, false);
    ge.AddCol("sre_CmCode", "商品编码", 120, taLeftJustify, {tctNotEmpty}, true);
    ge.AddCol("sre_CmName", "商品名称", 200, taLeftJustify, {tctAutoCol}, false);
    ge.AddCol("sre_Num", "数量", 80, taRightJustify, {tctDouble}, true);
    ge.AddCol("sre_Price", "单价", 90, taRightJustify, {tctDouble}, true);
    ge.AddCol("sre_Money", "金额", 100, taRightJustify, {tctDouble}, false);
    ge.AddCol("sre_Node", "备注", 160, taLeftJustify, {}, true);
    ge.AddCol("", "操作", 60, taCenter, {tctRemove}, false);
    ge.FillGridHeader();
    rows = NewJArr(
        "{sre_CmCode:'CP0001',sre_CmName:'不锈钢螺丝 M6×20',sre_Num:100,sre_Price:0.35,sre_Money:35,State:1},"
        "{sre_CmCode:'CP0002',sre_CmName:'六角螺母 M6',sre_Num:200,sre_Price:0.12,sre_Money:24,State:1},"
        "{sre_CmCode:'CP0017',sre_CmName:'平垫圈 6mm',sre_Num:300,sre_Price:0.05,sre_Money:15,State:1}");
    ge.SetDataRow(&rows);
    ge.SetAddDataRow([this](QObject*, int, int) {
      rows.Add(NewJson("State:1"));
      return true;
    });
    ge.SetSelBtnClick(cCode, [](QObject*, int, int) { return true; });
  }
  void TearDown() override { delete page; }

  const bool app = EnsureGuiApp() != nullptr;  // before any widget
  TFrBusnEditParent* page = nullptr;
  ISuperObject rows;
};

}  // namespace

TEST_F(EditLayoutTest, TheGridsWidthsFollowThePagesName) {
  EXPECT_EQ(page->GridE()->GridIni()->Name(), "FrBusnEditParent") << "the class name until the page is named";
  page->setObjectName(QStringLiteral("FrPurEdit_1"));
  EXPECT_EQ(page->GridE()->GridIni()->Name(), "FrPurEdit_1");
  EXPECT_EQ(page->ASG_Data->FixedRows(), 1);
  EXPECT_EQ(page->ASG_Data->DefaultRowHeight(), 33);
  EXPECT_EQ(page->ASG_Data->SelectionColor(), hsp::BgrToColor(TFrBusnEditParent::kSelectionBgr));
}

TEST_F(EditLayoutTest, TheCaptionOfAReturnIsRed) {
  page->show();
  page->SetCaption(QStringLiteral("采购退货"));
  page->SetIsRefund(true);
  QImage red = page->lbl_Caption->grab().toImage();
  EXPECT_TRUE(HasColour(red, QColor(255, 0, 0), 60));
  page->SetIsRefund(false);
  QImage plain = page->lbl_Caption->grab().toImage();
  EXPECT_FALSE(HasColour(plain, QColor(255, 0, 0), 60));
  // centred in its panel, one pixel from the top
  const int left = page->lbl_Caption->x();
  const int right = page->spnl_TopTool->width() - left - page->lbl_Caption->width();
  EXPECT_LE(std::abs(left - right), 1);
  EXPECT_EQ(page->lbl_Caption->y(), 1);
}

TEST_F(EditLayoutTest, PictureWithThreeLinesAndTheirButtons) {
  page->SetCaption(QStringLiteral("采购订单"));
  page->SetTipHelp(QStringLiteral("提示：按回车键跳到下一格，在数量列按 + 新增行、按 - 删除行"));
  page->show();
  QApplication::setActiveWindow(page);
  page->GridE()->FillGridData();
  hsp::DataGrid* grid = page->ASG_Data;
  grid->setFocus();
  ASSERT_TRUE(grid->SetCurrent(cNote, 2));
  ASSERT_TRUE(grid->SetCurrent(cCode, 2));
  QCoreApplication::processEvents();

  QPushButton* add = page->GridE()->AddBtn()->FAddBtn;
  QPushButton* sel = page->GridE()->SelBtn()->FSelBtn;
  ASSERT_TRUE(add->isVisible());
  ASSERT_TRUE(sel->isVisible());
  const QRect last = grid->CellRect(cNo, 3);
  EXPECT_EQ(add->y(), last.y() + last.height() + 3);
  EXPECT_TRUE(grid->geometry().contains(add->geometry())) << "inside the grid's area";
  EXPECT_TRUE(grid->CellRect(cCode, 2).contains(sel->geometry())) << "inside its cell";

  QImage img = GrabPng(page, "ge", "edit_layout.png");
  ASSERT_FALSE(img.isNull());
  // the add button in the blue tone, the selected row in the selection colour
  const QPoint addAt = add->mapTo(page, add->rect().center() + QPoint(30, 0));
  EXPECT_EQ(img.pixelColor(addAt), hsp::Skin::Color(hsp::PaletteEntry::BtnBlue)) << "blue tone";
}

// Enter in the last header input goes into the first line of the grid, not
// the second: the grid is addressed as it counts its rows, under its header.
TEST_F(EditLayoutTest, EnterFromTheHeaderInputsOpensTheFirstLine) {
  page->GridE()->FillGridData();
  page->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(page));
  auto* supplier = new QLineEdit(page->spnl_TopInput);
  supplier->setObjectName(QStringLiteral("edt_Supplier"));
  supplier->setText(QStringLiteral("恒通五金"));
  supplier->show();
  TPnlMF order;
  order.AddPanel(page->spnl_TopInput);
  order.AddPanel(page->spnl_Grid);
  supplier->setFocus();
  int key = Qt::Key_Return;
  order.KeyPress(supplier, key);
  EXPECT_EQ(key, 0) << "the key is taken";
  hsp::DataGrid* grid = page->ASG_Data;
  EXPECT_EQ(grid->Row(), grid->FirstDataRow());
  EXPECT_EQ(grid->Col(), 1);
  EXPECT_EQ(grid->Cells(1, grid->Row()), QStringLiteral("CP0001"));
  EXPECT_TRUE(grid->IsEditing()) << "its editor is open";
}

namespace {

// The form logic of an editor that records what its tool buttons run.
class RecordingEditF : public TBusnEditF {
 public:
  explicit RecordingEditF(TFrBusnEditParent* f) : TBusnEditF(f, f->spnl_TopTool) {
    OnTool("T_Exp", [this] { Log.push_back("export"); });
  }
  bool SaveData(TSaveType zSaveType) override {
    Log.push_back("save " + std::to_string(static_cast<int>(zSaveType)));
    return true;
  }
  void NewClick() override { Log.push_back("new"); }
  template <class... TPart>
  void FreeParts(TPart&... zParts) {
    Free(zParts...);
  }
  std::vector<std::string> Log;
};

// A part that tells, when it goes, whether the page's handlers were stopped.
struct TellingPart {
  RecordingEditF* Logic;
  std::vector<std::string>* Gone;
  std::string Name;
  ~TellingPart() { Gone->push_back(Name + (Logic->IsUpdating() ? " quiet" : " live")); }
};

}  // namespace

TEST_F(EditLayoutTest, ToolButtonsRunTheirEditorActions) {
  RecordingEditF logic(page);
  const std::string save = "save " + std::to_string(static_cast<int>(stpSave));
  const std::string audit = "save " + std::to_string(static_cast<int>(stpSaveAudit));
  struct {
    const char* button;
    std::vector<std::string> runs;  // none: not the editor's, the default of the page runs
  } cases[] = {{"T_Save", {save}}, {"T_SaveAdu", {audit}}, {"T_New", {"new"}},
               {"T_Exp", {"export"}}, {"T_Log", {}},        {"", {}}};
  for (const auto& c : cases) {
    QPushButton b;
    b.setObjectName(QString::fromLatin1(c.button));
    logic.Log.clear();
    EXPECT_EQ(logic.ToolBtnClick(&b), !c.runs.empty()) << c.button;
    EXPECT_EQ(logic.Log, c.runs) << c.button;
  }
  EXPECT_FALSE(logic.ToolBtnClick(nullptr));
}

TEST_F(EditLayoutTest, AUserChangeMarksThePageEditedOnlyOutsideFilling) {
  RecordingEditF logic(page);
  struct {
    bool updating, sysUpdate, edited;
  } cases[] = {{false, false, true}, {true, false, false}, {false, true, false}, {true, true, false}};
  for (const auto& c : cases) {
    page->SetIsEdit(false);
    page->SetIsSysUpdate(c.sysUpdate);
    if (c.updating) logic.BeginUpdate();
    logic.Edited();
    EXPECT_EQ(page->IsEdit(), c.edited) << "updating " << c.updating << ", system update " << c.sysUpdate;
    if (c.updating) logic.EndUpdate();
  }
  page->SetIsSysUpdate(false);
}

TEST_F(EditLayoutTest, PartsAreFreedInTheirOrderWithEveryHandlerStopped) {
  std::vector<std::string> gone;
  {
    RecordingEditF logic(page);
    std::unique_ptr<TellingPart> grid(new TellingPart{&logic, &gone, "grid"});
    std::unique_ptr<TellingPart> box(new TellingPart{&logic, &gone, "box"});
    logic.FreeParts(grid, box);
    EXPECT_EQ(grid, nullptr);
    EXPECT_EQ(box, nullptr);
  }
  EXPECT_EQ(gone, (std::vector<std::string>{"grid quiet", "box quiet"}));
}
