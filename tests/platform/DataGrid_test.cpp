// The data grid driven offscreen: addressing and rows read on demand, header
// rows with merged titles, merged data cells, the floating footer, check,
// radio, image, anchor and button cells, comments, editors by keys, sorting
// that keeps rows and their numbers together, selection shown only with the
// focus, and 100,000 rows without copies or child widgets.
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QScrollBar>
#include <gtest/gtest.h>
#include <set>

#include <cmath>

#include "platform/BgrColor.h"
#include "platform/DataGrid.h"
#include "platform/DataGridDelegate.h"
#include "support/Geometry.h"
#include "support/GuiTest.h"

using namespace hsp;

namespace {

// Rows of texts, read through the grid's row source; counts the reads.
struct Rows {
  std::vector<QStringList> Data;
  mutable int Reads = 0;
  GridSource Source() {
    GridSource s;
    s.Count = static_cast<int>(Data.size());
    s.Text = [this](int col, int src) {
      ++Reads;
      const QStringList& r = Data[src];
      return col - 1 < r.size() ? r[col - 1] : QString();
    };
    return s;
  }
};

QPixmap Swatch(const QColor& c, int size = 16) {
  QPixmap pm(size, size);
  pm.fill(c);
  return pm;
}

class DataGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QFont f(QStringLiteral("WenQuanYi Micro Hei"));
    f.setPixelSize(13);
    g.setFont(f);
    g.SetFixedFont(f);
    g.resize(560, 300);
    g.SetColCount(5);
    g.SetDefaultRowHeight(26);
    g.SetFixedRowHeight(26);
    g.SetFixedColWidth(35);
    g.SetCells(1, 0, "名称");
    g.SetCells(2, 0, "数量");
    g.SetCells(3, 0, "备注");
    g.SetCells(4, 0, "操作");
    for (int c = 1; c < 5; ++c) g.SetColWidths(c, 110);
  }
  void Show() {
    g.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
    QCoreApplication::processEvents();
  }
  void Fill(std::vector<QStringList> data) {
    rows.Data = std::move(data);
    g.SetSource(rows.Source());
  }
  // A cell's centre in the coordinates of the widget that shows it.
  QPoint InViewport(int col, int row) {
    QRect r = g.CellRect(col, row);
    if (QWidget* p = g.parentWidget()) r.translate(-g.mapTo(p, QPoint(0, 0)));
    return g.viewport()->mapFrom(&g, r.center());
  }
  void Click(int col, int row, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::mouseClick(g.viewport(), Qt::LeftButton, mods, InViewport(col, row));
  }
  // The colour drawn at a cell's point (grid coordinates).
  QColor PixelAt(const QPoint& p) { return g.grab().toImage().pixelColor(p); }

  QApplication* app = EnsureGuiApp();  // before any widget
  DataGrid g;
  Rows rows;
};

TEST_F(DataGridTest, RendersTwoHeaderRowsAndCellKinds) {
  g.SetColCount(8);
  g.SetFixedRows(2);
  const char* titles[] = {"", "", "商品信息", "商品信息", "商品信息", "", "", ""};
  const char* captions[] = {"", "选择", "编码", "名称", "规格", "图", "操作", "菜单"};
  for (int c = 1; c < 8; ++c) {
    g.SetCells(c, 1, captions[c]);
    if (*titles[c]) g.SetCells(c, 0, titles[c]);
  }
  g.MergeCells(2, 0, 3, 1);
  for (int c : {1, 5, 6, 7}) {
    g.SetCells(c, 0, captions[c]);
    g.MergeCells(c, 0, 1, 2);
  }
  int widths[] = {0, 40, 80, 120, 90, 40, 90, 50};
  for (int c = 1; c < 8; ++c) g.SetColWidths(c, widths[c]);
  g.SetColumnKind(1, GridColumnKind::Check);
  g.SetColumnKind(7, GridColumnKind::Button);
  g.SetColumnButton(7, "≡");
  DataGrid::SetSharedImages({Swatch(Qt::red), Swatch(Qt::darkGreen), Swatch(Qt::blue)});
  Fill({{"1", "A001", "螺丝钉", "M3×10", "&sgn1", "<P align=\"center\"><A href=\"del\">删除</A></P>"},
        {"0", "A002", "六角螺母", "M3", "&sgn2", "<P align=\"center\"><A href=\"ulk\">恢复</A></P>"},
        {"0", "B010", "垫片", "Φ3", "&sgn0", "<P align=\"center\"><A href=\"del\">删除</A></P>"},
        {"1", "B011", "弹簧垫圈", "Φ3", "&sgnab", "<P align=\"center\"><A href=\"del\">删除</A></P>"}});
  g.SetComment(0, 2, "本地数据，未同步到服务器！");
  g.SetComment(3, 3, "备注");
  g.SetFooterVisible(true);
  g.SetCells(3, g.RowCount() - 1, "合计");
  g.SetCells(4, g.RowCount() - 1, "4");
  g.resize(620, 280);
  Show();
  g.setFocus();
  g.SelectRow(3);
  g.SelectRow(5, true);
  QCoreApplication::processEvents();
  GrabPng(&g, "gp", "datagrid_cells.png");
}

TEST_F(DataGridTest, AddressesCellsLikeAStringGrid) {
  Fill({{"螺丝", "3"}, {"螺母", "5"}, {"垫片", "7"}});
  EXPECT_EQ(g.RowCount(), 4);  // one header row and three data rows
  EXPECT_EQ(g.FirstDataRow(), 1);
  EXPECT_EQ(g.LastDataRow(), 3);
  EXPECT_EQ(g.Cells(1, 0), "名称");
  EXPECT_EQ(g.Cells(2, 2), "5");
  EXPECT_EQ(g.Cells(0, 3), "3");  // the row number of the third element
  EXPECT_EQ(g.Cells(3, 2), "");   // beyond the element's texts
  EXPECT_EQ(g.Cells(9, 2), "");   // out of range reads empty
  EXPECT_EQ(g.Cells(1, 9), "");
  g.SetCells(9, 9, "x");  // ignored
  g.SetCells(2, 2, "50");
  EXPECT_EQ(g.Cells(2, 2), "50");
  g.ResetCell(2, 2);
  EXPECT_EQ(g.Cells(2, 2), "5");

  // Rows added, inserted and removed take their written cells along.
  g.SetCells(3, 2, "第二行");
  g.InsertRows(1, 1);
  EXPECT_EQ(g.RowCount(), 5);
  EXPECT_EQ(g.SourceRow(1), -1);
  EXPECT_EQ(g.Cells(1, 1), "");
  EXPECT_EQ(g.Cells(3, 3), "第二行");
  EXPECT_EQ(g.Cells(1, 3), "螺母");
  EXPECT_EQ(g.GridRowOfSource(1), 3);
  g.RemoveRows(1, 2);
  EXPECT_EQ(g.Cells(3, 1), "第二行");
  EXPECT_EQ(g.Cells(0, 1), "2");
  const int added = g.AddRow();
  EXPECT_EQ(added, 3);
  EXPECT_EQ(g.Cells(0, added), "");
  g.NumberRows();
  EXPECT_EQ(g.Cells(0, 1), "1");
  EXPECT_EQ(g.Cells(0, 3), "3");

  // The footer is the last row and counts as fixed.
  g.SetFooterVisible(true);
  EXPECT_EQ(g.RowCount(), 5);
  EXPECT_EQ(g.LastDataRow(), 3);
  g.SetCells(1, 4, "合计");
  EXPECT_EQ(g.AddRow(), 4);
  EXPECT_EQ(g.Cells(1, 5), "合计");
  g.SetRowCount(3);  // one header row, one data row, the footer
  EXPECT_EQ(g.DataRowCount(), 1);
  EXPECT_EQ(g.Cells(1, 2), "合计");

  g.ClearRows();
  EXPECT_EQ(g.DataRowCount(), 0);
  EXPECT_EQ(g.Cells(1, 0), "名称");
  EXPECT_EQ(g.Cells(1, 1), "合计");
  g.SetRowCount(g.FixedRows() + 2);
  EXPECT_EQ(g.DataRowCount(), 1);
}

TEST_F(DataGridTest, MergesHeaderTitlesAndDataCells) {
  g.SetFixedRows(2);
  EXPECT_EQ(g.FirstDataRow(), 2);
  g.SetCells(1, 0, "商品");
  g.MergeCells(1, 0, 3, 1);
  g.SetCells(4, 0, "操作");
  g.MergeCells(4, 0, 1, 2);
  Fill({{"a", "b", "c", "d"}, {"e", "f", "g", "h"}});
  Show();
  struct Case {
    int col, row;
    bool merged;
    QPoint origin;
    QSize span;
  };
  const std::vector<Case> cases = {
      {1, 0, true, {1, 0}, {3, 1}}, {3, 0, true, {1, 0}, {3, 1}}, {2, 1, false, {2, 1}, {1, 1}},
      {4, 1, true, {4, 0}, {1, 2}}, {4, 0, true, {4, 0}, {1, 2}}, {2, 2, false, {2, 2}, {1, 1}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(g.IsMergedCell(c.col, c.row), c.merged) << c.col << "," << c.row;
    EXPECT_EQ(g.MergeOrigin(c.col, c.row), c.origin) << c.col << "," << c.row;
    EXPECT_EQ(g.CellSpan(c.col, c.row), c.span) << c.col << "," << c.row;
  }
  // The merged title covers its three captions; the untitled caption both rows.
  const QRect title = g.CellRect(2, 0);
  EXPECT_EQ(title.left(), g.CellRect(1, 1).left());
  EXPECT_EQ(title.right(), g.CellRect(3, 1).right());
  EXPECT_EQ(g.CellRect(4, 1).height(), 2 * g.FixedRowHeight());
  EXPECT_EQ(g.CellRect(4, 1).top(), title.top());

  // A merged data row: one cell over the row, its text that of the origin, not editable.
  g.SetEditing(true);
  g.SetCells(1, 2, "暂无数据......");
  g.MergeCells(1, 2, 4, 1);
  EXPECT_TRUE(g.IsMergedCell(3, 2));
  EXPECT_EQ(g.MergeOrigin(3, 2), QPoint(1, 2));
  EXPECT_FALSE(g.MayEdit(1, 2));
  EXPECT_FALSE(g.MayEdit(3, 2));
  EXPECT_TRUE(g.MayEdit(3, 3));
  EXPECT_EQ(g.CellRect(3, 2), g.CellRect(1, 2));
  EXPECT_EQ(g.CellRect(1, 2).width(), g.ColWidths(1) + g.ColWidths(2) + g.ColWidths(3) + g.ColWidths(4));
  // The merge moves with its row and goes with a new source.
  g.InsertRows(2, 1);
  EXPECT_FALSE(g.IsMergedCell(2, 2));
  EXPECT_TRUE(g.IsMergedCell(2, 3));
  g.SplitCells(4, 3);
  EXPECT_FALSE(g.IsMergedCell(2, 3));
  g.MergeCells(1, 3, 2, 1);
  Fill({{"x"}});
  EXPECT_FALSE(g.IsMergedCell(2, 2));
  // The header's merges stay.
  EXPECT_TRUE(g.IsMergedCell(2, 0));
}

TEST_F(DataGridTest, RendersThePlaceholderRow) {
  g.SetFixedRows(2);
  g.SetCells(1, 0, "商品信息");
  g.MergeCells(1, 0, 2, 1);
  g.SetCells(1, 1, "名称");
  g.SetCells(2, 1, "数量");
  g.SetCells(3, 0, "备注");
  g.MergeCells(3, 0, 1, 2);
  g.SetCells(4, 0, "操作");
  g.MergeCells(4, 0, 1, 2);
  g.ClearRows();
  g.SetRowCount(g.FixedRows() + 1);
  g.SetCells(1, 2, "暂无数据......");
  g.MergeCells(1, 2, 4, 1);
  g.SetShowSelection(false);
  Qt::Alignment seen;
  g.OnAlign = [&](int col, int row, Qt::Alignment& a) {
    if (col == 1 && row == 2) seen = a;
  };
  g.SetStretchColumn(4);
  Show();
  g.setFocus();
  g.SetCurrent(1, 2);
  const QImage img = GrabPng(&g, "gp", "datagrid_placeholder.png");
  EXPECT_EQ(seen, Qt::AlignLeft | Qt::AlignVCenter);
  // Nothing drawn in the selection colour.
  EXPECT_FALSE(HasColour(img, g.SelectionColor(), 2));
  // The stretch column reaches the right edge.
  EXPECT_EQ(g.CellRect(4, 1).right(), g.viewport()->mapTo(&g, QPoint(g.viewport()->width() - 1, 0)).x());
}

TEST_F(DataGridTest, FooterFloatsUnderTheLastRowOrAtTheBottom) {
  g.SetFooterVisible(true);
  const int footer = [&] { return g.RowCount() - 1; }();
  (void)footer;
  Fill({{"a"}, {"b"}, {"c"}});
  g.SetCells(1, g.RowCount() - 1, "合计");
  Show();
  const QRect last = g.CellRect(1, g.LastDataRow());
  QRect foot = g.CellRect(1, g.RowCount() - 1);
  EXPECT_EQ(foot.top(), last.bottom() + 1);
  // Many rows: the footer stays at the bottom of the rows' area.
  std::vector<QStringList> many(200, QStringList{"x"});
  Fill(many);
  QCoreApplication::processEvents();
  foot = g.CellRect(1, g.RowCount() - 1);
  const QRect vp(g.viewport()->mapTo(&g, QPoint(0, 0)), g.viewport()->size());
  EXPECT_EQ(foot.bottom(), vp.bottom());
  EXPECT_EQ(g.Cells(1, g.RowCount() - 1), "合计");
  // A click on it finds the footer row, which is never selected.
  int col = -1, row = -1;
  ASSERT_TRUE(g.MouseToCell(foot.center(), col, row));
  EXPECT_EQ(row, g.RowCount() - 1);
  g.selectAll();
  EXPECT_EQ(g.SelectedRowCount(), 200);
  EXPECT_FALSE(g.SelectedRows().contains(g.RowCount() - 1));
}

TEST_F(DataGridTest, ClicksReportChecksButtonsAndLinks) {
  g.SetColCount(6);
  g.SetColWidths(5, 90);
  g.SetColumnKind(1, GridColumnKind::Check);
  g.SetColumnKind(2, GridColumnKind::Radio);
  g.SetColumnKind(3, GridColumnKind::Button);
  g.SetColumnButton(3, "菜单");
  const QString del = R"(<P align="center"><A href="del">删除</A></P>)";
  const QString two = R"(<P align="center"><A href="add"><IMG src="add"></A> <A href="edt"><IMG src="edt"></A></P>)";
  Fill({{"1", "0", "", "", del}, {"0", "1", "", "", two}, {"true", "0", "", "", "纯文本"}});
  g.SetCellButton(4, 3, "选择");
  DataGrid::SetNamedImage("add", Swatch(Qt::green));
  DataGrid::SetNamedImage("edt", Swatch(Qt::blue));
  Show();

  std::vector<std::tuple<int, int, bool>> checks;
  std::vector<std::pair<int, int>> buttons;
  std::vector<QString> anchors;
  g.OnCheckClick = [&](int c, int r, bool on) { checks.emplace_back(c, r, on); };
  g.OnButtonClick = [&](int c, int r) { buttons.emplace_back(c, r); };
  g.OnAnchorClick = [&](int, int r, const QString& a) { anchors.push_back(QString::number(r) + a); };

  // Check boxes read their texts and toggle; radio buttons: one per column.
  EXPECT_TRUE(g.Checked(1, 1));
  EXPECT_FALSE(g.Checked(1, 2));
  EXPECT_TRUE(g.Checked(1, 3));
  Click(1, 2);
  Click(1, 1);
  EXPECT_TRUE(g.Checked(1, 2));
  EXPECT_FALSE(g.Checked(1, 1));
  EXPECT_TRUE(g.Checked(2, 2));
  Click(2, 3);
  EXPECT_TRUE(g.Checked(2, 3));
  EXPECT_FALSE(g.Checked(2, 2));
  EXPECT_EQ(checks, (std::vector<std::tuple<int, int, bool>>{{1, 2, true}, {1, 1, false}, {2, 3, true}}));
  // The space key toggles the current row's box.
  g.setFocus();
  g.SetCurrent(1, 3);
  QTest::keyClick(&g, Qt::Key_Space);
  EXPECT_FALSE(g.Checked(1, 3));

  // A read-only grid keeps its ticks against clicks and Space and reports
  // nothing; code still writes them, and a writable grid toggles again.
  g.SetEditing(true);
  g.SetReadOnly(true);
  const size_t reported = checks.size();
  struct Try {
    const char* what;
    int col, row;
    bool key;
  } tries[] = {{"click a box", 1, 1, false}, {"click a radio", 2, 1, false}, {"Space on a box", 1, 2, true},
               {"Space on a radio", 2, 2, true}};
  for (const Try& t : tries) {
    SCOPED_TRACE(t.what);
    const bool was = g.Checked(t.col, t.row);
    if (t.key) {
      g.SetCurrent(t.col, t.row);
      QTest::keyClick(&g, Qt::Key_Space);
    } else {
      Click(t.col, t.row);
    }
    EXPECT_EQ(g.Checked(t.col, t.row), was);
  }
  EXPECT_TRUE(g.Checked(2, 3)) << "the chosen radio stays";
  EXPECT_EQ(checks.size(), reported);
  EXPECT_FALSE(g.MayEdit(4, 1));
  EXPECT_FALSE(g.EditCell(4, 1));
  g.SetChecked(1, 1, true);
  EXPECT_TRUE(g.Checked(1, 1));
  g.SetReadOnly(false);
  Click(1, 1);
  EXPECT_FALSE(g.Checked(1, 1));
  EXPECT_EQ(checks.size(), reported + 1);
  g.SetEditing(false);

  // Drawn buttons report their cell; no widget is made for them.
  Click(3, 2);
  Click(4, 3);
  Click(4, 2);  // not a button cell
  EXPECT_EQ(buttons, (std::vector<std::pair<int, int>>{{3, 2}, {4, 3}}));
  EXPECT_EQ(g.EditorOf(3, 1), GridEditor::Button);
  EXPECT_TRUE(g.viewport()->findChildren<QAbstractButton*>().isEmpty());

  // A click on a link reports its name; beside it, nothing.
  Click(5, 1);
  QRect r = g.CellRect(5, 2);
  QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.viewport()->mapFrom(&g, QPoint(r.center().x() - 6, r.center().y())));
  QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.viewport()->mapFrom(&g, QPoint(r.center().x() + 12, r.center().y())));
  r = g.CellRect(5, 1);
  QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.viewport()->mapFrom(&g, QPoint(r.left() + 4, r.center().y())));
  Click(5, 3);
  EXPECT_EQ(anchors, (std::vector<QString>{"1del", "2add", "2edt"}));
}

TEST_F(DataGridTest, ImagesCommentsColoursAndAlignment) {
  QVector<QPixmap> images;
  for (int i = 0; i < 8; ++i) images.append(Swatch(QColor(10 * i, 200, 30 + 20 * i), 12));
  g.SetImages(images);
  struct Case {
    const char* text;
    int index;
  };
  for (const Case& c : std::vector<Case>{{"&sgn7", 7}, {"&sgnab", 0}, {"&sgn", 0}, {"&sgn-2", -1}, {"sgn7", -1}, {"", -1}})
    EXPECT_EQ(DataGrid::SgnImageIndex(c.text), c.index) << c.text;
  Fill({{"&sgn7", "3"}, {"&sgnab", "-3"}, {"甲", "0"}});
  g.SetComment(2, 2, "注意");
  GridSource withComments = rows.Source();
  withComments.Comment = [](int col, int src) { return col == 0 && src == 2 ? QString("本地数据，未同步到服务器！") : QString(); };
  g.SetSource(withComments);
  g.SetComment(2, 2, "注意");
  g.OnCellColor = [](int col, int row, GridCellStyle& st) {
    if (row < 1 || col != 2) return;
    st.Text = Qt::red;
    st.Background = QColor(255, 255, 0);
    st.Font.setStrikeOut(row == 3);
  };
  g.OnAlign = [](int col, int, Qt::Alignment& a) {
    if (col == 2) a = Qt::AlignRight | Qt::AlignVCenter;
  };
  Show();
  const QImage img = g.grab().toImage();
  auto centre = [&](int col, int row) { return img.pixelColor(g.CellRect(col, row).center()); };
  EXPECT_EQ(centre(1, 1).rgb(), images[7].toImage().pixelColor(0, 0).rgb());
  EXPECT_EQ(centre(1, 2).rgb(), images[0].toImage().pixelColor(0, 0).rgb());
  EXPECT_EQ(centre(2, 1).rgb(), QColor(255, 255, 0).rgb());
  // The comment mark sits in the upper right corner; the tooltip carries the text.
  const QRect c = g.CellRect(2, 2);
  EXPECT_EQ(img.pixelColor(c.right() - 1, c.top() + 1).red(), 0xE0);
  EXPECT_EQ(g.model()->data(g.model()->index(1, 2), Qt::ToolTipRole).toString(), "注意");
  EXPECT_EQ(g.Comment(0, 3), "本地数据，未同步到服务器！");
  EXPECT_EQ(g.Comment(0, 2), "");
  EXPECT_EQ(g.model()->headerData(2, Qt::Vertical, Qt::ToolTipRole).toString(), "本地数据，未同步到服务器！");
  // Right-aligned red text: red pixels only in the right half of the cell.
  const QRect t = g.CellRect(2, 2);
  bool left = false, right = false;
  for (int y = t.top() + 2; y < t.bottom() - 2; ++y)
    for (int x = t.left() + 1; x < t.right() - 8; ++x) {
      const QColor p = img.pixelColor(x, y);
      if (p.red() > 200 && p.green() < 120 && p.blue() < 120) (x < t.center().x() ? left : right) = true;
    }
  EXPECT_TRUE(right);
  EXPECT_FALSE(left);
}

// A negative picture number ("&sgn-1", a row without a mark) draws neither
// picture 0 nor its text: the cell stays as empty as a blank one.
TEST_F(DataGridTest, ANegativePictureNumberShowsNoPicture) {
  QVector<QPixmap> images;
  for (int i = 0; i < 3; ++i) images.append(Swatch(QColor(200, 30 + 60 * i, 30), 12));
  g.SetImages(images);
  Fill({{"&sgn-1", "a"}, {"&sgn0", "b"}, {"", "c"}});
  Show();
  const QImage img = g.grab().toImage();
  // every pixel of a cell, as a set of colours
  auto colours = [&](int row) {
    std::set<QRgb> out;
    const QRect r = g.CellRect(1, row).adjusted(1, 1, -2, -2);
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) out.insert(img.pixel(x, y));
    return out;
  };
  const QRgb picture0 = images[0].toImage().pixel(0, 0);
  EXPECT_TRUE(colours(2).count(picture0)) << "mark 1 shows picture 0";
  EXPECT_FALSE(colours(1).count(picture0));
  EXPECT_EQ(colours(1).size(), 1u) << "nothing drawn in a cell without a mark";
  EXPECT_EQ(colours(3).size(), 1u);
}

TEST_F(DataGridTest, EditorsByKeys) {
  Fill({{"螺丝", "3", "x"}, {"螺母", "5", "y"}, {"垫片", "7", "z"}});
  g.SetEditing(true);
  g.OnCanEdit = [](int col, int row) { return !(col == 1 && row == 3); };
  g.OnEditorType = [](int col, int) {
    switch (col) {
      case 1: return GridEditor::Text;
      case 2: return GridEditor::PositiveInt;
      case 3: return GridEditor::DropDown;
      default: return GridEditor::IntEllipsis;
    }
  };
  g.OnListFill = [](int, int row, QStringList& items) { items << "甲" << "乙" << QString("丙%1").arg(row); };
  std::vector<std::pair<int, int>> done;
  g.OnEditDone = [&](int c, int r) { done.emplace_back(c, r); };
  std::vector<int> keyUps;
  g.OnKeyUp = [&](QKeyEvent* e) { keyUps.push_back(e->key()); };
  // "-" is swallowed in the number column, whether an editor is open or not.
  g.OnKeyPress = [&](QKeyEvent* e) { return e->text() == "-" && g.Col() == 2; };
  Show();
  g.activateWindow();
  g.setFocus();

  // A typed character opens the text editor with it; Enter commits.
  g.SetCurrent(1, 1);
  QTest::keyClick(&g, Qt::Key_A);
  ASSERT_TRUE(g.IsEditing());
  auto* e = qobject_cast<QLineEdit*>(g.EditorWidget());
  ASSERT_NE(e, nullptr);
  QTest::keyClicks(e, "b");
  QTest::keyClick(e, Qt::Key_Minus);
  EXPECT_EQ(e->text(), "ab-");
  QTest::keyClick(e, Qt::Key_Return);
  EXPECT_FALSE(g.IsEditing());
  EXPECT_EQ(g.Cells(1, 1), "ab-");
  EXPECT_EQ(done, (std::vector<std::pair<int, int>>{{1, 1}}));

  // Positive integers: letters, "-" and "." go nowhere; EndEdit commits.
  g.SetCurrent(2, 2);
  QTest::keyClick(&g, Qt::Key_Minus);
  EXPECT_FALSE(g.IsEditing());
  QTest::keyClick(&g, Qt::Key_1);
  ASSERT_TRUE(g.IsEditing());
  QTest::keyClicks(g.EditorWidget(), "x2.-3");
  EXPECT_EQ(qobject_cast<QLineEdit*>(g.EditorWidget())->text(), "123");
  EXPECT_TRUE(g.EndEdit());
  EXPECT_FALSE(g.EndEdit());
  EXPECT_EQ(g.Cells(2, 2), "123");
  EXPECT_EQ(done.back(), std::make_pair(2, 2));
  EXPECT_NE(std::find(keyUps.begin(), keyUps.end(), Qt::Key_Minus), keyUps.end());

  // Escape leaves the cell as it was and reports nothing.
  const size_t before = done.size();
  ASSERT_TRUE(g.EditCell(2, 3));
  QTest::keyClicks(g.EditorWidget(), "9");
  QTest::keyClick(g.EditorWidget(), Qt::Key_Escape);
  EXPECT_EQ(g.Cells(2, 3), "7");
  EXPECT_EQ(done.size(), before);

  // The editor's text may be prepared; a refused cell opens nothing.
  g.OnEditText = [](int col, int, QString& t) {
    if (col == 2) t = "0";
  };
  ASSERT_TRUE(g.EditCell(2, 1));
  EXPECT_EQ(qobject_cast<QLineEdit*>(g.EditorWidget())->text(), "0");
  g.CancelEdit();
  EXPECT_FALSE(g.EditCell(1, 3));
  g.SetCurrent(1, 3);
  QTest::keyClicks(&g, "q");
  EXPECT_FALSE(g.IsEditing());

  // The drop-down list is filled for its cell; only its items are taken.
  ASSERT_TRUE(g.EditCell(3, 2));
  auto* box = qobject_cast<QComboBox*>(g.EditorWidget());
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->count(), 3);
  EXPECT_EQ(box->itemText(2), "丙2");
  box->setCurrentIndex(1);
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(g.Cells(3, 2), "乙");

  // The ellipsis button reports its cell; the integer takes a leading "-".
  std::vector<std::pair<int, int>> ellipsis;
  g.OnEllipsisClick = [&](int c, int r) { ellipsis.emplace_back(c, r); };
  g.SetColCount(5);
  ASSERT_TRUE(g.EditCell(4, 1));
  auto* ie = qobject_cast<QLineEdit*>(g.EditorWidget());
  ASSERT_NE(ie, nullptr);
  ie->clear();
  QTest::keyClicks(ie, "-4a2");
  EXPECT_EQ(ie->text(), "-42");
  auto* dots = ie->findChild<QAction*>("ellipsis");
  ASSERT_NE(dots, nullptr);
  dots->trigger();
  EXPECT_EQ(ellipsis, (std::vector<std::pair<int, int>>{{4, 1}}));
  g.EndEdit();
  EXPECT_EQ(g.Cells(4, 1), "-42");

  // Moving to another cell commits the open editor.
  ASSERT_TRUE(g.EditCell(1, 2));
  qobject_cast<QLineEdit*>(g.EditorWidget())->setText("新");
  ASSERT_TRUE(g.EditCell(2, 3));
  EXPECT_EQ(g.Cells(1, 2), "新");
  g.CancelEdit();
}

TEST_F(DataGridTest, EnterMayBeTakenByTheKeyHook) {
  Fill({{"a", "1"}, {"b", "2"}});
  g.SetEditing(true);
  std::vector<std::pair<int, int>> done;
  g.OnEditDone = [&](int c, int r) { done.emplace_back(c, r); };
  // Enter moves to the next cell, as an editor page does it.
  g.OnKeyPress = [&](QKeyEvent* e) {
    if (e->key() != Qt::Key_Return) return false;
    const int c = g.Col() == 2 ? 1 : 2, r = g.Col() == 2 ? g.Row() + 1 : g.Row();
    if (r <= g.LastDataRow()) g.EditCell(c, r);
    return true;
  };
  Show();
  g.activateWindow();
  g.setFocus();
  ASSERT_TRUE(g.EditCell(1, 1));
  QTest::keyClicks(g.EditorWidget(), "x");
  QTest::keyClick(g.EditorWidget(), Qt::Key_Return);
  ASSERT_TRUE(g.IsEditing());
  EXPECT_EQ(g.Col(), 2);
  EXPECT_EQ(g.Cells(1, 1), "x");
  QTest::keyClicks(g.EditorWidget(), "9");
  QTest::keyClick(g.EditorWidget(), Qt::Key_Return);
  EXPECT_EQ(g.Row(), 2);
  EXPECT_EQ(g.Cells(2, 1), "9");
  EXPECT_EQ(done, (std::vector<std::pair<int, int>>{{1, 1}, {2, 1}}));
}

// A list of 19,520 rows in a row-number column of 35 showed ".9487" for row
// 19,487: the column is drawn as wide as its largest number needs, back to
// its own width for a short list, and the width set stays what it was.
TEST_F(DataGridTest, TheRowNumberColumnShowsItsLargestNumberWhole) {
  const int pad = 2 * DataGridDelegate::kTextPad;
  const QFontMetrics fm(g.FixedFont());
  Fill(std::vector<QStringList>(20, QStringList{"a"}));
  Show();
  EXPECT_EQ(g.RowNumberWidth(), 35);
  struct Case {
    int rows;
    int setWidth;
    const char* largest;  // "" : the width set stays
  };
  const std::vector<Case> cases = {
      {12345, 35, "12345"}, {1000000, 35, "1000000"}, {9, 35, ""}, {9999, 35, ""}, {12345, 1, ""}, {12345, 120, ""},
  };
  for (const Case& c : cases) {
    g.SetFixedColWidth(c.setWidth);
    Fill(std::vector<QStringList>(static_cast<size_t>(c.rows), QStringList{"a"}));
    QCoreApplication::processEvents();
    const int want = *c.largest ? fm.horizontalAdvance(QString::fromLatin1(c.largest)) + pad : c.setWidth;
    EXPECT_EQ(g.RowNumberWidth(), std::max(want, c.setWidth)) << c.rows << " rows in " << c.setWidth;
    EXPECT_EQ(g.FixedColWidth(), c.setWidth);
    EXPECT_EQ(g.ColWidths(0), c.setWidth);
    // the number cells and the data columns beside them laid out with it
    const int last = g.LastDataRow();
    g.ScrollToRow(last);
    QCoreApplication::processEvents();
    EXPECT_EQ(g.CellRect(0, last).width(), g.RowNumberWidth()) << c.rows;
    EXPECT_EQ(g.CellRect(1, last).left(), g.CellRect(0, last).right() + 1) << c.rows;
    EXPECT_EQ(g.CellRect(0, 0).width(), g.RowNumberWidth()) << "the corner above the numbers";
  }
  // rows added one by one past 9,999 widen it too
  g.SetFixedColWidth(35);
  Fill(std::vector<QStringList>(9999, QStringList{"a"}));
  EXPECT_EQ(g.RowNumberWidth(), 35);
  g.AddRow();
  EXPECT_EQ(g.RowNumberWidth(), std::max(35, fm.horizontalAdvance(QStringLiteral("10000")) + pad));
}

TEST_F(DataGridTest, SortingMovesRowsWithTheirNumbers) {
  struct Order {
    const char* a;
    const char* b;
    int sign;
  };
  const std::vector<Order> orders = {
      {"2", "10", -1},    {"-3", "2", -1},   {"1.5", "1.25", 1}, {"a2", "a10", -1}, {"B", "a", 1},
      {"abc", "ABC", 0},  {"", "0", -1},     {"9", "a", -1},     {"件2", "件10", -1}, {"x", "x", 0},
  };
  for (const Order& o : orders) {
    EXPECT_EQ(DataGrid::CompareAlphaNum(o.a, o.b), o.sign) << o.a << " " << o.b;
    EXPECT_EQ(DataGrid::CompareAlphaNum(o.b, o.a), -o.sign) << o.b << " " << o.a;
  }
  Fill({{"c", "10"}, {"a", "9"}, {"b", "100"}, {"a", "1"}});
  g.SetCells(3, 3, "写入");  // the third element
  g.SetComment(1, 3, "注");
  Show();
  g.setFocus();
  g.SetCurrent(1, 3);
  auto column = [&](int col) {
    QStringList t;
    for (int r = g.FirstDataRow(); r <= g.LastDataRow(); ++r) t << g.Cells(col, r);
    return t;
  };
  g.SortByColumn(2, Qt::AscendingOrder);
  EXPECT_EQ(column(2), (QStringList{"1", "9", "10", "100"}));
  EXPECT_EQ(column(0), (QStringList{"4", "2", "1", "3"}));
  EXPECT_EQ(column(1), (QStringList{"a", "a", "c", "b"}));
  EXPECT_EQ(column(3), (QStringList{"", "", "", "写入"}));
  EXPECT_EQ(g.Comment(1, 4), "注");
  EXPECT_EQ(g.SourceRow(4), 2);
  EXPECT_EQ(g.GridRowOfSource(0), 3);
  // The current row and the selection follow their row.
  EXPECT_EQ(g.Row(), 4);
  EXPECT_EQ(g.SelectedRows(), QVector<int>{4});
  // Stable: equal texts keep their order; descending reverses the rest.
  g.SortByColumn(1, Qt::DescendingOrder);
  EXPECT_EQ(column(1), (QStringList{"c", "b", "a", "a"}));
  EXPECT_EQ(column(0), (QStringList{"1", "3", "4", "2"}));
  EXPECT_EQ(g.SortColumn(), 1);
  // A click on a caption sorts when allowed, and again reverses.
  g.SetSortOnHeaderClick(true);
  g.SetSortIndicatorShown(true);
  auto clickCaption = [&](int col) {
    const QRect r = g.CellRect(col, 0);
    QTest::mouseClick(g.horizontalHeader()->viewport(), Qt::LeftButton, {},
                      g.horizontalHeader()->viewport()->mapFrom(&g, r.center()));
  };
  clickCaption(2);
  EXPECT_EQ(column(2), (QStringList{"1", "9", "10", "100"}));
  clickCaption(2);
  EXPECT_EQ(column(2), (QStringList{"100", "10", "9", "1"}));
  EXPECT_EQ(g.SortOrder(), Qt::DescendingOrder);
  // A new source comes unsorted.
  Fill({{"z"}, {"y"}});
  EXPECT_EQ(g.SortColumn(), -1);
  EXPECT_EQ(column(0), (QStringList{"1", "2"}));
}

TEST_F(DataGridTest, SelectsRowsAndShowsThemOnlyWithTheFocus) {
  Fill({{"a"}, {"b"}, {"c"}, {"d"}, {"e"}});
  QLineEdit other;
  other.show();
  Show();
  g.activateWindow();
  g.setFocus();
  Click(1, 2);
  Click(1, 4, Qt::ControlModifier);
  EXPECT_EQ(g.SelectedRows(), (QVector<int>{2, 4}));
  Click(1, 5, Qt::ShiftModifier);
  EXPECT_EQ(g.SelectedRowCount(), 2 + 1);  // the range from the anchor row 4
  EXPECT_TRUE(g.IsRowSelected(5));
  g.SelectRange(1, 3);
  EXPECT_EQ(g.SelectedRows(), (QVector<int>{1, 2, 3}));
  g.SelectRow(5, true);
  EXPECT_EQ(g.SelectedRows(), (QVector<int>{1, 2, 3, 5}));

  const QColor sel = BgrToColor(14327846);
  EXPECT_EQ(g.SelectionColor(), sel);
  QCoreApplication::processEvents();
  ASSERT_TRUE(g.hasFocus());
  QColor p = PixelAt(g.CellRect(1, 2).center() + QPoint(40, 0));
  EXPECT_EQ(p.rgb(), sel.rgb());
  // White text on it.
  EXPECT_TRUE(HasColour(g.grab(g.CellRect(1, 1).adjusted(2, 2, -3, -3)).toImage(), Qt::white, 30));
  std::vector<int> exits, enters;
  g.OnExit = [&] { exits.push_back(1); };
  g.OnEnter = [&] { enters.push_back(1); };
  other.activateWindow();
  other.setFocus();
  QCoreApplication::processEvents();
  p = PixelAt(g.CellRect(1, 2).center() + QPoint(40, 0));
  EXPECT_NE(p.rgb(), sel.rgb());
  EXPECT_EQ(exits.size(), 1u);
  g.activateWindow();
  g.setFocus();
  QCoreApplication::processEvents();
  EXPECT_EQ(enters.size(), 1u);
  g.SetShowSelection(false);
  EXPECT_FALSE(HasColour(g.grab().toImage(), sel, 2));
  g.SetShowSelection(true);
  g.ClearRowSelection();
  EXPECT_EQ(g.SelectedRowCount(), 0);

  // A cell change may be refused; the current cell stays.
  g.SetCurrent(1, 1);
  g.OnCellChanging = [](int, int, int, int row) { return row != 3; };
  EXPECT_FALSE(g.SetCurrent(1, 3));
  EXPECT_EQ(g.Row(), 1);
  EXPECT_TRUE(g.SetCurrent(1, 4));
}

TEST_F(DataGridTest, HundredThousandRowsReadOnlyWhatIsShown) {
  std::vector<QStringList> data(100000);
  for (int i = 0; i < 100000; ++i) data[i] = QStringList{QString("商品%1").arg(i), QString::number(i % 97)};
  rows.Data = std::move(data);
  g.SetColumnKind(4, GridColumnKind::Button);
  g.SetComment(0, 1, "x");
  Show();
  const int children = g.findChildren<QWidget*>().size();
  g.BeginUpdate();
  g.SetSource(rows.Source());
  g.EndUpdate();
  g.repaint();
  g.ScrollToRow(g.LastDataRow());
  g.repaint();
  EXPECT_EQ(g.RowCount(), 100001);
  // Only the cells shown were read: a few screens' worth, not 400,000; and
  // no widget was made for a row.
  EXPECT_LT(rows.Reads, 2000);
  EXPECT_EQ(g.findChildren<QWidget*>().size(), children);
  EXPECT_EQ(g.Cells(1, 100000), "商品99999");
  // Sorting reads each row's text once.
  rows.Reads = 0;
  g.SortByColumn(2, Qt::AscendingOrder);
  EXPECT_EQ(rows.Reads, 100000);
  EXPECT_EQ(g.Cells(2, 1), "0");
  EXPECT_EQ(g.Cells(0, 1), "1");
  EXPECT_EQ(g.Cells(2, g.LastDataRow()), "96");
  for (int src : {0, 12345, 99999}) {
    const int row = g.GridRowOfSource(src);
    EXPECT_EQ(g.SourceRow(row), src);
    EXPECT_EQ(g.Cells(1, row), QString("商品%1").arg(src));
  }
  g.SortByColumn(1, Qt::DescendingOrder);
  EXPECT_EQ(g.Cells(1, 1), "商品99999");  // digits by their value
  EXPECT_EQ(g.Cells(1, 2), "商品99998");
  g.RemoveRows(g.GridRowOfSource(12345), 1);
  EXPECT_EQ(g.GridRowOfSource(12345), -1);
  EXPECT_EQ(g.SourceRow(g.GridRowOfSource(99999)), 99999);
}

TEST_F(DataGridTest, MouseHooksFindTheirCellsEverywhere) {
  g.SetFixedRows(2);
  g.SetCells(1, 0, "组");
  g.MergeCells(1, 0, 2, 1);
  g.SetFooterVisible(true);
  Fill({{"a"}, {"b"}, {"c"}});
  g.SetHoverRowColor(QColor(255, 0, 255));
  Show();
  std::vector<std::tuple<int, int, int>> downs;  // button, col, row
  std::vector<std::pair<int, int>> moves, doubles;
  g.OnMouseDown = [&](QMouseEvent* e, int c, int r) {
    downs.emplace_back(e->button(), c, r);
    // The position is the grid's own.
    int c2 = -1, r2 = -1;
    g.MouseToCell(e->position().toPoint(), c2, r2);
    EXPECT_EQ(std::make_pair(c2, r2), std::make_pair(c, r));
  };
  g.OnMouseMove = [&](QMouseEvent*, int c, int r) { moves.emplace_back(c, r); };
  g.OnDblClickCell = [&](int c, int r) { doubles.emplace_back(c, r); };
  auto pressAt = [&](const QPoint& p, Qt::MouseButton b) {
    QWidget* w = g.childAt(p);
    ASSERT_NE(w, nullptr);
    QTest::mousePress(w, b, {}, w->mapFrom(&g, p));
    QTest::mouseRelease(w, b, {}, w->mapFrom(&g, p));
  };
  auto press = [&](int col, int row, Qt::MouseButton b) { pressAt(g.CellRect(col, row).center(), b); };
  press(2, 3, Qt::RightButton);      // a data cell
  press(0, 4, Qt::LeftButton);       // a row number
  pressAt(QPoint(g.CellRect(2, 1).center().x(), g.CellRect(2, 0).top() + 4), Qt::LeftButton);  // the merged title
  press(3, 1, Qt::RightButton);      // a caption
  press(2, g.RowCount() - 1, Qt::LeftButton);  // the footer
  EXPECT_EQ(downs, (std::vector<std::tuple<int, int, int>>{
                       {Qt::RightButton, 2, 3}, {Qt::LeftButton, 0, 4}, {Qt::LeftButton, 2, 0},
                       {Qt::RightButton, 3, 1}, {Qt::LeftButton, 2, g.RowCount() - 1}}));
  int c = -1, r = -1;
  EXPECT_TRUE(g.MouseToCell(g.CellRect(3, g.RowCount() - 1).center(), c, r));
  EXPECT_EQ(std::make_pair(c, r), std::make_pair(3, g.RowCount() - 1));
  EXPECT_TRUE(g.MouseToCell(g.CellRect(0, 1).center(), c, r));  // the corner
  EXPECT_EQ(std::make_pair(c, r), std::make_pair(0, 1));
  EXPECT_FALSE(g.MouseToCell(QPoint(-5, 10), c, r));
  EXPECT_EQ(std::make_pair(c, r), std::make_pair(-1, -1));

  // Moving over a row paints it in the hover colour and reports the cell.
  QTest::mouseMove(g.viewport(), InViewport(1, 2));
  EXPECT_EQ(g.HoverRow(), 2);
  EXPECT_EQ(moves.back(), std::make_pair(1, 2));
  EXPECT_EQ(PixelAt(g.CellRect(3, 2).center()).rgb(), QColor(255, 0, 255).rgb());
  EXPECT_NE(PixelAt(g.CellRect(3, 3).center()).rgb(), QColor(255, 0, 255).rgb());
  QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, InViewport(2, 4));
  EXPECT_EQ(doubles, (std::vector<std::pair<int, int>>{{2, 4}}));
}

TEST_F(DataGridTest, ColumnsSizeStretchAndPlaceButtonsInTheParent) {
  QWidget host;
  host.resize(700, 360);
  g.setParent(&host);
  g.setGeometry(20, 30, 560, 300);
  g.SetFixedColWidth(20);
  g.SetDefaultRowHeight(33);
  g.SetStretchColumn(3);
  Fill({{"a"}, {"b"}, {"c"}});
  std::vector<std::pair<int, int>> resized;
  g.OnColumnResized = [&](int c, int w) { resized.emplace_back(c, w); };
  int scrolls = 0;
  g.OnScroll = [&] { ++scrolls; };
  host.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
  QCoreApplication::processEvents();
  EXPECT_EQ(g.ColWidths(0), 20);
  EXPECT_EQ(g.RowHeights(1), 33);
  // The stretch column takes the rest of the width.
  auto total = [&] {
    int w = 0;
    for (int c = 1; c < g.ColCount(); ++c) w += g.ColWidths(c);
    return w;
  };
  EXPECT_EQ(total(), g.viewport()->width());
  EXPECT_GE(g.ColWidths(3), 110);
  // Cell rectangles are in the parent's coordinates: a button placed from
  // them sits 3 pixels under the last row.
  const QRect last = g.CellRect(1, g.LastDataRow());
  EXPECT_EQ(host.childAt(last.center()), g.viewport()) << "the cell where the parent shows it";
  EXPECT_TRUE(Below(last, g.CellRect(1, g.LastDataRow() - 1)));
  EXPECT_TRUE(Near(last, g.CellRect(1, g.LastDataRow() - 1), 0)) << "the rows one under the other";
  QPushButton add("+ 新增行", &host);
  add.setGeometry(g.x() + 3, last.bottom() + 1 + 3, 81, 29);
  add.show();
  EXPECT_EQ(host.childAt(QPoint(add.x() + 5, add.y() + 5)), &add);

  // A drag on a caption's right edge sizes the column; the stretch column gives way.
  QHeaderView* h = g.horizontalHeader();
  const int edge = h->sectionViewportPosition(1) + h->sectionSize(1) - 1;
  QTest::mouseMove(h->viewport(), QPoint(edge, 10));
  QTest::mousePress(h->viewport(), Qt::LeftButton, {}, QPoint(edge, 10));
  QTest::mouseMove(h->viewport(), QPoint(edge + 40, 10));
  QTest::mouseRelease(h->viewport(), Qt::LeftButton, {}, QPoint(edge + 40, 10));
  EXPECT_EQ(g.ColWidths(1), 150);
  ASSERT_FALSE(resized.empty());
  EXPECT_EQ(resized.back(), std::make_pair(1, 150));
  EXPECT_EQ(total(), g.viewport()->width());
  // A press on a group title or a sizing drag does not sort.
  g.SetSortOnHeaderClick(true);
  EXPECT_EQ(g.SortColumn(), -1);

  // Scrolling is reported.
  std::vector<QStringList> many(60, QStringList{"x"});
  Fill(many);
  g.ScrollToRow(50);
  EXPECT_GT(scrolls, 0);
  EXPECT_GT(g.TopRow(), 1);
  EXPECT_EQ(g.VisibleRowCount(), g.viewport()->height() / 33);
  g.SetTopRow(10);
  EXPECT_EQ(g.TopRow(), 10);
  g.setParent(nullptr);
}

}  // namespace

TEST(DataGridClick, ReportsTheCellAfterItsOwnActionWithItsScreenRectangle) {
  EnsureGuiApp();
  QWidget host;
  host.resize(500, 260);
  auto* g = new DataGrid(&host);
  g->setGeometry(30, 20, 440, 220);
  g->SetColCount(4);
  g->SetCells(1, 0, "价格");
  g->SetCells(2, 0, "操作");
  g->SetCells(3, 0, "备注");
  for (int c = 1; c < 4; ++c) g->SetColWidths(c, 120);
  g->SetRowCount(3);
  g->SetCells(1, 1, "10");
  g->SetCells(2, 1, R"(<P align="center"><A href="del">删除</A></P>)");
  g->SetEditing(true);
  g->OnCanEdit = [](int c, int) { return c == 1; };
  host.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));

  struct Seen {
    int Col, Row;
    bool Editing;
    QString Anchors;
  };
  std::vector<Seen> seen;
  QString anchors;
  g->OnAnchorClick = [&](int, int, const QString& a) { anchors += a; };
  g->OnClickCell = [&](int c, int r) { seen.push_back({c, r, g->IsEditing(), anchors}); };
  auto click = [&](int c, int r, Qt::KeyboardModifiers mods = {}) {
    QRect cell = g->CellRect(c, r);
    cell.translate(-g->pos());
    QTest::mouseClick(g->viewport(), Qt::LeftButton, mods, g->viewport()->mapFrom(g, cell.center()));
  };

  click(1, 1);  // an editable cell: its editor is open when the click is reported
  g->CancelEdit();
  click(2, 1);  // a link: reported after the link
  click(3, 2, Qt::ControlModifier);  // selecting is no click
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].Col, 1);
  EXPECT_EQ(seen[0].Row, 1);
  EXPECT_TRUE(seen[0].Editing);
  EXPECT_EQ(seen[1].Col, 2);
  EXPECT_EQ(seen[1].Anchors, "del");

  // The screen rectangle is the cell's rectangle in the host, moved to the screen.
  const QRect inHost = g->CellRect(1, 1);
  const QRect onScreen = g->CellScreenRect(1, 1);
  EXPECT_EQ(onScreen.size(), inHost.size());
  EXPECT_EQ(onScreen.topLeft(), host.mapToGlobal(inHost.topLeft()));
  EXPECT_TRUE(g->CellScreenRect(9, 1).isEmpty());
}

// A drop-down cell opened dropped down: one Enter in its list takes the item
// and is the editor's Enter (the page moves on); keys typed faster than the
// list drops leave no list behind on a cell already left.
TEST_F(DataGridTest, ADroppedDownListTakesItsItemAndMovesOnWithOneEnter) {
  Fill({{"a", "个"}, {"b", "个"}});
  g.SetEditing(true);
  g.OnEditorType = [](int col, int) { return col == 2 ? GridEditor::DropDown : GridEditor::Text; };
  g.OnListFill = [](int, int, QStringList& items) { items << "个" << "盒" << "箱"; };
  std::vector<std::pair<int, int>> done;
  g.OnEditDone = [&](int c, int r) { done.emplace_back(c, r); };
  // Enter moves on to the next row's first cell, as an editor page does it
  int enters = 0;
  g.OnKeyPress = [&](QKeyEvent* e) {
    if (e->key() != Qt::Key_Return) return false;
    ++enters;
    if (g.Row() < g.LastDataRow()) g.EditCell(1, g.Row() + 1);
    return true;
  };
  Show();
  g.activateWindow();
  g.setFocus();

  // (the cell as it opens, Down pressed or not) → the cell after Enter: an
  // empty cell's list opens on no item, so Enter alone leaves it empty
  struct TCase {
    const char* start;
    bool down;
    const char* want;
  } cases[] = {{"个", true, "盒"}, {"个", false, "个"}, {"", false, ""}, {"", true, "个"}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.start) + (c.down ? " Down" : " none"));
    const std::string key = c.down ? "Down" : "none";
    enters = 0;
    done.clear();
    g.SetCells(2, 1, QString::fromUtf8(c.start));
    ASSERT_TRUE(g.EditCell(2, 1, true));
    QCoreApplication::processEvents();
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr) << "dropped down";
    QWidget* target = popup->focusWidget() ? popup->focusWidget() : popup;
    if (key == "Down") QTest::keyClick(target, Qt::Key_Down);
    QTest::keyClick(target, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(enters, 1) << "the list's Enter reached the page";
    EXPECT_EQ(g.Cells(2, 1), QString::fromUtf8(c.want));
    EXPECT_EQ(g.Col(), 1);
    EXPECT_EQ(g.Row(), 2) << "moved on";
    // the item taken is reported; the item it opened with changes nothing
    if (key == "Down") {
      ASSERT_FALSE(done.empty());
      EXPECT_EQ(done.front(), std::make_pair(2, 1));
    } else {
      EXPECT_TRUE(done.empty());
    }
    g.CancelEdit();
  }

  // opened dropped down and left before the event loop turned: no list drops
  ASSERT_TRUE(g.EditCell(2, 2, true));
  ASSERT_TRUE(g.EditCell(1, 2)) << "the next cell at once";
  QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  g.CancelEdit();
}

// HTML cells are laid out once for their text, width and colours: a repaint
// or a scroll back lays out nothing again, and a cell whose text, column
// width or selection colours changed is drawn as a grid that never saw it
// before draws it.
TEST_F(DataGridTest, HtmlCellsKeepTheirLayoutUntilTextWidthOrColoursChange) {
  auto rowsOf = [](const QString& first) {
    std::vector<QStringList> data;
    for (int i = 0; i < 40; ++i)
      data.push_back({i == 0 ? first : QStringLiteral("<P>CD%1<BR>CG%1</P>").arg(i),
                      QStringLiteral("<P align=\"right\">%1个<BR>2个</P>").arg(i), "纯文本"});
    return data;
  };
  auto setUp = [](DataGrid& grid) {
    QFont f(QStringLiteral("WenQuanYi Micro Hei"));
    f.setPixelSize(13);
    grid.setFont(f);
    grid.SetFixedFont(f);
    grid.resize(420, 260);
    grid.SetColCount(4);
    grid.SetDefaultRowHeight(40);
    for (int c = 1; c < 4; ++c) grid.SetColWidths(c, 110);
    grid.SetSelectionOnlyWithFocus(false);
  };
  setUp(g);
  Fill(rowsOf("<P>甲<BR>乙</P>"));
  Show();
  const QImage first = g.grab().toImage();
  const int made = g.HtmlLayoutCount();
  EXPECT_GT(made, 0);
  // repaints and a scroll there and back: no new layout of the first rows
  g.grab();
  g.ScrollToRow(g.LastDataRow());
  g.grab();
  const int afterScroll = g.HtmlLayoutCount();
  g.ScrollToRow(g.FirstDataRow());
  EXPECT_EQ(g.grab().toImage(), first);
  EXPECT_EQ(g.HtmlLayoutCount(), afterScroll);

  // a grid that never drew these cells draws them as the one with kept layouts
  auto fresh = [&](const std::vector<QStringList>& data, int width, int selRow) {
    DataGrid h;
    setUp(h);
    Rows hr;
    hr.Data = data;
    h.SetSource(hr.Source());
    h.SetColWidths(1, width);
    h.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&h));
    if (selRow > 0) h.SelectRow(selRow);
    QCoreApplication::processEvents();
    return h.grab(h.CellRect(1, 1)).toImage();
  };
  struct {
    const char* Name;
    QString First;
    int Width;
    int SelRow;
  } cases[] = {
      {"another text", "<P>丙<BR>丁</P>", 110, 0},
      {"a wider column", "<P>丙<BR>丁</P>", 150, 0},
      {"selected: other colours", "<P>丙<BR>丁</P>", 150, 1},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.Name);
    const int before = g.HtmlLayoutCount();
    Fill(rowsOf(k.First));
    g.SetColWidths(1, k.Width);
    if (k.SelRow > 0) g.SelectRow(k.SelRow);
    QCoreApplication::processEvents();
    const QImage now = g.grab(g.CellRect(1, 1)).toImage();
    EXPECT_GT(g.HtmlLayoutCount(), before);
    EXPECT_EQ(now, fresh(rowsOf(k.First), k.Width, k.SelRow));
  }
}

// A line of quantity, unit, price and amount behind a grid, as a document
// page keeps it: each reported edit takes its cell into the line, works the
// line out again and writes the line back into the row. Key sequences leave
// editors every way a clerk does (Tab and Shift+Tab to the neighbouring
// editor, Enter, a click on another cell, a click outside the grid, the
// page's own end of editing before a save); after each sequence the row
// shows what the line holds, every editor opened with its cell's text as it
// then stood, and an editor left as it opened changed nothing.
TEST(DataGridLeaving, EveryWayOfLeavingAnEditorTakesItsTextIntoTheLine) {
  EnsureGuiApp();
  enum { kNum = 1, kUnit, kPrice, kAmount, kNote };
  struct Line {
    double Num = 1, Price = 0, Amount = 0;
    QString Unit = "个";
  };
  auto money = [](double v) { return QString::number(v, 'f', 2); };
  auto number = [](double v) { return QString::number(v, 'g', 10); };
  struct Case {
    const char* Keys;  // steps separated by spaces (see below)
    std::string Num, Unit, Price, Amount;
    int AmountEdits;  // edits of the amount cell reported
  };
  // Steps: text is typed where the focus is; Tab, Backtab, Enter are keys
  // there; Open:c opens the editor of column c; Click:c clicks the cell of
  // column c; Away clicks a box outside the grid; End ends editing from
  // code, as a page does before it saves.
  const std::vector<Case> cases = {
      {"Open:1 4 Tab Tab 8 Enter", "4", "个", "8.00", "32.00", 0},
      {"Open:1 4 Tab Tab 8 Tab Tab", "4", "个", "8.00", "32.00", 0},
      {"Open:1 4 Tab Tab 8 End", "4", "个", "8.00", "32.00", 0},
      {"Open:1 4 Tab Tab 8 Away", "4", "个", "8.00", "32.00", 0},
      {"Open:1 4 Tab Tab 8 Click:5", "4", "个", "8.00", "32.00", 0},
      {"Open:1 4 Enter Open:3 8 Enter", "4", "个", "8.00", "32.00", 0},
      {"Open:1 4 Click:3 8 Click:1", "4", "个", "8.00", "32.00", 0},
      {"Open:3 8 Tab Backtab Backtab Backtab 4 Enter", "4", "个", "8.00", "32.00", 0},
      {"Open:4 20 Backtab Backtab Backtab 4 End", "4", "个", "20.00", "80.00", 1},
      {"Open:4 20 Backtab Backtab Backtab 4 Tab Tab Tab End", "4", "个", "20.00", "80.00", 1},
      {"Open:1 3 Tab Tab 3.333 Tab Tab", "3", "个", "3.33", "10.00", 0},
      {"Open:1 3 Tab Tab 3.333 Tab End", "3", "个", "3.33", "10.00", 0},
      {"Open:1 3 Tab Tab 3.333 Tab 12 Enter", "3", "个", "4.00", "12.00", 1},
      {"Open:2 Down Tab 5 Away", "1", "盒", "5.00", "5.00", 0},
      {"Open:1 4 Tab Down Enter Open:3 2 End", "4", "盒", "2.00", "8.00", 0},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.Keys);
    QWidget host;
    host.resize(720, 220);
    auto* outside = new QLineEdit(&host);
    outside->setGeometry(10, 180, 200, 26);
    auto* g = new DataGrid(&host);
    g->setGeometry(10, 10, 700, 160);
    g->SetColCount(6);
    const QStringList caps = {"", "数量", "单位", "单价", "金额", "备注"};
    for (int col = 1; col < 6; ++col) {
      g->SetCells(col, 0, caps[col]);
      g->SetColWidths(col, 110);
    }
    g->SetRowCount(3);
    g->SetEditing(true);
    g->OnCanEdit = [](int col, int row) { return row == 1 && col >= kNum && col <= kAmount; };
    g->OnEditorType = [](int col, int) {
      return col == kUnit ? GridEditor::DropDown : GridEditor::PositiveFloat;
    };
    g->OnListFill = [](int, int, QStringList& items) { items << "个" << "盒"; };
    Line line;
    int amountEdits = 0;
    auto show = [&] {
      g->SetCells(kNum, 1, number(line.Num));
      g->SetCells(kUnit, 1, line.Unit);
      g->SetCells(kPrice, 1, money(line.Price));
      g->SetCells(kAmount, 1, money(line.Amount));
    };
    g->OnEditDone = [&](int col, int row) {
      ASSERT_EQ(row, 1);
      const QString t = g->Cells(col, row);
      switch (col) {
        case kNum:
          line.Num = t.toDouble();
          line.Amount = line.Num * line.Price;
          break;
        case kUnit:
          line.Unit = t;
          break;
        case kPrice:
          line.Price = t.toDouble();
          line.Amount = line.Num * line.Price;
          break;
        case kAmount:
          ++amountEdits;
          line.Amount = t.toDouble();
          line.Price = line.Num != 0 ? std::round(line.Amount / line.Num * 100) / 100 : 0;
          break;
      }
      show();
    };
    show();
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    QApplication::setActiveWindow(&host);
    g->setFocus();
    QCoreApplication::processEvents();

    auto click = [&](QWidget* w, const QPoint& at) {
      QTest::mousePress(w, Qt::LeftButton, {}, at);
      QTest::mouseRelease(w, Qt::LeftButton, {}, at);
      QCoreApplication::processEvents();
    };
    QWidget* lastEditor = nullptr;
    for (const QString& step : QString::fromUtf8(c.Keys).split(' ')) {
      SCOPED_TRACE(step.toStdString());
      QWidget* f = QApplication::focusWidget();
      ASSERT_NE(f, nullptr);
      if (step.startsWith("Open:")) {
        ASSERT_TRUE(g->EditCell(step.mid(5).toInt(), 1));
      } else if (step.startsWith("Click:")) {
        QRect r = g->CellRect(step.mid(6).toInt(), 1).translated(-g->pos());
        click(g->viewport(), g->viewport()->mapFrom(g, r.center()));
      } else if (step == "Away") {
        click(outside, outside->rect().center());
      } else if (step == "End") {
        g->EndEdit();
      } else if (step == "Tab" || step == "Backtab" || step == "Enter" || step == "Down") {
        const Qt::Key k = step == "Tab"       ? Qt::Key_Tab
                          : step == "Backtab" ? Qt::Key_Backtab
                          : step == "Enter"   ? Qt::Key_Return
                                              : Qt::Key_Down;
        QTest::keyClick(f, k, k == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
      } else {
        QTest::keyClicks(f, step);
      }
      QCoreApplication::processEvents();
      // the grid knows the editor that has the focus, and a new one shows its
      // cell's text as the cell now stands
      QWidget* now = QApplication::focusWidget();
      const bool editorFocused = now && g->viewport()->isAncestorOf(now);
      EXPECT_EQ(g->IsEditing(), editorFocused);
      if (editorFocused) {
        EXPECT_EQ(g->EditorWidget(), now);
        if (now != lastEditor) {
          const QString cell = g->Cells(g->Col(), g->Row());
          QString shown;
          if (auto* e = qobject_cast<QLineEdit*>(now)) shown = e->text();
          if (auto* b = qobject_cast<QComboBox*>(now)) shown = b->currentText();
          EXPECT_EQ(shown.toStdString(), cell.toStdString()) << "column " << g->Col();
        }
      }
      lastEditor = editorFocused ? now : nullptr;
    }
    g->EndEdit();
    // what the row shows is what the line holds
    EXPECT_EQ(g->Cells(kNum, 1).toStdString(), c.Num);
    EXPECT_EQ(g->Cells(kUnit, 1).toStdString(), c.Unit);
    EXPECT_EQ(g->Cells(kPrice, 1).toStdString(), c.Price);
    EXPECT_EQ(g->Cells(kAmount, 1).toStdString(), c.Amount);
    EXPECT_EQ(number(line.Num).toStdString(), c.Num);
    EXPECT_EQ(line.Unit.toStdString(), c.Unit);
    EXPECT_EQ(money(line.Price).toStdString(), c.Price);
    EXPECT_EQ(money(line.Amount).toStdString(), c.Amount);
    EXPECT_EQ(amountEdits, c.AmountEdits);
    g->OnEditDone = nullptr;
  }
}

// Tab past the last editable cell and Shift+Tab before the first leave an
// editing grid for the window's next and previous inputs, from an open
// editor (its text committed) or from the grid itself; a hidden column, a
// read-only column or a read-only last line hold no editable cell. Every
// other Tab of an editing grid stays in it: along a line, onto a read-only
// cell, on to the next line. A list grid (no editing) is left by Tab and
// Shift+Tab from any cell: it would hold the keys of a list or report page
// in its cells for good, its query inputs and buttons out of reach.
TEST(DataGridTab, TabLeavesAfterTheLastEditableCellAndShiftTabBeforeTheFirst) {
  EnsureGuiApp();
  struct Case {
    const char* what;
    bool editor;  // from an open editor, else from the grid itself
    int col, row;
    const char* typed;
    Qt::Key key;
    const char* to;  // "before", "after", "editor" or "grid"
    int toCol, toRow;
    bool readOnly = false, editing = true;
  } cases[] = {
      {"the last editable cell", true, 2, 2, "9", Qt::Key_Tab, "after", 2, 2},
      {"the last editable cell, the grid focused", false, 2, 2, "", Qt::Key_Tab, "after", 2, 2},
      {"past it on a read-only cell", false, 4, 2, "", Qt::Key_Tab, "after", 4, 2},
      {"the first editable cell", true, 1, 1, "7", Qt::Key_Backtab, "before", 1, 1},
      {"the first editable cell, the grid focused", false, 1, 1, "", Qt::Key_Backtab, "before", 1, 1},
      {"along a line", true, 1, 2, "", Qt::Key_Tab, "editor", 2, 2},
      {"back along a line", true, 2, 1, "", Qt::Key_Backtab, "editor", 1, 1},
      {"over the hidden column onto a read-only cell", true, 2, 1, "", Qt::Key_Tab, "grid", 4, 1},
      {"on to the next line", false, 4, 1, "", Qt::Key_Tab, "grid", 1, 2},
      {"back from the read-only last line", false, 1, 3, "", Qt::Key_Backtab, "grid", 4, 2},
      {"a read-only grid", false, 1, 1, "", Qt::Key_Tab, "after", 1, 1, true},
      {"a list grid, from its first cell", false, 1, 1, "", Qt::Key_Tab, "after", 1, 1, false, false},
      {"a list grid, back from its first cell", false, 1, 1, "", Qt::Key_Backtab, "before", 1, 1, false, false},
      {"a list grid, from a middle cell", false, 4, 2, "", Qt::Key_Tab, "after", 4, 2, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QWidget host;
    host.resize(620, 260);
    auto* before = new QLineEdit(&host);
    before->setGeometry(10, 10, 200, 26);
    auto* g = new DataGrid(&host);
    g->setGeometry(10, 46, 600, 160);
    auto* after = new QLineEdit(&host);
    after->setGeometry(10, 216, 200, 26);
    g->SetColCount(5);
    g->SetRowCount(4);
    g->setColumnHidden(3, true);
    g->SetEditing(c.editing);
    g->SetReadOnly(c.readOnly);
    // columns 1 to 3 of the first two lines; the third line is read-only
    g->OnCanEdit = [](int col, int row) { return row <= 2 && col <= 3; };
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    QApplication::setActiveWindow(&host);
    ASSERT_TRUE(g->SetCurrent(c.col, c.row));
    g->setFocus();
    if (c.editor) {
      ASSERT_TRUE(g->EditCell(c.col, c.row));
      g->EditorWidget()->setFocus();
      QTest::keyClicks(g->EditorWidget(), QString::fromUtf8(c.typed));
    }
    QCoreApplication::processEvents();
    QTest::keyClick(QApplication::focusWidget(), c.key, c.key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    QCoreApplication::processEvents();
    QWidget* now = QApplication::focusWidget();
    const std::string to = now == before ? "before"
                           : now == after ? "after"
                           : now == g     ? "grid"
                           : now && g->EditorWidget() == now ? "editor"
                                                              : "elsewhere";
    EXPECT_EQ(to, c.to);
    EXPECT_EQ(g->IsEditing(), to == "editor");
    if (c.toCol >= 0) {
      EXPECT_EQ(g->Col(), c.toCol);
      EXPECT_EQ(g->Row(), c.toRow);
    }
    if (*c.typed) EXPECT_EQ(g->Cells(c.col, c.row).toStdString(), c.typed) << "the editor committed on leaving";
  }
}

// A cell's "..." button is reached by F4 too, with the cell's editor open or
// not: the editor ends with its text kept, the click is reported once; a
// cell without the button, a modifier or the other keys do nothing of it.
TEST_F(DataGridTest, F4PressesTheInnerButtonOfTheCurrentCell) {
  Fill({{"手机", "1", ""}, {"牛奶", "2", ""}});
  g.SetEditing(true);
  g.OnEditorType = [](int, int) { return GridEditor::Text; };
  // the button stands in the name cell of the first line only
  g.OnInnerButton = [](int col, int row, const QRect& r, QString& caption) {
    caption = QStringLiteral("...");
    return col == 1 && row == 1 ? QRect(r.right() - 20, r.top(), 20, r.height()) : QRect();
  };
  std::vector<std::pair<int, int>> pressed;
  g.OnInnerButtonClick = [&](int c, int r) { pressed.emplace_back(c, r); };
  Show();
  g.activateWindow();
  g.setFocus();

  struct Case {
    const char* what;
    int col, row;
    bool editing;
    Qt::KeyboardModifiers mods;
    bool reported;
  } cases[] = {
      {"the cell with the button", 1, 1, false, Qt::NoModifier, true},
      {"its editor open", 1, 1, true, Qt::NoModifier, true},
      {"with Ctrl", 1, 1, false, Qt::ControlModifier, false},
      {"a cell without the button", 1, 2, false, Qt::NoModifier, false},
      {"another column", 2, 1, false, Qt::NoModifier, false},
  };
  for (const Case& c : cases) {
    pressed.clear();
    g.SetCurrent(c.col, c.row);
    QWidget* target = &g;
    if (c.editing) {
      QTest::keyClick(&g, Qt::Key_X);
      ASSERT_TRUE(g.IsEditing()) << c.what;
      target = g.EditorWidget();
    }
    QTest::keyClick(target, Qt::Key_F4, c.mods);
    if (c.reported) {
      EXPECT_EQ(pressed, (std::vector<std::pair<int, int>>{{c.col, c.row}})) << c.what;
      EXPECT_FALSE(g.IsEditing()) << c.what;
    } else {
      EXPECT_TRUE(pressed.empty()) << c.what;
    }
    if (c.editing) EXPECT_EQ(g.Cells(c.col, c.row), "x") << "the typed text is kept";
    if (g.IsEditing()) g.EndEdit();
  }
  // a cell without the button asks the owner's picker, its editor left open
  std::vector<std::pair<int, int>> asked;
  g.OnSelectKey = [&](int c, int r) {
    asked.emplace_back(c, r);
    return c == 2;
  };
  pressed.clear();
  g.SetCurrent(2, 2);
  QTest::keyClick(&g, Qt::Key_X);
  ASSERT_TRUE(g.IsEditing());
  QTest::keyClick(g.EditorWidget(), Qt::Key_F4);
  EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{2, 2}}));
  EXPECT_TRUE(pressed.empty());
  EXPECT_TRUE(g.IsEditing()) << "the picker decides what becomes of the editor";
  g.CancelEdit();
  g.SetCurrent(1, 1);
  QTest::keyClick(&g, Qt::Key_F4);
  EXPECT_EQ(pressed, (std::vector<std::pair<int, int>>{{1, 1}})) << "a cell with the button still presses it";
  EXPECT_EQ(asked.size(), 1u);
  g.OnSelectKey = nullptr;
}

// A report grid scrolled sideways until the 商品名称 column is partly out of
// sight on the left: its cells still show their names (text and HTML), from
// the edge where the column comes into sight; scrolled back, the cells look as before. Pictures go to /tmp/png/gp/.
TEST_F(DataGridTest, ACellPartlyScrolledOutOnTheLeftStillShowsItsText) {
  g.SetColCount(12);
  for (int c = 1; c < 12; ++c) {
    g.SetCells(c, 0, QStringLiteral("列%1").arg(c));
    g.SetColWidths(c, 110);
  }
  g.SetCells(2, 0, "商品名称");
  g.SetCells(3, 0, "单号");
  std::vector<QStringList> data;
  for (int i = 0; i < 6; ++i)
    data.push_back({QStringLiteral("A%1").arg(i), QStringLiteral("螺丝钉%1").arg(i),
                    QStringLiteral("<P>CD%1</P>").arg(i), "x", "y", "z", "1", "2", "3", "4", "5"});
  Fill(data);
  Show();
  const QImage before = g.grab().toImage();
  // dark pixels of the grid's picture inside a rectangle of the viewport
  auto inked = [&](const QImage& img, int col, int row) {
    QRect cell = g.visualRect(g.model()->index(row - g.FixedRows(), col));
    cell = cell.intersected(g.viewport()->rect()).translated(g.viewport()->pos());
    int dark = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
      for (int x = cell.left(); x < cell.right(); ++x) dark += qGray(img.pixel(x, y)) < 110;
    return dark;
  };
  for (const int col : {2, 3}) {
    SCOPED_TRACE(col);
    // the column 70 pixels out of sight, 40 still in it
    g.horizontalScrollBar()->setValue((col - 1) * 110 + 70);
    QCoreApplication::processEvents();
    const QImage img = g.grab().toImage();
    GrabPng(&g, "gp", QStringLiteral("datagrid_hscroll_%1.png").arg(col));
    for (int row = g.FirstDataRow(); row <= g.FirstDataRow() + 2; ++row)
      EXPECT_GT(inked(img, col, row), 10) << "row " << row << " looks empty";
  }
  g.horizontalScrollBar()->setValue(0);
  QCoreApplication::processEvents();
  EXPECT_EQ(g.grab().toImage(), before);
}

namespace {

// A line grid as a document's: 名称 (not edited), 数量 and 单价 (numbers),
// 备注 (text); Enter goes on to the next cell, after 备注 to the next row's
// 数量, as an editor page takes it.
class DataGridKeysAtOnce : public DataGridTest {
 protected:
  void SetUp() override {
    DataGridTest::SetUp();
    g.SetEditing(true);
    g.OnCanEdit = [this](int col, int) { return col != 1 && col != readOnlyCol; };
    g.OnEditorType = [](int col, int) { return col == 4 ? GridEditor::Text : GridEditor::PositiveFloat; };
    g.OnKeyPress = [this](QKeyEvent* e) {
      if (e->key() != Qt::Key_Return) return false;
      const bool last = g.Col() >= 4;
      const int c = last ? 2 : g.Col() + 1, r = last ? g.Row() + 1 : g.Row();
      if (r <= g.LastDataRow())
        g.EditCell(c, r);
      else
        g.EndEdit();
      return true;
    };
    Show();
    g.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&g));
  }
  // Two fresh lines, the first one's 数量 the current cell (its row selected).
  void Fresh() {
    g.CancelEdit();
    Fill({{"螺丝", "1", "0", "x"}, {"螺母", "1", "0", "y"}});
    ASSERT_TRUE(g.SetCurrent(2, 1));
    g.setFocus();
    QCoreApplication::processEvents();
  }
  int readOnlyCol = -1;
};

}  // namespace

// Keys typed at once after a click, faster than the event loop turns, all
// reach their cells: a click on a cell of the selected row opens its editor
// at once (the view's own way waits the double-click time, and a key typed
// meanwhile went nowhere: 数量 stayed 1 and only the price arrived), as do
// a click on another row, a double click and a key typed on the current
// cell. A table of (how the cell is reached, keys) → the rows' cells.
TEST_F(DataGridKeysAtOnce, AfterAClickEveryKeyReachesItsCell) {
  struct TCase {
    const char* how;  // click, double (click) or typed (on the current cell)
    int col, row;
    const char* keys;
    QStringList row1, row2;  // 数量, 单价, 备注
  } cases[] = {
      {"click", 2, 1, "5\r12\r", {"5", "12", "x"}, {"1", "0", "y"}},
      {"click", 2, 1, "10\r5\r", {"10", "5", "x"}, {"1", "0", "y"}},
      {"click", 3, 1, "7\rok\r3\r", {"1", "7", "ok"}, {"3", "0", "y"}},
      {"click", 2, 2, "4\r2\r", {"1", "0", "x"}, {"4", "2", "y"}},
      {"double", 2, 1, "6\r9\r", {"6", "9", "x"}, {"1", "0", "y"}},
      {"typed", 2, 1, "5\r12\r", {"5", "12", "x"}, {"1", "0", "y"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.how) + " on (" + std::to_string(c.col) + ", " + std::to_string(c.row) + ") " +
                 c.keys);
    Fresh();
    if (std::string(c.how) == "typed")
      ASSERT_TRUE(g.SetCurrent(c.col, c.row));
    else
      ClickThroughWindow(g.viewport(), InViewport(c.col, c.row), std::string(c.how) == "double");
    TypeAtOnce(QString::fromLatin1(c.keys));
    QCoreApplication::processEvents();
    g.EndEdit();
    EXPECT_EQ((QStringList{g.Cells(2, 1), g.Cells(3, 1), g.Cells(4, 1)}), c.row1);
    EXPECT_EQ((QStringList{g.Cells(2, 2), g.Cells(3, 2), g.Cells(4, 2)}), c.row2);
  }
}

// A character typed on a cell that opens no editor goes to the cell the
// grid's hook names, whose editor opens with it (the keys after it follow),
// when that editor takes it; otherwise, and without the hook, nowhere. The
// usual hook: the next editable cell of the row (NextCellTaking). A table
// of (cell not edited, keys) → the cell edited and its text.
TEST_F(DataGridKeysAtOnce, ACharacterTypedOnACellNotEditedGoesToTheCellTheHookNames) {
  g.OnTypedElsewhere = [this](int col, int row, const QString& t) { return g.NextCellTaking(col, row, t); };
  struct TCase {
    int readOnly;  // a further column not edited
    int col;
    const char* keys;
    int toCol;  // -1: no editor opens
    const char* text;
  } cases[] = {
      {-1, 1, "5", 2, "5"},     // digits on 名称 go to 数量
      {-1, 1, "25.5", 2, "25.5"},
      {-1, 1, "a", -1, ""},     // 数量 takes no letter
      {-1, 1, " ", -1, ""},     // a space opens nothing
      {3, 3, "7", 4, "7"},      // on a 单价 not edited: the note takes anything
      {3, 3, "ok", 4, "ok"},
      {4, 4, "k", -1, ""},      // the row's last cell: nothing after it
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.col) + " typed '" + c.keys + "'");
    readOnlyCol = c.readOnly;
    Fresh();
    ASSERT_TRUE(g.SetCurrent(c.col, 1));
    TypeAtOnce(QString::fromLatin1(c.keys));
    if (c.toCol < 0) {
      EXPECT_FALSE(g.IsEditing());
      continue;
    }
    ASSERT_TRUE(g.IsEditing());
    EXPECT_EQ(g.Col(), c.toCol);
    auto* e = qobject_cast<QLineEdit*>(g.EditorWidget());
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->text(), QString::fromLatin1(c.text)) << "typed over the cell's text";
    EXPECT_EQ(QApplication::focusWidget(), e);
  }
  // without the hook a character on a cell not edited goes nowhere
  readOnlyCol = -1;
  g.OnTypedElsewhere = nullptr;
  Fresh();
  ASSERT_TRUE(g.SetCurrent(1, 1));
  TypeAtOnce(QStringLiteral("5"));
  EXPECT_FALSE(g.IsEditing());
  g.CancelEdit();
}
