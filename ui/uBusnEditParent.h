#pragma once
// TFrBusnEditParent: the layout of document editors. sPanel1 (padding 1
// left, 5 right), in the page's scroll area sbx_Page, holds, top to bottom:
// - spnl_TopTool (52 high): the caption lbl_Caption (23 px bold, centred,
//   top 1) and the document number lbl_Code (15 px, at the right edge);
// - spnl_TopInput (48 high): the header inputs;
// - spnl_Grid: the line grid ASG_Data with its bundle TGridEdit (GridE);
// - spnl_BttGrid (37 high): the note edt_Node ("备注", hint "可录入单据备注");
// - spnl_BttInput (110 high): the footer inputs;
// - spnl_BttBtn (34 high): img_Help and lbl_Help (one line: a help text
//   wider than the bar leaves is shortened with "…", whole in its tip), and
//   the grey navigation buttons SBtn_IFri, SBtn_IPrv, SBtn_IList, SBtn_INext, SBtn_ILast (tags
//   1, 2, 0, 3, 4; images 77, 79, 81, 80, 78).
//
// The grid takes the height the bars leave, never less than the room of
// kEditGridRows lines (uEditFit): a page too short for that scrolls, and an
// input the focus goes to is scrolled into sight.
//
// The grid: 20 columns of 120, rows and header rows 33 high, a row-number
// column of 35, lines, cell range selection in 14327846 with white text
// shown only while the grid has the focus, no word wrap. Its bundle is keyed
// by the frame's name (the class name without "T" until the page manager
// names it), so each page keeps its own widths.
//
// The Enter key runs over spnl_TopInput, spnl_Grid and spnl_BttInput in
// that order, taken as the page placed its inputs when it shows; Tab runs
// over the header inputs in that order, then the grid (left by Tab after its
// last editable cell, by Shift+Tab before its first: DataGrid::TabLeaves),
// the note bar and the footer inputs. Main thread only.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/uTypeUnits.h"
#include "ui/uBaseF.h"
#include "ui/uFrameParentClient.h"
#include "ui/uInvMenuLast.h"

class QFrame;
class QLabel;
class QScrollArea;
class QVBoxLayout;
class TGridEdit;
class TPnlMF;
class TUPanel;
namespace hsp {
class CapEdit;
class DataGrid;
class ElideLabel;
class EffectLabel;
class SpeedButton;
}  // namespace hsp

// The bars of this layout, for editor pages that share them without its line
// grid (the write-off page):
// - sPanel1 over the whole page, answering its column (padding 1 left, 5
//   right, no spacing), in a scroll area "sbx_Page" that scrolls only up
//   and down, so a page too short for what it holds (an 800 x 600 screen)
//   keeps every input within reach and scrolls a focused one into sight;
//   its panels are PagePanel's;
// - spnl_TopTool (52 high) with lbl_Caption and lbl_Code, and their
//   placing: the caption centred at top 1, the number at the right edge;
// - spnl_BttGrid (37 high) with the note edt_Node.
QVBoxLayout* EditBody(QWidget* page, QFrame*& sPanel1, QScrollArea** zScroll = nullptr);
QFrame* EditTopTool(QWidget* parent, hsp::EffectLabel*& caption, QLabel*& code);
void PlaceEditTopTool(QWidget* bar, QLabel* caption, QLabel* code);
QFrame* EditNoteBar(QWidget* parent, hsp::CapEdit*& note);
// A grid of such a page set up as the document grids are: rows and header
// rows 33 high, a row-number column of 35, lines, cell selection shown only
// while the grid has the focus, editing, no word wrap.
hsp::DataGrid* EditGrid(QWidget* parent, const char* name);

// The adapters through which a navigation list drives five buttons.
struct TBusnEditNav {
  std::unique_ptr<TInvNavBtn> Btn[5];
};

// Binds five navigation buttons (first, previous, list, next, last) to
// zNav: choosing a document calls zSwitch with its id, the list button
// zList. The returned adapters must live as long as the binding.
std::unique_ptr<TBusnEditNav> BindNavBtns(TInvMenuLast& zNav, hsp::SpeedButton* const (&zBtns)[5],
                                          std::function<void(const std::string&)> zSwitch,
                                          std::function<void()> zList);

class TFrBusnEditParent : public TFrFrameParentClient {
  Q_OBJECT
 public:
  explicit TFrBusnEditParent(QWidget* AOwner = nullptr);
  ~TFrBusnEditParent() override;

  QScrollArea* sbx_Page;
  QFrame* sPanel1;
  QFrame* spnl_TopTool;
  hsp::EffectLabel* lbl_Caption;
  QLabel* lbl_Code;
  QFrame* spnl_TopInput;
  QFrame* spnl_Grid;
  hsp::DataGrid* ASG_Data;
  QFrame* spnl_BttGrid;
  hsp::CapEdit* edt_Node;
  QFrame* spnl_BttInput;
  QFrame* spnl_BttBtn;
  QLabel* img_Help;
  hsp::ElideLabel* lbl_Help;
  hsp::SpeedButton* SBtn_IFri;
  hsp::SpeedButton* SBtn_IPrv;
  hsp::SpeedButton* SBtn_IList;
  hsp::SpeedButton* SBtn_INext;
  hsp::SpeedButton* SBtn_ILast;

  TGridEdit* GridE() const { return qGridE.get(); }

  // The text of lbl_Caption.
  void SetCaption(const QString& v);
  // True draws the caption in red (a return document); false in the skin's colours.
  void SetIsRefund(bool v);
  bool IsRefund() const { return FIsRefund; }
  // The help text under the grid, in the grey role's colour (shortened with
  // "…" where the bar is too narrow for it, whole in its tip).
  void SetTipHelp(const QString& v);

  // Shows the stamp again, focuses the first input and centres the caption.
  void Action() override;
  // The open cell editor of the line grid is committed.
  void EndGridEdit() override;
  // The Enter order taken again from the inputs as they stand, and the Tab
  // chain along it (done when the page shows; a page that lays its inputs
  // out again while shown calls it).
  void OrderKeys();
  // The header's heights: zFull with the rows it keeps for inputs shown
  // later, zBare without those while nothing shows in them (zFull when they
  // are in use); the bare one is taken only where the page would scroll with
  // the full one (EditHeaderHeight), and again as the page's room changes.
  void SetHeaderHeights(int zFull, int zBare);
  // The caption centred at top 1, the number at the right edge; when a long
  // tool bar reaches under the number, the number goes up beside the caption.
  void spnl_TopToolResize();
  // The five navigation buttons driven by the navigation list: choosing a
  // document calls zSwitch with its id, the list button zList.
  void BindNav(TInvMenuLast* zNav, std::function<void(const std::string&)> zSwitch, std::function<void()> zList);

  // The selection colour and the line colour of the grid (blue-green-red).
  static constexpr unsigned kSelectionBgr = 14327846;
  static constexpr unsigned kGridLineBgr = 14474202;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void ShowCaptionStyle();
  // The grid's least height: its header row and kEditGridRows lines (and
  // its footer row while shown), with its frame and scroll bar.
  void KeepGridRows();
  int GridChrome() const;
  // The header at the height EditHeaderHeight gives in the page's room now.
  void FitHeader();
  int FHeaderFull = 0;
  int FHeaderBare = 0;

  std::unique_ptr<TGridEdit> qGridE;
  std::unique_ptr<TBusnEditNav> FNav;
  bool FIsRefund = false;
};

// TBusnEditF: the form logic every document editor shares.
// - The tool bar on the page's top bar, every button wired to OnToolBtnClick.
// - The header panel (when the page gives one): the header inputs in columns
//   of the screen's width (EditHeaderCols on six), or in a fixed number.
// - The tool buttons: a save button saves with its kind (SaveData), "T_New"
//   starts a new document (NewClick), a button the page names with OnTool
//   runs its action; any other takes the default of TBaseF.
// - A user change marks the page edited, not while the page is filled.
// - A quiet end: an input going away may still report (a box losing the
//   focus), so a descendant frees its parts through Free, which first stops
//   every handler of the page. The base's own destructor comes too late for
//   that: a descendant's members are gone by then.
class TBusnEditF : public TBaseF {
 public:
  // zToolBar: the bar of the tool buttons. zHeader: the panel of the header
  // inputs, none when the page places them itself; zHeaderCols its columns,
  // 0 for those of the screen's width.
  TBusnEditF(TFrFrameParentClient* zFrame, QWidget* zToolBar, QWidget* zHeader = nullptr, int zHeaderCols = 0);
  ~TBusnEditF() override;

  TUPanel* UPanel() const { return FUPanel.get(); }

  // ---- TBaseF
  bool ToolBtnClick(QObject* Sender) override;

  // Copies the inputs into the document, checks, submits; true when saved.
  // A page that saves on a task (SaveOnTask) answers false: nothing is saved
  // yet when it returns.
  virtual bool SaveData(TSaveType zSaveType) = 0;
  // SaveData, then, when it saved, the open list pages of ListedTypes re-read
  // (TFrInvList::DocSaved): what every save button of an editor runs.
  bool SaveAndList(TSaveType zSaveType);
  // The record types whose lists a save of the page's document changes:
  // its own type unless the page knows more.
  virtual std::vector<int64_t> ListedTypes() const { return {TypeID()}; }
  // A new document (after the question when the page is edited).
  virtual void NewClick() = 0;
  // A user change marks the page edited (not while filling).
  void Edited();

 protected:
  // The save of a page that saves on a task (what its SaveData starts):
  // zWork on a task thread under the page's wait overlay showing zWaitMess
  // (TFrFrameParentClient::SaveOnTask), then zTake on the main thread, unless
  // the page is gone, answering whether it saved; when it did and the save
  // came through SaveAndList, the lists it named re-read.
  void SaveOnTask(const std::string& zWaitMess, TTaskNotifyVar zWork, std::function<bool(ISuperObject&)> zTake);
  // The same for one request through the gateway
  // (TFrFrameParentClient::SendOnTask): zTake has its answer.
  void SendOnTask(const std::string& zWaitMess, const std::string& zRoute, const std::string& zFun,
                  const ISuperObject& zRequest, std::function<bool(ISuperObject&)> zTake);
  // The tool button zName (e.g. "T_Exp") runs zAction.
  void OnTool(const std::string& zName, std::function<void()> zAction);
  // Stops every handler of the page, then frees the parts in the order given.
  template <class... TPart>
  void Free(TPart&... zParts) {
    BeginUpdate();
    (zParts.reset(), ...);
  }

  std::unique_ptr<TUPanel> FUPanel;

 private:
  std::map<std::string, std::function<void()>> FToolActions;
  // zTake, then, when it answers true, the lists SaveAndList named re-read.
  TTaskNotifyVar TakeAndList(std::function<bool(ISuperObject&)> zTake) const;
  // The lists SaveAndList named for the save it runs now (none outside it).
  std::vector<int64_t> FSaveLists;
};
