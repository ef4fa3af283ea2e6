/*
 * Shows the reminders in a modal list and lets the user add, edit, stop or delete them. Opening it
 * sets the columns for the own or the shared list and starts a read, whose answer is kept in FData
 * and drawn by the list view. A click on a link cell leads to the editor or to a confirmed stop or
 * delete, and a successful change reads the list again instead of patching the row. FIsMe ties
 * columns and request together, so it changes along with the columns.
 */
#include "crm/uNoticeList.h"

#include <algorithm>

#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

#include "core/uColsCrm.h"
#include "core/uDataPostEx.h"
#include "core/uUserContext.h"
#include "crm/uNoticeEdit.h"
#include "platform/Skin.h"
#include "ui/uDialog.h"
#include "ui/uDm.h"
#include "ui/uListView.h"

namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }

constexpr int kPad = 12;
constexpr int kListTop = 52;
constexpr int kListH = 360;
constexpr int kBtnW = 88;
constexpr int kBtnH = 32;

// The sum of the column widths plus 24 spare pixels; Place derives the dialog width from it.
int ListWidth(bool zIsMe) {
  int w = 24;
  for (const TNoticeCol& c : TNoticeListC::Columns(zIsMe)) w += c.Width;
  return w;
}

}  // namespace

// ---------------------------------------------------------------------------
// the form logic

TNoticeListF::TNoticeListF(TFNoticeList* zFrom) : FFrom(zFrom) {}

void TNoticeListF::SetColumns(bool zIsMe) {
  FIsMe = zIsMe;
  // The old list view goes before the tree is cleared and a new one is set on the same tree and
  // the same FData; the columns, the click handler and the colour rule have to be set anew for it.
  delete FList;
  FFrom->lvMain->clear();
  FList = new TUListView(FFrom->lvMain, &FData);
  FList->setParent(FFrom);
  for (const TNoticeCol& c : Columns(zIsMe)) {
    TColTypes types;
    if (c.Link == 1) types = {tctEdit};
    if (c.Link == 2) types = {tctRemove};
    FList->AddCol(c.Field, c.Caption, c.Width, c.Centre ? taCenter : taLeftJustify, types);
  }
  FList->FillGridHeader();
  FList->SetOnItemClick([this](QObject*, int ACol, int ARow, const std::string&) { LinkClick(ACol, ARow); });
  // stopped reminders on the error background (the text follows in FillList)
  FList->SetOnCellColor([](const ISuperObject& zRow, QBrush* ABrush, QFont*) {
    if (IsStopped(zRow)) *ABrush = QBrush(TDm::BGColor(cltErr));
  });
}

TNoticeListF::~TNoticeListF() = default;

void TNoticeListF::ReadList(const std::string& zWait) {
  if (!zWait.empty()) FFrom->BeginWaitSave(zWait);
  ISuperObject req = ISuperObject::Object();
  req.SetB("IsMe", FIsMe);
  // The last lambda makes the request and replaces the request object with the answer; it captures
  // nothing and so does not touch the dialog. The one before it takes the answer. If TakeRows
  // turns it down, the old rows stay, but the wait overlay is closed in either case.
  FFrom->Tasks().Exe(
      req,
      [this](ISuperObject& rows) {
        if (TakeRows(rows)) FillList();
        FFrom->EndWaitSave();
      },
      [](ISuperObject& items) { items = DataPostEx.Exe("NoticeDBRead", "ExReadList", items); });
}

void TNoticeListF::FillList() {
  FList->FillData(&FData);
  QTreeWidget* lv = FFrom->lvMain;
  // Runs after FillData, which sets up the rows that are coloured here. Link cells keep their own
  // colour unless they show "--", which then gets the error text colour like the plain cells.
  const QColor errText = TDm::TextColor(cltErr);
  for (int r = 0; r < FList->RowCount(); ++r) {
    if (!IsStopped(FList->getDataRow(r))) continue;
    QTreeWidgetItem* item = lv->topLevelItem(r);
    for (int c = 0; c < lv->columnCount(); ++c)
      if (!FList->IsLinkCol(c) || item->text(c) == QLatin1String("--")) item->setForeground(c, errText);
  }
}

void TNoticeListF::LinkClick(int ACol, int ARow) {
  if (ACol < 0 || ACol >= static_cast<int>(FList->Cols().size())) return;
  const ISuperObject row = FList->getDataRow(ARow);
  if (!row.IsObject() || row.S(col::nt_ID).empty()) return;
  // The action comes from the value in the cell, not from the column, so one column can offer stop
  // on one row and delete on another. A value that is none of the three links does nothing.
  const TNoticeLink link = LinkOf(row.S(FList->Cols()[ACol].Field));
  if (link == nlEdit) {
    if (EditNoticeDlg(row.S(col::nt_ID))) ReadList("正在更新...");
  } else if (link == nlDel || link == nlStop) {
    DelOrStop(row, link);
  }
}

// Asks first, then posts the id. Both failure paths close the overlay themselves; on success it
// stays up until the callback of ReadList closes it, so an early return added here has to call
// EndWaitSave.
void TNoticeListF::DelOrStop(const ISuperObject& zRow, TNoticeLink zLink) {
  const bool del = zLink == nlDel;
  if (!TDlg::ShowMsgYN(del ? "确定要删除所选消息吗？" : "确定要停止所选消息提醒吗？")) return;
  FFrom->BeginWaitSave(del ? "正在删除..." : "正在停止...");
  ISuperObject req = ISuperObject::Object();
  req.SetS("ID", zRow.S(col::nt_ID));
  ISuperObject answer = DataPostEx.Save("NoticeDBSave", del ? "ExDel" : "ExStop", req);
  if (answer.IsNil()) {
    FFrom->EndWaitSave();
    TJons::ShowTip("保存数据失败，请稍后重试！");
    return;
  }
  if (!TJons::IsValid(answer)) {  // its message is shown; the list stays
    FFrom->EndWaitSave();
    return;
  }
  TJons::ShowTip(del ? "成功删除！" : "成功停止！");
  ReadList();  // the overlay closes when the list has been read again
}

// ---------------------------------------------------------------------------
// the dialog

TFNoticeList::TFNoticeList(QWidget* parent)
    : TFFormParent(parent), btnTitle(new QToolButton(this)), lvMain(new QTreeWidget(this)), SBtn_No(nullptr) {
  setObjectName(QStringLiteral("FNoticeList"));
  setWindowTitle(Q("定时提醒列表"));
  hsp::Skin::SetSection(this, hsp::section::Dialog);

  btnTitle->setObjectName(QStringLiteral("btnTitle"));
  btnTitle->setText(Q("新增提醒"));
  btnTitle->setToolButtonStyle(Qt::ToolButtonTextOnly);
  btnTitle->setCursor(Qt::PointingHandCursor);
  GreenGetColoring(btnTitle);

  lvMain->setObjectName(QStringLiteral("lvMain"));
  lvMain->setSelectionMode(QAbstractItemView::SingleSelection);
  lvMain->setSelectionBehavior(QAbstractItemView::SelectRows);
  lvMain->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lvMain->setRootIsDecorated(false);
  SBtn_No = AddButton("SBtn_No", Q("关闭"), QRect(0, 0, kBtnW, kBtnH));
  SBtn_No->setAutoDefault(false);
  RedGetColoring(SBtn_No);

  FForm = std::make_unique<TNoticeListF>(this);
  connect(btnTitle, &QToolButton::clicked, this, [this] {
    const std::string me = UserMainCtx() ? UserMainCtx()->U_ID() : std::string();
    if (NewNoticeDlg(0, "", "", false, me)) FForm->ReadList();
  });
  connect(SBtn_No, &QPushButton::clicked, this, [this] { CloseBtnClick(); });
  // Comes after the three widgets are made, since LayOut moves all of them. The shared list is the
  // starting state, which Init replaces if the own list is asked for.
  Place(false);
  FForm->SetColumns(false);
}

TFNoticeList::~TFNoticeList() = default;

void TFNoticeList::Place(bool zIsMe) {
  // The height is 52 + 360 + 12 + 32 + 12 = 468. LayOut works back from it: the button starts at
  // 468 - 12 - 32 = 424, and the list gets 424 - 12 - 52 = 360.
  setFixedSize(ListWidth(zIsMe) + 2 * kPad, kListTop + kListH + kPad + kBtnH + kPad);
  // Called directly because Qt holds back the resize event of a widget that is not yet visible,
  // and sends none when the size stays the same.
  LayOut();
}

void TFNoticeList::LayOut() {
  const int w = width(), h = height();
  const int btnTop = h - kPad - kBtnH;
  btnTitle->setGeometry(w - kPad - 110, kPad, 110, 30);
  lvMain->setGeometry(kPad, kListTop, w - 2 * kPad, std::max(btnTop - kPad - kListTop, 0));
  SBtn_No->setGeometry(w - kPad - kBtnW, btnTop, kBtnW, kBtnH);
}

void TFNoticeList::resizeEvent(QResizeEvent* e) {
  TFFormParent::resizeEvent(e);
  LayOut();
}

void TFNoticeList::Init(bool zIsMe) {
  Place(zIsMe);
  // The columns are rebuilt on a change of list only; the constructor has already set those of the
  // shared one.
  if (!FForm->FList || FForm->FIsMe != zIsMe) FForm->SetColumns(zIsMe);
  FForm->ReadList();
}

void ShowNoticeList(bool zIsMe) {
  auto dlg = std::make_unique<TFNoticeList>();
  // The read is started before the modal loop; the dialog is freed when ShowDlgM has returned.
  dlg->Init(zIsMe);
  TDlg::ShowDlgM(dlg.get(), true);
}
