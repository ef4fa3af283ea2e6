#pragma once
// TFPreview: the print preview form ("打印预览"). It takes the six things of
// a print (columns, record type, header and footer parameters, title, rows),
// builds the template of the record type (the company's chosen one or the
// built default), lays the report out once and then previews, prints or
// exports those pages. Made for one print and freed by its caller.
//
// PrintReport is the one print routine of the document screens. They reach
// it, and the list pages reach the form, through hooks of the headless
// libraries below (the print hooks of the stock and fund editors' controllers,
// the list-route base's preview maker), which InstallPreviewHook sets at
// start-up: the screens of stock/ and funds/ do not link this library.
//
// The file, print and page dialogs go through the chooser of
// platform/uReportChooser.h; questions and tips through TDlg and TJons, so
// tests answer them without a modal window. Main thread only.

#include <QDateTime>
#include <QPrinter>
#include <QString>

#include <functional>
#include <memory>
#include <string>

#include "core/uSuperObject.h"
#include "platform/uReportLayout.h"
#include "platform/uReportTemplate.h"
#include "reports/uUReport.h"
#include "ui/uFormParent.h"

class QAction;
class QLabel;
class QMenu;
class QSpinBox;
class QStatusBar;
class QToolButton;
class QVBoxLayout;
namespace hsp {
class ReportViewer;
}

inline constexpr const char* cMsgNoPrintData = "没有发现要打印的数据！";
inline constexpr const char* cMsgPrinterOffline = "打印机脱机状态，是否仍然继续打印？";
inline constexpr const char* cMsgFileExists = "文件已经存在，是否覆盖该文件？";
inline constexpr const char* cMsgFileInUse = "该文件正在被使用，不能覆盖！";

// ---- the texts and names of the form, decided without a widget
// Panel 7: the paper source's text; false (and nothing) for a source without one.
bool PaperSourceText(QPrinter::PaperSource zSource, QString& zText);
// "打印机就绪" / "打印机脱机": a printer that is there and neither in error nor aborted is online.
bool PrinterOnline(const QPrinter& zPrinter);
// The proposed export name: the title without blanks (and without the
// characters a file name cannot hold) + "yymmddhh" of the moment + zExt.
QString ProposedExportName(const QString& zTitle, const QDateTime& zNow, const QString& zExt);
// The template file's name: ".grf" appended only when missing.
QString TemplateFileName(const QString& zChosen);
// The clock of the proposed names (tests fix it); an empty function restores the system clock.
void SetPreviewClock(std::function<QDateTime()> zNow);

// The companion of the form logic; it holds nothing.
class TPreviewC {};

// The form logic: the print input, the template builder and the laid-out pages.
class TPreviewF {
 public:
  TPreviewF();

  ISuperObject FColData, FPrintPam, FPrintFooter, FPrintData;
  std::string FTitle;
  int FTypeID = 0;
  hsp::TReportTemplate FReport;
  TUReport UReport;
  TPreviewC PRC;
  QDateTime FMoment;  // the print moment (every page the same); invalid: taken at init

  // Builds the template (a chosen template that does not load: the default
  // with a tip), fills parameters and records and lays the pages out.
  void init();
  void Initialize();   // the parameters
  void FetchRecord();  // the records
  // Lays the pages out again for the page set-up (a built template is
  // rebuilt for the new paper; a user template keeps its geometry).
  void SetPage(const hsp::TRPage& zPage);
  std::shared_ptr<const hsp::TReportPages> Pages() const { return FPages; }
  TTemplateUse Use() const { return FUse; }
  QString PanelName() const;

 private:
  void Layout();
  TTemplateUse FUse = TTemplateUse::tuDefault;
  hsp::TRRecords FRecords;
  std::shared_ptr<const hsp::TReportPages> FPages;
};

class TFPreview : public TFFormParent {
  Q_OBJECT
 public:
  explicit TFPreview(QWidget* parent = nullptr);
  ~TFPreview() override;

  // ---- the six write-only inputs
  void SetColData(const ISuperObject& v) { PRF->FColData = v; }
  void SetPrintPam(const ISuperObject& v) { PRF->FPrintPam = v; }
  void SetPrintFooter(const ISuperObject& v) { PRF->FPrintFooter = v; }
  void SetPrintData(const ISuperObject& v) { PRF->FPrintData = v; }
  void SetTypeID(int v) { PRF->FTypeID = v; }
  void SetTitle(const std::string& v) { PRF->FTitle = v; }

  // Direct print: built, the offline question, then the print dialog.
  void StartPrint();
  // The list export: built, then the spreadsheet export with its save dialog.
  void ExportToXls();
  // The preview: modal (through TDlg); returns when closed.
  int ShowPreview();

  // ---- controls
  QToolButton *btn_Print, *btn_Exp, *btn_ZoomIn, *btn_ZoomOut, *btn_Height, *btn_Wigth;
  QToolButton *btn_Series, *btn_Single, *btn_Multi, *btn_First, *btn_Previ, *btn_Next, *btn_Last;
  QToolButton *btn_PrintStt, *btn_PageStt, *btn_Close;
  QSpinBox* edt_Page;
  QMenu* pm_Export;
  QAction *MI_ExportToXls, *MI_ExportToPdf, *MI_ExportToImg, *MI_ExportToGrf;
  hsp::ReportViewer* pv_Main;
  QStatusBar* sb_Status;
  QLabel* Panel(int i) const { return FPanels[i]; }
  QPrinter* Printer() { return &FPrinter; }
  std::unique_ptr<TPreviewF> PRF;

  // ---- handlers
  void btn_ZoomInClick(QToolButton* Sender);
  void pv_MainStatusChange();
  void MI_ExportToXlsClick();
  void MI_ExportToPdfClick();
  void MI_ExportToImgClick();
  void MI_ExportToGrfClick();

 protected:
  void showEvent(QShowEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  // The parts of the constructor, one area each.
  void BuildToolBar(QVBoxLayout* lay);
  void BuildExportMenu();
  void BuildViewer(QVBoxLayout* lay);
  void BuildStatusBar(QVBoxLayout* lay);
  void Build();  // init, panel 6 and the viewer
  bool AskOffline();
  void PrintPages(bool zWithDialog);
  void ApplyPrinterPage();
  // The save dialog and the overwrite rules: the final name, empty when cancelled.
  QString ChooseTarget(const QString& zProposed, const QString& zFilter);
  // Runs an export; a failure over an existing file tells that it is in use
  // (the old file stays: exports replace it only when they succeed).
  void RunExport(const QString& zFile, bool zExisted, const std::function<bool(const QString&)>& zWrite);
  QString ReportTitle() const;

  QPrinter FPrinter;
  QLabel* FPanels[8] = {};
  bool FBuilt = false;
};

// Creates the preview form; false when it cannot be made.
bool CreatePreviewForm(std::unique_ptr<TFPreview>& zForm, bool zIsRetry = false);

// The print of a document: no rows → "没有发现要打印的数据！" and nothing opens;
// else the preview (zIsPreview) or the direct print.
void PrintReport(int zTypeID, const ISuperObject& zColData, const ISuperObject& zPrintPam,
                 const ISuperObject& zPrintFooter, const ISuperObject& zPrintData, const std::string& zTitle,
                 bool zIsPreview);

// The list pages' print, preview and export, and the document editors' print
// and preview, through the preview form (and RemovePreviewHook takes them
// all away).
void InstallPreviewHook();
void RemovePreviewHook();
