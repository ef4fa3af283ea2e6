/*
 * Shows the conditions for closing or reopening a month and lets the user start the operation from
 * the same window. ReadData must run first, because it creates the controller and the list that
 * the other steps work on. ReadDBData then has the controller fetch the rows, and DataToForm
 * copies them into FRows, paints them and sets the start button. A click passes through the
 * questions to the controller's Start; a refusal or an error leaves the dialog open.
 */
#include "stock/uMonthlyCheckout.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>

#include <exception>

#include "core/uFunction.h"
#include "ui/uDialog.h"
#include "ui/uDm.h"
#include "ui/uListView.h"
#include "ui/uMessDlg.h"

namespace {

constexpr int kClientW = 520;
constexpr int kClientH = 380;

}  // namespace

TFMonthlyCheckout::TFMonthlyCheckout(QWidget* parent) : TFFormParent(parent), FRows(ISuperObject::Array()) {
  setObjectName(QStringLiteral("FMonthlyCheckout"));
  setWindowTitle(QStringLiteral("财务月结"));
  setFixedSize(kClientW, kClientH);

  lv_Data = new QTreeWidget(this);
  lv_Data->setObjectName(QStringLiteral("lv_Data"));
  lv_Data->setGeometry(12, 12, kClientW - 24, kClientH - 80);
  lv_Data->setRootIsDecorated(false);
  lv_Data->setSelectionMode(QAbstractItemView::SingleSelection);

  btnOk = AddButton("btnOk", QStringLiteral("开始月结"), QRect(kClientW - 232, kClientH - 52, 105, 34));
  btnClose = AddButton("btnClose", QStringLiteral("关闭"), QRect(kClientW - 117, kClientH - 52, 105, 34));
  btnOk->setEnabled(false);
  BlueGetColoring(btnOk);
  connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
  connect(btnClose, &QPushButton::clicked, this, [this] { CloseBtnClick(); });
}

// The list view holds a pointer to FRows, which is declared after it and would be destroyed before
// it. Resetting it here ends that use while FRows still exists.
TFMonthlyCheckout::~TFMonthlyCheckout() {
  FListView.reset();
  FController.reset();
}

bool TFMonthlyCheckout::ReadData(const std::string&, const ISuperObject&, int zTypeID, bool) {
  FController = std::make_unique<TMonthlyCheckoutC>(zTypeID);
  setWindowTitle(QString::fromStdString("财务" + FController->GetTip()));
  // the button names its own action: 开始月结 or 开始反月结
  btnOk->setText(QString::fromStdString("开始" + FController->GetTip()));
  // Bound to the address of FRows, not to its present content: DataToForm can assign new rows
  // later and FillData finds them.
  FListView = std::make_unique<TUListView>(lv_Data, &FRows);
  FListView->AddCol("Name", "事件名称", 300);
  FListView->AddCol("Node", "内容简介", 160);
  FListView->FillGridHeader();
  FListView->SetOnCellColor([](const ISuperObject& zRow, QBrush* ABrush, QFont*) {
    if (zRow.I("ImgIdx") == cImgErr) *ABrush = QBrush(TDm::BGColor(cltErr));
  });
  return true;
}

void TFMonthlyCheckout::ReadDBData(ISuperObject&) {
  if (FController) FController->GetInitData();
}

void TFMonthlyCheckout::DataToForm(ISuperObject&) {
  if (!FController || !FListView) return;
  // The order matters from here: the colours need the items FillData creates, and the widths are
  // measured on the filled texts.
  FRows = FController->ListData();
  FListView->FillData();
  ColorRows();
  FitColumns();
  btnOk->setEnabled(FController->IsCheckout());
}

void TFMonthlyCheckout::ColorRows() {
  // blocking rows in red text
  for (int i = 0; i < lv_Data->topLevelItemCount(); ++i) {
    // Item i is taken to show data row i, so this must run before anything reorders the list.
    if (!IsCheckoutBlockRow(FListView->getDataRow(i))) continue;
    QTreeWidgetItem* item = lv_Data->topLevelItem(i);
    for (int c = 0; c < lv_Data->columnCount(); ++c) item->setForeground(c, QColor(220, 0, 0));
  }
}

void TFMonthlyCheckout::FitColumns() {
  QAbstractItemView* view = lv_Data;
  for (int c = 0; c < lv_Data->columnCount(); ++c) {
    const int need = view->sizeHintForColumn(c) + 8;
    if (need > lv_Data->columnWidth(c)) lv_Data->setColumnWidth(c, need);
  }
  // The width by which the columns exceed the room without scroll bars. With 46 pixels too many,
  // the dialog grows from 520 to 566, the list to 542, and the buttons move to x 334 and 449,
  // which keeps the margins set in the constructor.
  const int grow = lv_Data->header()->length() - lv_Data->maximumViewportSize().width();
  if (grow <= 0) return;
  const int w = width() + grow;
  setFixedSize(w, height());
  lv_Data->resize(w - 24, lv_Data->height());
  btnOk->move(w - 232, btnOk->y());
  btnClose->move(w - 117, btnClose->y());
}

void TFMonthlyCheckout::btnOkClick() {
  if (!FController) return;
  const std::string tip = FController->GetTip();
  bool ok = false;
  BeginWaitSave("正在准备" + tip + "...！");
  try {
    // a month closed before it is over is asked about first
    const std::string early = FController->EarlyQuestion(Today());
    // Evaluation stops at the first "no", so Start runs only after every question was accepted. An
    // empty early text skips its question.
    ok = (early.empty() || TDlg::ShowMsgYN(early)) && TDlg::ShowMsgYN("确认要" + tip + "吗？") &&
         TDlg::ShowMsgYN("将立即" + tip + "，继续吗？") && FController->Start();
  } catch (const std::exception& e) {
    TJons::ShowTip(e.what());
  }
  EndWaitSave();
  // Declined, failed and thrown cases all end here, after the wait state was closed.
  if (!ok) return;
  TJons::ShowTip("成功清除数据，正在提请同步服务器...");
  // the synchronisation's own tip follows soon: the outcome stays until read
  ShowMessDlg("提示", FController->Outcome(), mtInformation, mbOK);
  done(6);
}
