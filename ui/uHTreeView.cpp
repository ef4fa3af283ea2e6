/*
 * Keeps a category tree and the caller's JSON rows in step while the user edits them. FillData
 * builds the nodes, each storing an index into FRows, and NodeRow leads back from a node to its
 * row. Links in the node texts return through AnchorClick to add, rename, delete or restore, while
 * drags go to MoveNode. An edit checks first, then changes the row, rewrites the node texts it
 * affects and ends in Changed. Questions and messages go through static hooks shared by all trees.
 */
#include "ui/uHTreeView.h"

#include <QEvent>

#include <algorithm>
#include <QFontMetrics>
#include <QStandardItem>

#include "core/uColsType.h"
#include "core/uUserContext.h"
#include "platform/HtmlTreeView.h"
#include "ui/uDm.h"
#include "ui/uInfoFormHTML.h"
#include "ui/uTreeRows.h"

namespace {

// Where a node keeps the position of its row in FRows.
constexpr int kRowSlotRole = Qt::UserRole + 8;

// A static inside a function is built on first use, so a hook can be set even during the start-up
// of other static objects.
THTreeView::TTipHook& TipHook() {
  static THTreeView::TTipHook hook;
  return hook;
}
THTreeView::TAskHook& AskHook() {
  static THTreeView::TAskHook hook;
  return hook;
}
THTreeView::TInputStrHook& InputStrHook() {
  static THTreeView::TInputStrHook hook;
  return hook;
}

// Without a hook a message is dropped, while Ask and InputStr below answer false, which the
// callers treat like a cancel, so nothing is changed unasked.
void Tip(const std::string& text) {
  if (TipHook()) TipHook()(text);
}
bool Ask(const std::string& text) { return AskHook() && AskHook()(text); }
bool InputStr(const std::string& caption, const std::string& prompt, std::string& value,
              const TBollStrNotify& onCheck) {
  return InputStrHook() && InputStrHook()(caption, prompt, value, false, THTreeView::kNameLength, onCheck);
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

// How many levels lie below a node (0 for a leaf).
int SubtreeHeight(const QStandardItem* node) {
  // A leaf gives 0, a node with only leaves below it 1, and a node with grandchildren at least 2.
  int h = 0;
  for (int k = 0; k < node->rowCount(); ++k) h = std::max(h, 1 + SubtreeHeight(node->child(k)));
  return h;
}

// Watches the size of the tree's viewport: the links sit at positions taken
// from its width.
class TResizeWatch : public QObject {
public:
  TResizeWatch(QObject* parent, std::function<void()> onResize) : QObject(parent), FOnResize(std::move(onResize)) {}

protected:
  // The viewport already has its new width when the event arrives, so the callback can measure it.
  // Returning false lets the viewport handle the event as well.
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Resize) FOnResize();
    return false;
  }

private:
  std::function<void()> FOnResize;
};

}  // namespace

void THTreeView::SetTipHook(TTipHook hook) { TipHook() = std::move(hook); }
void THTreeView::SetAskHook(TAskHook hook) { AskHook() = std::move(hook); }
void THTreeView::SetInputStrHook(TInputStrHook hook) { InputStrHook() = std::move(hook); }

// Only the address of ListData is kept, so the caller's variable must outlive this object, and
// AddNode may assign a new array to it. No nodes are made here; FillData does that, and it reads
// the root caption and, with links on, the level limit, so both should be set before it.
THTreeView::THTreeView(hsp::HtmlTreeView* lv, ISuperObject& ListData, bool IsBtn, bool IsDrag, QObject* owner)
    : QObject(owner), FHTV(lv), FData(&ListData), FIsBtn(IsBtn) {
  if (!FHTV) return;
  FHTV->SetItemHeight(27);
  FHTV->SetLinkColor(TDm::BGColor(cltHot));
  FHTV->SetSelectionColors(TDm::BGColor(cltSelect), TDm::TextColor(cltSelect));
  // a node's text starts at indent × level, as the link positions reckon
  FHTV->setRootIsDecorated(false);
  connect(FHTV, &hsp::HtmlTreeView::anchorClicked, this,
          [this](QStandardItem* node, const QString& name) { AnchorClick(node, name.toStdString()); });
  if (IsDrag) {
    FHTV->SetDragNodes(true);
    connect(FHTV, &hsp::HtmlTreeView::nodeDropped, this,
            [this](QStandardItem* node, QStandardItem* target, const QPoint&) { MoveNode(node, target); });
  }
  // The watch is a child of this object and goes with it, so its callback cannot run on a
  // destroyed tree.
  FHTV->viewport()->installEventFilter(new TResizeWatch(this, [this] { WriteAllTexts(); }));
}

QStandardItem* THTreeView::RootNode() const {
  return FHTV && FHTV->Model()->rowCount() > 0 ? FHTV->Model()->item(0) : nullptr;
}

// Null for the root, which gets no slot. Callers use that to tell the root from a category.
ISuperObject THTreeView::NodeRow(const QStandardItem* node) const {
  if (!node) return nullptr;
  const QVariant slot = node->data(kRowSlotRole);
  if (!slot.isValid()) return nullptr;
  const int i = slot.toInt();
  return i >= 0 && i < static_cast<int>(FRows.size()) ? FRows[i] : nullptr;
}

QStandardItem* THTreeView::FindNode(const std::string& ctID) const {
  std::vector<QStandardItem*> stack;
  if (QStandardItem* root = RootNode()) stack.push_back(root);
  while (!stack.empty()) {
    QStandardItem* node = stack.back();
    stack.pop_back();
    const ISuperObject row = NodeRow(node);
    if (row && TJons::S(row, col::ct_ID) == ctID) return node;
    // Children are pushed last to first so that the first is popped first; the search runs in
    // display order and returns the topmost match.
    for (int k = node->rowCount() - 1; k >= 0; --k) stack.push_back(node->child(k));
  }
  return nullptr;
}

std::string THTreeView::NodeText(const QStandardItem* node) const {
  return hsp::HtmlTreeView::NodeHtml(node).toStdString();
}

// The slot is the size before the push, that is, the index the row is about to take. Delete leaves
// FRows as it is, because removing an entry would shift the slots of the other nodes.
void THTreeView::HoldRow(QStandardItem* node, const ISuperObject& row) {
  node->setData(static_cast<int>(FRows.size()), kRowSlotRole);
  FRows.push_back(row);
}

void THTreeView::FillData() {
  if (!FHTV) return;
  FHTV->setUpdatesEnabled(false);
  FHTV->Clear();
  FRows.clear();
  QStandardItem* root = FHTV->AddNode(nullptr, Q(HtmlEscape("全部" + FFristNodeCaption)));
  const ISuperObject rows = *FData;
  const TTreeRows tree = TreeRows(rows, col::ct_ID, col::ct_PID, "THTreeView.FillData");
  std::vector<QStandardItem*> nodes(tree.size());
  for (size_t i = 0; i < tree.size(); ++i) {
    const TTreeRow& r = tree[i];
    // Parent is an index into the same list, so a parent has to come before its children;
    // otherwise its entry in nodes would still be null. A negative index puts the row under the
    // root.
    nodes[i] = FHTV->AddNode(r.Parent >= 0 ? nodes[r.Parent] : root, Q(HtmlEscape(TJons::S(r.Row, col::ct_Name))));
    HoldRow(nodes[i], r.Row);
  }
  // Delete reads this mark: a row that was here at filling is only flagged as deleted, one added
  // later is really removed.
  for (const ISuperObject& row : rows)
    if (row.IsObject()) row.SetB("IsOld", true);
  // Runs after all nodes exist, because the delete link depends on whether a node has children.
  if (FIsBtn) WriteAllTexts();
  FHTV->expandAll();
  FHTV->setUpdatesEnabled(true);
}

void THTreeView::WriteNodeText(QStandardItem* node) {
  const ISuperObject row = NodeRow(node);
  if (!FHTV || !row) return;
  const std::string name = HtmlEscape(TJons::S(row, col::ct_Name));
  if (!FIsBtn) {
    FHTV->SetNodeHtml(node, Q(name));
    return;
  }
  const int level = hsp::HtmlTreeView::Level(node);
  // Applies a pending style first, so that the font measured below is the one drawn.
  FHTV->ensurePolished();
  const int w = QFontMetrics(FHTV->font()).horizontalAdvance(QStringLiteral("测"));
  // Positions count from the start of the node's text, which is indented by level, so the indent
  // is taken off to line the links up across levels. With a 600-wide viewport, indentation 20,
  // level 2 and w 14, x is 600 - 40 + 10 = 570 and the edit link starts at 570 - 13 × 14 = 388.
  const int x = FHTV->viewport()->width() - FHTV->indentation() * level + 10;
  auto at = [](int pos) { return hsp::HtmlTreeView::PositionTag(pos).toStdString(); };
  std::string text;
  if (TJons::IV(row, "State") != 1) {
    text = "<I><FONT color=\"#FF0000\">[删除项]" + name + "</FONT></I>" + at(x - 6 * w) + "<A href=\"ref\">恢复</A>";
  } else {
    text = name + at(x - 13 * w) + "<A href=\"edt\">修改</A>";
    // With FMaxLayer 3 a node on level 2 offers adding and one on level 3 does not.
    if (level < FMaxLayer) text += "    <A href=\"add\">添加子类</A>";
    // Children marked as deleted stay in the tree and count here, so their parent cannot be
    // deleted either.
    if (node->rowCount() == 0) text += "    <A href=\"del\">删除</A>";
  }
  FHTV->SetNodeHtml(node, Q(text));
}

// The order of visits does not matter: a text depends on the node's own row, level and child
// count, not on other texts.
void THTreeView::WriteSubtree(QStandardItem* top) {
  std::vector<QStandardItem*> stack{top};
  while (!stack.empty()) {
    QStandardItem* node = stack.back();
    stack.pop_back();
    WriteNodeText(node);
    for (int k = 0; k < node->rowCount(); ++k) stack.push_back(node->child(k));
  }
}

void THTreeView::WriteAllTexts() {
  // Texts without links do not depend on the width and need no rewriting.
  if (FIsBtn)
    if (QStandardItem* root = RootNode()) WriteSubtree(root);
}

// Compares siblings only, so callers must set FCurrentPID and FCurrentID first; the latter exempts
// the row being edited, and confirming an unchanged name passes. Rows marked as deleted still hold
// their names, which is why Restore needs no check for duplicates. The comparison is exact,
// including case.
bool THTreeView::NameIsFree(const std::string& zName) const {
  for (const ISuperObject& row : *FData)
    if (TJons::S(row, col::ct_PID) == FCurrentPID && TJons::S(row, col::ct_ID) != FCurrentID &&
        TJons::S(row, col::ct_Name) == zName)
      return false;
  return true;
}

// Adds below Node when both arguments are given, otherwise a top category below the root. The
// input dialog gets NameIsFree as its check, and a cancel leaves rows and tree untouched.
void THTreeView::AddNode(QStandardItem* Node, const ISuperObject& Items) {
  if (!FHTV) return;
  QStandardItem* parent = Node;
  std::string pid, prompt;
  if (Node && Items) {
    pid = TJons::S(Items, col::ct_ID);
    prompt = TJons::S(Items, col::ct_Name) + " 子类名称";
  } else {
    parent = RootNode();
    prompt = "类别名称";
  }
  if (!parent) return;
  FCurrentPID = pid;
  FCurrentID.clear();
  std::string name;
  if (!InputStr(FFristNodeCaption, prompt, name, [this](const std::string& s) { return NameIsFree(s); })) return;

  TUserContext* ctx = UserMainCtx();
  ISuperObject row = ISuperObject::Object();
  row.SetS(col::ct_ID, ctx ? ctx->SysCode() : NewRecordID());
  row.SetS(col::ct_PID, pid);
  // The parent's tree level, one less than the level of the new node itself.
  row.SetI(col::ct_Layer, hsp::HtmlTreeView::Level(parent));
  row.SetS(col::ct_Name, name);
  row.SetI("State", 1);
  row.SetI(col::ct_Type, FTypeID);
  row.SetI("AccBookID", ctx ? ctx->B_ID() : 0);
  row.SetI("AffltID", ctx ? ctx->A_ID() : 0);
  row.SetS("UserID", ctx ? ctx->U_ID() : "");
  row.SetS("UserDID", ctx ? ctx->U_DeptID() : "");
  row.SetI("UserCode", ctx ? ctx->E_ID() : 0);
  if (!FData->IsArray()) *FData = ISuperObject::Array();
  FData->Add(row);

  QStandardItem* node = FHTV->AddNode(parent, Q(HtmlEscape(name)));
  // Must come before the texts are written, since WriteNodeText finds the row through the slot.
  HoldRow(node, row);
  // The parent now has a child and loses its delete link; for the root the call does nothing.
  WriteNodeText(parent);
  WriteNodeText(node);
  FHTV->expand(parent->index());
  Changed();
}

void THTreeView::Changed() {
  if (FOnChange) FOnChange();
}

// A non-empty answer from the row-lock hook is the reason for refusing and is shown to the user;
// without a hook no row is locked.
bool THTreeView::Locked(const ISuperObject& row) const {
  const std::string why = FRowLock ? FRowLock(row) : std::string();
  if (why.empty()) return false;
  Tip(why);
  return true;
}

void THTreeView::AnchorClick(QStandardItem* Node, const std::string& anchor) {
  // Held as a local object rather than a reference into FRows, because AddNode appends to that
  // vector and may move its elements.
  const ISuperObject row = NodeRow(Node);
  if (!FHTV || !row) return;
  FHTV->SetCurrentNode(Node);
  if (anchor == "add")
    AddNode(Node, row);
  else if (anchor == "edt")
    Rename(Node, row);
  else if (anchor == "del")
    Delete(Node, row);
  else if (anchor == "ref")
    Restore(Node, row);
}

void THTreeView::Rename(QStandardItem* node, const ISuperObject& row) {
  if (Locked(row)) return;
  // Set before the dialog opens, because its name check reads them.
  FCurrentPID = TJons::S(row, col::ct_PID);
  FCurrentID = TJons::S(row, col::ct_ID);
  std::string name = TJons::S(row, col::ct_Name);
  if (!InputStr(FFristNodeCaption, "新名称", name, [this](const std::string& s) { return NameIsFree(s); })) return;
  row.SetS(col::ct_Name, name);
  WriteNodeText(node);
  Changed();
}

void THTreeView::Delete(QStandardItem* node, const ISuperObject& row) {
  if (Locked(row)) return;
  if (!Ask("确定要删除 " + TJons::S(row, col::ct_Name) + " 吗？")) return;
  if (TJons::BV(row, "IsOld")) {
    // The row stays in the data with State 0 and its node shows the restore link.
    row.SetI("State", 0);
    WriteNodeText(node);
    Changed();
    return;
  }
  // added since the tree was filled: gone from the rows and the tree
  const std::string id = TJons::S(row, col::ct_ID);
  for (size_t i = 0; i < FData->Length(); ++i)
    if (TJons::S(FData->At(i), col::ct_ID) == id) {
      FData->RemoveAt(i);
      break;
    }
  // Taken before the removal, after which node must no longer be used. The parent may have lost
  // its last child and then gets its delete link back.
  QStandardItem* parent = node->parent();
  FHTV->RemoveNode(node);
  if (parent) WriteNodeText(parent);
  Changed();
}

void THTreeView::Restore(QStandardItem* node, const ISuperObject& row) {
  if (!Ask("确定要恢复 " + TJons::S(row, col::ct_Name) + " 吗？")) return;
  row.SetI("State", 1);
  WriteNodeText(node);
  Changed();
}

// Every check comes before the first write, so a refused move changes neither rows nor tree.
// Dropping on the root makes the node a top category.
bool THTreeView::MoveNode(QStandardItem* Node, QStandardItem* Target) {
  const ISuperObject moved = NodeRow(Node);
  if (!FHTV || !moved || !Target) return false;
  const ISuperObject target = NodeRow(Target);
  if (!target && Target != RootNode()) return false;
  const std::string name = TJons::S(moved, col::ct_Name);
  const std::string movedID = TJons::S(moved, col::ct_ID);
  const std::string targetID = TJons::S(target, col::ct_ID);
  // under itself or its own descendant the parent chain would run in a
  // circle and the subtree vanish from every tree
  if (target && (hsp::HtmlTreeView::IsAtOrBelow(Target, Node) ||
                 IsTreeDescendant(*FData, col::ct_ID, col::ct_PID, targetID, movedID))) {
    Tip(name + " 项，不能移动到它自己或它的下级项目下！");
    return false;
  }
  // the moved subtree must stay within the levels the editor allows
  if (FMaxLayer > 0 && hsp::HtmlTreeView::Level(Target) + 1 + SubtreeHeight(Node) > FMaxLayer) {
    Tip(name + " 项，移动后超过允许的类别层级，不能完成该项目移动！");
    return false;
  }
  // The name is tested among the target's children with the moved row exempt, so dropping a node
  // on its present parent is not taken for a duplicate.
  FCurrentPID = targetID;
  FCurrentID = movedID;
  if (!NameIsFree(name)) {
    Tip(name + " 项，在要移动的项目下有重复，不能完成该项目移动！");
    return false;
  }
  moved.SetS(col::ct_PID, targetID);
  moved.SetI(col::ct_Layer, target ? TJons::IV(target, col::ct_Layer) + 1 : 0);

  // Read before the move, after which the node has its new parent. The old parent may regain the
  // delete link and the target loses its own.
  QStandardItem* from = Node->parent();
  FHTV->setUpdatesEnabled(false);
  FHTV->MoveNode(Node, Target);
  if (from) WriteNodeText(from);
  WriteNodeText(Target);
  WriteSubtree(Node);  // its level changed, and with it the add links below
  FHTV->expand(Target->index());
  FHTV->expandRecursively(Node->index());
  FHTV->SetCurrentNode(Node);
  FHTV->setUpdatesEnabled(true);
  Changed();
  return true;
}

void THTreeView::FullCollapse() {
  QStandardItem* root = RootNode();
  if (!FHTV || !root) return;
  FHTV->setUpdatesEnabled(false);
  std::vector<QStandardItem*> stack;
  // Starts below the root, so the root stays open and the top categories remain visible. Every
  // deeper node is collapsed too, so a category opened later shows its children closed.
  for (int k = 0; k < root->rowCount(); ++k) stack.push_back(root->child(k));
  while (!stack.empty()) {
    QStandardItem* node = stack.back();
    stack.pop_back();
    FHTV->collapse(node->index());
    for (int k = 0; k < node->rowCount(); ++k) stack.push_back(node->child(k));
  }
  FHTV->setUpdatesEnabled(true);
}

void THTreeView::FullExpand() {
  if (FHTV) FHTV->expandAll();
}
