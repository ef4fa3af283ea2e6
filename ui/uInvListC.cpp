/*
 * Connects the list page to its route. Commands and reads are passed to the route, and whatever
 * rows come back go through TakeRows to SetDataList, the one place that replaces the shown array
 * while the page lives. A background read is split so that only RunRead leaves the main thread;
 * PrepareRead has to come before it because it also makes the route.
 */
#include "ui/uInvListC.h"

#include "core/uReleaseLater.h"
#include "core/uRouteRegistry.h"

TInvListC::TInvListC(int pTypeGID) : TBaseLC(pTypeGID), qPrintPam(ISuperObject::Array()) {}

TInvListC::~TInvListC() {
  qListRoute.reset();
  ReleaseLater(std::move(qDataList));
}

void TInvListC::CreateClass() {
  if (!qListRoute) qListRoute = RouteRegistry().CreateListRoute(QryClass(), TypeGID());
}

TListRouteBase& TInvListC::ListRoute() {
  CreateClass();
  return *qListRoute;
}

ISuperObject TInvListC::DataListCopy() const {
  // Without an array there is nothing to copy, and the value itself is returned.
  if (!qDataList.IsArray()) return qDataList;
  ISuperObject copy = ISuperObject::Array();
  copy.Reserve(qDataList.Length());
  for (const ISuperObject& r : qDataList) copy.Add(r);
  return copy;
}

void TInvListC::AddPrintPam(const std::string& zField, const std::string& zCaption, const std::string& zValue) {
  ISuperObject p = ISuperObject::Object();
  p.SetS("Field", zField);
  p.SetS("Caption", zCaption);
  p.SetS("Value", zValue);
  p.SetB("IsShow", true);  // the conditions are shown in the printed header
  qPrintPam.Add(p);
}

void TInvListC::ClearPrintPam() { qPrintPam = ISuperObject::Array(); }

bool TInvListC::TakeRows(const ISuperObject& zRows) {
  if (zRows.IsNil()) return false;
  SetDataList(zRows);
  return true;
}

void TInvListC::SetDataList(const ISuperObject& v) {
  // Moving qDataList out first would empty v too if both are the same object, and the new rows
  // would be lost.
  ISuperObject next = v;  // v may be qDataList itself
  ISuperObject former = std::move(qDataList);
  qDataList = std::move(next);
  ReleaseLater(std::move(former));
}

bool TInvListC::QryData(const ISuperObject& zQryPam) {
  // Stored before the run, so the query is kept even when the route raises an error or answers
  // nil.
  FLastQryData = zQryPam;
  return ExcFun(zQryPam, "QryData");
}

bool TInvListC::ShowLastQueryData() { return TakeRows(ListRoute().ShowLastQueryData()); }

bool TInvListC::ShowTempQueryData() { return TakeRows(ListRoute().ShowTempQueryData()); }

bool TInvListC::ExcFun(ISuperObject zRow, const std::string& zBtnCaption) {
  TListRouteBase& route = ListRoute();
  if (zRow.IsNil()) zRow = ISuperObject::Object();
  return TakeRows(route.ExcModule(zRow, zBtnCaption));
}

std::shared_ptr<TListRead> TInvListC::PrepareRead(TReadKind zKind, const ISuperObject& zQry) {
  TListRouteBase& route = ListRoute();
  switch (zKind) {
    // Only this kind changes FLastQryData; the other two take their query from the route.
    case rdQuery:
      FLastQryData = zQry;
      return std::make_shared<TListRead>(route.PrepareQuery(zQry));
    case rdLast: return std::make_shared<TListRead>(route.PrepareLastQuery());
    case rdTemp: break;
  }
  return std::make_shared<TListRead>(route.PrepareTempQuery());
}

// Uses the pointer directly, since ListRoute could create the route on the task thread.
// PrepareRead has made it by then.
void TInvListC::RunRead(TListRead& zRead) { qListRoute->RunRead(zRead); }

bool TInvListC::TakeRead(const TListRead& zRead) { return TakeRows(ListRoute().TakeRead(zRead)); }

bool TInvListC::IsActionReadFromDB() { return ListRoute().IsActionReadFromDB(); }

bool TInvListC::ShowValidSwitch() { return ListRoute().ShowValidSwitch(); }

bool TInvListC::MenuShowing(IListRowMenu* zMenu, const ISuperObject& zRow) {
  return ListRoute().MenuShowing(zMenu, zRow);
}

void TInvListC::OnCellColor(const ISuperObject& zRowData, TGridDrawState AState, TCellBrush& ABrush,
                            TCellFont& AFont) {
  ListRoute().OnCellColor(zRowData, AState, ABrush, AFont);
}

// The row is taken by reference, so the caller afterwards holds the object that was made or
// extended here.
bool TInvListC::OpenInfoDlg(ISuperObject& zRow) {
  if (zRow.IsNil()) zRow = ISuperObject::Object();
  zRow.SetI("TypeGID", TypeGID());
  return ListRoute().InfoDlg(zRow);
}

std::string TInvListC::CaptionOf(const std::string& zName) {
  static const std::string kTable = "表";
  const auto endsWith = [](const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
  };
  // a trailing note in brackets, as in 销售汇总表(按商品), is not the name's end
  std::string stem = zName;
  // Both the plain and the full-width brackets are tried. The last opening one counts, and a name
  // that starts with it is left whole, as its stem would be empty.
  for (const auto& [open, close] : {std::pair<std::string, std::string>{"(", ")"}, {"（", "）"}}) {
    const size_t at = stem.rfind(open);
    if (endsWith(stem, close) && at != std::string::npos && at > 0) {
      stem.resize(at);
      break;
    }
  }
  // 销售汇总表(按商品) has the stem 销售汇总表 and is returned unchanged; 库存(按商品) has the stem 库存 and becomes
  // 库存(按商品)表, with the ending after the bracket.
  return endsWith(stem, kTable) ? zName : zName + kTable;
}
