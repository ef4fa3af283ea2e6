#pragma once
// The fixture of the report page tests (header only): the signed-on book of
// the save road over a copy of the shipped database, the report and master
// data routes, the record catalogue, the list page's hooks and the lookup box
// of the conditions; tips recorded. Report pages are opened as list pages
// kept in `tabs` (freed at the end), documents saved and audited through the
// stock save route.

#include <gtest/gtest.h>

#include <QPointer>
#include <QWidget>

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "masterdata/uCustTip.h"
#include "masterdata/uMasterdataRoutes.h"
#include "platform/DataGrid.h"
#include "reports/uReportsRoutes.h"
#include "shell/uMainMenu.h"
#include "shell/uRecordNo.h"
#include "stock/SaveFixture.h"
#include "support/GuiTest.h"
#include "support/ListPage.h"
#include "support/TestTips.h"
#include "ui/uBaseF.h"
#include "ui/uGrid.h"
#include "ui/uGridStrc.h"
#include "ui/uInvListC.h"
#include "ui/uInvListF.h"

inline std::string Joined(const std::vector<std::string>& v) {
  std::string s;
  for (const std::string& t : v) s += t + "; ";
  return s;
}

class ReportPageTest : public savefx::SaveFixture {
 protected:
  static void SetUpTestSuite() { EnsureGuiApp(); }
  void SetUp() override {
    SaveFixture::SetUp();
    RegisterReportsRoutes();
    RegisterMasterdataRoutes();  // the lookup box reads its items
    RecCatalog = &catalog;
    SignedOn();
    UserMain = &book;
    TFrInvList::InstallListHooks();
    TCustTip::Register();  // the lookup box of the conditions
  }
  void TearDown() override {
    for (QPointer<QWidget>& t : tabs) delete t.data();
    TFrInvList::RemoveListHooks();
    TInvListF::SetCustConMaker(nullptr);
    TBaseF::SetCustTipFactory(nullptr);
    UserMain = nullptr;
    RecCatalog = nullptr;
    SaveFixture::TearDown();
  }

  // Runs once the book is signed on, before it becomes the user's book.
  virtual void SignedOn() {}
  // The book signed on with the main permission group: every right, the cost
  // prices among them.
  void SignOnAsOwner() {
    ISuperObject reply = book.ServerData().Clone();
    reply.SetO("RoleG", ISuperObject::Parse(R"({"prv_IsMain":1})"));
    book.InitData(reply);
  }
  // A document of today, saved and audited.
  void Save(int type, const std::string& cust, const std::vector<savefx::TLine>& lines) {
    ISuperObject req = savefx::Doc(type, NewRecordID(), savefx::Day(0), cust, lines);
    req.SetI(reqkey::IsAudit, 1);
    const ISuperObject ans = Run("ExSave", req);
    ASSERT_TRUE(Ok(ans)) << ans.AsJSon();
  }
  // The text of the grid's cell of a field in data row `row` (from 0); "?"
  // when no column shows the field.
  static std::string Cell(TFrInvList* page, const std::string& fld, int row) {
    const int col = page->GridE()->GridStrc()->GetFieldIndex(fld);
    return col < 0 ? "?" : page->ASG_Data->Cells(col, page->ASG_Data->FirstDataRow() + row).toStdString();
  }
  // The rows the page holds; -1 while it holds no row array.
  static int Rows(TFrInvList* page) {
    const ISuperObject rows = page->PurList()->DataList();
    return rows.IsArray() ? static_cast<int>(rows.Length()) : -1;
  }

  TRecNo catalog;
  TipLog tips;
  std::vector<QPointer<QWidget>> tabs;
};

// Report pages opened through the menu dispatcher: the book signed on with
// the main permission group (so that the menu opens its groups), and the
// program's page manager standing in as a list page per list group, kept in
// `pages` (the ids opened in `opened`), pageWidth × pageHeight.
class MenuReportPageTest : public ReportPageTest {
 protected:
  void SignedOn() override { SignOnAsOwner(); }
  void SetUp() override {
    ReportPageTest::SetUp();
    menu.SetOpeners({[this](TMenuPageType t, int64_t id, const std::string&, TOpenType, const ISuperObject&) {
                       opened.push_back(static_cast<int>(id));
                       if (t == mtTFrInvList)
                         pages[static_cast<int>(id)] = ShowListPage(static_cast<int>(id), pageWidth, pageHeight, tabs);
                     },
                     {}});
    MainMenu = &menu;
  }
  void TearDown() override {
    MainMenu = nullptr;
    ReportPageTest::TearDown();
  }
  // Opens the group through the dispatcher and waits for its first read.
  TFrInvList* OpenGroup(int group, std::chrono::milliseconds hang = std::chrono::seconds(120)) {
    menu.Open(group);
    TFrInvList* page = pages.count(group) ? pages[group] : nullptr;
    EXPECT_NE(page, nullptr) << group;
    if (!page) return nullptr;
    EXPECT_TRUE(PumpEventsUntil([&] { return page->InitIsRead() && ListReadsDone(page); }, hang));
    return page;
  }

  TMainMenu menu;
  std::vector<int> opened;
  std::map<int, TFrInvList*> pages;
  int pageWidth = 1280, pageHeight = 460;
};
