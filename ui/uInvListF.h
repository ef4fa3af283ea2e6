#pragma once
// TInvListF: the form logic of the business list page. From the group's
// settings (the page's controller TInvListC) it builds the query conditions
// on the query panel, the grid's columns, row menu and cell colours, and the
// tool bar; it reads the list and hands every command to the controller.
//
// Reads. Every read, the first one (at the end of Init), the re-read on
// activation and the query button's, runs in a background task of the page:
// the query is built from the conditions on the main thread before the task
// starts, the task only reads, and the completion puts the rows into the
// controller's DataList and fills the grid on the main thread. The page's
// wait overlay ("正在读取数据，请稍后...") stays while any read runs, so the
// window keeps processing events during a long read. Every read is numbered
// when it starts; the completion of a read that a later one has superseded
// is dropped, so the grid always ends with the newest read's rows.
// Completions are tied to the page: one that arrives after the page has gone
// is dropped.
//
// Commands: a tool button hands the route the page data {"Data": a copy of
// the row array (the rows shared), "SelData": the selected rows, "RowData": the current row,
// "Grid": the column structure} ("Data", "SelData" and "RowData" only while
// the grid has a row array); a row-menu item hands it the row. "T_Exit"
// closes the page (freed later by deferred deletion) and never reaches the
// route. A command whose answer is a row array refills the grid with it.
//
// Hooks to units of later work (inert until installed): the lookup box of
// customers, suppliers and users; the quick view's reading of a row.
//
// Main thread only.

#include <QPointer>
#include <QPushButton>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/uListRouteBase.h"
#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"
#include "ui/uBaseF.h"

class QWidget;
class TComboxTo;
class TDateEditTo;
class TDateTo;
class TDepotTo;
class TEditTo;
class TFrInvList;
class TInvListC;
namespace hsp {
struct GridCellStyle;
}

// The lookup condition of a query row: a box on the query panel bound to a
// customer, supplier or user, whose caption may switch between two kinds.
class TListCustCon {
 public:
  virtual ~TListCustCon() = default;
  virtual std::string CustID() const = 0;  // id of the chosen row; "" when none
  virtual std::string Fld() const = 0;     // the kind chosen: "1" or "2"
  virtual std::string CustNM() const = 0;  // name of the chosen row
  virtual std::string Cpt() const = 0;     // the current caption
  // Binds what the box shows before the list is read: a typed text that was
  // not picked stands for the partner it names (by code, name or mnemonic).
  // False, with the box marked, when it names none.
  virtual bool TakeTyped() = 0;
};

class TInvListF : public TBaseF {
 public:
  // Makes the lookup box on the panel with the captions, kind names and
  // hints of both kinds; mayAct is the form logic's not-updating test.
  using TCustConMaker = std::function<std::unique_ptr<TListCustCon>(
      QWidget* zPanel, bool IsCustT, const std::string& zCustCp, const std::string& zCustTp,
      const std::string& zCustTip, const std::string& zCustTCp, const std::string& zCustTTp,
      const std::string& zCustTTip, std::function<bool()> mayAct)>;
  static void SetCustConMaker(TCustConMaker fn);
  // Prepares the shared quick-view window pFrame for a row of the group;
  // false when the row cannot be shown.
  using TTipReader = std::function<bool(QWidget* pFrame, int zTypeGID, int ARow, const ISuperObject& zRow)>;
  static void SetTipReader(TTipReader fn);

  // The tool bar on the frame's top panel, every button wired to
  // OnToolBtnClick.
  explicit TInvListF(TFrInvList* zFrame);
  // Frees the conditions (date, single date, lookup, depot, pick lists,
  // free text, in this order).
  ~TInvListF() override;

  // Caption, tool bar, query conditions, columns, then the first read.
  void Init();
  // The tab's text is the list's name + "表"; the caption shows it with two
  // blanks after every character, centred.
  void SetCaption();
  // Columns, row menu, cell colours and quick view of the grid.
  void FillCol();
  // The query button: builds the query on the main thread and reads it on
  // the task thread (the newest read wins); always true, returning before
  // the rows are read. A lookup box holding a text that names nothing stops
  // the read (the box is marked and says so).
  bool ReadFromDataBase();
  void Btn_OkClick() { ReadFromDataBase(); }
  // Re-reads in the background when the route asks for it.
  void ActionReadFromDB();
  // Re-reads the list with its current query in the background (the rows
  // of a document saved elsewhere shown as they now stand).
  void RefreshList();
  bool ToolBtnClick(QObject* Sender) override;
  void MIClick(QObject* Sender, const std::string& BtnCaption, int ACol, int ARow);
  // Before the row menu opens: the clicked row alone selected; shown for a
  // row without data, else as the route decides.
  bool OnShowMenu(QObject* Sender, int ACol, int ARow);
  void OnCellColor(const ISuperObject& zRowData, TGridDrawState AState, hsp::GridCellStyle& AStyle);

  // ---- what the page shows (for the frame and the tests)
  TInvListC* Controller() const;
  TDateTo* DateTo() const { return qDateTo.get(); }
  TDateEditTo* OneDateTo() const { return qOneDateTo.get(); }
  TListCustCon* CustCon() const { return qCustCon.get(); }
  TDepotTo* DepotTo() const { return qDepotTo.get(); }
  const std::vector<std::unique_ptr<TComboxTo>>& ComboxTo() const { return qComboxTo; }
  TEditTo* EditTo() const { return qEditTo.get(); }
  QPushButton* SBtn_Ok() const { return qSBtnOk; }
  // The number of the newest read started.
  int ReadNo() const { return FReadNo; }
  // Reads started in the background whose completion has not run yet.
  int ReadsPending() const { return FReadsPending; }

 private:
  TFrInvList* Page() const;
  void FirstRead();
  void StartRead(int zKind, const ISuperObject& zQry);
  void ReadDone(int zReadNo, const TListRead& zRead);
  void CreateQryCon();
  void AddComboxTo(TDcItem DataType, const std::string& zCaption, const std::string& zList,
                   const std::string& zFld);
  void AddQryBtn();
  ISuperObject GetQryPam();
  bool GetTipFrame(QWidget* pFrame, int ACol, int ARow);
  void ExcBtn(const ISuperObject& zData, const std::string& zName);
  // The page data handed with a tool button.
  ISuperObject ToolData();
  // Conditions made on the query panel.
  int ConditionCount() const;

  std::unique_ptr<TDateTo> qDateTo;
  std::unique_ptr<TDateEditTo> qOneDateTo;
  std::unique_ptr<TListCustCon> qCustCon;
  std::unique_ptr<TDepotTo> qDepotTo;
  std::vector<std::unique_ptr<TComboxTo>> qComboxTo;
  std::unique_ptr<TEditTo> qEditTo;
  QPointer<QPushButton> qSBtnOk;
  int FReadNo = 0;
  int FReadsPending = 0;
  // Expires with this object: completions of its reads test it first.
  std::shared_ptr<int> FAlive;
};
