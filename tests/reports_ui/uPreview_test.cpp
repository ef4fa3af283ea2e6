// The print preview form on a copy of the shipped database, offscreen: page
// buttons and status panels, the view modes, the exports' names and
// overwrite rules (the old file stays when it cannot be replaced), printing
// without a printer, PrintReport without rows, a list of many pages, and a
// template exported, imported, chosen and printed again unchanged.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSpinBox>
#include <QToolButton>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTest>

#include <string>
#include <vector>

#include "core/uDataPostEx.h"
#include "ui/uDialog.h"
#include "core/uListRouteBase.h"
#include "ui/uMessDlg.h"
#include "platform/uReportChooser.h"
#include "platform/uReportPainter.h"
#include "platform/uReportViewer.h"
#include "reports/uPreview.h"
#include "reports/uPrintDB.h"
#include "shell/uUserMain.h"
#include "reports_ui/ReportScreenTest.h"
#include "support/Geometry.h"

namespace {

// Expected export names below end in 19050714, which is year, month, day and hour of this moment
// (19, 05, 07, 14); the minute 35 does not appear in them. Changing it means changing those names
// too.
const QDateTime kMoment(QDate(2019, 5, 7), QTime(14, 35, 0));
// The title has double blanks between its characters on purpose: a proposed export name drops the
// blanks and keeps the brackets, giving 付款单[未审核].
const char* const kTitle = "付  款  单[未审核]";

// The fld names must match the keys that Rows() sets. Num and Money stand side by side and carry
// the same ColH.
const char* const kCols = R"([
  {"fld":"CmCode","cpt":"商品编号","w":96,"alg":"左对齐","IsPrint":true},
  {"fld":"Num","cpt":"数量","w":80,"alg":"右对齐","IsPrint":true,"ColH":"数量金额"},
  {"fld":"Money","cpt":"金额","w":100,"alg":"右对齐","IsPrint":true,"ColH":"数量金额"},
  {"fld":"Unit","cpt":"单位","w":50,"alg":"居中对齐","IsPrint":true}])";
const char* const kHead = R"([
  {"Field":"f1","Caption":"客户","Value":"A 区 1 号","IsShow":true},
  {"Field":"f2","Caption":"日期","Value":"2019-05-07","IsShow":true},
  {"Field":"f3","Caption":"经手人","Value":"李四","IsShow":true}])";
const char* const kFoot = R"([
  {"Field":"p1","Caption":"实付","Value":"100.5","IsShow":true},
  {"Field":"p2","Caption":"备注","Value":"轻拿  轻放","IsShow":true}])";

ISuperObject J(const char* text) { return ISuperObject::Parse(text); }

// Builds n rows from the row number alone, so two calls with the same n give equal data, which the
// round trip test relies on. Row 3 is C00003, Num 3, Money "3.75"; the code is padded to five
// digits, enough for the 20000 rows of the longest list.
ISuperObject Rows(int n) {
  ISuperObject rows = ISuperObject::Array();
  for (int i = 1; i <= n; ++i) {
    ISuperObject r = ISuperObject::Object();
    r.SetS("CmCode", QStringLiteral("C%1").arg(i, 5, 10, QChar('0')).toStdString());
    r.SetI("Num", i);
    r.SetS("Money", QString::number(i * 1.25, 'f', 2).toStdString());
    r.SetS("Unit", "个");
    rows.Add(r);
  }
  return rows;
}

// A file that cannot be opened reads as empty, just like an empty file. Tests use this to see that
// an export wrote nothing, without checking for existence first.
QByteArray ReadAll(const QString& file) {
  QFile f(file);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Opening with WriteOnly truncates, so the old content is gone even when the new one is shorter. A
// short write counts as failure.
bool WriteAll(const QString& file, const QByteArray& data) {
  QFile f(file);
  return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// Fixture that stands in for the user. The drive handler takes the place of modal dialogs, the
// report chooser callbacks answer the save, print and page setup dialogs, and the fields below
// steer those answers or record what was asked. The answer flag and the questions and tips lists
// come from the base fixture.
class PreviewTest : public ReportScreenTest {
 protected:
  // Empty means the user cancels: the save callback then returns a null name.
  QString saveAs;              // the save dialog's answer (a name in dir)
  QString proposed;            // what the save dialog was offered
  int printDialogs = 0;        // print dialogs opened
  // Empty means the print dialog is refused.
  QString printTo;             // the print dialog prints into this PDF file
  // Tests look just at how many entries there are; the pointers are not followed once the drive
  // handler has returned.
  std::vector<TFPreview*> shown;  // preview forms shown modally

  void SetUp() override {
    ReportScreenTest::SetUp();
    Logon();
    // Runs in place of a modal loop: a preview is recorded, shown, given one round of events so
    // that it is laid out, checked and hidden again. Other dialogs are left alone, and both kinds
    // get the same result, 2.
    drive = [this](QDialog* d) {
      if (auto* p = qobject_cast<TFPreview*>(d)) {
        shown.push_back(p);
        p->show();
        QCoreApplication::processEvents();
        p->grab().save(png + "preview-modal.png");
        EXPECT_EQ(p->Panel(4)->text(), QStringLiteral("共 %1 页").arg(p->pv_Main->PageCount()));
        EXPECT_GT(p->pv_Main->PageCount(), 0);
        p->hide();
      }
      return 2;
    };
    // The callbacks go by position: save file, an unused slot left null, print dialog, page setup.
    // They capture this and read the fields when called, so a test may change saveAs or printTo
    // between two clicks.
    hsp::SetReportChooser({[this](QWidget*, const QString& name, const QString&) {
                             proposed = name;
                             return saveAs.isEmpty() ? QString() : dir.filePath(saveAs);
                           },
                           nullptr,
                           [this](QWidget*, QPrinter* printer) {
                             // Counted before the refusal below, so a dialog that was opened and
                             // cancelled counts as well.
                             ++printDialogs;
                             if (printTo.isEmpty()) return false;
                             // PDF output needs no installed printer, so the whole print path can
                             // run and leave a file that can be checked.
                             printer->setOutputFormat(QPrinter::PdfFormat);
                             printer->setOutputFileName(printTo);
                             return true;
                           },
                           [](QWidget*, QPrinter* printer) {
                             // The page setup always answers portrait; the page setup test depends
                             // on this, as its form starts out in landscape.
                             printer->setPageOrientation(QPageLayout::Portrait);
                             return true;
                           }});
    SetPreviewClock([] { return kMoment; });
  }
  void TearDown() override {
    // The clock and the hook are set outside the fixture object, so they are undone here before
    // the base cleans up. The hook is removed even after tests that did not install it.
    SetPreviewClock(nullptr);
    RemovePreviewHook();
    ReportScreenTest::TearDown();
  }

  // Returns a filled form that is still hidden; tests call show() themselves. The default type 202
  // is also the record type that the round trip test links its template to.
  std::unique_ptr<TFPreview> Form(int rows, int type = 202) {
    std::unique_ptr<TFPreview> f;
    // EXPECT and not ASSERT, because a fatal gtest assertion can be used only in functions
    // returning void.
    EXPECT_TRUE(CreatePreviewForm(f));
    f->SetColData(J(kCols));
    f->SetTypeID(type);
    f->SetPrintPam(J(kHead));
    f->SetPrintFooter(J(kFoot));
    f->SetTitle(kTitle);
    f->SetPrintData(Rows(rows));
    // Two forms built here carry the same moment, so the time cannot make their pages differ when
    // they are compared.
    f->PRF->FMoment = kMoment;
    return f;
  }
  // Gives UTF-8 for comparing with the literals. As the tests use them, the panels are: 0 printer
  // name, 1 printer state, 2 paper with its orientation, 3 a text starting with 高, 4 page total, 5
  // current page, 6 template name, 7 paper source.
  static std::string Panel(TFPreview& f, int i) { return f.Panel(i)->text().toStdString(); }
};

// ---------------------------------------------------------------- texts and names

TEST(PreviewTexts, PaperSourcesNamesAndTemplateFiles) {
  struct Source {
    QPrinter::PaperSource source;
    const char* text;  // nullptr: no text, the panel keeps what it shows
  };
  for (const Source& c : {Source{QPrinter::Lower, "纸张来源:打印机的下层纸盒。"},
                          Source{QPrinter::Middle, "纸张来源:打印机的中层纸盒。"},
                          Source{QPrinter::Cassette, "纸张来源:卡式纸盒。"},
                          Source{QPrinter::FormSource, "纸张来源:打印机的默认送纸盒。"},
                          Source{QPrinter::CustomSource, "纸张来源:打印机特定的纸张来源。"},
                          Source{QPrinter::Manual, nullptr}, Source{QPrinter::MaxPageSource, nullptr}}) {
    // The preset text shows that a source without a text returns false and also leaves the
    // caller's string untouched.
    QString text = QStringLiteral("before");
    EXPECT_EQ(PaperSourceText(c.source, text), c.text != nullptr) << c.source;
    EXPECT_EQ(text.toStdString(), c.text ? c.text : "before") << c.source;
  }
  struct Name {
    const char* title;
    const char* ext;
    const char* proposed;
  };
  // Blanks and characters such as / : * ? are dropped from the title, so "进/销:存 *汇总?" becomes
  // 进销存汇总, then the time stamp and the extension follow. An empty title leaves the stamp alone as
  // the name.
  for (const Name& c : {Name{"付  款  单[未审核]", ".xlsx", "付款单[未审核]19050714.xlsx"},
                        Name{"进/销:存 *汇总?", ".pdf", "进销存汇总19050714.pdf"},
                        Name{"", ".png", "19050714.png"}})
    EXPECT_EQ(ProposedExportName(QString::fromUtf8(c.title), kMoment, QString::fromUtf8(c.ext)).toStdString(),
              c.proposed);
  // The extension is added unless the name already ends in it, in upper or lower case. "x.grf.bak"
  // contains .grf but does not end in it, so it becomes "x.grf.bak.grf".
  for (const auto& [typed, file] : {std::pair{"x", "x.grf"}, {"x.grf", "x.grf"}, {"x.GRF", "x.GRF"},
                                    {"x.grf.bak", "x.grf.bak.grf"}})
    EXPECT_EQ(TemplateFileName(QString::fromUtf8(typed)).toStdString(), file);
}

// ---------------------------------------------------------------- paging and views

// The window at its narrowest, the longest paper source beside a printer of
// a long name: the printer's name gives way (shortened, whole in its tip) so
// that the paper source at the end and the other panels are shown whole.
TEST_F(PreviewTest, TheLongestPaperSourceIsShownWholeBesideALongPrinterName) {
  auto f = Form(5);
  f->show();
  QString longest;
  for (auto source : {QPrinter::Lower, QPrinter::Middle, QPrinter::FormSource, QPrinter::CustomSource,
                      QPrinter::EnvelopeManual, QPrinter::Tractor}) {
    QString t;
    // Sources without a text are skipped. Length is counted in characters, not in pixels.
    if (PaperSourceText(source, t) && t.size() > longest.size()) longest = t;
  }
  const QString printer = QStringLiteral("财务室二楼彩色激光打印机（网络共享，双面，甲三甲四自动进纸）");
  f->Panel(0)->setText(printer);
  QTest::mouseClick(f->btn_ZoomIn, Qt::LeftButton);  // the status follows
  // Set after the click, so that a status update caused by the click cannot replace it.
  f->Panel(7)->setText(longest);
  {
    const int width = f->minimumWidth();
    f->resize(width, 600);
    QCoreApplication::processEvents();
    // If the window did not take this exact width, the fit checks below would say nothing about
    // the narrowest case.
    ASSERT_EQ(f->width(), width);
    f->grab().save(png + QStringLiteral("preview-narrowest-source.png"));
    // Starts at 1 because panel 0, the printer name, is the one allowed to be shortened; it is
    // checked separately below for its place and its tip.
    for (int i = 1; i < 8; ++i) {
      SCOPED_TRACE(f->Panel(i)->text().toStdString());
      EXPECT_TRUE(WithinWindow(f->Panel(i)));
      EXPECT_TRUE(FitsText(f->Panel(i), f->Panel(i)->text()));
    }
    EXPECT_TRUE(WithinWindow(f->Panel(0)));
    EXPECT_TRUE(LeftOf(f->Panel(0), f->Panel(1)));
    EXPECT_EQ(f->Panel(0)->toolTip(), printer);
  }
}

TEST_F(PreviewTest, PageButtonsAndStatusFollowThePagesAndTheViewMode) {
  struct Case {
    int rows, pages;
  };
  // Five rows stay on one page and 30 rows need two, which gives both states of the forward
  // buttons.
  for (const Case c : {Case{5, 1}, Case{30, 2}}) {
    SCOPED_TRACE(c.rows);
    auto f = Form(c.rows);
    f->show();
    ASSERT_EQ(f->pv_Main->PageCount(), c.pages);
    EXPECT_EQ(Panel(*f, 4), "共 " + std::to_string(c.pages) + " 页");
    EXPECT_EQ(Panel(*f, 5), "第 1 页");
    EXPECT_EQ(Panel(*f, 6), "系统默认报表");
    // rfind with start position 0 can match only at the beginning, so this is a "starts with"
    // test.
    EXPECT_EQ(Panel(*f, 3).rfind("高", 0), 0u);
    // at its design size (a smaller screen cuts the window to itself: the
    // tool bar's last buttons then go behind its extension button) the tool
    // bar to its last button and every status panel with its whole text in
    // sight, once laid out for the texts the status set
    f->setMinimumWidth(1000);
    f->resize(1000, 680);
    QCoreApplication::processEvents();
    EXPECT_TRUE(WithinWindow(f->btn_Close));
    for (int i = 0; i < 8; ++i) {
      SCOPED_TRACE(f->Panel(i)->text().toStdString());
      EXPECT_TRUE(WithinWindow(f->Panel(i)));
      EXPECT_TRUE(FitsText(f->Panel(i), f->Panel(i)->text()));
    }
    EXPECT_FALSE(f->btn_First->isEnabled());
    EXPECT_FALSE(f->btn_Previ->isEnabled());
    EXPECT_EQ(f->btn_Next->isEnabled(), c.pages > 1);
    EXPECT_EQ(f->btn_Last->isEnabled(), c.pages > 1);
    EXPECT_EQ(f->edt_Page->maximum(), c.pages);
    f->grab().save(png + QStringLiteral("preview-%1page.png").arg(c.pages));
    // The steps below need a second page to move to.
    if (c.pages == 1) continue;

    // One click has to move the view, the status panel and the page box together. With two pages,
    // page 2 is also the last, so the button states are the mirror image of those on page 1.
    QTest::mouseClick(f->btn_Next, Qt::LeftButton);
    EXPECT_EQ(f->pv_Main->CurPageNo(), 2);
    EXPECT_EQ(Panel(*f, 5), "第 2 页");
    EXPECT_EQ(f->edt_Page->value(), 2);
    EXPECT_TRUE(f->btn_First->isEnabled());
    EXPECT_TRUE(f->btn_Previ->isEnabled());
    EXPECT_FALSE(f->btn_Next->isEnabled());
    EXPECT_FALSE(f->btn_Last->isEnabled());
    // the page box steps back to page 1
    f->edt_Page->stepDown();
    EXPECT_EQ(f->pv_Main->CurPageNo(), 1);
    EXPECT_EQ(Panel(*f, 5), "第 1 页");

    // view mode 3: all pages, no zooming; back to 1 zooms again
    QTest::mouseClick(f->btn_Multi, Qt::LeftButton);
    EXPECT_TRUE(f->btn_Multi->isChecked());
    EXPECT_FALSE(f->btn_Series->isChecked());
    for (QToolButton* b : {f->btn_ZoomIn, f->btn_ZoomOut, f->btn_Height, f->btn_Wigth})
      EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    f->grab().save(png + "preview-mode3.png");
    QTest::mouseClick(f->btn_Single, Qt::LeftButton);
    EXPECT_TRUE(f->btn_ZoomIn->isEnabled());
    f->grab().save(png + "preview-mode2.png");
    QTest::mouseClick(f->btn_Series, Qt::LeftButton);
    // Read after the switch back to btn_Series, so that a zoom changed by the view modes does not
    // count as the effect of the click on btn_ZoomIn.
    const double z = f->pv_Main->Zoom();
    QTest::mouseClick(f->btn_ZoomIn, Qt::LeftButton);
    EXPECT_GT(f->pv_Main->Zoom(), z);
  }
}

TEST_F(PreviewTest, PageSetUpLaysTheBuiltTemplateOutForThePortraitPage) {
  auto f = Form(45);
  f->show();
  // Copied before the click, because the page setup changes the paper size that is compared with
  // it.
  const QSizeF landscape = f->pv_Main->Pages()->PaperSize();
  ASSERT_GT(landscape.width(), landscape.height());
  QTest::mouseClick(f->btn_PageStt, Qt::LeftButton);
  const hsp::TReportPages* pages = f->pv_Main->Pages();
  ASSERT_EQ(pages->Page.Orientation, hsp::TROrientation::Portrait);
  // Same paper with width and height swapped, not another format.
  EXPECT_EQ(pages->PaperSize(), landscape.transposed());
  EXPECT_EQ(Panel(*f, 4), "共 " + std::to_string(pages->PageCount()) + " 页");
  EXPECT_NE(Panel(*f, 2).find("[纵向]"), std::string::npos);
  // nothing lies beyond the printable width of the portrait page
  const double right = pages->Page.PaperSize().width() - pages->Page.RightMargin + 1e-6;
  // Goes through the items of every page, since a column laid out for the wider landscape page
  // would stick out on the right. The 1e-6 in the limit absorbs floating point rounding.
  for (int p = 0; p < pages->PageCount(); ++p)
    for (const hsp::TRItem& it : pages->At(p).Items) EXPECT_LE(it.Rect.right(), right) << it.Text.toStdString();
  f->grab().save(png + "preview-portrait.png");
}

TEST_F(PreviewTest, AListOfThousandsOfPagesDrawsOnlyThePagesInView) {
  auto f = Form(20000);
  f->resize(1000, 700);
  f->show();
  const int n = f->pv_Main->PageCount();
  ASSERT_GT(n, 500);
  // The result is dropped: pages painted while the form was being shown must not count in the next
  // reading.
  f->pv_Main->TakePaintedCount();
  f->grab();
  // The limit is fixed while the list has over 500 pages, so painting that grows with the page
  // count fails here.
  EXPECT_LE(f->pv_Main->TakePaintedCount(), 3);
  QTest::mouseClick(f->btn_Last, Qt::LeftButton);
  EXPECT_EQ(Panel(*f, 5), "第 " + std::to_string(n) + " 页");
  f->grab();
  // No reading was taken since the click, so this covers the jump to the last page together with
  // the grab.
  EXPECT_LE(f->pv_Main->TakePaintedCount(), 3);
  QTest::mouseClick(f->btn_Multi, Qt::LeftButton);
  f->grab().save(png + "preview-long-mode3.png");
  EXPECT_LE(f->pv_Main->TakePaintedCount(), 40);
}

// ---------------------------------------------------------------- exports

TEST_F(PreviewTest, ExportsProposeTheirNamesAndReplaceAnOldFileOnlyWhenAsked) {
  auto f = Form(45);
  f->show();
  struct Case {
    const char* what;
    void (TFPreview::*run)();
    const char* proposed;
    const char* chosen;   // the name typed
    const char* written;  // the file that must hold the export
  };
  // The names typed cover the different rules: a PDF typed without an extension gets one, an image
  // export numbers its files, so c.png is written as c_1.png, and a template is proposed by its
  // title without time stamp or extension.
  const Case cases[] = {
      {"xlsx", &TFPreview::MI_ExportToXlsClick, "付款单[未审核]19050714.xlsx", "a.xlsx", "a.xlsx"},
      {"pdf", &TFPreview::MI_ExportToPdfClick, "付款单[未审核]19050714.pdf", "b", "b.pdf"},
      {"png", &TFPreview::MI_ExportToImgClick, "付款单[未审核]19050714.png", "c.png", "c_1.png"},
      {"grf typed with its extension", &TFPreview::MI_ExportToGrfClick, "付款单[未审核]", "d.grf", "d.grf"},
      {"grf typed without it", &TFPreview::MI_ExportToGrfClick, "付款单[未审核]", "e", "e.grf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Built from the written name, not the typed one, so the overwrite question is tested against
    // the file that the export really produces.
    const QString target = dir.filePath(QString::fromUtf8(c.written));
    saveAs = QString::fromUtf8(c.chosen);
    // a new file: no question
    questions.clear();
    (f.get()->*c.run)();
    EXPECT_EQ(proposed.toStdString(), c.proposed);
    EXPECT_TRUE(questions.empty());
    const QByteArray first = ReadAll(target);
    ASSERT_FALSE(first.isEmpty());
    // Catches a doubled extension such as d.grf.grf when the name was typed with it.
    EXPECT_FALSE(QFileInfo::exists(target + ".grf"));
    // over the existing file: the question; "取消" keeps the old file
    ASSERT_TRUE(WriteAll(target, "old"));
    answer = false;
    (f.get()->*c.run)();
    // Exactly one question is expected, for the image export too.
    EXPECT_EQ(questions, std::vector<std::string>{"文件已经存在，是否覆盖该文件？"});
    EXPECT_EQ(ReadAll(target), QByteArray("old"));
    // "确定" replaces it
    answer = true;
    (f.get()->*c.run)();
    EXPECT_NE(ReadAll(target), QByteArray("old"));
  }
  // the template file loads again
  hsp::TReportTemplate back;
  // e.grf was overwritten with "old" in the loop, so loading it also shows that the confirmed
  // export put a complete template back.
  EXPECT_TRUE(back.LoadFromFile(dir.filePath("e.grf")));
  // an empty name cancels: nothing asked, nothing written
  saveAs.clear();
  questions.clear();
  // The count includes the entries "." and "..", which does not matter because just the two counts
  // are compared.
  const int files = QDir(dir.path()).count();
  f->MI_ExportToPdfClick();
  EXPECT_TRUE(questions.empty());
  EXPECT_EQ(QDir(dir.path()).count(), files);
  // tips is not cleared in this test, so this speaks for the exports in the loop as well.
  EXPECT_TRUE(tips.empty());
}

TEST_F(PreviewTest, ATargetThatCannotBeReplacedIsReportedAndKept) {
  auto f = Form(5);
  f->show();
  // the target is a folder holding a file: it cannot be replaced by a file
  for (const char* name : {"busy.pdf", "busy.xlsx", "busy.grf"}) {
    SCOPED_TRACE(name);
    const QString target = dir.filePath(QString::fromUtf8(name));
    ASSERT_TRUE(QDir().mkpath(target));
    // The file inside makes the folder non-empty, so it can neither be removed as an empty folder
    // nor be replaced by a rename.
    ASSERT_TRUE(WriteAll(target + "/keep.txt", "keep"));
    saveAs = QString::fromUtf8(name);
    tips.clear();
    questions.clear();
    if (QString::fromUtf8(name).endsWith(".pdf")) f->MI_ExportToPdfClick();
    else if (QString::fromUtf8(name).endsWith(".xlsx")) f->MI_ExportToXlsClick();
    else f->MI_ExportToGrfClick();
    EXPECT_EQ(questions, std::vector<std::string>{"文件已经存在，是否覆盖该文件？"});
    // The report comes after the overwrite question was accepted. This test does not set answer,
    // so it relies on the fixture starting with yes.
    EXPECT_EQ(tips, std::vector<std::string>{"该文件正在被使用，不能覆盖！"});
    EXPECT_EQ(ReadAll(target + "/keep.txt"), QByteArray("keep"));
    // no temporary file is left beside it
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 0);
  }
}

// ---------------------------------------------------------------- printing

TEST_F(PreviewTest, WithoutAPrinterPrintingAsksTheOfflineQuestionAndGoesThroughThePrintDialog) {
  // The offline panel text and the question appear because no printer is there, so the
  // expectations do not hold on a machine that has one.
  if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "a printer is installed here";
  auto f = Form(45);
  f->show();
  EXPECT_EQ(Panel(*f, 1), "打印机脱机");
  struct Case {
    const char* what;
    bool startPrint;  // StartPrint, else the form's print button
    bool answer;
    int dialogs;
    bool printed;
  };
  const Case cases[] = {
      {"button, no", false, false, 0, false},
      {"button, yes", false, true, 1, true},
      {"StartPrint, no", true, false, 0, false},
      {"StartPrint, yes", true, true, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    questions.clear();
    printDialogs = 0;
    // Each case prints into its own file, for example "button, yes" into buttonyes.pdf, so a PDF
    // from an earlier case cannot make a later one pass.
    printTo = dir.filePath(QString::fromUtf8(c.what).remove(' ').remove(',') + ".pdf");
    answer = c.answer;
    if (c.startPrint) f->StartPrint();
    else QTest::mouseClick(f->btn_Print, Qt::LeftButton);
    EXPECT_EQ(questions, std::vector<std::string>{"打印机脱机状态，是否仍然继续打印？"});
    EXPECT_EQ(printDialogs, c.dialogs);
    // After a no the file does not exist, ReadAll gives an empty array and startsWith is false, as
    // expected for that case.
    EXPECT_EQ(ReadAll(printTo).startsWith("%PDF"), c.printed);
  }
}

TEST_F(PreviewTest, PrintReportWithoutRowsOpensNothing) {
  if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "a printer is installed here";
  // A null object and an empty array both count as having no rows.
  for (const char* rows : {"null", "[]"}) {
    SCOPED_TRACE(rows);
    tips.clear();
    shown.clear();
    PrintReport(202, J(kCols), J(kHead), J(kFoot), J(rows), kTitle, true);
    EXPECT_EQ(tips, std::vector<std::string>{"没有发现要打印的数据！"});
    EXPECT_TRUE(shown.empty());
  }
  // with rows and no header parameters (null like empty) the preview opens
  tips.clear();
  PrintReport(202, J(kCols), ISuperObject(), ISuperObject(), Rows(3), kTitle, true);
  EXPECT_EQ(shown.size(), 1u);
  EXPECT_TRUE(tips.empty());
  // without the preview flag it prints directly: the offline question first
  answer = false;
  questions.clear();
  PrintReport(202, J(kCols), J(kHead), J(kFoot), Rows(3), kTitle, false);
  EXPECT_EQ(questions, std::vector<std::string>{"打印机脱机状态，是否仍然继续打印？"});
  // Still the one form from the call before: direct printing opened no preview of its own.
  EXPECT_EQ(shown.size(), 1u);
}

// ---------------------------------------------------------------- list pages

TEST_F(PreviewTest, ListPagesPrintPreviewAndExportThroughTheInstalledHook) {
  if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "a printer is installed here";
  // Connects the list pages' print commands with the preview; TearDown removes it again.
  InstallPreviewHook();
  TListRouteBase route(202);
  ISuperObject page = ISuperObject::Object();
  page.SetO("Grid", J(kCols));
  page.SetO("Data", Rows(30));
  // preview: the form shown modally with the list's rows
  route.ExcModule(page, "T_Preview");
  ASSERT_EQ(shown.size(), 1u);
  // export: the spreadsheet's save dialog, then the file
  saveAs = QStringLiteral("list.xlsx");
  route.ExcModule(page, "T_ToExcel");
  // Only the end is compared, as this test gives the page no title that would fix the beginning.
  EXPECT_TRUE(proposed.endsWith(QStringLiteral("19050714.xlsx"))) << proposed.toStdString();
  // An xlsx file is a zip archive, and those start with the letters PK.
  EXPECT_TRUE(ReadAll(dir.filePath("list.xlsx")).startsWith("PK"));
  // print: the offline question first
  answer = false;
  route.ExcModule(page, "T_Print");
  // questions is not cleared in this test, so the single entry also shows that the preview and the
  // export before it asked nothing.
  EXPECT_EQ(questions, std::vector<std::string>{"打印机脱机状态，是否仍然继续打印？"});
  EXPECT_TRUE(tips.empty());
}

// ---------------------------------------------------------------- round trip

TEST_F(PreviewTest, AnExportedTemplateImportedAndChosenPrintsTheSamePages) {
  auto first = Form(45);
  first->show();
  // Typed without an extension; the export adds .grf, hence default.grf below.
  saveAs = QStringLiteral("default");
  first->MI_ExportToGrfClick();
  const QByteArray text = ReadAll(dir.filePath("default.grf"));
  ASSERT_FALSE(text.isEmpty());

  // imported as the company's template and chosen for the record type
  const std::string id = "7E0000000000000000000000000000AA";
  ISuperObject row = ISuperObject::Object();
  row.SetS("rp_ID", id);
  row.SetS("rp_Name", "我的付款单");
  row.SetS("rp_TypeIDs", "202");
  row.SetS("rp_RprFile", text.toStdString());
  row.SetI("State", 1);
  ASSERT_TRUE(TJons::IsValid(DataPostEx.Exe("PrintDBSave", "ExSaveTemp", row)));
  // The stored text must come back byte for byte; otherwise a difference in the pages below could
  // come from the storage and not from the layout.
  EXPECT_EQ(ReadTemplateText(id), text.toStdString());
  // Must be saved before the second form is built, as that form is expected to pick up the choice
  // for type 202.
  ASSERT_TRUE(TJons::IsValid(DataPostEx.Exe(
      "PrintDBSave", "ExSaveReR", ISuperObject::Parse("[{\"ur_ID\":202,\"ur_ReportID\":\"" + id + "\",\"State\":1}]"))));

  auto second = Form(45);
  second->show();
  EXPECT_EQ(Panel(*second, 6), "我的付款单");
  EXPECT_EQ(second->PRF->Use(), TTemplateUse::tuUser);
  // References into pages held by the two forms, so both forms have to stay alive until the
  // comparison is done.
  const hsp::TReportPages& a = *first->PRF->Pages();
  const hsp::TReportPages& b = *second->PRF->Pages();
  // Fatal on a difference, because the loop below uses the first count to index both sets of
  // pages.
  ASSERT_EQ(a.PageCount(), b.PageCount());
  // Encodes in memory, so that two pages can be compared as plain byte arrays.
  auto pngBytes = [](const QImage& img) {
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return bytes;
  };
  for (int i = 0; i < a.PageCount(); ++i) {
    const QImage pa = hsp::RenderReportPage(a, i, 150), pb = hsp::RenderReportPage(b, i, 150);
    EXPECT_EQ(pngBytes(pa), pngBytes(pb)) << "page " << i + 1;
    if (i == 0) pb.save(png + "roundtrip-page1.png");
  }
  second->grab().save(png + "preview-user-template.png");
}

}  // namespace
