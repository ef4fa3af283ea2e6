#pragma once
// THTreeView: editing categories in memory on an HTML tree view (the
// dictionary editors). The caller owns the category rows; the wrapper adds,
// renames, deletes, restores and moves them in the caller's array, and the
// caller saves them.
//
// The tree: a root node "全部" + FristNodeCaption, below it every category
// row in the order of ui/uTreeRows (each row at most once; a row whose parent
// is missing is not shown, the rows of a circular chain go to the error log).
// With links on, a node of a row reads
//   valid, with children:   name  修改  [添加子类]
//   valid, without:         name  修改  [添加子类]  删除
//   deleted (State not 1):  [删除项]name (red italics)  恢复
// where "添加子类" shows on levels below MaxLayer (the root is level 0).
//
// Deleting a row that was loaded marks it deleted (State 0) and keeps it;
// deleting a row added since the tree was filled removes it. A name is
// refused when a sibling (deleted ones too) already has it. A node may be
// dragged onto another node or the root; a drop onto the node itself or one
// of its own descendants is refused with a tip, as is a drop under a parent
// that already has a category of that name, and one that would put the
// moved categories below MaxLayer.
//
// Every change of the rows (add, rename, delete, restore, move) is told to
// the editor through SetOnChange, so its page knows it is edited. A row the
// editor locks (SetRowLock: the tip why, empty when it may change) is
// neither renamed nor deleted: the link shows the tip.
//
// The tip, the yes/no question and the text input are asked through hooks
// the program connects to its dialog facade at start-up (SetTipHook,
// SetAskHook, SetInputStrHook); until then a tip shows nothing, a question is
// answered no and an input is cancelled.
//
// Main thread only.

#include <QObject>
#include <QPointer>
#include <functional>
#include <string>
#include <vector>

#include "core/uFunction.h"
#include "core/uSuperObject.h"

class QStandardItem;

namespace hsp {
class HtmlTreeView;
}

class THTreeView : public QObject {
public:
  // ---- the dialogs the tree asks through
  // A tip that closes itself (the dialog facade's SetTipText).
  using TTipHook = std::function<void(const std::string& messTxt)>;
  // A yes/no question; true for yes (the dialog facade's ShowMsgYN).
  using TAskHook = std::function<bool(const std::string& pMessTxt)>;
  // The text input dialog (the dialog facade's ShowInputStr): true, with the
  // text in pValue, when confirmed; onCheck decides whether a text may be
  // taken.
  using TInputStrHook = std::function<bool(const std::string& pCaption, const std::string& pPromptLable,
                                           std::string& pValue, bool pIsEmpty, int pTextLength,
                                           const TBollStrNotify& onCheck)>;
  static void SetTipHook(TTipHook hook);
  static void SetAskHook(TAskHook hook);
  static void SetInputStrHook(TInputStrHook hook);

  // Longest category name, in characters.
  static constexpr int kNameLength = 25;

  // Item height 27, link colour the background of cltHot; anchor clicks go
  // to AnchorClick; with IsDrag nodes may be dragged onto nodes. ListData is
  // the caller's variable holding the rows; it must outlive the wrapper.
  THTreeView(hsp::HtmlTreeView* lv, ISuperObject& ListData, bool IsBtn, bool IsDrag, QObject* owner = nullptr);

  hsp::HtmlTreeView* HTreeView() const { return FHTV; }
  const std::string& FristNodeCaption() const { return FFristNodeCaption; }
  void SetFristNodeCaption(const std::string& v) { FFristNodeCaption = v; }
  int TypeID() const { return FTypeID; }
  void SetTypeID(int v) { FTypeID = v; }
  int MaxLayer() const { return FMaxLayer; }
  void SetMaxLayer(int v) { FMaxLayer = v; }

  // Told after every change of the rows.
  void SetOnChange(std::function<void()> zOnChange) { FOnChange = std::move(zOnChange); }
  // Why a row may not be renamed or deleted; empty: it may.
  using TRowLock = std::function<std::string(const ISuperObject& zRow)>;
  void SetRowLock(TRowLock zLock) { FRowLock = std::move(zLock); }

  // Fills the tree from the rows; every row of the array becomes loaded
  // ("IsOld" true).
  void FillData();
  // Asks for a new category's name and adds it under Node (whose row is
  // Items); with a node without a row, at the top.
  void AddNode(QStandardItem* Node, const ISuperObject& Items);
  // Collapses every node of level 1 with its subtree.
  void FullCollapse();
  void FullExpand();
  // A click on a link of a node with a row: "add", "edt", "del" or "ref".
  void AnchorClick(QStandardItem* Node, const std::string& anchor);
  // Moves Node under Target (the root: to the top) as a drop does; false,
  // with a tip, when refused.
  bool MoveNode(QStandardItem* Node, QStandardItem* Target);

  // The root node; the row of a node (nil for the root); the node of the
  // first row with that id (null when not shown).
  QStandardItem* RootNode() const;
  ISuperObject NodeRow(const QStandardItem* node) const;
  QStandardItem* FindNode(const std::string& ctID) const;

  // The markup of a node as written (for a node with a row).
  std::string NodeText(const QStandardItem* node) const;

private:
  // Rewrites the markup of a node (nothing for the root).
  void WriteNodeText(QStandardItem* node);
  void WriteSubtree(QStandardItem* node);
  void WriteAllTexts();
  void HoldRow(QStandardItem* node, const ISuperObject& row);
  // The name check: whether no other row under FCurrentPID has the name.
  bool NameIsFree(const std::string& zName) const;
  void Rename(QStandardItem* node, const ISuperObject& row);
  void Delete(QStandardItem* node, const ISuperObject& row);
  void Restore(QStandardItem* node, const ISuperObject& row);
  void Changed();
  // True, after the tip, when the row is locked.
  bool Locked(const ISuperObject& row) const;

  QPointer<hsp::HtmlTreeView> FHTV;
  ISuperObject* FData;
  bool FIsBtn;
  std::string FFristNodeCaption = "类别";
  int FTypeID = 0;
  std::string FCurrentPID, FCurrentID;
  int FMaxLayer = 0;
  std::vector<ISuperObject> FRows;  // the rows of the nodes
  std::function<void()> FOnChange;
  TRowLock FRowLock;
};
