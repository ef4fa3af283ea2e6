#pragma once
// TUReport: the template of one print of a print input (record type, columns,
// header and footer parameters, rows, title; see core/uPrintPamData.h).
//
// When the company has chosen a template for the record type ("PrintDBRead"
// "ExReadRert"), that template is loaded and used unchanged. Otherwise, and
// also when the chosen text does not load (broken, or of a newer version),
// the default template is built from the print input:
//
//   page header   "PHCompany" (company name) left, "PHAfflt" (branch name)
//                 right, "PHLine" across the printable width
//   report header the title ("RCaption", 15 pt, centred, parameter
//                 "表头标题") and the shown header parameters as caption and
//                 value boxes, two to a row
//   detail        the printed columns; fields for hidden ones
//   report footer the shown footer parameters, two to a row (only when there
//                 are footer parameters)
//   page footer   "制表人：" with the user's name, the print time and
//                 "第n页/共m页"
//
// W is the width of "Km" in the report font at 10.5 pt; a box for a text of
// n characters is W × (n + 1) wide. All lengths are in cm.
//
// Each print parameter with a caption becomes a template parameter. In the
// built template every parameter has its own parameter, in list order (a
// second parameter of the same caption gets a name of its own), so two
// parameters that share a caption still print their own values. In a user
// template parameters are filled by caption and by field ("sr_Date"), so a
// template fills whatever the document type captions its inputs; names the
// template lacks are skipped.
//
// The built template is built for a page: when paper or orientation change
// (page set-up), Rebuild builds it again for the new page. A user template
// keeps its geometry; its anchors are resolved by the layout.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <string>

#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"
#include "platform/uReportLayout.h"
#include "platform/uReportTemplate.h"

// What panel 6 of the preview shows while the default template prints.
inline constexpr const char* cDefaultTempName = "系统默认报表";
// The tip when the chosen template does not load and the default prints.
inline constexpr const char* cMsgBadTemplate = "所选打印模板无效，已改用系统默认报表打印！";

// Where the template of a print comes from.
enum class TTemplateUse {
  tuDefault,  // no template chosen: the default template was built
  tuUser,     // the chosen template, loaded as it is stored
  tuInvalid,  // the chosen template does not load: the default template was built
};

// Measuring and the code tables of the template engine.
class TUReportInfo {
public:
  explicit TUReportInfo(hsp::TReportTemplate* zReport) : FReport(zReport) {}

  // W: the width of "Km" in the report font at zSize points (cm).
  double GetFontWidth(double zSize = 10.5) const;
  // The printable width and height of the template's page (cm).
  double GetPageWidth() const;
  double GetPageHeight() const;

  static hsp::TRDataType GetDataType(TDataType zType);
  static hsp::TRAlign GetTextAlign(TAlignment zAlign);
  static hsp::TRBoxKind GetTextBoxType(TTextBoxType zType);
  // The template every default template starts from: 宋体 (else the
  // installed CJK font) at 10.5 pt, A4 landscape, margins 1.5.
  static QByteArray LoadStr();
  // Screen pixels (96 per inch) in cm.
  static double PU(double zPixels);

  hsp::TReportTemplate* FReport;  // not owned
};

// Places boxes of the default template.
class TUReportControl {
public:
  TUReportControl(hsp::TReportTemplate* zReport, TUReportInfo* zInfo) : FReport(zReport), RInfo(zInfo) {}

  // The caption box (zName + "标题", zCaption + ":") and the value box (zName,
  // bound to the parameter zParam) of a shown parameter in cell (zCol, zRow)
  // of a grid of zColCount columns over the printable width: in the report
  // header (rows from 1 cm down) or the report footer (from its top). The
  // section grows to hold the row.
  void AddHStaticBox(const QString& zName, const QString& zCaption, const QString& zParam, int zCol, int zRow,
                     int zColCount);
  void AddFStaticBox(const QString& zName, const QString& zCaption, const QString& zParam, int zCol, int zRow,
                     int zColCount);
  // Sizes a box for a text of aTextLen characters (W × (aTextLen + 1)) with
  // its left edge at zEdge, or its right edge at zEdge; top zTop.
  void SetTextBoxToLeft(hsp::TRBox& aTextBox, int aTextLen, double zEdge, double zTop) const;
  void SetTextBoxToRight(hsp::TRBox& aTextBox, int aTextLen, double zEdge, double zTop) const;
  void SetLineSize(hsp::TRBox& aLine, double zWidth, double zLeft, double zTop) const;

  hsp::TReportTemplate* FReport;  // not owned
  TUReportInfo* RInfo;            // not owned

private:
  void AddStaticBox(hsp::TRSection& zSection, double zTop, const QString& zName, const QString& zCaption,
                    const QString& zParam, int zCol, int zColCount);
};

class TUReport {
public:
  explicit TUReport(hsp::TReportTemplate* zReport);

  // Loads the company's template for the record type or builds the default
  // one (see above). A failing read of the choice builds the default.
  TTemplateUse CreateTemplate(int zTypeID, const ISuperObject& zColData, const ISuperObject& aPamData,
                              const ISuperObject& aFooterData, const std::string& zTitle);
  // Whether the template in use is the built default one.
  bool IsBuilt() const { return FBuilt; }
  // The built default template again, for another page (paper, orientation,
  // margins); answers false and changes nothing for a user template.
  bool Rebuild(const hsp::TRPage& zPage);
  // The name panel 6 shows: the user template's name, else "系统默认报表".
  std::string PanelName() const;

  // Fills the template parameters: "表头标题" the title, "制表人" the user's
  // name, then every parameter of the header and footer lists its value
  // ("<不选>", "S0" and "S1" as empty text): in a user template the
  // parameters named by its caption and by its field.
  void FetchParam(const ISuperObject& zParamData, const ISuperObject& zFooterData, const std::string& zFTitle);
  // The detail records: for every row, each member whose name is a field of
  // the template gives that field its text (Booleans "1"/"0", numbers with
  // at most 10 decimals, money with the book's places, core/uMoneyText;
  // a grid picture "&sgn…" prints nothing, a mark in a member ending with
  // "SignNM" the name of its colour, "红色" to "蓝色"); other members are
  // skipped.
  hsp::TRRecords FetchRecord(const ISuperObject& zData) const;

  // ---- builders of the default template
  hsp::TRSection& InsPHeader(double zHeight);
  hsp::TRSection& InsPFooter(double zHeight);
  hsp::TRSection& InsRHeader();
  hsp::TRSection& InsRFooter(double zHeight);
  // The title parameter and its box in the report header.
  void RCaption(const QString& zCaption);
  // The template parameters of a parameter list and, for shown ones, their
  // boxes in the report header (zIsHead) or footer.
  void CreateParam(const ISuperObject& zPrintPam, bool zIsHead);
  hsp::TRDetail& InsDetailGrid();
  void InsField(const QString& zName);
  // A column bound to the field of its name; zGroup (not empty) puts it
  // under a group title, zWidthPx is its width in screen pixels.
  void InsCol(const QString& zName, const QString& zCaption, const QString& zGroup, TAlignment zAlign,
              double zWidthPx);
  void InsParam(const QString& zName, const QString& zValue, TDataType zType = dtString);

  TUReportInfo RInfo;
  TUReportControl RCon;
  hsp::TReportTemplate* FReport;  // not owned
  std::string FName;              // the user template in use; empty for the built one

private:
  void BuildDefault(const hsp::TRPage& zPage);
  void BuildPageHeader();
  void BuildPageFooter();
  void BuildColumns();

  bool FBuilt = false;
  // the print input the default template is built from
  ISuperObject FColData, FPamData, FFooterData;
  std::string FTitle;
  // The template parameter of each print parameter with a caption, header
  // list then footer list, in order.
  QStringList FParamBind;
  // the next free cell of the parameter grids
  int FHeadCell = 0, FFootCell = 0;
};
