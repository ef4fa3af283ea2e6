/*
 * Runs the modal picker from set-up to result. InitSelect must follow construction, because it
 * adds the columns, fills the category tree and reads the first list; after that a change of
 * category reads again through ReadListData. FAllListData keeps the whole answer and FListData the
 * rows on show, so that a filter starts from the full list each time. FUpdating is set while the
 * window fills itself and holds back the reads and filters its own signals would cause. ChooseRow
 * stores the picked row and ends with 6, the one result ExecSelectCust accepts.
 */
#include "masterdata/uSelectCust.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <memory>
#include <utility>

#include "core/uColsCmmdt.h"
#include "core/uColsContact.h"
#include "core/uColsType.h"
#include "core/uDataPostEx.h"
#include "core/uFunction.h"
#include "masterdata/uCustP.h"
#include "platform/Skin.h"
#include "ui/uControlFun.h"
#include "ui/uDialog.h"
#include "ui/uListView.h"
#include "ui/uTreeView.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Both commodity kinds use the same read and row layout; ReadListData tells them apart by
// "IsIMEI", true for ditCmmdt alone.
bool IsCmmdtKind(TDataItemType zKind) { return zKind == ditCmmdt || zKind == ditCmmdtNotIMEI; }

// Pictures of the tree: the root and the categories.
constexpr int kRootImg = 3;
constexpr int kItemImg = 5;

// The picker rows of a read: the shown members over every column answered.
void DressRows(const ISuperObject& zRows, bool zIsCmmdt) {
  // The members are written into the rows of the answer itself, so ReadListData can keep that same
  // array as FAllListData afterwards.
  for (const ISuperObject& row : zRows) {
    if (!row.IsObject()) continue;
    if (zIsCmmdt) {
      // name and units as the read prepared them
      row.SetS("ID", TJons::S(row, col::c_ID));
      row.SetS("Code", TJons::S(row, col::c_MCode));
      row.SetS("Name", TJons::S(row, col::c_Name));
      row.SetS("Node", TJons::S(row, col::c_Units));
      row.SetS("Abbr", TJons::S(row, col::c_Abbr));
    } else {
      // cn_Name already holds the display name (the read keeps the stored
      // one as "OName")
      row.SetS("ID", TJons::S(row, col::cn_ID));
      row.SetS("Code", TJons::S(row, col::cn_Code));
      row.SetS("Name", TJons::S(row, col::cn_Name));
      // "Node" is the remark column of the grid: it shows the units for commodities and stays
      // blank here.
      row.SetS("Node", "");
      row.SetS("Col_3", TJons::S(row, col::cn_InvInfo));
      row.SetS("Abbr", TJons::S(row, col::cn_Abbr));
    }
  }
}

}  // namespace

// The values follow the member order of TSelectCustKind. An empty button caption goes with menu 0:
// InitSelect then hides the title button and TitleBtnClick does nothing.
TSelectCustKind SelectCustKind(TDataItemType zItemType) {
  switch (zItemType) {
    case ditCust: return {diCustType, "全部客户类别", "未分类", "客户选择", "新增客户", 805};
    case ditSupp: return {diSuppType, "全部供应商类别", "未分类", "供应商选择", "新增供应商", 806};
    case ditUser: return {diDept, "全部岗位", "无岗位", "用户选择", "", 0};
    case ditCmmdt:
    case ditCmmdtNotIMEI: return {diCmType, "全部商品类别", "未分类", "商品选择", "新增商品", 904};
    case ditSuppAndUser: return {diSuppType, "全部供应商类别", "未分类", "供应商及用户选择", "", 0};
    case ditCustAndUser: return {diCustType, "全部客户类别", "未分类", "客户及用户选择", "", 0};
    default: return {diCuSuType, "全部类别", "未分类", "...", "", 0};
  }
}

namespace {

// Keeps every letter of a bar on the screen: a bar cut shorter than its
// lines (a small screen) lays them down two or more columns.
class TLetterBarFit : public QObject {
 public:
  TLetterBarFit(QLabel* zBar, TInitialSort zLetters) : QObject(zBar), FBar(zBar), FLetters(std::move(zLetters)) {
    FBar->setText(Q(FLetters.HTMLList()));
    const int n = std::max<int>(static_cast<int>(FLetters.List().size()), 1);
    // Height of one line, rounded up so that the rows are not overestimated: 27 entries in 400
    // pixels give (400 + 26) / 27 = 15. It is measured once, from the one-column text set above,
    // so that text has to come first.
    FLineHeight = std::max((FBar->sizeHint().height() + n - 1) / n, 1);
    FBar->installEventFilter(this);
  }

 protected:
  // Only watches: the answer false lets the label handle its resize as usual.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == FBar && event->type() == QEvent::Resize) Fit();
    return false;
  }

 private:
  void Fit() {
    const int rows = TInitialSort::RowsThatFit(FBar->height(), FLineHeight);
    // The text is laid out again only when the number of rows changes; FRows starts at -1, which
    // stands for nothing laid out yet.
    if (rows == FRows) return;
    FRows = rows;
    FBar->setText(Q(FLetters.HTMLColumns(rows)));
  }

  QLabel* FBar;
  TInitialSort FLetters;
  int FLineHeight = 1;
  int FRows = -1;
};

}  // namespace

void SetLetterBar(QLabel* zBar, bool zIsClear) {
  TInitialSort letters;
  letters.FillABCD(zIsClear);
  // Format and alignment come before the TLetterBarFit below, which sets the text and measures it
  // in its constructor.
  zBar->setTextFormat(Qt::RichText);
  zBar->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
  zBar->setFocusPolicy(Qt::NoFocus);
  zBar->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  // No pointer is kept: the bar is the QObject parent and deletes the helper with itself.
  new TLetterBarFit(zBar, std::move(letters));
}

// btnOK and btnClose start as null and are made late, after setFixedSize; resizeEvent tests them
// to know whether the controls are complete.
TFSelectCust::TFSelectCust(QWidget* parent)
    : TFFormParent(parent),
      edt_Abbr(new QLineEdit(this)),
      btnClear(new QPushButton(QStringLiteral("清除"), this)),
      btnTitle(new QToolButton(this)),
      tv_Data(new QTreeWidget(this)),
      lv_Data(new QTreeWidget(this)),
      hlblList(new QLabel(this)),
      btnOK(nullptr),
      btnClose(nullptr),
      FListData(ISuperObject::Array()),
      FTreeData(ISuperObject::Array()),
      FAllListData(ISuperObject::Array()) {
  setObjectName(QStringLiteral("FSelectCust"));
  hsp::Skin::SetSection(this, hsp::section::Dialog);
  // the design size; a smaller screen cuts it (FitOnScreen) and the
  // controls at the right and bottom edges follow (resizeEvent)
  setFixedSize(1020, 600);

  // the header strip: the mnemonic box, its clear button, the title button
  edt_Abbr->setObjectName(QStringLiteral("edt_Abbr"));
  edt_Abbr->setPlaceholderText(QStringLiteral("助记码筛选"));
  edt_Abbr->setMaxLength(20);
  edt_Abbr->setGeometry(232, 12, 220, 28);
  btnClear->setObjectName(QStringLiteral("btnClear"));
  btnClear->setGeometry(460, 12, 70, 28);
  // Keeps Enter, typed in the mnemonic box, from pressing this button as an automatic default.
  btnClear->setAutoDefault(false);
  btnTitle->setObjectName(QStringLiteral("btnTitle"));
  btnTitle->setGeometry(872, 12, 136, 28);
  btnTitle->setCursor(Qt::PointingHandCursor);
  TCon::BitBtnColor(btnTitle, bcGreen);
  btnTitle->setToolButtonStyle(Qt::ToolButtonTextOnly);
  btnTitle->hide();

  tv_Data->setObjectName(QStringLiteral("tv_Data"));
  tv_Data->setGeometry(12, 50, 210, 490);
  tv_Data->setHeaderHidden(true);
  tv_Data->setColumnCount(1);

  lv_Data->setObjectName(QStringLiteral("lv_Data"));
  lv_Data->setGeometry(232, 50, 740, 490);
  lv_Data->setSelectionMode(QAbstractItemView::SingleSelection);
  lv_Data->setSelectionBehavior(QAbstractItemView::SelectRows);
  lv_Data->setEditTriggers(QAbstractItemView::NoEditTriggers);

  // the letter bar: "@" and A to Z, one link a line; the link target is the letter
  hlblList->setObjectName(QStringLiteral("hlblList"));
  hlblList->setGeometry(978, 50, 30, 490);
  // The font has to be set before SetLetterBar, which measures the line height with it.
  QFont small = hlblList->font();
  small.setPixelSize(12);
  hlblList->setFont(small);
  SetLetterBar(hlblList, false);

  btnOK = AddButton("btnOK", QStringLiteral("确定"), QRect(786, 552, 100, 34));
  TCon::BitBtnColor(btnOK, bcBlue);
  btnClose = AddButton("btnClose", QStringLiteral("关闭"), QRect(896, 552, 100, 34));
  TCon::BitBtnColor(btnClose, bcRed);

  // The view gets the address of the member, not the array in it: ReadListData and FilterList
  // replace the array, and FillList hands over the same address again.
  FListView = new TUListView(lv_Data, &FListData);
  FListView->setParent(this);
  FTreeView = new TUTreeView(tv_Data, FTreeData, nullptr, this);

  // textEdited fires for typing only, so the edt_Abbr->clear() calls in ReadListData and
  // ClearFilter do not filter a second time.
  connect(edt_Abbr, &QLineEdit::textEdited, this, [this](const QString& t) { FilterList(t.toStdString()); });
  edt_Abbr->installEventFilter(this);
  connect(btnClear, &QPushButton::clicked, this, &TFSelectCust::ClearFilter);
  // A clicked letter filters without being written into the mnemonic box.
  connect(hlblList, &QLabel::linkActivated, this, [this](const QString& link) { FilterList(Trim(link.toStdString())); });
  // Filling the tree and setting its current node raise this signal too; FUpdating keeps them from
  // reading the list.
  connect(tv_Data, &QTreeWidget::currentItemChanged, this, [this] {
    if (!FUpdating) ReadListData();
  });
  connect(lv_Data, &QTreeWidget::itemDoubleClicked, this, [this] { ChooseRow(); });
  connect(btnOK, &QPushButton::clicked, this, [this] { ChooseRow(); });
  // ExecSelectCust takes a result other than 6 as no choice.
  connect(btnClose, &QPushButton::clicked, this, [this] { done(2); });
  connect(btnTitle, &QToolButton::clicked, this, &TFSelectCust::TitleBtnClick);
}

TFSelectCust::~TFSelectCust() = default;

// The offsets repeat the constructor's geometry: at 1020 x 600 the list is 600 - 110 = 490 high
// and 1020 - 280 = 740 wide, and btnOK lies at 786, 552. Change both places together. The lower
// limits 60 and 120 keep the sizes positive in a very small window.
void TFSelectCust::resizeEvent(QResizeEvent* e) {
  TFFormParent::resizeEvent(e);
  if (!btnOK || !btnClose) return;  // still being made
  // as at the design size of 1020 x 600, from the right and bottom edges
  const int w = width(), h = height(), listH = std::max(h - 110, 60);
  btnTitle->move(w - 148, 12);
  tv_Data->setGeometry(12, 50, 210, listH);
  lv_Data->setGeometry(232, 50, std::max(w - 280, 120), listH);
  hlblList->setGeometry(w - 42, 50, 30, listH);
  btnOK->move(w - 234, h - 48);
  btnClose->move(w - 124, h - 48);
}

void TFSelectCust::InitSelect(TDataItemType zItemType) {
  FItemType = zItemType;
  const TSelectCustKind kind = SelectCustKind(zItemType);
  setWindowTitle(Q(kind.Caption));
  btnTitle->setText(Q(kind.BtnCaption));
  btnTitle->setVisible(!kind.BtnCaption.empty());

  FListView->AddCol("Code", "编号", 80);
  FListView->AddCol("Name", "名称", 480);
  FListView->AddCol("Node", "备注", 60, taLeftJustify, {tctAutoCol});
  FListView->FillGridHeader();

  // Held until the root is selected, so that the first list is read once, by the call at the end.
  FUpdating = true;
  ISuperObject data = ISuperObject::Object();
  data.SetI("TypeID", static_cast<int>(kind.TypeItem));
  ISuperObject types = DataPostEx.Exe("SettingDBRead", "EditType", data);
  if (types.IsArray()) {
    // The first node is made here with the ID "0" and no parent, and goes in front of the
    // categories read. When the read fails, FTreeData stays as it was and the tree is still filled
    // under its root caption.
    ISuperObject first = ISuperObject::Object();
    first.SetS(col::ct_PID, "");
    first.SetS(col::ct_Name, kind.FirstNode);
    first.SetS(col::ct_ID, "0");
    FTreeData = ISuperObject::Array();
    FTreeData.Add(first);
    for (const ISuperObject& row : types) FTreeData.Add(row);
  }
  FTreeView->FillTypeList(kind.RootCaption, kRootImg, kItemImg);
  if (tv_Data->topLevelItemCount() > 0) tv_Data->setCurrentItem(tv_Data->topLevelItem(0));
  FUpdating = false;
  ReadListData();
}

std::string TFSelectCust::SelectedTypeID() const { return FTreeView->SelectTypeID(); }

// Reads the rows of the selected category. When the answer is not an array, the old rows, the
// filter and its text all stay.
void TFSelectCust::ReadListData() {
  FUpdating = true;
  // Clears the flag on each way out, the early return included; a flag left set would make
  // FilterList ignore all further typing.
  struct TDone {
    bool& f;
    ~TDone() { f = false; }
  } done{FUpdating};
  ISuperObject data = ISuperObject::Object();
  data.SetS("Type", SelectedTypeID());
  const bool isCmmdt = IsCmmdtKind(FItemType);
  // "Type" above is the category chosen in the tree. "TypeID" is here the kind of item, whereas
  // InitSelect sends the kind of category under that name.
  if (isCmmdt)
    data.SetB("IsIMEI", FItemType == ditCmmdt);
  else
    data.SetI("TypeID", static_cast<int>(FItemType));
  ISuperObject rows = DataPostEx.Exe(isCmmdt ? "CmmdtDBRead" : "CustDBRead", "ExTipData", data);
  if (!rows.IsArray()) return;
  DressRows(rows, isCmmdt);
  FAllListData = rows;
  // A copy, so that the shown array and the whole one are separate.
  FListData = rows.Clone();
  edt_Abbr->clear();
  FillList();
}

void TFSelectCust::FilterList(const std::string& zText) {
  if (FUpdating || !FListData) return;
  // Filtered from the whole list, not from the rows on show: shortening the text from "AB" to "A"
  // brings rows back.
  FListData = TInitialSort::FilterRows(FAllListData, zText);
  FillList();
  // the first row kept is the one Enter takes
  if (!zText.empty() && lv_Data->topLevelItemCount() > 0) lv_Data->setCurrentItem(lv_Data->topLevelItem(0));
}

bool TFSelectCust::eventFilter(QObject* watched, QEvent* event) {
  // The navigation keys are passed to the list and end here; the others, Enter included, go on to
  // the base class.
  if (watched == edt_Abbr && event->type() == QEvent::KeyPress) {
    switch (static_cast<QKeyEvent*>(event)->key()) {
      case Qt::Key_Up:
      case Qt::Key_Down:
      case Qt::Key_PageUp:
      case Qt::Key_PageDown:
        // the box keeps the focus for more typing; the list moves its row
        QApplication::sendEvent(lv_Data, event);
        return true;
      default:
        break;
    }
  }
  return TFFormParent::eventFilter(watched, event);
}

// Also ends a filter set by a letter, which leaves no text in the box. Before a first successful
// read the list is simply empty.
void TFSelectCust::ClearFilter() {
  FListData = FAllListData.IsArray() ? FAllListData.Clone() : ISuperObject::Array();
  edt_Abbr->clear();
  FillList();
}

void TFSelectCust::FillList() { FListView->FillData(&FListData); }

bool TFSelectCust::ChooseRow() {
  ISuperObject row = FListView->DataSelRow();
  if (!row.IsObject()) {
    TDlg::SetTipText("请先选择有效的数据项！");
    return false;
  }
  // Stored before done, since the caller reads it as soon as the modal run ends. Without a row the
  // window stays open.
  FRtnDataRow = row;
  done(6);
  return true;
}

void TFSelectCust::TitleBtnClick() {
  const TSelectCustKind kind = SelectCustKind(FItemType);
  if (kind.MenuID == 0) return;
  // The new read keeps the chosen category but drops the filter; when OpenMenu answers false, list
  // and filter stay as they are.
  if (TDlg::OpenMenu(kind.MenuID, ISuperObject(), "", otNode)) ReadListData();
}

bool ExecSelectCust(ISuperObject& pRow, TDataItemType zItemType) {
  auto picker = std::make_unique<TFSelectCust>();
  picker->InitSelect(zItemType);
  if (TDlg::ShowDlgM(picker.get()) != 6) return false;
  // Cloned because the picker is destroyed on return. Without a choice pRow is left untouched.
  pRow = picker->RtnDataRow().Clone();
  return true;
}

void RegisterSelectCust() { SetSelectCustHook(&ExecSelectCust); }
