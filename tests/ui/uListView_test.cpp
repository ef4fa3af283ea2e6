// The report-style list over a row array: items and their rows, colours by
// state, link cells, checks, clicks, adding unique rows and deleting checked
// ones.
#include <QMouseEvent>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/BgrColor.h"
#include "support/GuiTest.h"
#include "ui/uDm.h"
#include "ui/uListView.h"

namespace {

// Collects the tips shown, and answers the question, while it lives.
struct Dialogs {
  std::vector<std::string> tips, questions;
  bool answer = true;
  Dialogs() {
    TJons::SetTipHook([this](const std::string& t) { tips.push_back(t); });
    TUListView::SetAskHook([this](const std::string& q) {
      questions.push_back(q);
      return answer;
    });
  }
  ~Dialogs() {
    TJons::SetTipHook(nullptr);
    TUListView::SetAskHook(nullptr);
  }
};

std::vector<std::string> Column(const ISuperObject& rows, const char* key) {
  std::vector<std::string> out;
  for (const ISuperObject& r : rows) out.push_back(TJons::S(r, key));
  return out;
}

class ListViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureGuiApp();
    data = ParseJson(R"([
      {"ID": "A1", "Name": "水杯", "State": 1, "Op": "删除", "Note": "隐藏一", "ImgIdx": 3},
      {"ID": "",   "Name": "笔",   "State": 0, "Op": "--",   "Note": "隐藏二", "Sel": true},
      {"ID": "A3", "Name": "手机", "State": 2, "Op": "删除"},
      {"ID": "",   "Name": "纸",                "Op": "删除", "Sel": true},
      {"ID": "A5", "Name": "墨水", "State": 3, "Op": "删除"}])");
    lv.resize(500, 200);
    list = std::make_unique<TUListView>(&lv, &data);
    list->AddCol("Name", "名称", 120);
    list->AddCol("ID", "编号", 100, taCenter, {tctID, tctCheck});
    list->AddCol("State", "状态", 60, taRightJustify, {tctState});
    list->AddCol("Op", "操作", 60, taLeftJustify, {tctRemove});
    list->AddCol("Note", "", 0);  // hidden: no list column
    list->FillGridHeader();
    list->FillData();
  }
  const bool app = EnsureGuiApp() != nullptr;  // before any widget
  QTreeWidget lv;
  ISuperObject data;
  std::unique_ptr<TUListView> list;
};

TEST_F(ListViewTest, ItemsShowTheirRows) {
  ASSERT_EQ(lv.columnCount(), 4);
  EXPECT_EQ(lv.headerItem()->text(3).toStdString(), "操作");
  ASSERT_EQ(list->RowCount(), 5);
  QTreeWidgetItem* first = lv.topLevelItem(0);
  EXPECT_EQ(first->text(0).toStdString(), "水杯");
  EXPECT_EQ(first->text(1).toStdString(), "A1");
  EXPECT_EQ(first->text(2).toStdString(), "1");
  EXPECT_EQ(first->textAlignment(1) & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  // rows are the array's own objects; out of range gives none
  EXPECT_EQ(list->getDataRow(2), data.At(2));
  EXPECT_TRUE(list->getDataRow(5).IsNil());
  EXPECT_TRUE(list->getDataRow(-1).IsNil());
  EXPECT_EQ(list->GetLvRow(4), 4);
  EXPECT_EQ(list->GetLvRow(9), -1);
  EXPECT_EQ(list->GetColIdx("State"), 2);
  EXPECT_EQ(list->GetColIdx("无"), -1);
  // a picture per row (57 without "ImgIdx") until check boxes are on
  EXPECT_EQ(first->icon(0).pixmap(16).toImage(), TDm::Image(16, 3).toImage());
  EXPECT_EQ(lv.topLevelItem(1)->icon(0).pixmap(16).toImage(), TDm::Image(16, 57).toImage());
  EXPECT_FALSE(first->data(0, Qt::CheckStateRole).isValid()) << "no check boxes yet";
  // the rows' "Sel" are the checks
  EXPECT_EQ(list->CheckCount(), 2);
  EXPECT_EQ(list->GetCheckDataList("Name"), "笔,纸");
  EXPECT_EQ(list->GetCheckDataList("ID"), "") << "empty values are left out";

  list->SetIsCheck(true);
  EXPECT_TRUE(first->icon(0).isNull());
  EXPECT_EQ(lv.topLevelItem(1)->checkState(0), Qt::Checked);
  list->NotCheck();
  EXPECT_EQ(list->GetCheckDataList("Name"), "水杯,手机,墨水");
  list->AllCheck();
  EXPECT_EQ(list->CheckCount(), 5);
  list->ClearCheck();
  EXPECT_EQ(list->CheckCount(), 0);
  // the selection by array index checks the item in check-box mode
  list->SetDataSelIdx(2);
  EXPECT_EQ(list->DataSelIdx(), 2);
  EXPECT_EQ(TJons::S(list->DataSelRow(), "Name"), "手机");
  EXPECT_TRUE(list->getRowCheck(2));
  list->SelectRow("ID", "A5");
  EXPECT_EQ(list->DataSelIdx(), 4);
  EXPECT_EQ(list->SelCount(), 1);

  list->ColHide("Op", true);
  EXPECT_TRUE(lv.isColumnHidden(3));
  EXPECT_EQ(lv.headerItem()->text(3).toStdString(), "");
  list->ColHide("Op", false);
  EXPECT_FALSE(lv.isColumnHidden(3));
  EXPECT_EQ(lv.headerItem()->text(3).toStdString(), "操作");
}

TEST_F(ListViewTest, ColoursByStateCheckAndRowAndLinks) {
  list->SetIsCheck(true);
  const QColor errText = TDm::TextColor(cltErr), errBg = TDm::BGColor(cltErr);
  struct Case {
    int row;
    QColor text, bg;
    bool struck;
  } cases[] = {
      {0, TDm::TextColor(cltNode), TDm::BGColor(cltOdd), false},     // valid
      {1, errText, errBg, true},                                     // deleted, though checked
      {2, errText, errBg, true},                                     // voided
      {3, TDm::TextColor(cltSelect), TDm::BGColor(cltSelect), false},  // no state, checked
      {4, errText, errBg, true},                                     // closed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    QTreeWidgetItem* item = lv.topLevelItem(c.row);
    EXPECT_EQ(item->foreground(0).color(), c.text);
    EXPECT_EQ(item->background(2).color(), c.bg);
    EXPECT_EQ(item->font(0).strikeOut(), c.struck);
  }
  // unchecking gives back the row colour of its place: items 1, 3, ... even
  list->ClearCheck();
  EXPECT_EQ(lv.topLevelItem(3)->background(0).color(), TDm::BGColor(cltEven));
  // a state column is what strikes out: without one every row is plain
  TUListView plain(&lv, &data);
  plain.AddCol("Name", "名称", 120);
  plain.FillGridHeader();
  plain.FillData();
  EXPECT_FALSE(lv.topLevelItem(1)->font(0).strikeOut());
  EXPECT_EQ(lv.topLevelItem(1)->foreground(0).color(), TDm::TextColor(cltNode));

  // link cells: blue and underlined, "--" plain; the hand over the whole column
  list->FillGridHeader();
  list->FillData();
  EXPECT_EQ(lv.topLevelItem(0)->foreground(3).color(), hsp::BgrToColor(0xFF0000));
  EXPECT_EQ(lv.topLevelItem(0)->foreground(3).color(), QColor(Qt::blue));
  EXPECT_TRUE(lv.topLevelItem(0)->font(3).underline());
  EXPECT_FALSE(lv.topLevelItem(1)->font(3).underline());
  EXPECT_NE(lv.topLevelItem(1)->foreground(3).color(), QColor(Qt::blue));
  lv.show();
  auto move = [&](int row, int col) {
    const QPoint at = lv.visualItemRect(lv.topLevelItem(row)).topLeft() + QPoint(lv.columnViewportPosition(col) + 5, 5);
    QMouseEvent e(QEvent::MouseMove, at, lv.viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(lv.viewport(), &e);
    return lv.viewport()->cursor().shape();
  };
  EXPECT_EQ(move(1, 3), Qt::PointingHandCursor) << "also over a \"--\" cell";
  EXPECT_EQ(move(1, 0), Qt::ArrowCursor);
  EXPECT_EQ(move(0, 3), Qt::PointingHandCursor);
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(lv.viewport(), &leave);
  EXPECT_EQ(lv.viewport()->cursor().shape(), Qt::ArrowCursor);

  // the handler has the last word on brush and font
  list->SetOnCellColor([](const ISuperObject& row, QBrush* brush, QFont* font) {
    if (TJons::S(row, "Name") == "水杯") {
      *brush = QBrush(Qt::yellow);
      font->setBold(true);
    }
  });
  list->FillData();
  EXPECT_EQ(lv.topLevelItem(0)->background(0).color(), QColor(Qt::yellow));
  EXPECT_TRUE(lv.topLevelItem(0)->font(0).bold());
  EXPECT_FALSE(lv.topLevelItem(2)->font(0).bold());

  const QString png = PngDir("leaves-c") + "listview.png";
  list->SetIsCheck(true);
  lv.resize(520, 170);
  EXPECT_TRUE(lv.grab().save(png));
}

TEST_F(ListViewTest, ClicksReportTheRowThenTheCell) {
  lv.show();
  std::vector<std::string> seen;
  list->SetOnRowClick([&](const ISuperObject& row) { seen.push_back("row " + TJons::S(row, "Name")); });
  list->SetOnItemClick([&](QObject* sender, int col, int row, const std::string& text) {
    EXPECT_EQ(sender, &lv);
    seen.push_back("cell " + std::to_string(col) + "," + std::to_string(row) + " " + text);
  });
  auto click = [&](int row, int col) {
    const QPoint at = lv.visualItemRect(lv.topLevelItem(row)).topLeft() + QPoint(lv.columnViewportPosition(col) + 5, 5);
    QTest::mouseClick(lv.viewport(), Qt::LeftButton, Qt::NoModifier, at);
  };
  click(2, 3);
  click(0, 0);  // the first column is the item itself, no cell
  EXPECT_EQ(seen, (std::vector<std::string>{"row 手机", "cell 3,2 删除", "row 水杯"}));

  // in check-box mode a double click turns the selected item's check over
  list->SetIsCheck(true);
  const bool before = list->getRowCheck(0);
  const QPoint at = lv.visualItemRect(lv.topLevelItem(0)).center();
  QTest::mouseDClick(lv.viewport(), Qt::LeftButton, Qt::NoModifier, at);
  EXPECT_NE(list->getRowCheck(0), before);
}

TEST_F(ListViewTest, AddRowKeepsTheKeyUnique) {
  Dialogs dlg;
  EXPECT_FALSE(list->AddRow(ISuperObject()));
  EXPECT_FALSE(list->AddRow(ParseJson(R"({"ID": "A3", "Name": "又一个手机"})")));
  EXPECT_EQ(dlg.tips, std::vector<std::string>{"新输入项已存在，不能重复！"});
  EXPECT_TRUE(list->AddRow(ParseJson(R"({"ID": "A9", "Name": "尺子"})")));
  EXPECT_EQ(data.Length(), 6u);
  EXPECT_EQ(list->RowCount(), 6);
  EXPECT_EQ(lv.topLevelItem(5)->text(0).toStdString(), "尺子");

  // an empty variable gets an array
  ISuperObject none;
  TUListView fresh(&lv, &none);
  fresh.AddCol("Name", "名称", 100);
  fresh.FillGridHeader();
  EXPECT_TRUE(fresh.AddRow(ParseJson(R"({"Name": "新"})")));
  EXPECT_EQ(none.Length(), 1u);
}

TEST_F(ListViewTest, DeletingCheckedRows) {
  struct Case {
    const char* what;
    std::vector<int> checked;  // item indexes
    bool answer;
    std::vector<std::string> names;   // rows left in the array
    std::vector<std::string> states;  // their "State"
  } cases[] = {
      // the two rows without an id leave the array, exactly those two
      {"two without id", {1, 3}, true, {"水杯", "手机", "墨水"}, {"1", "2", "3"}},
      // a row with an id stays, marked deleted
      {"with id", {0, 2}, true, {"水杯", "笔", "手机", "纸", "墨水"}, {"0", "0", "0", "", "3"}},
      {"answered no", {0, 1}, false, {"水杯", "笔", "手机", "纸", "墨水"}, {"1", "0", "2", "", "3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    Dialogs dlg;
    dlg.answer = c.answer;
    list->SetIsCheck(true);
    list->ClearCheck();
    for (int i : c.checked) lv.topLevelItem(i)->setCheckState(0, Qt::Checked);
    list->DelSelRows();
    EXPECT_EQ(dlg.questions, std::vector<std::string>{"确定要删除共 2行吗？"});
    EXPECT_EQ(Column(data, "Name"), c.names);
    EXPECT_EQ(Column(data, "State"), c.states);
    EXPECT_EQ(list->RowCount(), static_cast<int>(c.names.size()));
  }

  SetUp();
  Dialogs dlg;
  list->SetIsCheck(true);
  list->ClearCheck();
  list->DelSelRows();
  EXPECT_EQ(dlg.tips, std::vector<std::string>{"请选择要删除的记录！"});
  EXPECT_TRUE(dlg.questions.empty());

  // a handler of its own replaces the built-in deletion
  std::vector<std::string> handed;
  list->SetOnDelete([&](const ISuperObject& row) { handed.push_back(TJons::S(row, "Name")); });
  list->AllCheck();
  list->DelSelRows();
  EXPECT_EQ(handed, (std::vector<std::string>{"水杯", "笔", "手机", "纸", "墨水"}));
  EXPECT_EQ(data.Length(), 5u);
  EXPECT_EQ(Column(data, "State"), (std::vector<std::string>{"1", "0", "2", "", "3"}));

  // without a question hook nothing is deleted
  TUListView::SetAskHook(nullptr);
  list->SetOnDelete(nullptr);
  list->DelSelRows();
  EXPECT_EQ(data.Length(), 5u);
}

// The list on a plain view, over its own model, shows cell by cell what it
// shows on a QTreeWidget (texts, alignment, colours, fonts, links, images,
// checks) and answers every lookup the same, through checks, a colour
// handler, selection, clicks, adding and deleting; a fill is one reset.
TEST(ListViewModel, ShowsAndAnswersAsTheItemList) {
  EnsureGuiApp();
  Dialogs dlg;
  const char* rows = R"([
      {"ID": "A1", "Name": "水杯", "State": 1, "Op": "删除", "ImgIdx": 3},
      {"ID": "",   "Name": "笔",   "State": 0, "Op": "--",   "Sel": true},
      {"ID": "A3", "Name": "手机", "State": 2, "Op": "删除"},
      {"ID": "",   "Name": "纸",                "Op": "删除", "Sel": true}])";
  ISuperObject dataA = ParseJson(rows), dataB = ParseJson(rows);
  QTreeWidget items;
  QTreeView plain;
  TUListView a(&items, &dataA), b(&plain, &dataB);
  ASSERT_EQ(a.Model(), nullptr);
  ASSERT_EQ(b.Model(), plain.model());
  EXPECT_EQ(b.Lv(), nullptr);
  for (TUListView* l : {&a, &b}) {
    l->AddCol("Name", "名称", 120);
    l->AddCol("ID", "编号", 100, taCenter, {tctID, tctCheck});
    l->AddCol("State", "状态", 60, taRightJustify, {tctState});
    l->AddCol("Op", "操作", 60, taLeftJustify, {tctRemove});
    l->AddCol("Note", "", 0);
    l->FillGridHeader();
    l->FillData();
  }
  int resets = 0;
  QObject::connect(plain.model(), &QAbstractItemModel::modelReset, [&resets] { ++resets; });
  auto align = [](const QVariant& v) {
    return v.metaType() == QMetaType::fromType<int>() ? v.toInt() : v.value<Qt::Alignment>().toInt();
  };
  auto same = [&](const char* step) {
    SCOPED_TRACE(step);
    const QAbstractItemModel* ma = items.model();
    const QAbstractItemModel* mb = plain.model();
    ASSERT_EQ(mb->rowCount(), ma->rowCount());
    ASSERT_EQ(mb->columnCount(), ma->columnCount());
    for (int c = 0; c < ma->columnCount(); ++c) {
      EXPECT_EQ(mb->headerData(c, Qt::Horizontal).toString(), ma->headerData(c, Qt::Horizontal).toString()) << c;
      EXPECT_EQ(plain.isColumnHidden(c), items.isColumnHidden(c)) << c;
    }
    for (int r = 0; r < ma->rowCount(); ++r)
      for (int c = 0; c < ma->columnCount(); ++c) {
        SCOPED_TRACE(std::to_string(r) + "," + std::to_string(c));
        const QModelIndex ia = ma->index(r, c), ib = mb->index(r, c);
        EXPECT_EQ(ib.data().toString(), ia.data().toString());
        EXPECT_EQ(align(ib.data(Qt::TextAlignmentRole)), align(ia.data(Qt::TextAlignmentRole)));
        EXPECT_EQ(ib.data(Qt::ForegroundRole).value<QBrush>().color(), ia.data(Qt::ForegroundRole).value<QBrush>().color());
        EXPECT_EQ(ib.data(Qt::BackgroundRole).value<QBrush>(), ia.data(Qt::BackgroundRole).value<QBrush>());
        // the traits the list decides (the plain view's base font is the
        // view's own at the time it paints, the items keep the one they got)
        const QFont fa = ia.data(Qt::FontRole).value<QFont>(), fb = ib.data(Qt::FontRole).value<QFont>();
        EXPECT_EQ(fb.strikeOut(), fa.strikeOut());
        EXPECT_EQ(fb.underline(), fa.underline());
        EXPECT_EQ(fb.bold(), fa.bold());
        EXPECT_EQ(ib.data(Qt::CheckStateRole).isValid(), ia.data(Qt::CheckStateRole).isValid());
        EXPECT_EQ(ib.data(Qt::CheckStateRole).toInt(), ia.data(Qt::CheckStateRole).toInt());
        EXPECT_EQ(ib.flags() & Qt::ItemIsUserCheckable, ia.flags() & Qt::ItemIsUserCheckable);
        const QIcon icA = ia.data(Qt::DecorationRole).value<QIcon>(), icB = ib.data(Qt::DecorationRole).value<QIcon>();
        EXPECT_EQ(icB.isNull(), icA.isNull());
        if (!icA.isNull()) EXPECT_EQ(icB.pixmap(16).toImage(), icA.pixmap(16).toImage());
      }
    EXPECT_EQ(b.RowCount(), a.RowCount());
    EXPECT_EQ(b.CheckCount(), a.CheckCount());
    EXPECT_EQ(b.GetCheckDataList("Name"), a.GetCheckDataList("Name"));
    EXPECT_EQ(b.DataSelIdx(), a.DataSelIdx());
    EXPECT_EQ(b.SelCount(), a.SelCount());
    EXPECT_EQ(TJons::S(b.DataSelRow(), "Name"), TJons::S(a.DataSelRow(), "Name"));
    for (int r = -1; r <= a.RowCount(); ++r) {
      EXPECT_EQ(TJons::S(b.getDataRow(r), "Name"), TJons::S(a.getDataRow(r), "Name")) << r;
      EXPECT_EQ(b.GetLvRow(r), a.GetLvRow(r)) << r;
    }
  };
  same("filled");
  EXPECT_EQ(b.getDataRow(2), dataB.At(2)) << "rows are the array's own objects";

  const std::pair<const char*, std::function<void(TUListView&)>> steps[] = {
      {"check boxes on", [](TUListView& l) { l.SetIsCheck(true); }},
      {"checks turned over", [](TUListView& l) { l.NotCheck(); }},
      {"selected by index", [](TUListView& l) { l.SetDataSelIdx(2); }},
      {"selected by key", [](TUListView& l) { l.SelectRow("ID", "A1"); }},
      {"all checked", [](TUListView& l) { l.AllCheck(); }},
      {"none checked", [](TUListView& l) { l.ClearCheck(); }},
      {"a colour handler",
       [](TUListView& l) {
         l.SetOnCellColor([](const ISuperObject& row, QBrush* brush, QFont* font) {
           if (TJons::S(row, "Name") == "笔") {
             *brush = QBrush(Qt::yellow);
             font->setBold(true);
           }
         });
         l.FillData();
       }},
      {"a column hidden", [](TUListView& l) { l.ColHide("Op", true); }},
      {"the column back", [](TUListView& l) { l.ColHide("Op", false); }},
      {"check boxes off", [](TUListView& l) { l.SetIsCheck(false); }},
      {"a row added", [](TUListView& l) { l.AddRow(ParseJson(R"({"ID": "A9", "Name": "尺子", "ImgIdx": 5})")); }},
      {"a duplicate refused", [](TUListView& l) { l.AddRow(ParseJson(R"({"ID": "A3", "Name": "又一个"})")); }},
  };
  for (const auto& [what, step] : steps) {
    step(a);
    step(b);
    same(what);
  }
  // a box ticked in the view itself recolours its row
  plain.model()->setData(plain.model()->index(0, 0), Qt::Unchecked, Qt::CheckStateRole);
  a.SetIsCheck(true);
  b.SetIsCheck(true);
  plain.model()->setData(plain.model()->index(1, 0), Qt::Checked, Qt::CheckStateRole);
  items.topLevelItem(1)->setCheckState(0, Qt::Checked);
  same("ticked in the view");
  EXPECT_TRUE(b.getRowCheck(1));

  // clicks: the row, then the cell with its item index and text
  a.SetIsCheck(false);
  b.SetIsCheck(false);
  std::vector<std::string> seenA, seenB;
  auto listen = [](TUListView& l, std::vector<std::string>& seen, QObject* view) {
    l.SetOnRowClick([&seen](const ISuperObject& row) { seen.push_back("row " + TJons::S(row, "Name")); });
    l.SetOnItemClick([&seen, view](QObject* sender, int col, int row, const std::string& text) {
      EXPECT_EQ(sender, view);
      seen.push_back("cell " + std::to_string(col) + "," + std::to_string(row) + " " + text);
    });
  };
  listen(a, seenA, &items);
  listen(b, seenB, &plain);
  for (QTreeView* v : {static_cast<QTreeView*>(&items), &plain}) {
    v->resize(500, 200);
    v->show();
    for (const auto [row, col] : {std::pair{2, 3}, std::pair{0, 0}}) {
      const QModelIndex at = v->model()->index(row, col);
      QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, v->visualRect(at).topLeft() + QPoint(5, 5));
    }
  }
  EXPECT_EQ(seenB, seenA);
  EXPECT_EQ(seenB, (std::vector<std::string>{"row 手机", "cell 3,2 删除", "row 水杯"}));
  same("clicked");

  // deleting the checked rows: with an id marked, without one gone
  dlg.answer = true;
  for (TUListView* l : {&a, &b}) {
    l->SetIsCheck(true);
    l->ClearCheck();
    l->SetDataSelIdx(1);  // checks it
    l->SetDataSelIdx(2);
    l->DelSelRows();
  }
  same("deleted");
  EXPECT_EQ(Column(dataB, "Name"), Column(dataA, "Name"));
  EXPECT_EQ(Column(dataB, "State"), Column(dataA, "State"));

  // rows prepared elsewhere: one reset shows them all
  const int before = resets;
  ISuperObject many = ISuperObject::Array();
  for (int i = 0; i < 1000; ++i) many.Add(ParseJson(R"({"ID": "B)" + std::to_string(i) + R"(", "Name": "行"})"));
  b.FillRows(TUListView::PrepareRows(b.Cols(), many), &many);
  EXPECT_EQ(resets, before + 1);
  EXPECT_EQ(b.RowCount(), 1000);
  EXPECT_EQ(plain.model()->index(999, 1).data().toString(), "B999");
  EXPECT_EQ(b.GetLvRow(999), 999);
  // the model goes with the list; the view stays, empty
  {
    QTreeView view;
    ISuperObject d = ParseJson(rows);
    auto l = std::make_unique<TUListView>(&view, &d);
    l->AddCol("Name", "名称", 120);
    l->FillGridHeader();
    l->FillData();
    EXPECT_EQ(view.model()->rowCount(), 4);
    l.reset();
    EXPECT_TRUE(!view.model() || view.model()->rowCount() == 0);
  }
  const QString png = PngDir("leaves-c") + "listview_model.png";
  plain.resize(520, 170);
  EXPECT_TRUE(plain.grab().save(png));
}

// Item groups: the rows under the headers of their groups in the order the
// groups were declared, an empty group not shown, rows of other groups after
// them; headers fold by click and by key and stay folded across a refill;
// item indexes count the rows only, in the order shown.
TEST(ListViewGroups, RowsUnderFoldingHeadersOfTheirGroups) {
  EnsureGuiApp();
  QTreeWidget lv;
  lv.resize(480, 300);
  ISuperObject rows = ParseJson(R"([
      {"Name": "销售额", "Kind": "指标", "GROUP": 1, "Sel": true},
      {"Name": "月度走势", "Kind": "走势", "GROUP": 2},
      {"Name": "毛利", "Kind": "指标", "GROUP": 1},
      {"Name": "库存预警", "Kind": "提醒", "GROUP": 5},
      {"Name": "未分组", "Kind": "其它"}])");
  TUListView list(&lv, &rows);
  list.AddCol("Kind", "类别", 80);
  list.AddCol("Name", "名称", 160, taLeftJustify, {tctAutoCol});
  list.FillGridHeader();
  list.AddGroup(2, "经营走势");
  list.AddGroup(1, "经营指标");
  list.AddGroup(3, "数据比例分布");  // no rows: not shown
  list.AddGroup(5, "提醒/预警");
  EXPECT_TRUE(list.IsGroupView());
  list.FillData();
  lv.show();
  QApplication::setActiveWindow(&lv);

  // three headers, then the row of no declared group
  ASSERT_EQ(lv.topLevelItemCount(), 4);
  EXPECT_EQ(lv.topLevelItem(0)->text(0), "▾ 经营走势（1）");
  EXPECT_EQ(lv.topLevelItem(1)->text(0), "▾ 经营指标（2）");
  EXPECT_EQ(lv.topLevelItem(2)->text(0), "▾ 提醒/预警（1）");
  EXPECT_EQ(lv.topLevelItem(3)->text(1), "未分组");
  EXPECT_EQ(list.GroupHeader(3), nullptr);
  EXPECT_TRUE(lv.topLevelItem(0)->isFirstColumnSpanned());
  EXPECT_FALSE(lv.topLevelItem(0)->flags() & Qt::ItemIsSelectable);
  // the rows' items in the order shown; their rows and array indexes
  ASSERT_EQ(list.RowCount(), 5);
  std::vector<std::string> shown;
  for (int r = 0; r < list.RowCount(); ++r) shown.push_back(TJons::S(list.getDataRow(r), "Name"));
  EXPECT_EQ(shown, (std::vector<std::string>{"月度走势", "销售额", "毛利", "库存预警", "未分组"}));
  EXPECT_EQ(list.GetLvRow(0), 1);
  EXPECT_EQ(list.GetLvRow(4), 4);
  EXPECT_EQ(list.ItemGroup(2), 1);
  EXPECT_EQ(list.ItemGroup(4), 0);
  list.SetIsCheck(true);
  EXPECT_EQ(list.CheckCount(), 1);
  EXPECT_TRUE(list.getRowCheck(1));
  list.AllCheck();
  EXPECT_EQ(list.GetCheckDataList("Name"), "月度走势,销售额,毛利,库存预警,未分组");
  list.ClearCheck();
  GrabPng(&lv, "lists", "listview_groups.png");

  // a click on a header folds its group, a second one unfolds it
  std::vector<std::string> clicked;
  list.SetOnRowClick([&](const ISuperObject& row) { clicked.push_back(TJons::S(row, "Name")); });
  list.SetOnItemClick([&](QObject*, int col, int row, const std::string& text) {
    clicked.push_back(std::to_string(col) + "," + std::to_string(row) + " " + text);
  });
  auto clickHeader = [&](int group) {
    QTreeWidgetItem* h = list.GroupHeader(group);
    ASSERT_NE(h, nullptr);
    QTest::mouseClick(lv.viewport(), Qt::LeftButton, Qt::NoModifier, lv.visualItemRect(h).center());
  };
  clickHeader(1);
  EXPECT_TRUE(list.GroupFolded(1));
  EXPECT_FALSE(list.GroupHeader(1)->isExpanded());
  EXPECT_EQ(list.GroupHeader(1)->text(0), "▸ 经营指标（2）");
  EXPECT_EQ(list.RowCount(), 5);  // folded rows are still the list's
  EXPECT_TRUE(clicked.empty());   // a header is no row
  GrabPng(&lv, "lists", "listview_group_folded.png");
  // folded it stays when the list is filled again
  list.FillData();
  EXPECT_TRUE(list.GroupFolded(1));
  EXPECT_FALSE(list.GroupHeader(1)->isExpanded());
  EXPECT_TRUE(list.GroupHeader(2)->isExpanded());
  clickHeader(1);
  EXPECT_FALSE(list.GroupFolded(1));
  EXPECT_TRUE(list.GroupHeader(1)->isExpanded());

  // a click on a row's cell reports the row's item index, not its place in the group
  QTreeWidgetItem* maori = list.GroupHeader(1)->child(1);
  const QPoint cell = lv.visualItemRect(maori).topLeft() + QPoint(lv.columnViewportPosition(1) + 5, 5);
  QTest::mouseClick(lv.viewport(), Qt::LeftButton, Qt::NoModifier, cell);
  EXPECT_EQ(clicked, (std::vector<std::string>{"毛利", "1,2 毛利"}));

  // by keys: Left folds the current header, Right unfolds it, Enter turns it over
  lv.setFocus();
  lv.setCurrentItem(list.GroupHeader(2));
  QTest::keyClick(&lv, Qt::Key_Left);
  EXPECT_TRUE(list.GroupFolded(2));
  EXPECT_EQ(list.GroupHeader(2)->text(0), "▸ 经营走势（1）");
  QTest::keyClick(&lv, Qt::Key_Right);
  EXPECT_FALSE(list.GroupFolded(2));
  QTest::keyClick(&lv, Qt::Key_Return);
  EXPECT_TRUE(list.GroupFolded(2));
  list.SetGroupFolded(2, false);
  EXPECT_TRUE(list.GroupHeader(2)->isExpanded());

  // an item taken off the list by its owner is no longer counted; a list
  // emptied by its owner has no items
  delete list.GroupHeader(2)->takeChild(0);
  EXPECT_EQ(list.RowCount(), 4);
  EXPECT_EQ(TJons::S(list.getDataRow(0), "Name"), "销售额");
  lv.clear();
  EXPECT_EQ(list.RowCount(), 0);
  EXPECT_TRUE(list.getDataRow(0).IsNil());

  // without groups: the plain list of the rows in array order
  list.ClearGroups();
  list.FillData();
  EXPECT_FALSE(list.IsGroupView());
  ASSERT_EQ(lv.topLevelItemCount(), 5);
  EXPECT_EQ(lv.topLevelItem(0)->text(1), "销售额");
}

}  // namespace
