// The HTML page builder: fragments, escaping of data texts, the page frame,
// and a built page shown by a text browser over the shipped sys/ files.
#include "ui/uInfoFormHTML.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <filesystem>
#include <string>
#include <vector>

#include "support/GuiTest.h"

namespace {

// Each test builds fragments with its own TInfoFormHTML and compares the markup with exact texts;
// the last one also shows a whole page in a QTextBrowser. The builder keeps state between calls:
// captions registered with F, and table or list parts that pile up while each call also hands back
// its own piece. Order therefore matters: begin, register captions, add cells, end, then ask for
// the whole. Plain texts are escaped when they become THtml, while values that are THtml already
// go in unchanged, which lets fragments nest.
const std::string kListIcon = "<i class=\"icon-list-alt\" style=\"margin-top: 3px;\"></i> ";
const std::string kTimeIcon = "<i class=\"icon-time\" style=\"margin-top: 3px;\"></i> ";
const std::string kSlash = " <span class=\"divider\">/</span>";
const std::string kGt = " <span class=\"divider\">&gt;</span>";

// The search resumes one character after each hit, so overlapping hits count too. A tag is passed
// without its closing bracket, as "<div", to match it with or without attributes; "</div>" is not
// matched by it because of the slash.
int Count(const std::string& s, const std::string& what) {
  int n = 0;
  for (size_t p = s.find(what); p != std::string::npos; p = s.find(what, p + 1)) ++n;
  return n;
}

TEST(InfoFormHTML, Fragments) {
  TInfoFormHTML b;
  b.F("cn_Name", "客户");
  struct Case {
    const char* what;
    THtml got;
    std::string want;
  };
  // Every fragment is made while this list is filled, before the first comparison. The log cases
  // show the date cut to month, day, hour and minute: "2026-03-05 08:07:00" becomes "03月05日
  // 08时07分", and a row without name and date leaves "[ ]". The same kind of single object gives
  // nothing with false but one entry with true. In H2_6 the place of the number decides which text
  // is small, and level 9 ends as h6.
  const std::vector<Case> cases = {
      {"breadcrumb of one item", b.Breadcrumb({"单据"}),
       "<ul class=\"breadcrumb\"><li>" + kListIcon + "单据" + kSlash + "</li></ul>"},
      {"breadcrumb of three items", b.Breadcrumb({"首页", "列表", "A<B"}),
       "<ul class=\"breadcrumb\"><li>" + kListIcon + "首页" + kSlash + "</li><li>列表" + kSlash +
           "</li><li class=\"active\">A&lt;B" + kGt + "</li></ul>"},
      {"log trail of a text that is no array", b.LogRow("{\"ul_EditType\":\"新增\"}", false), ""},
      {"log trail of a broken text", b.LogRow("[{", false), ""},
      {"log trail of one row, wrapped into an array",
       b.LogRow("{\"ul_EditType\":\"新增\",\"cn_Name\":\"张&三\",\"ul_Date\":\"2026-03-05 08:07:00\"}", true),
       "<ul class=\"breadcrumb\"><li>" + kTimeIcon + "新增 <small>[张&amp;三 03月05日 08时07分]</small>" + kGt +
           "</li></ul>"},
      {"log trail of three rows",
       b.LogRow("[{\"ul_EditType\":\"新增\"},{\"ul_EditType\":\"修改\"},{\"ul_EditType\":\"审核\"}]", false),
       "<ul class=\"breadcrumb\"><li>" + kTimeIcon + "新增 <small>[ ]</small>" + kGt +
           "</li><li>修改 <small>[ ]</small>" + kGt + "</li><li class=\"active\">审核 <small>[ ]</small></li></ul>"},
      {"a cell without caption and value", b.TableAddCell(""), "<td>...</td>"},
      {"a centred and a right cell", b.TableAddCell("1", 1) + b.TableAddCell("2", 2),
       "<td class=\"text-center\">1</td><td class=\"text-right\">2</td>"},
      {"labels", b.HTMLLabel("有效", hltNode) + b.HTMLLabel("作废", hltImportant) + b.HTMLBadge("3", hltInverse),
       "<span class=\"label\">有效</span><span class=\"label label-important\">作废</span>"
       "<span class=\"badge badge-inverse\">3</span>"},
      {"headings", b.H1("销售单", "XS001", true) + b.H2_6(3, "合计", "元") + b.H2_6("第1页", "明细", 9),
       "<div class=\"page-header\"><h1>销售单<small> XS001</small></h1></div><h3>合计 <small>元</small></h3>"
       "<h6><small>第1页</small> 明细</h6>"},
      {"a panel's caption is an attribute", b.Panel("\"备注\"", b.P("a&b")),
       "<div class=\"bs-docs-example\" data-beforeContent=\"&quot;备注&quot;\"><p>a&amp;b</p></div>"},
      {"inline items keep fragments", b.inLineText({"甲", b.HTMLLabel("乙", hltInfo)}, 2),
       "<ul class=\"inline text-right muted\"><li>甲</li><li><span class=\"label label-info\">乙</span></li></ul>\t"},
      {"a bar", b.Progress(40, false),
       "<div class=\"progress progress-striped active\"><div class=\"bar\" style=\"width: 40%;\"></div></div>"},
      {"a bar beyond 100", b.Progress(150, false),
       "<div class=\"progress progress-striped active\"><div class=\"bar\" style=\"width: 100%;\"></div></div>"},
      {"stamps", b.SettleImg() + b.AuditImg(),
       "<img class=\"floatImg\" src=\"sys/img/jq.png\" style=\"margin-top: -40px;\">"
       "<img class=\"floatImg\" src=\"sys/img/ad.png\" style=\"margin-top: -100px;\">"},
  };
  // The case's own text is printed on a mismatch, and the loop goes on to the remaining cases.
  for (const Case& c : cases) EXPECT_EQ(c.got.str(), c.want) << c.what;
}

TEST(InfoFormHTML, CaptionValueTable) {
  TInfoFormHTML b;
  b.F("cn_Name", "stale");  // cleared by the start of a table
  // The returned opening tags are kept for the comparisons below, while the builder also stores
  // them for FieldTextAll.
  THtml head = b.BeginFieldT(true);
  b.F("cn_Name", "客户");
  b.F("sr_Note", "备注<内部>");
  THtml row = b.BeginFieldRowT();
  struct Case {
    const char* what;
    THtml got;
    std::string want;
  };
  // Each FieldTextT call here also appends its cell to the open row, so the order of the cases is
  // the order of the cells in the table. The colon appears where a name and a value are both
  // given. A column count of 2 writes colspan, the default writes no attribute, and a Boolean
  // picks the first text for true, the second for false.
  const std::vector<Case> cases = {
      {"no name and no value", b.FieldTextT("", ""), "<td>...</td>"},
      {"a registered caption and a value to escape", b.FieldTextT("cn_Name", "张<三> & 喆"),
       "<td><h5><small>客户:</small> 张&lt;三&gt; &amp; 喆</h5></td>"},
      {"a caption to escape, two columns", b.FieldTextT("sr_Note", "x", 2),
       "<td colspan=\"2\"><h5><small>备注&lt;内部&gt;:</small> x</h5></td>"},
      {"a name without caption and no value: no colon", b.FieldTextT("sr_Code", ""),
       "<td><h5><small>sr_Code</small> </h5></td>"},
      {"a value without name: no colon", b.FieldTextT("", "值"), "<td><h5><small></small> 值</h5></td>"},
      {"a Boolean", b.FieldTextT("cn_Name", false, "是", "否"), "<td><h5><small>客户:</small> 否</h5></td>"},
      {"a number with six decimals", b.FieldTextT("cn_Name", 1.5), "<td><h5><small>客户:</small> 1.500000</h5></td>"},
      {"an integer", b.FieldTextT("cn_Name", 7), "<td><h5><small>客户:</small> 7</h5></td>"},
      {"a label as the value", b.FieldTextT("cn_Name", b.HTMLLabel("VIP", hltSuccess)),
       "<td><h5><small>客户:</small> <span class=\"label label-success\">VIP</span></h5></td>"},
  };
  // Collects the wanted cells in case order, so that the whole table can be checked against the
  // same texts without writing them twice.
  std::string cells;
  for (const Case& c : cases) {
    EXPECT_EQ(c.got.str(), c.want) << c.what;
    cells += c.want;
  }
  // The row has to be closed after the last cell and before EndFieldT, or its end tag would be
  // missing or misplaced in the whole table.
  THtml rowEnd = b.EndFieldRowT(false);
  EXPECT_EQ(head.str(), "<table class=\"table\"><thead>");
  EXPECT_EQ(row.str(), "<tr>");
  // This call changes the builder as well as being checked: it adds the closing tags that the next
  // expectation finds in FieldTextAll, so the two must stay in this order.
  EXPECT_EQ(b.EndFieldT(false).str(), "</thead></table>");
  EXPECT_EQ(b.FieldTextAll().str(), "<table class=\"table\"><thead><tr>" + cells + "</tr></thead></table>");
  EXPECT_EQ(rowEnd.str(), "</tr>");
  EXPECT_EQ(b.FieldCaption("cn_Name"), "cn_Name");  // the captions are cleared at the end

  // the list form: no colon, level-4 headings, the whole list at its end
  b.BeginField();
  b.F("cn_Name", "客户");
  b.FieldText("cn_Name", "A&B");
  b.FieldText("cn_Name", true, "是", "否");
  // With true the end call returns everything from the opening tag on; that is why the results of
  // the FieldText calls above can be ignored.
  EXPECT_EQ(b.EndField(true).str(),
            "<ul class=\"inline\"><li><h4><small>客户</small> A&amp;B</h4></li>"
            "<li><h4><small>客户</small> 是</h4></li></ul>");
  EXPECT_EQ(b.FieldCaption(""), "");
}

TEST(InfoFormHTML, DataTable) {
  TInfoFormHTML b;
  THtml head = b.TableHead({"商品", "数量<件>"});
  // The second list holds alignments by column: 0 writes no class and 2 aligns right. It may be
  // shorter than the row, as here, where the third cell "9" gets no class. The empty second cell
  // shows "..." and keeps its alignment.
  b.TableFillRow({"水杯 & 盖", "", "9"}, {0, 2});
  THtml close = b.TableEnd(false);
  EXPECT_EQ(head.str(),
            "<table class=\"table  table-hover table-bordered table-striped\"><thead><tr><th>商品</th>"
            "<th>数量&lt;件&gt;</th></tr></thead><tbody>");
  EXPECT_EQ(close.str(), "</tbody></table>");
  EXPECT_EQ(b.TableTextAll().str(),
            head.str() + "<tr><td>水杯 &amp; 盖</td><td class=\"text-right\">...</td><td>9</td></tr>" + close.str());
  // a new head starts a new table
  b.TableHead({"甲"});
  // Only 甲 is in the result, so neither the old head nor the row of 水杯 is carried over; a table
  // without rows still gets its empty body.
  EXPECT_EQ(b.TableEnd(true).str(),
            "<table class=\"table  table-hover table-bordered table-striped\"><thead><tr><th>甲</th></tr></thead>"
            "<tbody></tbody></table>");
}

TEST(InfoFormHTML, EscapingKeepsEveryOtherCharacter) {
  EXPECT_EQ(HtmlEscape("a<b>&\"c\"'d'"), "a&lt;b&gt;&amp;&quot;c&quot;&#39;d&#39;");
  // The Chinese characters, the full-width comma and colon, the tab and the line break must come
  // through byte for byte.
  EXPECT_EQ(HtmlEscape("王喆 ¥12，备注：\t换行\n"), "王喆 ¥12，备注：\t换行\n");
  EXPECT_EQ(THtml("&amp;").str(), "&amp;amp;");  // text is text, even when it looks like markup
  EXPECT_EQ(THtml::Raw("<b>").str(), "<b>");
  // Adding a plain string to a THtml escapes the string alone; the raw parts on both sides keep
  // their tags.
  EXPECT_EQ((THtml::Raw("<b>") + "x<y" + THtml::Raw("</b>")).str(), "<b>x&lt;y</b>");
}

TEST(InfoFormHTML, APageIsUtf8ClosedAndLocal) {
  TInfoFormHTML b;
  const std::string page =
      b.HTMLCRowFluid(b.P("王喆") + b.Progress(30, false) + b.SettleImg() + b.Line(), {"首页", "客户"}).str();
  // Searching backwards from position 0 can match only at the start, so this checks the prefix
  // without scanning the page.
  EXPECT_EQ(page.rfind("<!DOCTYPE html>", 0), 0u);
  EXPECT_NE(page.find("charset=utf-8"), std::string::npos);
  EXPECT_NE(page.find("<link href=\"sys/css/bootstrap.css\" rel=\"stylesheet\" type=\"text/css\">"), std::string::npos);
  EXPECT_NE(page.find("<link href=\"sys/css/docs.css\" rel=\"stylesheet\" type=\"text/css\">"), std::string::npos);
  EXPECT_NE(page.find("王喆"), std::string::npos);
  // The page may name nothing outside the program folder: "//" also catches addresses written
  // without a scheme, and the backslash catches Windows paths.
  for (const char* banned : {"http:", "https:", "//", "<script", "\\", "gb2312", "data-spy"})
    EXPECT_EQ(page.find(banned), std::string::npos) << banned;
  // Equal counts show that no block is left open or closed twice; they do not check the nesting.
  EXPECT_EQ(Count(page, "<div"), Count(page, "</div>"));
  EXPECT_EQ(Count(page, "<ul"), Count(page, "</ul>"));
  // 16 is the length of the wanted ending: 7 for each of the two tags and 1 for each line break.
  // Change both together.
  EXPECT_EQ(page.substr(page.size() - 16), "</body>\n</html>\n");
  // the bar as a page of its own is closed too
  const std::string bar = b.Progress(10, true).str();
  EXPECT_EQ(Count(bar, "<div"), Count(bar, "</div>"));
  // The bar alone has two blocks, as in the fragment cases, so its page frame accounts for the
  // other two.
  EXPECT_EQ(Count(bar, "<div"), 4);
}

// A page in the text browser the web view stands on: the style sheets and
// stamps resolve under the program folder, texts arrive as typed.
TEST(InfoFormHTML, ShowsInATextBrowser) {
  // Qt needs the application object before any widget is made.
  EnsureGuiApp();
  const std::filesystem::path root = std::filesystem::path(HS_SOURCE_DIR);

  TInfoFormHTML b;
  b.BeginFieldT(true);
  b.F("cn_Name", "客户");
  b.F("sr_Code", "单号");
  b.BeginFieldRowT();
  b.FieldTextT("cn_Name", "王喆 <批发>");
  b.FieldTextT("sr_Code", "XS-2026-001");
  b.EndFieldRowT(false);
  b.EndFieldT(false);
  b.TableHead({"商品", "数量", "金额"});
  b.TableFillRow({"水杯 & 盖", "12", "30.00"}, {0, 2, 2});
  b.TableFillRow({"笔", "", "3.00"}, {0, 2, 2});
  // FieldTextAll returns the caption table finished above, while TableEnd(true) closes the goods
  // table within this expression and returns it whole, so its rows must be filled before.
  THtml body = b.H1("销售单", "已审核", true) + b.AuditImg() + b.FieldTextAll() + b.TableEnd(true) +
               b.inLineText({b.HTMLLabel("有效", hltSuccess), b.HTMLBadge("2", hltInfo)}, 0) +
               b.LogRow(
                   "[{\"ul_EditType\":\"新增\",\"cn_Name\":\"张三\",\"ul_Date\":\"2026-03-05 08:07:00\"},"
                   "{\"ul_EditType\":\"审核\",\"cn_Name\":\"李四\",\"ul_Date\":\"2026-03-06 09:00:00\"}]",
                   false);
  const std::string page = b.HTMLCRowFluid(body, {"销售", "销售单列表", "XS-2026-001"}).str();

  QTextBrowser view;
  view.setOpenLinks(false);
  // The page names its files relatively, as "sys/css/...", so the search path must be set before
  // anything is loaded or the page is written.
  view.setSearchPaths({QString::fromStdString(root.string())});
  for (const char* file : {TInfoFormHTML::cBootstrapCss, TInfoFormHTML::cDocsCss})
    EXPECT_TRUE(view.loadResource(QTextDocument::StyleSheetResource, QUrl(file)).isValid()) << file;
  // Decoding the bytes proves more than finding the file: a damaged or unreadable picture gives a
  // null image.
  for (const char* file : {TInfoFormHTML::cSettleImg, TInfoFormHTML::cAuditImg})
    EXPECT_FALSE(QImage::fromData(view.loadResource(QTextDocument::ImageResource, QUrl(file)).toByteArray()).isNull())
        << file;
  view.setHtml(QString::fromStdString(page));
  // The plain text has the entities turned back, so "&lt;批发&gt;" in the page must read "<批发>"
  // here; escaping twice would leave "&lt;" visible.
  const QString shown = view.toPlainText();
  EXPECT_TRUE(shown.contains(QString::fromUtf8("王喆 <批发>"))) << shown.toStdString();
  EXPECT_TRUE(shown.contains(QString::fromUtf8("水杯 & 盖")));

  view.resize(760, 560);
  view.show();
  const QString out = QDir::tempPath() + "/png/ui-b";
  // Saving a picture does not create folders, so the path is made first.
  QDir().mkpath(out);
  EXPECT_TRUE(view.grab().save(out + "/info_page.png"));
}

}  // namespace
