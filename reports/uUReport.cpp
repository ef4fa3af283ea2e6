#include "reports/uUReport.h"

#include <QHash>

#include <algorithm>

#include "core/uDataPostEx.h"
#include "core/uMoneyText.h"
#include "core/uUserContext.h"
#include "shell/uUserMain.h"

namespace {

constexpr double kHeadHeight = 0.8;    // page header and page footer
constexpr double kBoxHeight = 0.5;     // boxes of the page header and footer
constexpr double kLineTop = 0.2;       // distance of "PHLine" above the header's bottom
constexpr double kParamRow = 0.6;      // rows of the parameter grids
constexpr double kParamTop = 1.0;      // the first parameter row of the report header
constexpr double kSectionHeight = 1.0;  // report header and footer before rows are added
constexpr double kTitleTop = 0.16;
constexpr double kTitleHeight = 0.8;
constexpr double kTitleSize = 15.0;
constexpr double kGroupTitleHeight = 1.2;
constexpr int kParamCols = 2;

const QString kTitleParam = QStringLiteral("表头标题");
const QString kZbrParam = QStringLiteral("制表人");

// A parameter value that stands for nothing: "<不选>" (nothing chosen), "S0"
// and "S1" (no payment row, several payment rows).
bool IsPlaceholder(const std::string& v) { return v == "<不选>" || v == "S0" || v == "S1"; }

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Characters of a text (code points), as the box widths count them.
int Chars(const QString& s) { return static_cast<int>(s.toUcs4().size()); }

// The rows of a list, or none when it is not an array.
ISuperObject ListOf(const ISuperObject& zList) { return zList.IsArray() ? zList : ISuperObject::Array(); }

// The printed text of a member: a grid picture ("&sgn" + its number) has
// none, except a mark (a member whose name ends with "SignNM" shows mark n + 1
// as picture n), which prints as the name of its colour; anything else as
// MoneyFieldText gives it.
std::string PrintedText(const std::string& zName, const std::string& zText) {
  if (zText.rfind("&sgn", 0) != 0) return MoneyFieldText(zName, zText);
  static const char* const kMarks[] = {"红色", "橙色", "黄色", "绿色", "蓝色"};
  const bool mark = zName.size() >= 6 && zName.compare(zName.size() - 6, 6, "SignNM") == 0;
  const std::string n = zText.substr(4);
  if (!mark || n.size() != 1 || n[0] < '0' || n[0] > '4') return {};
  return kMarks[n[0] - '0'];
}

std::string CompanyName() { return UserMain ? UserMain->E_Name() : std::string(); }
std::string BranchName() { return UserMain ? UserMain->A_Name() : std::string(); }
std::string UserName() { return UserMainCtx() ? UserMainCtx()->U_Name() : std::string(); }

}  // namespace

// ---------------------------------------------------------------- TUReportInfo

double TUReportInfo::GetFontWidth(double zSize) const {
  return hsp::TextWidthCm(FReport->Font, zSize, QStringLiteral("Km"));
}

double TUReportInfo::GetPageWidth() const { return FReport->Page.PrintableWidth(); }
double TUReportInfo::GetPageHeight() const { return FReport->Page.PrintableHeight(); }

hsp::TRDataType TUReportInfo::GetDataType(TDataType zType) {
  switch (zType) {
    case dtNumber: return hsp::TRDataType::Integer;
    case dtDouble:
    case dtMoney: return hsp::TRDataType::Float;
    case dtDate: return hsp::TRDataType::DateTime;
    case dtBool: return hsp::TRDataType::Boolean;
    default: return hsp::TRDataType::Text;
  }
}

hsp::TRAlign TUReportInfo::GetTextAlign(TAlignment zAlign) {
  switch (zAlign) {
    case taRightJustify: return hsp::TRAlign::Right;
    case taCenter: return hsp::TRAlign::Center;
    default: return hsp::TRAlign::Left;
  }
}

hsp::TRBoxKind TUReportInfo::GetTextBoxType(TTextBoxType zType) {
  switch (zType) {
    case tbtMemo: return hsp::TRBoxKind::Memo;
    case tbtLine: return hsp::TRBoxKind::Line;
    default: return hsp::TRBoxKind::Text;
  }
}

QByteArray TUReportInfo::LoadStr() {
  return QByteArrayLiteral(
      "{\"Format\":\"hengsuan-report\",\"Version\":1,"
      "\"Page\":{\"Paper\":\"A4\",\"Orientation\":\"Landscape\",\"LeftMargin\":1.5,\"TopMargin\":1.5,"
      "\"RightMargin\":1.5,\"BottomMargin\":1.5},"
      "\"Font\":{\"Families\":[\"宋体\",\"WenQuanYi Micro Hei\"],\"Size\":10.5}}");
}

double TUReportInfo::PU(double zPixels) { return zPixels * 2.54 / 96.0; }

// ---------------------------------------------------------------- TUReportControl

void TUReportControl::SetTextBoxToLeft(hsp::TRBox& aTextBox, int aTextLen, double zEdge, double zTop) const {
  const double page = RInfo->GetPageWidth();
  aTextBox.Left = std::clamp(zEdge, 0.0, page);
  // never past the printable width: a narrower page keeps every box on it
  aTextBox.Width = std::min(RInfo->GetFontWidth() * (aTextLen + 1), page - aTextBox.Left);
  aTextBox.Top = zTop;
}

void TUReportControl::SetTextBoxToRight(hsp::TRBox& aTextBox, int aTextLen, double zEdge, double zTop) const {
  const double right = std::clamp(zEdge, 0.0, RInfo->GetPageWidth());
  aTextBox.Width = std::min(RInfo->GetFontWidth() * (aTextLen + 1), right);
  aTextBox.Left = right - aTextBox.Width;
  aTextBox.Top = zTop;
}

void TUReportControl::SetLineSize(hsp::TRBox& aLine, double zWidth, double zLeft, double zTop) const {
  aLine.Left = zLeft;
  aLine.Width = zWidth;
  aLine.Top = zTop;
  aLine.Height = 0;
}

void TUReportControl::AddStaticBox(hsp::TRSection& zSection, double zTop, const QString& zName,
                                   const QString& zCaption, const QString& zParam, int zCol, int zColCount) {
  const double colWidth = RInfo->GetPageWidth() / std::max(1, zColCount);
  hsp::TRBox cap;
  cap.Name = zName + QStringLiteral("标题");
  cap.Text = zCaption + u':';
  cap.Height = kParamRow;
  cap.Top = zTop;
  cap.Left = zCol * colWidth;
  cap.Width = std::min(RInfo->GetFontWidth() * (Chars(cap.Text) + 1), colWidth);
  hsp::TRBox val;
  val.Name = zName;
  val.Param = zParam;
  val.Height = kParamRow;
  val.Top = zTop;
  val.Left = cap.Left + cap.Width;
  val.Width = colWidth - cap.Width;
  zSection.Boxes << cap << val;
  zSection.Height = std::max(zSection.Height, zTop + kParamRow);
}

void TUReportControl::AddHStaticBox(const QString& zName, const QString& zCaption, const QString& zParam, int zCol,
                                    int zRow, int zColCount) {
  AddStaticBox(FReport->ReportHeader, zRow * kParamRow + kParamTop, zName, zCaption, zParam, zCol, zColCount);
}

void TUReportControl::AddFStaticBox(const QString& zName, const QString& zCaption, const QString& zParam, int zCol,
                                    int zRow, int zColCount) {
  if (!FReport->ReportFooter) return;
  AddStaticBox(*FReport->ReportFooter, zRow * kParamRow, zName, zCaption, zParam, zCol, zColCount);
}

// ---------------------------------------------------------------- TUReport

TUReport::TUReport(hsp::TReportTemplate* zReport) : RInfo(zReport), RCon(zReport, &RInfo), FReport(zReport) {}

TTemplateUse TUReport::CreateTemplate(int zTypeID, const ISuperObject& zColData, const ISuperObject& aPamData,
                                      const ISuperObject& aFooterData, const std::string& zTitle) {
  FName.clear();
  FColData = zColData ? zColData.Clone() : ISuperObject();
  FPamData = aPamData ? aPamData.Clone() : ISuperObject();
  FFooterData = aFooterData ? aFooterData.Clone() : ISuperObject();
  FTitle = zTitle;

  ISuperObject req = ISuperObject::Object();
  req.SetI("ur_ID", zTypeID);
  const ISuperObject answer = DataPostEx.Exe("PrintDBRead", "ExReadRert", req);
  bool chosen = false;
  if (TJons::IsValid(answer, true)) {
    FName = answer.S("rp_Name");
    const std::string text = answer.S("rp_RprFile");
    if (!text.empty()) {
      chosen = true;
      if (FReport->LoadFromText(QByteArray::fromStdString(text))) {
        FBuilt = false;
        return TTemplateUse::tuUser;
      }
    }
  }
  // no template chosen, or one that does not load: the print goes on with
  // the default layout
  FName.clear();
  hsp::TReportTemplate start;
  start.LoadFromText(TUReportInfo::LoadStr());
  BuildDefault(start.Page);
  return chosen ? TTemplateUse::tuInvalid : TTemplateUse::tuDefault;
}

bool TUReport::Rebuild(const hsp::TRPage& zPage) {
  if (!FBuilt) return false;
  BuildDefault(zPage);
  return true;
}

std::string TUReport::PanelName() const { return FName.empty() ? std::string(cDefaultTempName) : FName; }

void TUReport::BuildDefault(const hsp::TRPage& zPage) {
  FReport->LoadFromText(TUReportInfo::LoadStr());
  FReport->Page = zPage;
  FParamBind.clear();
  FHeadCell = FFootCell = 0;
  BuildPageHeader();
  BuildPageFooter();
  InsRHeader();
  if (FFooterData.IsArray() && FFooterData.Length() > 0) InsRFooter(kSectionHeight);
  RCaption(Q(FTitle));
  CreateParam(FPamData, true);
  CreateParam(FFooterData, false);
  InsDetailGrid();
  BuildColumns();
  FBuilt = true;
}

void TUReport::BuildPageHeader() {
  hsp::TRSection& head = InsPHeader(kHeadHeight);
  const double top = kHeadHeight - kBoxHeight - kLineTop;
  hsp::TRBox company;
  company.Name = QStringLiteral("PHCompany");
  company.Kind = hsp::TRBoxKind::Memo;
  company.Text = Q(CompanyName());
  company.Height = kBoxHeight;
  RCon.SetTextBoxToLeft(company, Chars(company.Text), 0.2, top);
  hsp::TRBox branch;
  branch.Name = QStringLiteral("PHAfflt");
  branch.Kind = hsp::TRBoxKind::Memo;
  branch.Text = Q(BranchName());
  branch.Height = kBoxHeight;
  branch.Align = hsp::TRAlign::Right;
  branch.Anchor = hsp::TRAnchor::Right;
  RCon.SetTextBoxToRight(branch, Chars(branch.Text), RInfo.GetPageWidth() - 0.2, top);
  hsp::TRBox line;
  line.Name = QStringLiteral("PHLine");
  line.Kind = hsp::TRBoxKind::Line;
  line.Anchor = hsp::TRAnchor::Both;
  RCon.SetLineSize(line, RInfo.GetPageWidth(), 0, kHeadHeight - kLineTop);
  head.Boxes << company << branch << line;
}

void TUReport::BuildPageFooter() {
  hsp::TRSection& foot = InsPFooter(kHeadHeight);
  InsParam(kZbrParam, QString());
  // Each box starts where the one before it ends (never left of 1.5 and 3.5
  // cm): the boxes are as wide as their texts need, so no text runs into the
  // next one whatever the font.
  auto box = [&](const QString& name, hsp::TRBoxKind kind, const QString& text) {
    hsp::TRBox b;
    b.Name = name;
    b.Kind = kind;
    b.Text = text;
    b.Height = kBoxHeight;
    return b;
  };
  hsp::TRBox caption = box(QStringLiteral("ZbrCaption"), hsp::TRBoxKind::Text, QStringLiteral("制表人："));
  RCon.SetTextBoxToLeft(caption, 4, 0.5, 0.2);
  hsp::TRBox zbr = box(QStringLiteral("PrintZbr"), hsp::TRBoxKind::Text, QString());
  zbr.Param = kZbrParam;
  RCon.SetTextBoxToLeft(zbr, 6, std::max(1.5, caption.Left + caption.Width), 0.2);
  hsp::TRBox time = box(QStringLiteral("PrintTime"), hsp::TRBoxKind::Memo,
                        QStringLiteral("制表时间：[#SystemVar(CurrentDateTime):yyyy年MM月dd日 HH:mm:ss#]"));
  RCon.SetTextBoxToLeft(time, 30, std::max(3.5, zbr.Left + zbr.Width), 0.2);
  hsp::TRBox num = box(QStringLiteral("PageNum"), hsp::TRBoxKind::Memo,
                       QStringLiteral("第[#SystemVar(PageNumber)#]页/共[#SystemVar(PageCount)#]页"));
  num.Align = hsp::TRAlign::Right;
  num.Anchor = hsp::TRAnchor::Right;
  RCon.SetTextBoxToRight(num, 15, RInfo.GetPageWidth() - 0.5, 0.2);
  // On a narrow page the print time would run into the page number: it moves
  // to a second line, and the page number to a third when even that is short.
  auto width = [&](const char* text) { return hsp::TextWidthCm(FReport->Font, 10.5, QString::fromUtf8(text)); };
  const double timeText = width("制表时间：2019年05月07日 14:35:00");
  const double numStart = num.Left + num.Width - width("第9999页/共9999页");
  if (time.Left + timeText > numStart) {
    RCon.SetTextBoxToLeft(time, 30, 0.5, 0.2 + kBoxHeight);
    if (time.Left + timeText > numStart) num.Top = time.Top + kBoxHeight;
    foot.Height = std::max(time.Top, num.Top) + kBoxHeight + 0.1;
  }
  foot.Boxes << caption << zbr << time << num;
}

void TUReport::BuildColumns() {
  for (const ISuperObject& col : ListOf(FColData)) {
    if (!col.IsObject() || !TJons::BV(col, "IsPrint")) continue;
    const QString field = Q(TJons::S(col, "fld"));
    if (field.isEmpty()) continue;
    InsField(field);
    if (TJons::BV(col, "IsHide")) continue;  // a field for user templates, no column
    InsCol(field, Q(TJons::S(col, "cpt")), Q(TJons::S(col, "ColH")), AlgFromName(TJons::S(col, "alg")),
           TJons::DV(col, "w"));
  }
}

hsp::TRSection& TUReport::InsPHeader(double zHeight) {
  FReport->PageHeader = hsp::TRSection{zHeight, {}};
  return FReport->PageHeader;
}

hsp::TRSection& TUReport::InsPFooter(double zHeight) {
  FReport->PageFooter = hsp::TRSection{zHeight, {}};
  return FReport->PageFooter;
}

hsp::TRSection& TUReport::InsRHeader() {
  FReport->ReportHeader = hsp::TRSection{kSectionHeight, {}};
  return FReport->ReportHeader;
}

hsp::TRSection& TUReport::InsRFooter(double zHeight) {
  FReport->ReportFooter = hsp::TRSection{zHeight, {}};
  return *FReport->ReportFooter;
}

void TUReport::RCaption(const QString& zCaption) {
  InsParam(kTitleParam, zCaption);
  const double page = RInfo.GetPageWidth();
  hsp::TRBox b;
  b.Name = QStringLiteral("RCaption");
  b.Text = zCaption;
  b.Param = kTitleParam;
  b.FontSize = kTitleSize;
  b.Align = hsp::TRAlign::Center;
  b.Width = std::min(RInfo.GetFontWidth(kTitleSize) * (Chars(zCaption) + 2), page);
  b.Left = (page - b.Width) / 2;
  b.Top = kTitleTop;
  b.Height = kTitleHeight;
  FReport->ReportHeader.Boxes << b;
}

void TUReport::CreateParam(const ISuperObject& zPrintPam, bool zIsHead) {
  for (const ISuperObject& p : ListOf(zPrintPam)) {
    const QString caption = Q(TJons::S(p, "Caption"));
    if (caption.isEmpty()) continue;
    const std::string value = TJons::S(p, "Value");
    // one parameter of its own for every print parameter: a second one of the
    // same caption is named apart
    QString name = caption;
    for (int k = 2; FReport->FindParam(name); ++k) name = caption + u'#' + QString::number(k);
    InsParam(name, Q(value));
    FParamBind << name;
    if (!TJons::BV(p, "IsShow") || value.empty() || IsPlaceholder(value)) continue;
    int& cell = zIsHead ? FHeadCell : FFootCell;
    const int col = cell % kParamCols, row = cell / kParamCols;
    ++cell;
    if (zIsHead)
      RCon.AddHStaticBox(name, caption, name, col, row, kParamCols);
    else
      RCon.AddFStaticBox(name, caption, name, col, row, kParamCols);
  }
}

hsp::TRDetail& TUReport::InsDetailGrid() {
  FReport->Detail = hsp::TRDetail{};
  return *FReport->Detail;
}

void TUReport::InsField(const QString& zName) { FReport->AddField(zName); }

void TUReport::InsCol(const QString& zName, const QString& zCaption, const QString& zGroup, TAlignment zAlign,
                      double zWidthPx) {
  hsp::TRDetail& d = FReport->Detail ? *FReport->Detail : InsDetailGrid();
  hsp::TRColumn c;
  c.Name = zName;
  c.Caption = zCaption;
  c.Field = zName;
  // within what a template may hold, so that the built template saves and
  // loads again
  c.Width = std::clamp(TUReportInfo::PU(zWidthPx), 0.01, hsp::kMaxLength);
  c.Align = TUReportInfo::GetTextAlign(zAlign);
  c.TitleAlign = hsp::TRAlign::Center;
  c.Group = zGroup;
  if (!zGroup.isEmpty() && !d.FindGroup(zGroup)) {
    d.Groups << hsp::TRGroup{zGroup, hsp::TRAlign::Center};
    d.TitleHeight = kGroupTitleHeight;
  }
  d.Columns << c;
}

void TUReport::InsParam(const QString& zName, const QString& zValue, TDataType zType) {
  FReport->AddParam(zName, zValue, TUReportInfo::GetDataType(zType));
}

void TUReport::FetchParam(const ISuperObject& zParamData, const ISuperObject& zFooterData,
                          const std::string& zFTitle) {
  FReport->SetParam(kTitleParam, Q(zFTitle));
  FReport->SetParam(kZbrParam, Q(UserName()));
  int bound = 0;
  for (const ISuperObject* list : {&zParamData, &zFooterData}) {
    for (const ISuperObject& p : ListOf(*list)) {
      const QString caption = Q(TJons::S(p, "Caption"));
      if (caption.isEmpty()) continue;
      std::string value = TJons::S(p, "Value");
      if (IsPlaceholder(value)) value.clear();
      // the built template: each parameter its own, in list order; a user
      // template: by caption and by field (a document type may caption its
      // date "出库" where the template names it "sr_Date"); names it lacks
      // are skipped
      if (FBuilt && bound < FParamBind.size()) {
        FReport->SetParam(FParamBind.at(bound++), Q(value));
        continue;
      }
      FReport->SetParam(caption, Q(value));
      const QString field = Q(TJons::S(p, "Field"));
      if (!field.isEmpty() && field != caption) FReport->SetParam(field, Q(value));
    }
  }
}

hsp::TRRecords TUReport::FetchRecord(const ISuperObject& zData) const {
  QHash<QString, int> index;
  for (int i = 0; i < FReport->Fields.size(); ++i) index.insert(FReport->Fields.at(i), i);
  hsp::TRRecords records;
  const ISuperObject rows = ListOf(zData);
  records.reserve(rows.Length());
  for (const ISuperObject& row : rows) {
    hsp::TRRecord rec;
    for (int i = 0; i < FReport->Fields.size(); ++i) rec << QString();
    if (row.IsObject()) {
      for (const auto& [name, value] : row.Members()) {
        const auto it = index.constFind(Q(name));
        if (it != index.constEnd()) rec[it.value()] = Q(PrintedText(name, TJons::S(value)));
      }
    }
    records.push_back(std::move(rec));
  }
  return records;
}
