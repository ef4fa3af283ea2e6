// Bound pick controls over a real database copy: the depot box with and
// without "<不选>", a department tree listed child before parent, bad chains
// that must not hang, choosing again after a refresh, list texts, and the
// pop-up box of several choices whose id write replaces the marks.
#include <QAbstractItemView>
#include <QListWidget>
#include <QPixmap>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/uSQLMerge.h"
#include "core/uSQLiteDB.h"
#include "platform/CaptionedControls.h"
#include "support/GuiTest.h"
#include "support/StatementLog.h"
#include "ui/uReadListData.h"
#include "ui/uVclUtils.h"

using namespace hsp;

namespace {

void Put(TDcItem item, TRowMembers members) { PutCompanyRow(item, members); }
ISuperObject S(const std::string& v) { return ISuperObject::String(v); }
ISuperObject I(int64_t v) { return ISuperObject::Int(v); }

const std::string D1 = "D1000000000000000000000000000001";
const std::string D2 = "D2000000000000000000000000000002";
const std::string D3 = "D3000000000000000000000000000003";
const std::string D7 = "D7000000000000000000000000000007";

void PutDepot(const std::string& id, const std::string& name, int state = 1) {
  Put(diDepot, {{"dp_ID", S(id)}, {"dp_Name", S(name)}, {"State", I(state)}});
}

void PutDept(const std::string& id, const std::string& pid, int layer, const std::string& name) {
  Put(diType, {{"ct_ID", S(id)}, {"ct_PID", S(pid)}, {"ct_Layer", I(layer)}, {"ct_Type", I(bTypeIdx(diDept))},
               {"ct_Name", S(name)}});
}

// (caption, indentation) of every item.
using Items = std::vector<std::pair<std::string, int>>;
Items ItemsOf(const CapComboBoxEx& box) {
  Items out;
  for (int i = 0; i < box.count(); ++i) out.emplace_back(box.itemText(i).toStdString(), box.ItemIndent(i));
  return out;
}

std::vector<std::string> Texts(const ISuperObject& rows) {
  std::vector<std::string> out;
  for (const ISuperObject& r : rows) out.push_back(TJons::S(r, "Text"));
  return out;
}

class PickBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureGuiApp();
    PutDepot(D1, "主仓");
    PutDepot(D2, "二仓");
    PutDepot(D3, "旧仓", 2);  // voided: never offered
  }
  TTestDB db;
  TTestLogon logon;
};

TEST_F(PickBoxTest, DepotBoxWithAndWithoutTheNullRow) {
  struct Case {
    bool nullRow;
    Items items;
    std::string id, text;       // chosen after binding
    std::string unknownText;    // chosen after an id that is not in the list
    int unknownIndex;
  } cases[] = {
      {false, {{"主仓", 0}, {"二仓", 0}}, D1, "主仓", "", -1},
      {true, {{"<不选>", 0}, {"主仓", 0}, {"二仓", 0}}, "", "", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nullRow);
    CapComboBoxEx box;
    TuComboBox u(&box, diDepot, c.nullRow);
    EXPECT_FALSE(u.IsTree());
    EXPECT_FALSE(box.isEditable());
    EXPECT_EQ(ItemsOf(box), c.items);
    EXPECT_EQ(box.currentIndex(), 0);
    EXPECT_EQ(u.ID(), c.id);
    EXPECT_EQ(u.Text(), c.text);
    EXPECT_FALSE(u.DataRow().IsNil());
    EXPECT_EQ(u.Data().Length(), 2u) << "the null row is the binder's own, not one of the rows";

    u.SetID(D2);
    EXPECT_EQ(u.Text(), "二仓");
    EXPECT_EQ(TJons::S(u.DataRow(), "ID"), D2);
    u.SetText("主仓");
    EXPECT_EQ(u.ID(), D1);
    u.SetID(D3);
    EXPECT_EQ(box.currentIndex(), c.unknownIndex);
    EXPECT_EQ(u.Text(), c.unknownText);
    EXPECT_EQ(u.ID(), "");
  }
}

TEST_F(PickBoxTest, OnlyTheUsersChoiceIsReported) {
  CapComboBoxEx box;
  TuComboBox u(&box, diDepot, false);
  std::vector<std::string> seen;
  u.SetOnChange([&](QObject* sender) {
    EXPECT_EQ(sender, &u);
    seen.push_back(u.Text());
  });
  u.SetID(D2);
  u.RefreshList(true);
  EXPECT_TRUE(seen.empty()) << "choices of the program are not reported";
  box.setCurrentIndex(0);
  QTest::keyClick(&box, Qt::Key_Down);
  EXPECT_EQ(seen, std::vector<std::string>{"二仓"});
  u.SetOnChange(nullptr);
  QTest::keyClick(&box, Qt::Key_Up);
  EXPECT_EQ(seen.size(), 1u);
}

TEST_F(PickBoxTest, DepartmentTreeListedChildBeforeParent) {
  // ids that sort child first, rows written child first: whatever order the
  // list comes in, the grandchild and the child are listed before the parent
  const std::string G = "11000000000000000000000000000001", C = "11000000000000000000000000000002",
                    P = "11000000000000000000000000000003", Q = "11000000000000000000000000000004";
  PutDept(G, C, 2, "华东一组");
  PutDept(C, P, 1, "华东区");
  PutDept(P, "", 0, "销售部");
  PutDept(Q, "", 0, "财务部");
  ISuperObject read = ReadListData(diDept);
  ASSERT_EQ(Texts(read).front(), "华东一组") << "the case needs the child listed first";

  for (bool nullRow : {false, true}) {
    CapComboBoxEx box;
    TuComboBox u(&box, diDept, nullRow);
    EXPECT_TRUE(u.IsTree());
    Items want = {{"销售部", 0}, {"华东区", 3}, {"华东一组", 6}, {"财务部", 0}};
    if (nullRow) want.insert(want.begin(), {"<不选>", 0});
    EXPECT_EQ(ItemsOf(box), want);
    EXPECT_EQ(u.Text(), nullRow ? "" : "销售部");
    u.SetID(G);
    EXPECT_EQ(u.Text(), "华东一组");
  }
  // the drop-down shows the levels
  QWidget form;
  form.resize(260, 60);
  auto* dept = new CapComboBoxEx(&form);
  dept->setGeometry(70, 15, 180, 27);
  dept->SetCaption("部门");
  TuComboBox shown(dept, diDept, true);
  shown.SetID(C);
  form.show();
  dept->showPopup();
  QWidget* popup = dept->view()->window();
  ASSERT_TRUE(popup->isVisible());
  QPixmap pic(260, 60 + popup->height());
  pic.fill(Qt::white);
  form.render(&pic);
  popup->render(&pic, QPoint(70, 42));
  EXPECT_TRUE(pic.save(PngDir("leaves-c") + "dept-tree-box.png"));
  dept->hidePopup();

  // switching the kind reads the other list, flat
  CapComboBoxEx box;
  TuComboBox u(&box, diDept, false);
  u.SetDataType(diDepot);
  EXPECT_FALSE(u.IsTree());
  EXPECT_EQ(ItemsOf(box), (Items{{"主仓", 0}, {"二仓", 0}}));
}

TEST_F(PickBoxTest, BadChainsShowEveryRowAtMostOnce) {
  CapComboBoxEx first;
  TuComboBox source(&first, diDept, false);
  // rows with no id, a twin id naming its twin as parent, a row naming itself
  // as parent, and a null row
  const ISuperObject bad = ParseJson(R"([
    {"ID": "", "ct_PID": "", "Text": "无编号"},
    {"ID": "X", "ct_PID": "", "Text": "甲"},
    {"ID": "X", "ct_PID": "X", "Text": "甲的同号"},
    {"ID": "Y", "ct_PID": "Y", "Text": "自己的上级"},
    {"ID": "Z", "ct_PID": "X", "Text": "乙"},
    null])");
  const ISuperObject rows = source.Data();
  rows.Clear();
  for (const ISuperObject& r : bad) rows.Add(r);

  CapComboBoxEx second;
  TuComboBox copy(&second, source);  // over the same rows, filled as a tree
  EXPECT_EQ(ItemsOf(second), (Items{{"无编号", 0}, {"甲", 0}, {"甲的同号", 3}, {"乙", 3}}));

  ISuperObject log = db->ExecQry("SELECT err_node FROM " + TSqlMerge::T(diErr));
  ASSERT_GE(log.Length(), 4u) << "the empty row, the missing id, the twin and the circle are logged";
  for (const ISuperObject& r : log) EXPECT_EQ(TJons::S(r, "err_node"), "TuComboBox.FillComboBoxEx");

  // the copy shares the rows: a row added through it is in the source's rows
  copy.AddRow(-1, "W", "新增", -1);
  EXPECT_EQ(TJons::S(TJons::GetJArrRow("ID", "W", source.Data()), "Text"), "新增");
  EXPECT_EQ(second.itemText(second.count() - 1).toStdString(), "新增");
}

TEST_F(PickBoxTest, RefreshListChoosesAgainByIdOrByText) {
  struct Case {
    bool byID;
    std::string wantID, wantText;
  } cases[] = {
      // the depot 二仓 came back under a new id: by text it is found again
      {false, D7, "二仓"},
      // by id the old choice is gone, and nothing is chosen
      {true, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.byID);
    const std::string dropTwo = "DELETE FROM " + TSqlMerge::T(diDepot) + " WHERE dp_Name = '二仓'";
    db->ExecSql(dropTwo);
    PutDepot(D2, "二仓");
    CapComboBoxEx box;
    TuComboBox u(&box, diDepot, false);
    u.SetID(D2);
    ASSERT_EQ(u.Text(), "二仓");
    db->ExecSql(dropTwo);
    PutDepot(D7, "二仓");
    u.RefreshList(c.byID);
    EXPECT_EQ(u.ID(), c.wantID);
    EXPECT_EQ(u.Text(), c.wantText);
  }
  // a renamed depot keeps its choice by id
  CapComboBoxEx box;
  TuComboBox u(&box, diDepot, false);
  u.SetID(D1);
  PutDepot(D1, "总仓");
  u.RefreshList(true);
  EXPECT_EQ(u.Text(), "总仓");
}

// Boxes over one pick list read again together: a depot added meanwhile is
// offered in each, every box keeps its choice (a chosen depot removed
// meanwhile stays offered and chosen; no choice and "<不选>" stay so), the
// rows stay shared, and nothing is reported as the user's choice.
TEST_F(PickBoxTest, ReadAgainOffersNewRowsAndKeepsEveryBoxsChoice) {
  CapComboBoxEx a, b, c, n;
  TuComboBox from(&a, diDepot, false);
  TuComboBox to(&b, from);
  TuComboBox none(&c, from);
  TuComboBox nul(&n, diDepot, true);
  from.SetID(D1);
  to.SetID(D2);
  none.SetID("");
  ASSERT_EQ(c.currentIndex(), -1);
  int reported = 0;
  for (TuComboBox* u : {&from, &to, &none, &nul}) u->SetOnChange([&](QObject*) { ++reported; });

  PutDepot(D7, "新仓");
  db->ExecSql("DELETE FROM " + TSqlMerge::T(diDepot) + " WHERE dp_Name = '二仓'");
  TuComboBox::ReadAgain({&from, nullptr, &to, &none, &nul});
  for (CapComboBoxEx* box : {&a, &b, &c}) EXPECT_GE(box->findText(QStringLiteral("新仓")), 0);
  EXPECT_GE(n.findText(QStringLiteral("新仓")), 0) << "a box of its own reads too";
  EXPECT_EQ(from.ID(), D1);
  EXPECT_EQ(to.ID(), D2) << "the removed depot the document holds stays chosen";
  EXPECT_EQ(to.Text(), "二仓");
  EXPECT_GE(a.findText(QStringLiteral("二仓")), 0);
  EXPECT_EQ(c.currentIndex(), -1) << "no choice stays no choice";
  EXPECT_EQ(nul.ID(), "");
  EXPECT_EQ(n.currentText().toStdString(), cNullRowText);
  EXPECT_EQ(n.findText(QString::fromUtf8(cNullRowText)), 0);
  EXPECT_EQ(n.count(), 4) << "<不选>, 主仓, 新仓 and no second null row";
  EXPECT_EQ(from.Data().Length(), 3u) << "主仓, 新仓, and the kept 二仓";
  from.AddRow(-1, "W", "再加", -1);
  EXPECT_TRUE(TJons::GetJArrRow("ID", "W", to.Data())) << "the rows stay shared";
  EXPECT_EQ(reported, 0);
  TuComboBox::ReadAgain({nullptr});  // nothing to read
}

// Reading again reads only what may have changed: boxes just bound (one
// read for the pair, the second binder sharing the first's rows) read
// nothing until a row of the database changes; then once, and not again
// after; a write rolled back, rows added to a box (to its partner's shared
// rows too) and a removed depot kept for its choice read again each time.
TEST_F(PickBoxTest, ReadAgainReadsOnlyWhenTheDatabaseChangedSinceTheRowsWereRead) {
  TStatementLog log(HandleOf(db.DB()));
  auto reads = [&] { return log.Runs("dp_Name AS Text"); };
  CapComboBoxEx a, b;
  TuComboBox from(&a, diDepot, false);
  TuComboBox to(&b, from);
  ASSERT_EQ(reads(), 1) << "one read for both boxes";
  from.SetID(D1);
  to.SetID(D2);
  struct Step {
    const char* what;
    std::function<void()> meanwhile;
    int reads;  // by the ReadAgain after it
    bool offersNew;
  } steps[] = {
      {"nothing changed", [] {}, 0, false},
      {"a read of the rows elsewhere", [&] { ReadListData(diDepot); }, 1, false},  // that read itself
      {"a depot added", [] { PutDepot(D7, "新仓"); }, 1, true},
      {"nothing since", [] {}, 0, true},
      {"a write rolled back",
       [&] {
         db->Start();
         PutDepot("D8000000000000000000000000000008", "未存仓");
         db->Rollback();
       },
       1, true},
      {"a row added to the partner box", [&] { to.AddRow(-1, "W", "再加", -1); }, 1, true},
      {"after that, nothing", [] {}, 0, true},
  };
  for (const Step& s : steps) {
    const int before = reads();
    s.meanwhile();
    TuComboBox::ReadAgain({&from, &to});
    EXPECT_EQ(reads() - before, s.reads) << s.what;
    EXPECT_EQ(a.findText(QStringLiteral("新仓")) >= 0, s.offersNew) << s.what;
    EXPECT_EQ(b.findText(QStringLiteral("未存仓")), -1) << s.what;
    EXPECT_EQ(b.findText(QStringLiteral("再加")), -1) << s.what << ": the added row is not a depot";
    EXPECT_EQ(from.ID(), D1) << s.what;
    EXPECT_EQ(to.ID(), D2) << s.what;
  }
  // the chosen depot removed: kept for its choice, and read again each time
  // while it is kept
  db->ExecSql("DELETE FROM " + TSqlMerge::T(diDepot) + " WHERE dp_ID = " + TSqlMerge::X(D2));
  for (int i = 0; i < 2; ++i) {
    const int before = reads();
    TuComboBox::ReadAgain({&from, &to});
    EXPECT_EQ(reads() - before, 1) << i;
    EXPECT_EQ(to.ID(), D2) << i;
  }
  to.SetID(D1);
  TuComboBox::ReadAgain({&from, &to});
  EXPECT_EQ(b.findText(QStringLiteral("二仓")), -1) << "no longer chosen, no longer offered";
  const int before = reads();
  TuComboBox::ReadAgain({&from, &to});
  EXPECT_EQ(reads() - before, 0);
}

TEST_F(PickBoxTest, BoxesOverListTexts) {
  CapComboBoxEx box;
  TuComboBox u(&box, diNode, true, "1=现金,2=银行");
  EXPECT_EQ(ItemsOf(box), (Items{{"<不选>", 0}, {"现金", 0}, {"银行", 0}}));
  u.Update();  // nothing to read again for a list text
  EXPECT_EQ(box.count(), 3);

  u.AddRow(1, "9", "其他", 3);
  EXPECT_EQ(box.itemText(1).toStdString(), "其他");
  EXPECT_FALSE(box.itemIcon(1).isNull());
  EXPECT_EQ(Texts(u.AllDataList({"1"})), (std::vector<std::string>{"银行", "其他"}));
  EXPECT_EQ(Texts(u.AllDataList({})), (std::vector<std::string>{"现金", "银行", "其他"}));

  u.SetIsNullRow(false);
  u.FillListData("A,B");
  EXPECT_EQ(ItemsOf(box), (Items{{"A", 0}, {"B", 0}}));
  EXPECT_EQ(u.ID(), "A");

  QComboBox plain;
  plain.addItem("旧");
  TuComboBox::FillListData(&plain, "1=现金,2=银行");
  EXPECT_EQ(plain.count(), 2);
  EXPECT_EQ(plain.itemText(1).toStdString(), "银行");
  EXPECT_EQ(plain.currentIndex(), -1);
}

TEST_F(PickBoxTest, PopupBoxOfSeveralChoices) {
  CapPopupBox box;
  TuPopupBox u(&box, diNode, "A=甲,B=乙,C=丙");
  EXPECT_FALSE(box.DirectInput());

  // a step, then what the box reads back
  struct Step {
    const char* how;  // "Text" or "ID"
    std::string value;
    std::string id, text, shown;
  } steps[] = {
      {"Text", "甲,丙", "A,C", "甲,丙", "甲,丙"},
      {"ID", "B", "B", "乙", "乙"},
      // a box reused for another record reads that record's choices only
      {"ID", "A", "A", "甲", "甲"},
      {"ID", "C,A", "A,C", "甲,丙", "甲,丙"},
      {"ID", "", "", "", ""},
      {"Text", "乙,丁", "B", "乙", "乙,丁"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string(s.how) + " " + s.value);
    if (std::string(s.how) == "Text")
      u.SetText(s.value);
    else
      u.SetID(s.value);
    EXPECT_EQ(u.ID(), s.id);
    EXPECT_EQ(u.Text(), s.text);
    EXPECT_EQ(box.text().toStdString(), s.shown);
  }
  u.Update();  // a list text is not read again
  EXPECT_EQ(u.ID(), "B");
}

TEST_F(PickBoxTest, PopupBoxHandsTheSharedCheckListItsRows) {
  QListWidget list;
  CapPopupBox* owner = nullptr;
  ISuperObject* rows = nullptr;
  TuPopupBox::SetCheckListPopup({[&] { return static_cast<QWidget*>(&list); },
                                 [&](CapPopupBox* o, ISuperObject* r) {
                                   owner = o;
                                   rows = r;
                                 }});
  QWidget form;
  form.resize(300, 100);
  auto* box = new CapPopupBox(&form);
  box->setGeometry(10, 10, 200, 27);
  TuPopupBox u(box, diDepot);
  form.show();
  u.SetID(D1);

  box->Button()->click();
  EXPECT_TRUE(box->IsPopupOpen());
  ASSERT_EQ(owner, box);
  ASSERT_NE(rows, nullptr);
  // the list checks an entry in the row itself
  TJons::GetJArrRow("ID", D2, *rows).SetB("Sel", true);
  box->ClosePopup();
  EXPECT_EQ(u.ID(), D1 + "," + D2);
  EXPECT_EQ(u.Text(), "主仓,二仓");

  u.Update();  // read again: every mark cleared, the text kept
  EXPECT_EQ(u.ID(), "");
  EXPECT_EQ(box->text().toStdString(), "主仓");
  TuPopupBox::SetCheckListPopup({});
}

}  // namespace
