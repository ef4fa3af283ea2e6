/*
 * Shows a comma list as rows to select or to check, and returns the chosen values as text.
 * LoadData must run before the dialog is shown, since it sets the limit that decides between
 * selection and check boxes. Each check change goes through PaintRows, which recolours the rows
 * against the limit, and sbtbtn2Click tests the same limit before it stores the answer. The flag
 * qIsUpdateData keeps the dialog's own changes to the rows from starting that path.
 */
#include "uSingleSelect.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>

#include <memory>

#include "core/uFunction.h"
#include "platform/Skin.h"
#include "ui/uControlFun.h"
#include "ui/uDialog.h"
#include "ui/uPopupList.h"

namespace {

// The value is kept beside the shown name in column 0, so ItemValue need not take the text apart
// again.
constexpr int kValueRole = Qt::UserRole + 11;

}  // namespace

std::vector<TSelectItem> SelectItems(const std::string& ListStr) {
  std::vector<TSelectItem> items;
  for (const std::string& s : TFun::StrToList(ListStr)) {
    // Only the first colon divides: "a:b:c" shows "a" and stands for "b:c".
    size_t colon = s.find(':');
    if (colon == std::string::npos)
      items.push_back({s, s});
    else
      items.push_back({s.substr(0, colon), s.substr(colon + 1)});
  }
  return items;
}

TFSingleSelect::TFSingleSelect(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FSingleSelect"));
  setWindowTitle(QStringLiteral("请选择项目"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
  hsp::Skin::SetSection(this, hsp::section::Dialog);
  setFixedSize(354, 572);

  lv1 = new QTreeWidget(this);
  lv1->setObjectName(QStringLiteral("lv1"));
  lv1->setGeometry(10, 10, 334, 500);
  lv1->setColumnCount(1);
  lv1->setRootIsDecorated(false);
  lv1->setSelectionMode(QAbstractItemView::SingleSelection);
  lv1->setSelectionBehavior(QAbstractItemView::SelectRows);
  lv1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lv1->header()->setStretchLastSection(true);
  lv1->header()->setSectionsClickable(false);

  sbtbtn2 = new QPushButton(QStringLiteral("确定"), this);
  sbtbtn2->setObjectName(QStringLiteral("sbtbtn2"));
  sbtbtn2->setGeometry(134, 524, 100, 34);
  sbtbtn2->setAutoDefault(false);
  TCon::BitBtnColor(sbtbtn2, bcBlue);
  sbtbtn1 = new QPushButton(QStringLiteral("关闭"), this);
  sbtbtn1->setObjectName(QStringLiteral("sbtbtn1"));
  sbtbtn1->setGeometry(244, 524, 100, 34);
  sbtbtn1->setAutoDefault(false);
  TCon::BitBtnColor(sbtbtn1, bcRed);

  connect(sbtbtn2, &QPushButton::clicked, this, &TFSingleSelect::sbtbtn2Click);
  connect(sbtbtn1, &QPushButton::clicked, this, [this] { done(2); });
  // itemChanged comes for every change of an item's data, not just for check marks, hence the test
  // of the flag.
  connect(lv1, &QTreeWidget::itemChanged, this, [this] {
    if (!qIsUpdateData) PaintRows();
  });
}

void TFSingleSelect::LoadData(const std::string& ListStr, const std::string& SelValue, int SelectCount) {
  // Setting values and check states below raises itemChanged; without the flag the half-filled
  // list would be repainted for each item.
  qIsUpdateData = true;
  qSelectCount = SelectCount;
  // A count of 0 or less also gets check boxes, just without a limit.
  const bool checks = SelectCount != 1;
  lv1->clear();
  if (SelectCount == 1)
    lv1->setHeaderLabels({QStringLiteral("项目名称")});
  else if (SelectCount < 1)
    lv1->setHeaderLabels({QStringLiteral("项目名称（多选）")});
  else
    lv1->setHeaderLabels({QStringLiteral("项目名称（最多可选%1个）").arg(SelectCount)});
  for (const TSelectItem& it : SelectItems(ListStr)) {
    auto* item = new QTreeWidgetItem(lv1, QStringList{QString::fromStdString(it.Name)});
    item->setData(0, kValueRole, QString::fromStdString(it.Value));
    const bool chosen = InCommaList(it.Value, SelValue);
    if (checks) {
      item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
      item->setCheckState(0, chosen ? Qt::Checked : Qt::Unchecked);
    } else {
      item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
      // The first match wins: with "A:1,B:1" and the chosen value 1, A becomes current and B is
      // passed over.
      if (chosen && !SelectedItem(lv1)) lv1->setCurrentItem(item);
    }
  }
  qIsUpdateData = false;
  PaintRows();
}

std::string TFSingleSelect::ItemValue(const QTreeWidgetItem* item) {
  return item ? item->data(0, kValueRole).toString().toStdString() : std::string();
}

int TFSingleSelect::CheckedCount() const {
  int n = 0;
  // Each comparison adds 0 or 1; rows without a check box read as unchecked.
  for (int i = 0; i < lv1->topLevelItemCount(); ++i) n += lv1->topLevelItem(i)->checkState(0) == Qt::Checked;
  return n;
}

// With a limit of 3, three checked items pass and a fourth makes this true. Limits below 2 never
// do: 0 or less means no limit, and for 1 the list's single selection does the work.
bool TFSingleSelect::IsOverLimit() const { return qSelectCount >= 2 && CheckedCount() > qSelectCount; }

void TFSingleSelect::PaintRows() {
  // Guards against recursion: a change to an item in here raises itemChanged, whose handler would
  // call PaintRows again.
  qIsUpdateData = true;
  const bool over = IsOverLimit();
  // Over the limit all checked rows are marked, not just the surplus ones, as nothing tells which
  // of them is one too many.
  ColorListRows(lv1, [over](QTreeWidgetItem* item) { return over && item->checkState(0) == Qt::Checked; });
  qIsUpdateData = false;
  lv1->viewport()->update();
}

void TFSingleSelect::sbtbtn2Click() {
  // Refusing returns without done(), so the dialog stays open and the check marks can be
  // corrected.
  if (IsOverLimit()) {
    TDlg::ShowMsgW("您选择的项目太多了！");
    return;
  }
  std::string result;
  if (qSelectCount == 1) {
    // Without a selected row ItemValue gets null and answers an empty text, which the test below
    // refuses.
    result = ItemValue(SelectedItem(lv1));
  } else {
    TStringList values;
    for (int i = 0; i < lv1->topLevelItemCount(); ++i)
      if (lv1->topLevelItem(i)->checkState(0) == Qt::Checked) values.push_back(ItemValue(lv1->topLevelItem(i)));
    result = TFun::ListToStr(values);
  }
  if (result.empty()) {
    TDlg::ShowMsgW("请至少选择一项目！");
    return;
  }
  // The one place that sets the answer; the other ways out leave it empty, which is how the caller
  // tells a closed dialog.
  qSelValue = result;
  done(6);
}

std::string ShowSingleSelect(const std::string& ListStr, const std::string& SelValue, int SelectCount) {
  auto dlg = std::make_unique<TFSingleSelect>(TCon::MainForm());
  dlg->LoadData(ListStr, SelValue, SelectCount);
  if (QWidget* main = TCon::MainForm()) dlg->move(main->geometry().center() - dlg->rect().center());
  TDlg::ExecModal(dlg.get());
  // The text is copied into the return value before dlg is freed.
  return dlg->SelValue();
}
