// Input-control helpers: checks that mark and stop, measuring in characters,
// panel rows re-flowed within 0.7 .. 1.5, picker fields, lists and trees.
#include <QCheckBox>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "core/uSuperObject.h"
#include "platform/CaptionedControls.h"
#include "platform/DataGrid.h"
#include "platform/Labels.h"
#include "platform/Skin.h"
#include "support/GuiTest.h"
#include "support/LayoutFaults.h"
#include "support/TestTips.h"
#include "ui/uControlFun.h"
#include "ui/uControlUtils.h"
#include "ui/uPanelRows.h"

using namespace hsp;

// A failed check raises a message built from the kind of control and its caption: "请选择" for the
// lists, "请输入" for the edit. An extra text follows after a line break, and a control without a
// caption leaves its place empty.
TEST(TCon, ChkErrMarksAndStops) {
  EnsureGuiApp();
  QWidget panel;
  auto* cust = new CapComboBox(&panel);
  cust->SetCaption(QStringLiteral("客户"));
  auto* qty = new CapEdit(&panel);
  qty->SetCaption(QStringLiteral("数量"));
  auto* hidden = new CapEdit(&panel);
  hidden->SetCaption(QStringLiteral("备注"));
  // The panel itself is never shown, so this explicit hide is what sets the edit apart from the
  // others. A failed check on it neither raises nor marks.
  hidden->hide();
  auto* list = new QListWidget(&panel);

  struct Case {
    QWidget* w;
    bool check;
    std::string extra;
    std::string raised;  // "" when it passes
    bool marked;
  } cases[] = {
      {cust, true, "", "请选择有效的客户！", true},
      {qty, true, "不能小于0", "请输入有效的数量！\r\n不能小于0", true},
      {qty, false, "不能小于0", "", false},
      {hidden, true, "", "", false},
      {list, true, "", "请选择有效的！", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.raised);
    // A new log for each case, so that the count below covers this case alone.
    TipLog log;
    // Without this the unmarked cases would prove little: they have to end with the mark removed,
    // not merely never set.
    TCon::SetEditErr(c.w, "", false);  // a mark left from before
    std::string got = Raised([&] { TCon::ChkErr(c.check, c.w, c.extra); });
    EXPECT_EQ(got, c.raised);
    EXPECT_EQ(TCon::IsEditErr(c.w), c.marked);
    if (c.marked) {
      // Exactly one tip, with the same text as the raised message; the assertion also guards the
      // access to tips[0].
      ASSERT_EQ(log.tips.size(), 1u);
      EXPECT_EQ(log.tips[0], c.raised);
    } else {
      EXPECT_TRUE(log.tips.empty());
    }
  }
}

// The date box of a document header is captioned by what happens on the day;
// its message names the date. Captions that already name one stay.
TEST(TCon, ADateBoxIsNamedByItsDate) {
  EnsureGuiApp();
  QWidget panel;
  // "日期" is added only where the caption names no time yet: "调拨" becomes "调拨日期", while "入职时间" and
  // "交货日" are kept as they are.
  const struct {
    const char* caption;
    const char* message;
  } cases[] = {
      {"调拨", "请输入有效的调拨日期！"},       {"入库", "请输入有效的入库日期！"},
      {"到货", "请输入有效的到货日期！"},       {"结算日期", "请输入有效的结算日期！"},
      {"日期", "请输入有效的日期！"},           {"入职时间", "请输入有效的入职时间！"},
      {"交货日", "请输入有效的交货日！"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    auto* date = new CapDateEdit(&panel);
    date->SetCaption(QString::fromUtf8(c.caption));
    // ChkErrText only builds the message, so the wording can be checked without raising anything.
    EXPECT_EQ(TCon::ChkErrText(date, "请在2026-12-01至2026-12-31之间"),
              std::string(c.message) + "\r\n请在2026-12-01至2026-12-31之间");
    // the caption itself stays as the type gives it
    EXPECT_EQ(TCon::Cpt(date), c.caption);
  }
  // an edit that is not a date box keeps its caption in the message
  auto* plain = new CapEdit(&panel);
  plain->SetCaption(QStringLiteral("调拨"));
  EXPECT_EQ(TCon::ChkErrText(plain, ""), "请输入有效的调拨！");
}

TEST(TCon, InputErrMarksWithoutRaising) {
  EnsureGuiApp();
  TipLog log;
  CapEdit e;
  // InputErr hands back the condition it was given, so a caller can return on true. The second
  // call, with false, also takes away the mark the first one set.
  EXPECT_TRUE(TCon::InputErr(true, &e, "请输入内容！"));
  EXPECT_TRUE(TCon::IsEditErr(&e));
  EXPECT_FALSE(TCon::InputErr(false, &e, "请输入内容！"));
  EXPECT_FALSE(TCon::IsEditErr(&e));
  // Compared before Err is called, so the list holds just the tip of the failing InputErr; the
  // passing call added none.
  EXPECT_EQ(log.tips, std::vector<std::string>{"请输入内容！"});
  EXPECT_THROW(TCon::Err("单据类型错误！"), std::runtime_error);
}

TEST(TCon, CaptionsTextsAndSections) {
  EnsureGuiApp();
  QWidget panel;
  auto* e = new CapEdit(&panel);
  auto* d = new CapDateEdit(&panel);
  auto* c = new CapComboBox(&panel);
  auto* chk = new QCheckBox(&panel);
  TCon::Cpt(e, "单号");
  // Setting a caption on a control that has none is ignored without an error, and reading it back
  // gives an empty text.
  TCon::Cpt(chk, "不会有");
  EXPECT_EQ(TCon::Cpt(e), "单号");
  EXPECT_EQ(TCon::Cpt(chk), "");
  EXPECT_EQ(TCon::SkinSection(e), "EDIT");
  EXPECT_EQ(TCon::SkinSection(chk), "");
  // Blanks alone count as no input, yet EditText returns the text untrimmed, as the " 喆 " below
  // shows.
  e->setText(QStringLiteral("  "));
  EXPECT_TRUE(TCon::IsNull(e));
  e->setText(QStringLiteral(" 喆 "));
  EXPECT_EQ(TCon::EditText(e), " 喆 ");
  EXPECT_FALSE(TCon::IsNull(e));
  EXPECT_TRUE(TCon::IsNull(d)) << "an empty date mask is blank";
  d->SetDate(QDate(2024, 1, 2));
  EXPECT_EQ(TCon::EditText(d), "2024-01-02");
  c->addItem(QStringLiteral("总仓"));
  EXPECT_EQ(TCon::EditText(c), "总仓");
  EXPECT_EQ(TCon::EditText(chk), "");
  // Two different controls with the same object name match, because IsName compares the names and
  // not the pointers.
  e->setObjectName("edt_A");
  d->setObjectName("edt_A");
  EXPECT_TRUE(TCon::IsName(e, d));
  c->setObjectName("");
  chk->setObjectName("");
  EXPECT_FALSE(TCon::IsName(c, chk)) << "empty names are no match";
}

// Every character here takes three bytes in UTF-8, so a cut counted in bytes could land inside a
// character. The widths run from nothing to far more than the text needs.
TEST(TCon, MeasuringCountsCharactersNotBytes) {
  EnsureGuiApp();
  QLabel lbl;
  const std::string text = "北京恒算宝商贸有限公司华东区第一分公司";  // 19 characters
  // The width of one character in the label's font. The cases are multiples of it and so do not
  // depend on the font installed.
  int cw = TCon::GetTextWidth(&lbl, "测");
  ASSERT_GT(cw, 0);
  struct Case {
    int width;
  } cases[] = {{0}, {1}, {cw * 5}, {cw * 10 + 3}, {cw * 18}, {cw * 19}, {cw * 40}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    std::string got = TCon::GetWidthText(&lbl, text, c.width);
    QString q = QString::fromStdString(got);
    // A character cut in half would turn into the replacement character on conversion.
    EXPECT_FALSE(q.contains(QChar::ReplacementCharacter));
    EXPECT_EQ(QString::fromStdString(got).toStdString(), got) << "valid UTF-8";
    // A text that fits stays as it is, without dots. The fit is measured again here rather than
    // taken from the table, as the full text need not be exactly 19 times one character wide.
    if (TCon::GetTextWidth(&lbl, text) <= c.width) {
      EXPECT_EQ(got, text);
    } else {
      ASSERT_TRUE(q.endsWith("..."));
      // What stands before the dots must be an unbroken beginning of the text. At width 0 nothing
      // may be left of it, which passes as well.
      QString kept = q.chopped(3);
      EXPECT_TRUE(QString::fromStdString(text).startsWith(kept));
    }
  }
  // a control that measures nothing leaves the text unchanged
  EXPECT_EQ(TCon::GetWidthText(nullptr, text, 10), text);
}

TEST(TCon, HtmlWidthBreaksBetweenCharacters) {
  EnsureGuiApp();
  // The average width of one Chinese character in the application font; the widths below are given
  // as a number of such characters.
  int half = QFontMetrics(QApplication::font()).horizontalAdvance(QStringLiteral("测试")) / 2;
  ASSERT_GT(half, 0);
  const std::string text = "一二三四五六七八九十";
  // With n characters to a line a break goes before every n-th character, text length / n = k
  // breaks in all. For n = 4 they stand before the 4th and the 8th, giving lines of 3, 4 and 3. At
  // n = 10 the text is no longer shorter than n, so its last character moves to a second line.
  struct Case {
    int width;
    std::string out;
  } cases[] = {
      {half * 20, text},                                                // shorter than n: unchanged
      {half * 4, "一二三<br />四五六七<br />八九十"},                     // n = 4, k = 2
      {half * 5, "一二三四<br />五六七八九<br />十"},                     // n = 5, k = 2
      {half * 10, "一二三四五六七八九<br />十"},                          // n = 10, k = 1
      {0, "<br />一<br />二<br />三<br />四<br />五<br />六<br />七<br />八<br />九<br />十"},  // n below 1 is 1
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    EXPECT_EQ(TCon::GetHTMLWidth(text, c.width), c.out);
  }
  // An empty text gets no break, even at width 0 where n is raised to 1.
  EXPECT_EQ(TCon::GetHTMLWidth("", 0), "");
}

TEST(TCon, AutoPanelRowSizeKeepsToTheRatioLimits) {
  EnsureGuiApp();
  // 504 / 1008 is 0.5 and is raised to 0.7; 2016 / 1008 is 2 and is lowered to 1.5. The third
  // ratio lies between the limits and passes unchanged.
  EXPECT_DOUBLE_EQ(TCon::PanelRowRatio(504, 1008), 0.7);
  EXPECT_DOUBLE_EQ(TCon::PanelRowRatio(2016, 1008), 1.5);
  EXPECT_DOUBLE_EQ(TCon::PanelRowRatio(1108, 1008), 1108.0 / 1008);

  struct Case {
    int panelWidth;
    double ratio;
  } cases[] = {{504, 0.7}, {2016, 1.5}, {1008, 1.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.panelWidth);
    QWidget panel;
    panel.resize(1008, 48);
    auto* cust = new CapComboEdit(&panel);
    cust->setObjectName("edt_Cust");
    cust->setGeometry(60, 10, 200, 27);
    cust->SetCaption(QStringLiteral("客户"));
    auto* btn = new SpeedButton(&panel);
    btn->setObjectName("SBtn_Qry");
    btn->setGeometry(300, 10, 80, 27);
    auto* ok = new QPushButton(&panel);
    ok->setObjectName("btn_Ok");
    ok->setGeometry(400, 10, 100, 27);
    auto* right = new QPushButton(&panel);
    right->setObjectName("btn_Right");
    right->setProperty(kPropAnchorRight, true);
    right->setGeometry(900, 10, 90, 27);
    TControlPosList saved;
    // Registered at the design width of 1008. Later layouts scale these saved sizes, not the
    // current ones, so the registration has to come before the first resize.
    TCon::RegPanelRowSize(&panel, saved);
    // The three saved controls are the combo edit, the speed button and the OK button. The
    // assertion also protects saved[0] below.
    ASSERT_EQ(saved.size(), 3u) << "caption labels and right-anchored controls are not saved";
    EXPECT_EQ(saved[0].Name, "edt_Cust");

    panel.resize(c.panelWidth, 48);
    TCon::AutoPanelRowSize(&panel, 1008, saved);
    // Widths are scaled and the fraction dropped. At 1.5 the three become 300, 120 and 150 wide,
    // while heights and tops stay.
    int w1 = static_cast<int>(200 * c.ratio);
    int labelW = cust->BoundLabel()->width();
    // The row is laid out anew from the left even at ratio 1.0: a margin of 10, the caption at its
    // own width, then 20 more before the box. The box therefore leaves its original x of 60.
    EXPECT_EQ(cust->geometry(), QRect(10 + labelW + 20, 10, w1, 27));
    int x = 10 + labelW + 20 + w1;
    // A speed button belongs to the box before it and follows at 2 pixels; the push button after
    // it keeps a distance of 20. At ratio 1.5 the speed button starts at labelW + 332 and the push
    // button at labelW + 472.
    EXPECT_EQ(btn->geometry(), QRect(x + 2, 10, static_cast<int>(80 * c.ratio), 27));
    x = x + 2 + static_cast<int>(80 * c.ratio);
    EXPECT_EQ(ok->geometry(), QRect(x + 20, 10, static_cast<int>(100 * c.ratio), 27));
    // The right-anchored button is neither moved nor scaled.
    EXPECT_EQ(right->geometry(), QRect(900, 10, 90, 27));
  }
}

// A query row laid out for a wide page and shown on a narrow one (a 1024
// pixel screen): its boxes narrow so that the row ends before the panel's
// right edge and its right-anchored control, no box runs under the caption
// of the next one (a drop-down of a class of its own included), and a
// drop-down still shows its text and a date box its date.
TEST(TCon, AutoPanelRowSizeNarrowsARowTooWideForItsPanel) {
  EnsureGuiApp();
  // The design width itself is among the cases, since the row has to stay clear of the
  // right-anchored button there too.
  for (const int panelWidth : {1008, 760, 640}) {
    SCOPED_TRACE(panelWidth);
    QWidget panel;
    panel.resize(1008, 48);
    auto* cust = new CapComboEdit(&panel);
    cust->setObjectName("edt_Cust");
    cust->SetCaption(QStringLiteral("往来单位"));
    cust->setGeometry(80, 10, 200, 27);
    auto* date = new CapDateEdit(&panel);
    date->setObjectName("edt_Date");
    date->SetCaption(QStringLiteral("单据日期"));
    date->setText(QStringLiteral("2026-12-14"));
    date->setGeometry(360, 10, 173, 27);
    auto* kind = new CapComboBoxEx(&panel);
    kind->setObjectName("cbb_Kind");
    kind->SetCaption(QStringLiteral("供应商类别"));
    kind->addItem(QStringLiteral("未结清单据"));
    kind->setGeometry(620, 10, 120, 27);
    auto* ok = new QPushButton(QStringLiteral("查询"), &panel);
    ok->setObjectName("SBtn_Ok");
    ok->setGeometry(760, 10, 97, 27);
    auto* right = new QPushButton(&panel);
    right->setObjectName("btn_Right");
    right->setProperty(kPropAnchorRight, true);
    // Placed for the final panel width by hand, because the row layout leaves anchored controls
    // where they are and only ends before them.
    right->setGeometry(panelWidth - 40, 10, 30, 27);
    TControlPosList saved;
    TCon::RegPanelRowSize(&panel, saved);

    panel.resize(panelWidth, 48);
    // Shown before the layout runs, and the events are processed after it, so that the geometry
    // compared below is settled.
    panel.show();
    TCon::AutoPanelRowSize(&panel, 1008, saved);
    QCoreApplication::processEvents();
    EXPECT_LE(ok->geometry().right(), right->x()) << "the row ends before the right-anchored control";
    const QWidget* row[] = {cust, date, kind, ok};
    for (size_t i = 0; i + 1 < std::size(row); ++i) {
      const QWidget* next = row[i + 1];
      // A captioned control begins at its label, which stands to the left of the box. The push
      // button has no caption, so CaptionOf gives null and its own left edge counts.
      const QWidget* label = CaptionOf(const_cast<QWidget*>(next)) ? CaptionOf(const_cast<QWidget*>(next))->BoundLabel()
                                                                     : nullptr;
      const int nextLeft = label ? label->x() : next->x();
      EXPECT_LT(row[i]->geometry().right(), nextLeft) << row[i]->objectName().toStdString() << " runs under "
                                                        << next->objectName().toStdString();
    }
    // Narrowing stops where the current text still fits: 28 pixels beyond it for the drop-down
    // with its arrow, 8 for the date box.
    EXPECT_GE(kind->width(), kind->fontMetrics().horizontalAdvance(kind->currentText()) + 28);
    EXPECT_GE(date->width(), date->fontMetrics().horizontalAdvance(date->text()) + 8);
  }
}

// A report's query row on a page an 800 pixel screen leaves it, too long
// for one row even with its boxes at their least: it flows onto a second
// row, each control whole inside the panel grown by a row, the query button
// in sight, no control over another or cut, the date whole in its box;
// back on the design width it is one row again, where it was.
TEST(TCon, AutoPanelRowSizeFlowsARowThatDoesNotFitOntoASecondRow) {
  EnsureGuiApp();
  QWidget panel;
  panel.resize(1008, 48);
  // Generic over the control type, so the combo edit, the date edit and the combo boxes share one
  // setup and each keeps its own type on return.
  auto add = [&panel](auto* w, const char* name, const char* caption, int x, int width) {
    w->setObjectName(name);
    w->SetCaption(QString::fromUtf8(caption));
    w->setGeometry(x, 10, width, 27);
    return w;
  };
  auto* cust = add(new CapComboEdit(&panel), "edt_Cust", "往来单位", 80, 200);
  auto* date = add(new CapDateEdit(&panel), "edtd_Date", "单据日期", 360, 190);
  // A range of two dates is much longer than a single one, which limits how far this box can be
  // narrowed.
  date->setText(QStringLiteral("2026-12-01 > 2026-12-15"));
  auto* depot = add(new CapComboBoxEx(&panel), "cbb_Depot", "仓库", 620, 120);
  depot->addItem(QStringLiteral("全部仓库"));
  auto* kind = add(new CapComboBoxEx(&panel), "cbb_Kind", "商品类别", 800, 120);
  kind->addItem(QStringLiteral("全部类别"));
  auto* ok = new QPushButton(QStringLiteral("查询"), &panel);
  ok->setObjectName("SBtn_Ok");
  ok->setGeometry(940, 10, 100, 27);
  TControlPosList saved;
  TCon::RegPanelRowSize(&panel, saved);
  // Copied before the first layout moves the controls; they serve for the comparison after the
  // return to the design width.
  const QRect designed[] = {cust->geometry(), date->geometry(), depot->geometry(), kind->geometry(),
                            ok->geometry()};
  panel.show();

  panel.resize(560, 48);
  // The call returns the number of rows it used but does not grow the panel. The caller adds one
  // row pitch for each row beyond the first, here 48 + 1 * kPanelRowPitch.
  const int rows = TCon::AutoPanelRowSize(&panel, 1008, saved);
  EXPECT_EQ(rows, 2);
  panel.setFixedHeight(48 + (rows - 1) * kPanelRowPitch);
  // The new height has to take effect before the faults are collected, or the second row would be
  // judged against the old one.
  QCoreApplication::processEvents();
  EXPECT_EQ(geo::LayoutFaults(&panel), std::vector<std::string>{});
  EXPECT_TRUE(panel.rect().contains(ok->geometry())) << "the query button in sight";
  EXPECT_EQ(cust->y(), 10) << "the first condition on the first row";
  EXPECT_EQ(ok->y(), 10 + kPanelRowPitch) << "the query button on the second";

  // Undoes the grown height first. The same saved list is used again, so the flowed positions do
  // not carry over into this layout.
  panel.setFixedHeight(48);
  panel.resize(1008, 48);
  EXPECT_EQ(TCon::AutoPanelRowSize(&panel, 1008, saved), 1);
  const QWidget* row[] = {cust, date, depot, kind, ok};
  // Only the tops are compared: the controls must be back on one row, while their x and width may
  // differ from the design.
  for (size_t i = 0; i < std::size(row); ++i) EXPECT_EQ(row[i]->y(), designed[i].y()) << i;
}

// Left and right buttons are packed in the order of their x, not the order in which they were
// made: b is created after a but stands left of it and comes first.
TEST(TCon, PanelButtonsLeftAndRight) {
  EnsureGuiApp();
  QWidget panel;
  panel.resize(600, 40);
  auto* a = new QPushButton(&panel);
  a->setGeometry(50, 5, 80, 30);
  auto* b = new QPushButton(&panel);
  b->setGeometry(20, 5, 60, 30);
  auto* r1 = new QPushButton(&panel);
  r1->setProperty(kPropAnchorRight, true);
  r1->setGeometry(300, 5, 70, 30);
  auto* r2 = new QPushButton(&panel);
  r2->setProperty(kPropAnchorRight, true);
  r2->setGeometry(400, 5, 50, 30);
  auto* badge = new BadgeButton(&panel);
  badge->move(5, 5);
  // Packs the buttons that are not anchored right, starting at 6 with gaps of 6: b at 6, a at 6 +
  // 60 + 6 = 72.
  TCon::PanelLeftBtn(&panel, 6);
  EXPECT_EQ(b->x(), 6);
  EXPECT_EQ(a->x(), 6 + 60 + 6);
  EXPECT_EQ(badge->x(), 5) << "badges stay put";
  TCon::PanelRightBtn(&panel, 6);
  // Packing from the right starts 12 pixels before the panel's edge and goes leftwards: r2 at 538,
  // then r1 at 538 - 6 - 70 = 462. Their own order stays.
  EXPECT_EQ(r2->x(), 600 - 12 - 50);
  EXPECT_EQ(r1->x(), 600 - 12 - 50 - 6 - 70);
  // The right end of the control that reaches furthest, here r2 at 538 + 50 = 588. A panel without
  // children gives the starting margin of 10.
  EXPECT_EQ(TCon::PanelMaxPos(&panel), 600 - 12);
  QWidget empty;
  EXPECT_EQ(TCon::PanelMaxPos(&empty), 10);
}

TEST(TCon, LookupOfChildrenByNameAndKind) {
  EnsureGuiApp();
  QWidget panel;
  auto* sub = new QFrame(&panel);
  sub->setObjectName("spnl_Inner");
  // A grandchild of the panel: the lookup by name must miss it, the search for a sub-panel must
  // reach it.
  auto* deep = new QWidget(sub);
  deep->setObjectName("spnl_Deep");
  auto* money = new CapCurrencyEdit(&panel);
  money->setObjectName("edt_Money");
  auto* spd = new SpeedButton(&panel);
  spd->setObjectName("SBtn_A");
  EXPECT_EQ(TCon::E("edt_Money", &panel), money);
  // The name matches, but the typed lookup returns null for a control of another class, so callers
  // have to test the result.
  EXPECT_EQ(TCon::EC("edt_Money", &panel), nullptr) << "a control of another kind";
  EXPECT_EQ(TCon::B("SBtn_A", &panel), spd);
  EXPECT_EQ(TCon::GetControl("spnl_Deep", &panel), nullptr) << "direct children only";
  // GetSubPanel matches the beginning of the name and descends into sub-panels. "spnl_" fits both
  // and gives the outer one, "spnl_D" fits only the inner one.
  EXPECT_EQ(TCon::GetSubPanel(&panel, "spnl_"), sub);
  EXPECT_EQ(TCon::GetSubPanel(&panel, "spnl_D"), deep);
  EXPECT_EQ(TCon::GetSubPanel(&panel, "none"), nullptr);
}

// The id decides the whole state of the field: "-1" is open for a choice, a real id is a choice
// made, and an empty id means there is none. The cases run on the same two controls, so each state
// must also undo what the one before had set.
TEST(TCon, PickerFieldStates) {
  EnsureGuiApp();
  QWidget w;
  auto* badge = new BadgeButton(&w);
  auto* money = new CapCurrencyEdit(&w);
  money->SetValue(12);
  struct Case {
    std::string id;
    TCmBoxSel state;
    bool badge, button, direct;
    const char* section;
  } cases[] = {
      {"-1", cbsOpen, true, true, false, "PANEL"},
      {"7", cbsSel, false, false, true, "EDIT"},
      {"", cbsNote, false, false, false, "PANEL"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(TCon::SetTipBtn(badge, money, c.id), c.state);
    // The parent is never shown, so isVisible would be false in every case; isHidden tells only
    // what was set on the badge itself.
    EXPECT_EQ(!badge->isHidden(), c.badge);
    EXPECT_EQ(money->ButtonVisible(), c.button);
    EXPECT_EQ(money->DirectInput(), c.direct);
    EXPECT_EQ(Skin::Section(money), c.section);
  }
  EXPECT_EQ(money->Value(), 0) << "no choice clears the amount";
}

TEST(TCon, ButtonListsChecklistsAndTrees) {
  EnsureGuiApp();
  SpeedButton btn;
  std::vector<QString> clicked;
  auto onClick = [&](QObject* s) { clicked.push_back(s->objectName()); };
  // The first entry becomes the button's text, and with more than one entry all of them go into a
  // menu.
  TCon::SetBtnList("客户,供应商", &btn, onClick);
  EXPECT_EQ(btn.text(), QStringLiteral("客户"));
  ASSERT_NE(btn.menu(), nullptr);
  ASSERT_EQ(btn.menu()->actions().size(), 2);
  btn.menu()->actions()[1]->trigger();
  // The sender of a menu choice is named after the first entry plus the index counted from 0, so
  // the second entry arrives as "客户1". Handlers can tell the entries apart by that name.
  EXPECT_EQ(clicked, std::vector<QString>{QStringLiteral("客户1")});
  // A list of one entry removes the old menu, and the click itself calls the handler.
  TCon::SetBtnList("仓库", &btn, onClick);
  EXPECT_EQ(btn.menu(), nullptr);
  btn.click();
  // Exactly one more call, so setting the list a second time has not left an earlier click handler
  // connected.
  EXPECT_EQ(clicked.size(), 2u);

  QListWidget list;
  for (const char* t : {"红", "绿", "蓝"}) {
    auto* it = new QListWidgetItem(QString::fromUtf8(t), &list);
    it->setCheckState(Qt::Unchecked);
  }
  // The last row is disabled but can still be checked by code, which tells the two ways of reading
  // the list apart.
  list.item(2)->setFlags(list.item(2)->flags() & ~Qt::ItemIsEnabled);
  // Checks every row, the disabled one included. Reading with true returns all checked rows,
  // reading with false leaves out the disabled "蓝".
  TCon::SelCheckL(&list, true, false);
  EXPECT_EQ(TCon::GetCheckLValues(&list, true), "红,绿,蓝");
  EXPECT_EQ(TCon::GetCheckLValues(&list, false), "红,绿");
  // With the last argument true no row stays checked, the disabled one included.
  TCon::SelCheckL(&list, true, true);
  EXPECT_EQ(TCon::GetCheckLValues(&list, true), "");

  QTreeWidget tree;
  // Each node carries the number given as last argument, and GetTreeNodeByID searches all depths
  // for it. An id no node carries, such as 0 or 9, gives null.
  QTreeWidgetItem* top = TCon::AddTreeNode(&tree, nullptr, "全部", 1);
  QTreeWidgetItem* mid = TCon::AddTreeNode(&tree, top, "饮料", 2);
  QTreeWidgetItem* leaf = TCon::AddTreeNode(&tree, mid, "果汁", 3);
  EXPECT_EQ(TCon::GetTreeNodeByID(&tree, 3), leaf);
  EXPECT_EQ(TCon::GetTreeNodeByID(&tree, 0), nullptr);
  EXPECT_EQ(TCon::GetTreeNodeByID(&tree, 9), nullptr);
  EXPECT_EQ(GetNodeID(leaf), 3);
  // The path runs from the node up to the root, joined by commas. The second call picks the direct
  // parent alone and puts its id before the text.
  EXPECT_EQ(TCon::GetTreeNodeAllParent(leaf, 0, true, false, ""), "果汁,饮料,全部");
  EXPECT_EQ(TCon::GetTreeNodeAllParent(leaf, 1, false, true, ":"), "2:饮料");
}

TEST(ControlUtils, ComboBoxIds) {
  EnsureGuiApp();
  CapComboBox c;
  // An empty box answers differently by function: 0 from GetBoxID, -1 from GetBoxExID and an empty
  // text from GetBoxExIDStr. Callers must test for the value that belongs to the function they
  // use.
  EXPECT_EQ(GetBoxID(&c), 0);
  EXPECT_EQ(GetBoxExID(&c), -1);
  EXPECT_EQ(GetBoxExIDStr(&c), "");
  c.AddItem(QStringLiteral("<不选>"), -1);
  c.AddItem(QStringLiteral("全部"), -2);
  c.AddItem(QStringLiteral("总仓"), 5);
  c.addItem(QStringLiteral("无号"));
  // "S0" and "S1" are no item texts but shortcuts for the special rows: "S0" selects the row with
  // id -2 and "S1" the one with id -1, wherever they stand in the list.
  SetBoxText(&c, "S0");
  EXPECT_EQ(GetBoxID(&c), -2);
  SetBoxText(&c, "S1");
  EXPECT_EQ(GetBoxText(&c), "") << "<不选> reads as nothing";
  SetBoxID(&c, 5);
  EXPECT_EQ(GetBoxText(&c), "总仓");
  EXPECT_EQ(GetBoxExIDStr(&c), "5");
  // An id that is not in the list clears the selection instead of keeping "总仓".
  SetBoxIDStr(&c, "99");
  EXPECT_EQ(c.currentIndex(), -1);
  SetBoxText(&c, "无号");
  // GetBoxID gives 0 both for no selection and for an item without an id; only GetBoxExID, with -1
  // against 0, can tell the two apart.
  EXPECT_EQ(GetBoxID(&c), 0);
  EXPECT_EQ(GetBoxExID(&c), 0) << "an item without an id";
  DelBoxItem(&c, "无号");
  EXPECT_EQ(c.count(), 3);
}

TEST(ControlUtils, GridRows) {
  EnsureGuiApp();
  // A grid of one or two header rows, with or without the footer, whose
  // column 1 holds the given texts in its data rows.
  struct Grid {
    int fixedRows;
    bool footer;
    QStringList col1;
  };
  // SetRowCount covers the header and the given texts, and turning on the footer then adds a row
  // of its own. The total is therefore written after that, into what is by then the last row.
  auto make = [](DataGrid& g, const Grid& s) {
    g.SetColCount(3);
    g.SetFixedRows(s.fixedRows);
    g.SetRowCount(s.fixedRows + static_cast<int>(s.col1.size()));
    g.SetFooterVisible(s.footer);
    for (int i = 0; i < s.col1.size(); ++i) g.SetCells(1, s.fixedRows + i, s.col1[i]);
    if (s.footer) g.SetCells(1, g.RowCount() - 1, "合计");
  };

  // For {"a", "b"} with one header row and a footer the grid has 4 rows. Row 2 is the last data
  // row and is filled, so a row is inserted: row 3 is free, the footer moves to row 4 and the
  // count is 5.
  struct FreeCase {
    Grid grid;
    // Header rows plus the footer when there is one: one header row and a footer give 2.
    int fixRows;      // GridFixRowCount
    int freeRow;      // GridFreeRow of column 1
    int rowsAfter;    // RowCount afterwards
  } frees[] = {
      {{1, false, {"", "", ""}}, 1, 1, 4},           // empty column: the first data row
      {{1, false, {"a", "", ""}}, 1, 2, 4},          // after the last filled cell
      {{1, false, {"a", "", "b", ""}}, 1, 4, 5},     // after the last, not the first gap
      {{2, false, {"a", "b"}}, 2, 4, 5},             // last data row filled: a row is added
      {{1, true, {"a", "b", ""}}, 2, 3, 5},          // the footer's text does not count
      {{1, true, {"a", "b"}}, 2, 3, 5},              // added above the footer
  };
  for (const FreeCase& c : frees) {
    // GridFreeRow may add a row, so every case needs a grid of its own.
    DataGrid g;
    make(g, c.grid);
    EXPECT_EQ(GridFixRowCount(&g), c.fixRows) << c.grid.col1.join(',').toStdString();
    EXPECT_EQ(GridFreeRow(&g, 1), c.freeRow) << c.grid.col1.join(',').toStdString();
    // Read only after GridFreeRow has run, since that call is what changes the count.
    EXPECT_EQ(g.RowCount(), c.rowsAfter) << c.grid.col1.join(',').toStdString();
    if (c.grid.footer) {
      // A row added for the free place must push the footer down, not take its place.
      EXPECT_EQ(g.Cells(1, g.RowCount() - 1), "合计");
    }
  }

  DataGrid g;
  make(g, {1, false, {"a", "b", "a", "c"}});  // rows 1..4
  g.SetCells(1, 0, "名称");
  struct FindCase {
    const char* text;
    // A last of 0 means up to the end, and one beyond the grid, such as 99, is cut to it. {"a", 2,
    // 2} looks at row 2 alone, which holds "b". A first beyond the grid is drawn back to the last
    // row, so {"c", 9, 0} still finds row 4. Header rows are searched only when first includes
    // them, as with "名称" from row 0.
    int first, last, found;
  } finds[] = {
      {"a", 1, 0, 1},   {"a", 2, 0, 3},  {"a", 2, 2, -1}, {"c", 1, 0, 4},  {"c", 1, 99, 4},
      {"名称", 0, 0, 0}, {"名称", 1, 0, -1}, {"x", 1, 0, -1}, {"a", 4, 2, -1}, {"c", 9, 0, 4},
      {"", 1, 0, -1},
  };
  for (const FindCase& c : finds)
    EXPECT_EQ(GridFindRow(&g, c.text, 1, c.first, c.last), c.found) << c.text << " " << c.first << ".." << c.last;
  // A missing grid gives -1, the same answer as a text that is not found.
  EXPECT_EQ(GridFindRow(nullptr, "a", 1, 1, 0), -1);
}
