// The custom-field dialog, offscreen against the stand-in server (the demo
// company signed on): typing a caption ticks its row, the choices are locked
// under "文本", full-width commas are stored as ",", "保存" stores thirteen
// rows and shows "保存完毕", and the resource and customer lists' "T_Custom"
// open it for their record type. Pictures go to /tmp/png/crmcol/.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/uListRouteBase.h"
#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "crm/uCrmCol.h"
#include "crm/uCrmColC.h"
#include "crm/uCrmRoute.h"
#include "crm/uCrmRoutes.h"
#include "crm/uCrmScreens.h"
#include "masterdata/uCustRoute.h"
#include "masterdata/uMasterdataRoutes.h"
#include "platform/DataGrid.h"
#include "shell/uMainMenu.h"
#include "shell/uMainOpenPage.h"
#include "shell/uRecordNo.h"
#include "crm_ui/CrmDispatch.h"
#include "support/DialogDriver.h"
#include "support/GuiTest.h"
#include "support/StandInServer.h"
#include "support/TestTips.h"
#include "ui/uBaseLC.h"
#include "ui/uDialog.h"
#include "ui/uGridEdit.h"
#include "ui/uScreenClasses.h"

namespace {

constexpr const char* kWho = "crmcol";

class CrmColDialogTest : public ::testing::Test {
 protected:
  // Runs once for the suite: the GUI application has to exist before the first widget, and the
  // routes and screens registered here serve every test of the class.
  static void SetUpTestSuite() {
    EnsureGuiApp();
    RegisterMasterdataRoutes();
    RegisterCrmRoutes();
    RegisterCrmScreens();
  }
  void SetUp() override {
    Demo = std::make_unique<TDemoServer>();
    RecCatalog = &catalog;
    catalog.CheckDB();
  }
  void TearDown() override {
    // RecCatalog points at the catalog member, so it is cleared before the fixture object goes;
    // otherwise the global would point at a destroyed object.
    RecCatalog = nullptr;
    Demo.reset();
  }

  // Uses EXPECT because gtest's ASSERT needs a function returning void; a failed read is reported
  // and the dialog is shown all the same. Open returns while the dialog is still up, so the caller
  // goes on to drive it.
  std::unique_ptr<TFCrmCol> Open(const std::string& type) {
    auto f = std::make_unique<TFCrmCol>();
    EXPECT_TRUE(f->ReadData_(type, ISuperObject(), 802, false));
    ShowForDriving(f.get());
    return f;
  }
  static int Col(TFCrmCol* f, const char* fld) { return f->CrmColF()->ColOf(fld); }
  static int Row(TFCrmCol* f, int slot) { return f->ASG_Data->FirstDataRow() + slot; }
  // Types into the cell's editor and ends the edit with Enter.
  static void TypeCell(TFCrmCol* f, const char* fld, int slot, const QString& text) {
    hsp::DataGrid* g = f->ASG_Data;
    g->setFocus();
    if (g->IsEditing()) g->CancelEdit();  // Enter may have opened the next cell
    ASSERT_TRUE(g->EditCell(Col(f, fld), Row(f, slot))) << fld << " " << slot;
    auto* e = qobject_cast<QLineEdit*>(g->EditorWidget());
    ASSERT_NE(e, nullptr);
    // Delete empties the cell by key before anything is typed. With an empty text nothing follows,
    // and that is how a caption is taken back.
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    TypeText(e, text);
    QTest::keyClick(e, Qt::Key_Return);
  }
  static void ChooseKind(TFCrmCol* f, int slot, const QString& kind) {
    hsp::DataGrid* g = f->ASG_Data;
    g->setFocus();
    ASSERT_TRUE(g->EditCell(Col(f, "Type"), Row(f, slot)));
    auto* box = qobject_cast<QComboBox*>(g->EditorWidget());
    ASSERT_NE(box, nullptr);
    const int at = box->findText(kind);
    ASSERT_GE(at, 0);
    box->setCurrentIndex(at);
    QTest::keyClick(box, Qt::Key_Return);
    // Enter may leave the editor open in its cell or go on to another one. Only an edit still in
    // the Type column is ended here; one opened further on is left alone.
    if (g->IsEditing() && g->Col() == Col(f, "Type")) g->EndEdit();
  }
  static void ClickCheck(TFCrmCol* f, int slot) {
    hsp::DataGrid* g = f->ASG_Data;
    const QRect r = g->CellRect(Col(f, "Sel"), Row(f, slot));
    // mapFrom takes the cell's centre as a point of the dialog and gives the matching point of the
    // viewport, the widget that receives the click.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->viewport()->mapFrom(f, r.center()));
  }
  static bool Ticked(TFCrmCol* f, int slot) { return f->ASG_Data->Checked(Col(f, "Sel"), Row(f, slot)); }

  // crf_Fld is sorted as a number because as text "10" would come before "2", and the tests take
  // row n for slot n. State is read as well, since unticked slots stay stored with 0.
  static ISuperObject Stored(const std::string& cc) {
    return SQLiteDB->ExecQry("SELECT crf_Fld, crf_Cpt, crf_Type, crf_List, State FROM " + TSqlMerge::T(diCrmFld) +
                             " WHERE crf_CC = '" + cc + "' ORDER BY CAST(crf_Fld AS INTEGER)");
  }

  std::unique_ptr<TDemoServer> Demo;
  TRecNo catalog;
};

}  // namespace

TEST_F(CrmColDialogTest, CaptionsTickTheirRowsChoicesFollowTheKindAndTheSaveStoresThirteenRows) {
  auto f = Open("801");
  EXPECT_EQ(f->windowTitle(), QStringLiteral("客户资源与管理——自定义列"));
  EXPECT_EQ(f->lbl_Title->text(), QStringLiteral("客户资源与管理——自定义列"));
  hsp::DataGrid* g = f->ASG_Data;
  EXPECT_EQ(g->LastDataRow() - g->FirstDataRow() + 1, 13);
  const struct {
    const char* fld;
    const char* cpt;
  } heads[] = {{"Sel", "选"}, {"Cpt", "标题"}, {"Type", "输入方式类型"}, {"List", "选择列表(以逗号‘,’隔开各个待选项)"}};
  for (const auto& h : heads) {
    ASSERT_GE(Col(f.get(), h.fld), 1) << h.fld;
    EXPECT_EQ(g->Cells(Col(f.get(), h.fld), 0), QString::fromUtf8(h.cpt)) << h.fld;
  }
  EXPECT_EQ(g->Cells(Col(f.get(), "Type"), Row(f.get(), 0)), QStringLiteral("文本"));

  // a caption ticks its row; emptied, the row is unticked again
  TypeCell(f.get(), "Cpt", 0, QStringLiteral("行业"));
  EXPECT_TRUE(Ticked(f.get(), 0));
  TypeCell(f.get(), "Cpt", 2, QStringLiteral("爱好"));
  EXPECT_TRUE(Ticked(f.get(), 2));
  TypeCell(f.get(), "Cpt", 5, QStringLiteral("临时"));
  TypeCell(f.get(), "Cpt", 5, QString());
  EXPECT_FALSE(Ticked(f.get(), 5));
  // the choices are locked while the kind is "文本"
  EXPECT_FALSE(g->MayEdit(Col(f.get(), "List"), Row(f.get(), 0)));
  EXPECT_FALSE(g->EditCell(Col(f.get(), "List"), Row(f.get(), 0)));
  ChooseKind(f.get(), 0, QStringLiteral("下拉选择列表"));
  EXPECT_EQ(g->Cells(Col(f.get(), "Type"), Row(f.get(), 0)), QStringLiteral("下拉选择列表"));
  ASSERT_TRUE(g->MayEdit(Col(f.get(), "List"), Row(f.get(), 0)));
  TypeCell(f.get(), "List", 0, QStringLiteral("零售，批发，餐饮"));
  EXPECT_EQ(g->Cells(Col(f.get(), "List"), Row(f.get(), 0)), QStringLiteral("零售,批发,餐饮"));
  // Enter went on to the next row's caption
  EXPECT_EQ(QPoint(g->Col(), g->Row()), QPoint(Col(f.get(), "Cpt"), Row(f.get(), 1)));
  EXPECT_TRUE(g->IsEditing());
  // a ticked row unticked by its box is saved without its caption
  TypeCell(f.get(), "Cpt", 7, QStringLiteral("不要了"));
  ASSERT_TRUE(Ticked(f.get(), 7));
  ClickCheck(f.get(), 7);
  EXPECT_FALSE(Ticked(f.get(), 7));
  // The picture has to come before the save, which empties the caption of slot 7 in the grid.
  GrabPng(f.get(), kWho, "custom_fields.png");

  TipLog tips;
  QTest::mouseClick(f->btn_Save, Qt::LeftButton);
  EXPECT_EQ(tips.tips, (std::vector<std::string>{"保存完毕"}));
  EXPECT_EQ(f->result(), 0) << "the dialog stays open";
  EXPECT_FALSE(f->IsWaitOpen());
  EXPECT_EQ(g->Cells(Col(f.get(), "Cpt"), Row(f.get(), 7)), QString()) << "shown as saved";
  const ISuperObject rows = Stored("0");
  // Slots without a tick are stored too: they are written with an empty caption and State 0, as 5
  // and 7 show below, so the count does not depend on how many fields are in use.
  ASSERT_EQ(rows.Length(), 13u);
  struct Want {
    int slot;
    const char* cpt;
    int type;
    const char* list;
    int state;
  } wants[] = {{0, "行业", 1, "零售,批发,餐饮", 1}, {2, "爱好", 0, "", 1}, {5, "", 0, "", 0}, {7, "", 0, "", 0}};
  for (const Want& w : wants) {
    SCOPED_TRACE(w.slot);
    const ISuperObject r = rows.At(static_cast<size_t>(w.slot));
    EXPECT_EQ(r.S("crf_Fld"), std::to_string(w.slot));
    EXPECT_EQ(r.S("crf_Cpt"), w.cpt);
    EXPECT_EQ(r.I("crf_Type"), w.type);
    EXPECT_EQ(r.S("crf_List"), w.list);
    EXPECT_EQ(r.I("State"), w.state);
  }

  // opened again: what was stored; a second save keeps thirteen rows
  auto again = Open("805");
  // This dialog was opened for 805 instead of 801 and shows the same fields, since both record
  // types store theirs under crf_CC 0.
  EXPECT_TRUE(Ticked(again.get(), 0));
  EXPECT_EQ(again->ASG_Data->Cells(Col(again.get(), "List"), Row(again.get(), 0)), QStringLiteral("零售,批发,餐饮"));
  EXPECT_FALSE(Ticked(again.get(), 7));
  QTest::mouseClick(again->btn_Save, Qt::LeftButton);
  // The second save replaces the rows of the first; if it added its own, the count would be 26.
  EXPECT_EQ(Stored("0").Length(), 13u);
}

TEST_F(CrmColDialogTest, WithTheServerDownNothingIsStoredAndNoDoneTip) {
  auto f = Open("806");
  EXPECT_EQ(f->windowTitle(), QStringLiteral("供应商——自定义列"));
  TypeCell(f.get(), "Cpt", 1, QStringLiteral("账期"));
  // The server goes down only after the dialog has been read and filled, so it is the save that
  // meets the failure.
  Demo->Srv().Stop();
  TipLog tips;
  QTest::mouseClick(f->btn_Save, Qt::LeftButton);
  ASSERT_EQ(tips.tips.size(), 1u);
  EXPECT_NE(tips.tips[0], "保存完毕");
  // Record type 806 keeps its fields under crf_CC 2, apart from the 0 of 801 and 805. No row here
  // means the local database was left alone when the save failed.
  EXPECT_EQ(Stored("2").Length(), 0u);
  EXPECT_TRUE(Ticked(f.get(), 1)) << "the typed rows stay";
  EXPECT_EQ(f->ASG_Data->Cells(Col(f.get(), "Cpt"), Row(f.get(), 1)), QStringLiteral("账期"));
}

// "T_Custom" of the customer list and of the resource list open the dialog
// through the dispatcher with the first record type of their group.
TEST_F(CrmColDialogTest, CustomerAndResourceListsOpenItForTheirRecordType) {
  // ExcModule calls the open hook, the hook calls TDlg::OpenMenu, and the menu of dispatch creates
  // the dialog by its class name. The whole chain has to be in place before the first ExcModule,
  // and dispatch must live until the last one.
  TDialogDispatch dispatch;
  TListRouteBase::SetOpenHook([](int id, const std::string& crrn, TOpenType ot, const ISuperObject& data) {
    return TDlg::OpenMenu(id, data, crrn, ot);
  });
  TBaseLC::InstallGroupMaker();
  std::vector<std::string> titles;
  // Called for each modal dialog the lists open. Any other kind of dialog is answered with 0 and
  // leaves no title, so the comparison of the titles below would fail.
  TModalDriver driver([&](QDialog* d) {
    auto* f = qobject_cast<TFCrmCol*>(d);
    if (!f) return 0;
    ShowForDriving(f);
    titles.push_back(f->windowTitle().toStdString());
    TypeCell(f, "Cpt", 3, QStringLiteral("生日"));
    TipLog tips;
    QTest::mouseClick(f->btn_Save, Qt::LeftButton);
    EXPECT_EQ(tips.tips, (std::vector<std::string>{"保存完毕"}));
    QTest::mouseClick(f->btn_Close, Qt::LeftButton);
    return f->result();
  });
  TCustRoute customers(8001);
  customers.ExcModule(ISuperObject::Object(), "T_Custom");
  TCrmRoute resources(8010);
  resources.ExcModule(ISuperObject::Object(), "T_Custom");
  // These hooks are static and would outlast the test, acting in whichever one runs next. The hook
  // of dispatch needs no line here, as its destructor removes it.
  TListRouteBase::SetOpenHook(nullptr);
  TListRouteBase::SetGroupMaker(nullptr);
  EXPECT_EQ(driver.Shown(), 2);
  EXPECT_EQ(titles, (std::vector<std::string>{"客户资源与管理——自定义列", "客户资源与管理——自定义列"}));
  EXPECT_EQ(TJons::S(Stored("0").At(3), "crf_Cpt"), "生日") << "customers and resources share their fields";
}
