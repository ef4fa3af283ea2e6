/*
 * Builds a report from its template and data, lays it out as pages, and shows, prints or exports
 * it. TPreviewF holds the data and the pages; TFPreview is the window around it with toolbar,
 * viewer, status bar and printer. PrintReport and the list hook hand over the data first and then
 * start an action, and the first action runs Build, which reads the data once. From then on the
 * viewer's StatusChange signal drives the buttons, the page box and the status panels, and a
 * change of paper goes through ApplyPrinterPage to a new layout.
 */
#include "reports/uPreview.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPageLayout>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "core/uListRouteBase.h"
#include "funds/uFnEditC.h"
#include "platform/uReportChooser.h"
#include "platform/uReportPainter.h"
#include "platform/uReportPrint.h"
#include "platform/Labels.h"
#include "platform/uReportViewer.h"
#include "platform/uReportXlsx.h"
#include "stock/uInvEditC.h"
#include "ui/uDialog.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The replaceable clock behind ClockNow, empty until SetPreviewClock fills it; while it is empty
// the system time is used. It serves the proposed export names only, not the report's own moment
// (FMoment).
std::function<QDateTime()>& Clock() {
  static std::function<QDateTime()> now;
  return now;
}

QDateTime ClockNow() { return Clock() ? Clock()() : QDateTime::currentDateTime(); }

// A panel of the status bar: its own width while the window has room; in a
// narrower window it gives way down to its text, so that the panels after it
// stay in sight. A panel that may be cut (the printer's name, which can be
// of any length) gives way further, down to zMinWidth, and then shows its
// text shortened with "…" and whole in its tip.
class TStatusPanel : public hsp::ElideLabel {
 public:
  TStatusPanel(const QString& zText, int zWidth, QWidget* zParent, int zMinWidth = 0)
      : hsp::ElideLabel(zText, zParent, zMinWidth > 0 ? zMinWidth : QWIDGETSIZE_MAX), FWidth(zWidth) {}
  // The larger of the wanted width and what the text needs: a panel given 50 with a text 200 wide
  // asks for 200. The call is qualified so that QLabel's own measure of the whole text is taken.
  QSize sizeHint() const override {
    return {std::max(FWidth, QLabel::minimumSizeHint().width()), QLabel::sizeHint().height()};
  }

 private:
  int FWidth;
};

// The file name with the extension appended when it does not end with it.
QString WithExtension(const QString& name, const QString& ext) {
  // The comparison ignores case: with ".grf", "a.GRF" stays as it is, "a" becomes "a.grf" and
  // "a.txt" becomes "a.txt.grf".
  return name.endsWith(ext, Qt::CaseInsensitive) ? name : name + ext;
}

// A page of the report as the printer's page layout (no margins: the layout
// places everything itself).
QPageLayout PageLayoutOf(const hsp::TRPage& page) {
  // The report measures in centimetres, Qt here in millimetres, hence the factor 10: 21 × 29.7
  // becomes 210 × 297. The size is handed over upright and the orientation apart, because
  // QPageLayout turns the page itself. FuzzyMatch lets a size that is off by a rounding still be
  // recognised as a standard paper.
  const QSizeF portrait = page.PortraitSize();
  const QPageSize size(QSizeF(portrait.width() * 10, portrait.height() * 10), QPageSize::Millimeter, QString(),
                       QPageSize::FuzzyMatch);
  return QPageLayout(size,
                     page.Orientation == hsp::TROrientation::Landscape ? QPageLayout::Landscape
                                                                        : QPageLayout::Portrait,
                     QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

// The printer's paper and orientation on the report's page (margins kept).
hsp::TRPage PageOf(const QPageLayout& layout, hsp::TRPage page) {
  static const std::pair<QPageSize::PageSizeId, const char*> named[] = {
      {QPageSize::A4, "A4"}, {QPageSize::A3, "A3"},         {QPageSize::A5, "A5"},
      {QPageSize::B5, "B5"}, {QPageSize::Letter, "Letter"}, {QPageSize::Legal, "Legal"}};
  const QPageSize size = layout.pageSize();
  // Any paper outside the table stays "Custom" and is then described by its width and height
  // alone.
  page.Paper = QStringLiteral("Custom");
  for (const auto& [id, name] : named)
    if (size.id() == id) page.Paper = QString::fromLatin1(name);
  const QSizeF mm = size.size(QPageSize::Millimeter);
  // The shorter side is stored as the width whichever way the size came, so 297 × 210 mm gives 21
  // and 29.7; the orientation is kept in its own field. Both are set for named papers too.
  page.CustomWidth = std::min(mm.width(), mm.height()) / 10;
  page.CustomHeight = std::max(mm.width(), mm.height()) / 10;
  page.Orientation = layout.orientation() == QPageLayout::Portrait ? hsp::TROrientation::Portrait
                                                                    : hsp::TROrientation::Landscape;
  return page;
}

}  // namespace

// ---------------------------------------------------------------- texts and names

bool PaperSourceText(QPrinter::PaperSource zSource, QString& zText) {
  const char* t = nullptr;
  switch (zSource) {
    case QPrinter::OnlyOne: t = "纸张来源:打印机的上层纸盒。"; break;  // also Upper
    case QPrinter::Lower: t = "纸张来源:打印机的下层纸盒。"; break;
    case QPrinter::Middle: t = "纸张来源:打印机的中层纸盒。"; break;
    case QPrinter::Envelope: t = "纸张来源:信封。"; break;
    case QPrinter::EnvelopeManual: t = "纸张来源:以手动方式送入的信封。"; break;
    case QPrinter::Auto: t = "纸张来源:自动送入的纸张。"; break;
    case QPrinter::Tractor: t = "纸张来源:牵引器送纸。"; break;
    case QPrinter::SmallFormat: t = "纸张来源:小纸。"; break;
    case QPrinter::LargeFormat: t = "纸张来源:大纸。"; break;
    case QPrinter::LargeCapacity: t = "纸张来源:打印机的大容量纸盒。"; break;
    case QPrinter::Cassette: t = "纸张来源:卡式纸盒。"; break;
    case QPrinter::FormSource: t = "纸张来源:打印机的默认送纸盒。"; break;
    case QPrinter::CustomSource: t = "纸张来源:打印机特定的纸张来源。"; break;
    default: break;
  }
  // A source without a case leaves zText untouched, so the caller's panel keeps the text it had.
  if (!t) return false;
  zText = QString::fromUtf8(t);
  return true;
}

// Looks the printer up by name on each call, so a change of state is seen the next time it is
// asked. Only Idle and Active count as online; no name, or a name the system does not know, counts
// as offline.
bool PrinterOnline(const QPrinter& zPrinter) {
  if (zPrinter.printerName().isEmpty()) return false;
  const QPrinterInfo info = QPrinterInfo::printerInfo(zPrinter.printerName());
  if (info.isNull()) return false;
  const QPrinter::PrinterState s = info.state();
  return s == QPrinter::Idle || s == QPrinter::Active;
}

// The stamp ends with the hour, so exports of one title at 14:20 and 14:50 of the same day propose
// the same name, and the second meets the overwrite question.
QString ProposedExportName(const QString& zTitle, const QDateTime& zNow, const QString& zExt) {
  return hsp::SafeFileName(hsp::TitleWithoutBlanks(zTitle)) + zNow.toString(QStringLiteral("yyMMddhh")) + zExt;
}

QString TemplateFileName(const QString& zChosen) { return WithExtension(zChosen, QStringLiteral(".grf")); }

void SetPreviewClock(std::function<QDateTime()> zNow) { Clock() = std::move(zNow); }

// ---------------------------------------------------------------- TPreviewF

TPreviewF::TPreviewF() : UReport(&FReport) {}

// The steps depend on each other: the template must exist before parameters and records are
// fetched for it, and both before the layout. FMoment is fixed once, so a later layout for another
// paper carries the same time. An invalid template only brings a tip; the steps go on with what
// FReport then holds.
void TPreviewF::init() {
  if (!FMoment.isValid()) FMoment = QDateTime::currentDateTime();
  FUse = UReport.CreateTemplate(FTypeID, FColData, FPrintPam, FPrintFooter, FTitle);
  if (FUse == TTemplateUse::tuInvalid) TJons::ShowTip(cMsgBadTemplate);
  Initialize();
  FetchRecord();
  Layout();
}

void TPreviewF::Initialize() { UReport.FetchParam(FPrintPam, FPrintFooter, FTitle); }

void TPreviewF::FetchRecord() { FRecords = UReport.FetchRecord(FPrintData); }

// An equal page returns at once and keeps the laid-out pages. Otherwise Rebuild tells the two
// kinds of template apart: a built one is made anew and must be filled again, any other just takes
// the new page and keeps its records.
void TPreviewF::SetPage(const hsp::TRPage& zPage) {
  if (zPage == FReport.Page) return;
  if (UReport.Rebuild(zPage)) {
    // the built template anew for the paper: its parameters and fields again
    Initialize();
    FetchRecord();
  } else {
    FReport.Page = zPage;
  }
  Layout();
}

// Makes a new set of pages instead of altering the old one, so a viewer must be handed Pages()
// again afterwards, as ApplyPrinterPage does.
void TPreviewF::Layout() {
  FPages = std::make_shared<hsp::TReportPages>(hsp::LayoutReport(FReport, FRecords, FMoment));
}

QString TPreviewF::PanelName() const { return Q(UReport.PanelName()); }

// ---------------------------------------------------------------- TFPreview

TFPreview::TFPreview(QWidget* parent) : TFFormParent(parent), PRF(std::make_unique<TPreviewF>()) {
  setObjectName(QStringLiteral("FPreview"));
  setWindowTitle(QStringLiteral("打印预览"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setSizeGripEnabled(true);
  resize(1000, 680);
  setMinimumWidth(width());  // on a smaller screen FitOnScreen cuts it to the screen

  // The order sets the rows from top to bottom and is needed by the code as well: the export menu
  // hangs on btn_Exp and the viewer connects to edt_Page, both made by BuildToolBar. No report is
  // built here, as its data arrives through the setters later.
  auto* lay = new QVBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->setSpacing(0);
  BuildToolBar(lay);
  BuildExportMenu();
  BuildViewer(lay);
  BuildStatusBar(lay);
}

// Print, export, zoom, page modes, page moves and settings.
void TFPreview::BuildToolBar(QVBoxLayout* lay) {
  auto* bar = new QToolBar(this);
  bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  lay->addWidget(bar);
  // Every button but two shares btn_ZoomInClick, which tells them apart by pointer. Close ends the
  // dialog through its own connection, and export only opens its menu, so a new button needs a
  // branch in btn_ZoomInClick.
  auto button = [&](const char* name, const char* caption, const char* tip) {
    auto* b = new QToolButton(bar);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(QString::fromUtf8(caption));
    b->setToolTip(QString::fromUtf8(tip));
    b->setAutoRaise(true);
    bar->addWidget(b);
    if (qstrcmp(name, "btn_Close") != 0 && qstrcmp(name, "btn_Exp") != 0)
      connect(b, &QToolButton::clicked, this, [this, b] { btn_ZoomInClick(b); });
    return b;
  };
  btn_Print = button("btn_Print", "打印", "打印");
  btn_Exp = button("btn_Exp", "导出", "导出");
  bar->addSeparator();
  btn_ZoomIn = button("btn_ZoomIn", "放大", "放大");
  btn_ZoomOut = button("btn_ZoomOut", "缩小", "缩小");
  btn_Height = button("btn_Height", "页高", "按页高显示");
  btn_Wigth = button("btn_Wigth", "页宽", "按页宽显示");
  bar->addSeparator();
  btn_Series = button("btn_Series", "连续", "连续页面");
  btn_Single = button("btn_Single", "单页", "单页");
  btn_Multi = button("btn_Multi", "多页", "多页");
  for (QToolButton* b : {btn_Series, btn_Single, btn_Multi}) b->setCheckable(true);
  bar->addSeparator();
  btn_First = button("btn_First", "首页", "第一页");
  btn_Previ = button("btn_Previ", "上页", "上一页");
  edt_Page = new QSpinBox(bar);
  edt_Page->setObjectName(QStringLiteral("edt_Page"));
  edt_Page->setRange(1, 1);
  edt_Page->setSingleStep(1);
  // QSpinBox keeps its line edit protected, so it is reached as a child object. With typing off, a
  // half-typed number cannot move the pages.
  edt_Page->findChild<QLineEdit*>()->setReadOnly(true);  // arrows only
  edt_Page->setMinimumWidth(70);
  // Disabled until showEvent or changeEvent has put the focus on the pages, so the box cannot take
  // the first focus.
  edt_Page->setEnabled(false);
  bar->addWidget(edt_Page);
  btn_Next = button("btn_Next", "下页", "下一页");
  btn_Last = button("btn_Last", "末页", "最后一页");
  bar->addSeparator();
  btn_PrintStt = button("btn_PrintStt", "打印设置", "打印设置");
  btn_PageStt = button("btn_PageStt", "页面设置", "页面设置");
  btn_Close = button("btn_Close", "关闭", "关闭");
  // 2 is neither Accepted (1) nor Rejected (0), so a caller can tell this button from Escape.
  connect(btn_Close, &QToolButton::clicked, this, [this] { done(2); });
}

// The menu of the export button.
void TFPreview::BuildExportMenu() {
  pm_Export = new QMenu(this);
  MI_ExportToXls = pm_Export->addAction(QStringLiteral("导出到电子表格(Excel)"), this, [this] { MI_ExportToXlsClick(); });
  MI_ExportToPdf = pm_Export->addAction(QStringLiteral("导出到PDF文档"), this, [this] { MI_ExportToPdfClick(); });
  MI_ExportToImg = pm_Export->addAction(QStringLiteral("导出到图片"), this, [this] { MI_ExportToImgClick(); });
  MI_ExportToGrf = pm_Export->addAction(QStringLiteral("导出报表模板"), this, [this] { MI_ExportToGrfClick(); });
  btn_Exp->setMenu(pm_Export);
  btn_Exp->setPopupMode(QToolButton::InstantPopup);
}

// The pages, moved by the page box.
void TFPreview::BuildViewer(QVBoxLayout* lay) {
  pv_Main = new hsp::ReportViewer(this);
  pv_Main->setObjectName(QStringLiteral("pv_Main"));
  lay->addWidget(pv_Main, 1);
  connect(pv_Main, &hsp::ReportViewer::StatusChange, this, [this] { pv_MainStatusChange(); });
  // The other direction, from the viewer to the box, runs in pv_MainStatusChange with the box's
  // signals blocked, so the two do not call each other in a circle.
  connect(edt_Page, &QSpinBox::valueChanged, this, [this](int v) { pv_Main->SetCurPageNo(v); });
}

// Printer, state, paper, size, pages, current page, default report, source.
void TFPreview::BuildStatusBar(QVBoxLayout* lay) {
  sb_Status = new QStatusBar(this);
  // The dialog has a size grip of its own.
  sb_Status->setSizeGripEnabled(false);
  lay->addWidget(sb_Status);
  static const std::pair<const char*, int> panels[] = {{"打印机名称", 350}, {"状态", 120}, {"纸张", 120},
                                                       {"尺寸", 120},       {"页数", 80},  {"当前页码", 80},
                                                       {"系统默认报表", 100}, {"纸张来源", 50}};
  // The index is the panel's meaning elsewhere: Build writes 6, pv_MainStatusChange the others.
  // Only the printer's name (0) may be cut, down to 80, and only the last panel stretches over the
  // spare width.
  for (int i = 0; i < 8; ++i) {
    FPanels[i] = new TStatusPanel(QString::fromUtf8(panels[i].first), panels[i].second, sb_Status, i == 0 ? 80 : 0);
    sb_Status->addWidget(FPanels[i], i == 7 ? 1 : 0);
  }
}

TFPreview::~TFPreview() = default;

QString TFPreview::ReportTitle() const { return hsp::TitleWithoutBlanks(Q(PRF->FTitle)); }

// Runs once, from whichever comes first: showing, printing or exporting. Data set on the form
// after that does not reach the pages, so all setters must be called before.
void TFPreview::Build() {
  if (FBuilt) return;
  FBuilt = true;
  PRF->init();
  // Full page puts the origin at the paper's corner instead of the printable area's, which fits
  // the zero margins of PageLayoutOf: the report's own margins are already in the layout.
  FPrinter.setFullPage(true);
  FPrinter.setPageLayout(PageLayoutOf(PRF->FReport.Page));
  FPrinter.setDocName(ReportTitle());
  FPanels[6]->setText(PRF->PanelName());
  pv_Main->SetPages(PRF->Pages());
}

void TFPreview::showEvent(QShowEvent* e) {
  TFFormParent::showEvent(e);
  // A spontaneous event comes from the window system, such as a restore from minimised; the report
  // is built by then and the focus is left alone.
  if (e->spontaneous()) return;
  Build();
  if (!pv_Main->hasFocus()) pv_Main->setFocus();
  edt_Page->setEnabled(true);
}

// Each time the window becomes active again, for instance after a message or a print dialog, the
// keyboard goes back to the pages.
void TFPreview::changeEvent(QEvent* e) {
  TFFormParent::changeEvent(e);
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) {
    pv_Main->setFocus();
    edt_Page->setEnabled(true);
  }
}

int TFPreview::ShowPreview() {
  setWindowState(windowState() | Qt::WindowMaximized);
  return TDlg::ExecModal(this);
}

// The question appears only when the printer is not online; an online printer answers true without
// asking.
bool TFPreview::AskOffline() { return PrinterOnline(FPrinter) || TDlg::ShowMsgYN(cMsgPrinterOffline); }

// The toolbar passes false and prints straight to the current printer; StartPrint passes true. A
// "no" to the offline question or a cancelled dialog ends it with nothing printed.
void TFPreview::PrintPages(bool zWithDialog) {
  if (!AskOffline()) return;
  // with no printer at all the print dialog is where one is chosen (or a PDF file)
  if (zWithDialog || FPrinter.printerName().isEmpty()) {
    if (!hsp::ChoosePrint(this, &FPrinter)) return;
  }
  hsp::PrintReportPages(FPrinter, *PRF->Pages());
}

// Builds the report itself because the window may never have been shown; the same holds for
// ExportToXls.
void TFPreview::StartPrint() {
  Build();
  PrintPages(true);
}

void TFPreview::ExportToXls() {
  Build();
  MI_ExportToXlsClick();
}

// The current report page goes in so that PageOf changes only paper, size and orientation and the
// margins survive. The viewer is given the pages even when the paper stayed the same.
void TFPreview::ApplyPrinterPage() {
  PRF->SetPage(PageOf(FPrinter.pageLayout(), PRF->FReport.Page));
  pv_Main->SetPages(PRF->Pages());
}

// The view modes are 1 for continuous, 2 for a single page and 3 for several, the same numbers
// pv_MainStatusChange compares with. Previous and next just step by one; the ends are kept by
// disabling the buttons there.
void TFPreview::btn_ZoomInClick(QToolButton* Sender) {
  if (Sender == btn_Print) PrintPages(false);
  else if (Sender == btn_ZoomIn) pv_Main->ZoomIn();
  else if (Sender == btn_ZoomOut) pv_Main->ZoomOut();
  else if (Sender == btn_Height) pv_Main->FitInView();
  else if (Sender == btn_Wigth) pv_Main->FitToWidth();
  else if (Sender == btn_Series) pv_Main->SetViewMode(1);
  else if (Sender == btn_Single) pv_Main->SetViewMode(2);
  else if (Sender == btn_Multi) pv_Main->SetViewMode(3);
  else if (Sender == btn_First) pv_Main->SetCurPageNo(1);
  else if (Sender == btn_Previ) pv_Main->SetCurPageNo(pv_Main->CurPageNo() - 1);
  else if (Sender == btn_Next) pv_Main->SetCurPageNo(pv_Main->CurPageNo() + 1);
  else if (Sender == btn_Last) pv_Main->SetCurPageNo(pv_Main->PageCount());
  else if (Sender == btn_PrintStt) {
    // The report is laid out for the printer's paper only after the dialog is confirmed; a cancel
    // leaves the pages as they are.
    if (hsp::ChoosePrint(this, &FPrinter)) ApplyPrinterPage();
  } else if (Sender == btn_PageStt) {
    if (hsp::ChoosePageSetup(this, &FPrinter)) ApplyPrinterPage();
  }
}

// Brings toolbar, page box and status bar in line with the viewer and the printer. It reads both
// afresh and keeps no state, so a handler only has to move the viewer and need not touch the
// buttons.
void TFPreview::pv_MainStatusChange() {
  // Without a printer the panel keeps its text, at first the caption 打印机名称.
  if (!FPrinter.printerName().isEmpty()) FPanels[0]->setText(FPrinter.printerName());
  FPanels[0]->setToolTip(FPanels[0]->text());
  FPanels[1]->setText(PrinterOnline(FPrinter) ? QStringLiteral("打印机就绪") : QStringLiteral("打印机脱机"));
  const QPageLayout pl = FPrinter.pageLayout();
  QString paper = pl.pageSize().name();
  paper += pl.orientation() == QPageLayout::Portrait ? QStringLiteral(" [纵向]") : QStringLiteral(" [横向]");
  FPanels[2]->setText(paper);
  const QSizeF mm = pl.fullRect(QPageLayout::Millimeter).size();
  // Rounded to whole millimetres, then shown in centimetres: 296.9 × 210.1 mm gives 297 and 210,
  // and %g prints them as 29.7 and 21 with no trailing zeros.
  FPanels[3]->setText(QString::asprintf("高%g × 宽 %g", std::round(mm.height()) / 10, std::round(mm.width()) / 10));
  const int count = pv_Main->PageCount(), cur = pv_Main->CurPageNo();
  FPanels[4]->setText(QStringLiteral("共 %1 页").arg(count));
  FPanels[5]->setText(QStringLiteral("第 %1 页").arg(cur));
  QString source;
  if (PaperSourceText(FPrinter.paperSource(), source)) FPanels[7]->setText(source);

  const int mode = pv_Main->ViewMode();
  btn_Series->setChecked(mode == 1);
  btn_Single->setChecked(mode == 2);
  btn_Multi->setChecked(mode == 3);
  // Zooming and fitting are off while several pages are shown at once.
  for (QToolButton* b : {btn_ZoomIn, btn_ZoomOut, btn_Height, btn_Wigth}) b->setEnabled(mode != 3);
  // With no pages the count and the current page may be 0; these tests then turn all four move
  // buttons off.
  btn_First->setEnabled(cur >= 2);
  btn_Previ->setEnabled(cur >= 2);
  btn_Next->setEnabled(count >= 2 && cur < count);
  btn_Last->setEnabled(count >= 2 && cur < count);
  // Both calls below can change the value: a box at 5 whose range shrinks to 3 drops to 3.
  // Unblocked, that would call SetCurPageNo while the viewer is still reporting its state. The
  // lower bound of 1 keeps the range valid for an empty report.
  const QSignalBlocker block(edt_Page);
  edt_Page->setRange(1, std::max(1, count));
  edt_Page->setValue(std::max(1, cur));
}

// ---------------------------------------------------------------- exports

QString TFPreview::ChooseTarget(const QString& zProposed, const QString& zFilter) {
  // Answers the final file name, or an empty string when the user cancels or declines to
  // overwrite; callers stop on empty.
  const QString chosen = hsp::ChooseSaveFile(this, zProposed, zFilter);
  if (chosen.isEmpty()) return {};
  // the final name first (the extension only when missing), then the overwrite check
  const QString ext = zFilter.section(u'|', 1).remove(u'*');
  const QString file = ext.isEmpty() ? chosen : WithExtension(chosen, ext);
  if (QFileInfo::exists(file) && !TDlg::ShowMsgYN(cMsgFileExists)) return {};
  return file;
}

// zExisted must be found out before the write, since a failed write may itself leave a file
// behind. It only picks the message: a file that was there is reported as in use, a new one as a
// bad name or place.
void TFPreview::RunExport(const QString& zFile, bool zExisted, const std::function<bool(const QString&)>& zWrite) {
  if (zWrite(zFile)) return;
  TJons::ShowTip(zExisted ? cMsgFileInUse : "导出失败，请检查文件名及保存位置！");
}

void TFPreview::MI_ExportToXlsClick() {
  const QString file = ChooseTarget(ProposedExportName(ReportTitle(), ClockNow(), QStringLiteral(".xlsx")),
                                    QStringLiteral("报表(*.xlsx)|*.xlsx"));
  if (file.isEmpty()) return;
  // The workbook is made from the report and its records, fetched again here, not from the
  // laid-out pages. FMoment gives it the same time as the preview, while the file name takes the
  // present hour.
  RunExport(file, QFileInfo::exists(file), [this](const QString& f) {
    return hsp::ExportReportXlsx(PRF->FReport, PRF->UReport.FetchRecord(PRF->FPrintData), PRF->FMoment, f,
                                 ReportTitle());
  });
}

void TFPreview::MI_ExportToPdfClick() {
  const QString file = ChooseTarget(ProposedExportName(ReportTitle(), ClockNow(), QStringLiteral(".pdf")),
                                    QStringLiteral("报表(*.pdf)|*.pdf"));
  if (file.isEmpty()) return;
  // PDF and images are drawn from the pages already laid out, so they follow the paper chosen in
  // the preview.
  RunExport(file, QFileInfo::exists(file),
            [this](const QString& f) { return hsp::ExportReportPdf(*PRF->Pages(), f, ReportTitle()); });
}

void TFPreview::MI_ExportToImgClick() {
  const QString file = ChooseTarget(ProposedExportName(ReportTitle(), ClockNow(), QStringLiteral(".png")),
                                    QStringLiteral("图片(*.png)|*.png"));
  if (file.isEmpty()) return;
  // several pages are written as name_1.png, name_2.png ...: any of them may exist
  bool existed = false;
  const int n = PRF->Pages()->PageCount();
  // For a report of three pages saved as a.png the names a_1.png to a_3.png are looked up; one hit
  // is enough.
  for (int i = 1; i <= n; ++i) existed = existed || QFileInfo::exists(hsp::PngPageFile(file, i, n));
  // If the chosen name itself exists, ChooseTarget has already asked, so the question comes here
  // only when just numbered files are in the way.
  if (existed && !QFileInfo::exists(file) && !TDlg::ShowMsgYN(cMsgFileExists)) return;
  RunExport(file, existed, [this](const QString& f) { return hsp::ExportReportPng(*PRF->Pages(), f); });
}

void TFPreview::MI_ExportToGrfClick() {
  // The template is proposed under the title alone, without the time stamp of the other exports;
  // ChooseTarget adds ".grf".
  const QString file = ChooseTarget(ReportTitle(), QStringLiteral("报表(*.grf)|*.grf"));
  if (file.isEmpty()) return;
  // Saves FReport as it stands now, with a page changed in the preview included.
  RunExport(file, QFileInfo::exists(file), [this](const QString& f) { return PRF->FReport.SaveToFile(f); });
}

// ---------------------------------------------------------------- entries

bool CreatePreviewForm(std::unique_ptr<TFPreview>& zForm, bool) {
  // nothing to register here: the engine is part of the program
  zForm = std::make_unique<TFPreview>(QApplication::activeWindow());
  // make_unique throws instead of giving null, so this is true whenever it is reached.
  return zForm != nullptr;
}

// The common entry for lists and editors that bring their data in one call. Missing rows end it
// with a tip before any window is made, and missing parameters become an empty array. The form
// belongs to this call and is freed when it returns.
void PrintReport(int zTypeID, const ISuperObject& zColData, const ISuperObject& zPrintPam,
                 const ISuperObject& zPrintFooter, const ISuperObject& zPrintData, const std::string& zTitle,
                 bool zIsPreview) {
  const ISuperObject pam = TJons::IsNull(zPrintPam, true) ? ISuperObject::Array() : zPrintPam;
  if (TJons::IsNull(zPrintData, true)) {
    TJons::ShowTip(cMsgNoPrintData);
    return;
  }
  std::unique_ptr<TFPreview> form;
  CreatePreviewForm(form);
  form->SetColData(zColData);
  form->SetTypeID(zTypeID);
  form->SetPrintPam(pam);
  form->SetPrintFooter(zPrintFooter);
  form->SetTitle(zTitle);
  form->SetPrintData(zPrintData);
  // The preview opens the window; otherwise the form is never shown and StartPrint leads straight
  // to the print dialog.
  if (zIsPreview)
    form->ShowPreview();
  else
    form->StartPrint();
}

namespace {

// Lets the list routes use the preview through IListPreview without knowing the window. It owns
// one form for its whole life, so several actions on it share the report built by the first.
class TListPreview : public IListPreview {
 public:
  TListPreview() { CreatePreviewForm(FForm); }
  void SetColData(const ISuperObject& v) override { FForm->SetColData(v); }
  void SetTypeID(int v) override { FForm->SetTypeID(v); }
  void SetPrintPam(const ISuperObject& v) override { FForm->SetPrintPam(v); }
  void SetTitle(const std::string& v) override { FForm->SetTitle(v); }
  void SetPrintData(const ISuperObject& v) override { FForm->SetPrintData(v); }
  void StartPrint() override { FForm->StartPrint(); }
  void ShowPreview() override { FForm->ShowPreview(); }
  void ExportToXls() override { FForm->ExportToXls(); }

 private:
  std::unique_ptr<TFPreview> FForm;
};

}  // namespace

void InstallPreviewHook() {
  // The maker gives each request a form of its own, so no data carries over from an earlier list.
  TListRouteBase::SetPreviewMaker([] { return std::unique_ptr<IListPreview>(std::make_unique<TListPreview>()); });
  // the document editors' print and preview reach the one print entry
  auto print = [](const auto& p) {
    PrintReport(p.TypeID, p.ColData, p.PrintPam, p.Footer, p.Rows, p.Title, p.IsView);
  };
  // One generic lambda serves both editors: their parameter types may differ as long as the
  // members it reads have these names.
  TInvEditC::SetPrintHook(print);
  TFnEditC::SetPrintHook(print);
}

// Clears the three hooks set by InstallPreviewHook; a hook added there must be cleared here as
// well.
void RemovePreviewHook() {
  TListRouteBase::SetPreviewMaker(nullptr);
  TInvEditC::SetPrintHook(nullptr);
  TFnEditC::SetPrintHook(nullptr);
}
