#pragma once
// TInvListC: the controller of the business list page. It owns the list
// route of the group (the class named in reg_QryClass, made on first use
// with the group number), the row array the grid shows (DataList), the last
// query run through it and the print parameters the page's conditions give.
//
// Reads on the main thread (QryData, ShowLastQueryData, ShowTempQueryData,
// ExcFun) run at once. A read in a background task runs in three steps:
// PrepareRead on the main thread copies what the read needs, RunRead on the
// task thread reads without changing the controller or the route, TakeRead
// on the main thread makes the read's query current and its rows the
// DataList. A read whose answer is nil leaves DataList as it was.
//
// Headless; everything but RunRead runs on the main thread.

#include <memory>
#include <string>

#include "core/uListRouteBase.h"
#include "core/uSuperObject.h"
#include "ui/uBaseLC.h"

class TInvListC : public TBaseLC {
 public:
  // The group row parsed (with the stops of TBaseLC); no route yet.
  explicit TInvListC(int pTypeGID);
  // The caption of a list named zName: the name + "表", unless the name ends
  // with "表" already, before a note in brackets or not (库存余额表 and
  // 销售汇总表(按商品) keep their own names).
  static std::string CaptionOf(const std::string& zName);
  // The route goes first.
  ~TInvListC() override;

  // Makes the route once: the list route registered under QryClass, for the
  // group. Raises the registry's error for a name that is not registered.
  void CreateClass();
  // The route, made on first use.
  TListRouteBase& ListRoute();
  bool HasRoute() const { return qListRoute != nullptr; }

  // The rows the grid shows. The grid keeps the address of the variable, so
  // the array it paints from is always the one held here.
  ISuperObject& DataList() { return qDataList; }
  // The rows shown before are freed off this thread (ReleaseLater).
  void SetDataList(const ISuperObject& v);
  // The copy of the rows a tool button hands the route: a new array, so the
  // route may drop or reorder its rows without changing the page's list;
  // the rows themselves are shared. Nil while there is no row array.
  ISuperObject DataListCopy() const;
  const ISuperObject& LastQryData() const { return FLastQryData; }
  // The print parameters of the conditions (one {"Field", "Caption",
  // "Value", "IsShow": true} per condition, in the order of the query
  // object; the printed header shows those with a value).
  const ISuperObject& PrintPam() const { return qPrintPam; }
  void AddPrintPam(const std::string& zField, const std::string& zCaption, const std::string& zValue);
  // Starts a new array (one handed out before keeps its rows).
  void ClearPrintPam();

  // ---- reads and commands on the main thread: true when the route answered
  // rows, which became DataList
  // Stores the query as LastQryData, then runs it ("QryData").
  bool QryData(const ISuperObject& zQryPam);
  bool ShowLastQueryData();
  bool ShowTempQueryData();
  // Hands a command to the route (a nil row as an empty object).
  bool ExcFun(ISuperObject zRow, const std::string& zBtnCaption);

  // ---- a read in a background task
  enum TReadKind { rdQuery, rdLast, rdTemp };
  // Main thread: the read of a query (which becomes LastQryData), of the
  // stored last query or of the current query again.
  std::shared_ptr<TListRead> PrepareRead(TReadKind zKind, const ISuperObject& zQry = ISuperObject());
  // Any thread: reads; changes nothing of the controller or the route.
  void RunRead(TListRead& zRead);
  // Main thread: takes the read's rows as DataList; true when there were any.
  bool TakeRead(const TListRead& zRead);

  // ---- asked of the route
  bool IsActionReadFromDB();
  bool ShowValidSwitch();
  bool MenuShowing(IListRowMenu* zMenu, const ISuperObject& zRow);
  void OnCellColor(const ISuperObject& zRowData, TGridDrawState AState, TCellBrush& ABrush, TCellFont& AFont);
  // Puts "TypeGID" into the row (a nil row becomes a new object) and asks
  // the route's InfoDlg.
  bool OpenInfoDlg(ISuperObject& zRow);

 private:
  bool TakeRows(const ISuperObject& zRows);

  ISuperObject qDataList;
  ISuperObject qPrintPam;
  std::unique_ptr<TListRouteBase> qListRoute;
  ISuperObject FLastQryData;
};
