/*
 * Runs a dialog of fixed rows, each pairing a choice from a shared list with an amount, and
 * collects the filled rows as a JSON array in FRtnData. SetComBox must run before SetOldValue,
 * which finds the earlier choices by searching the filled lists. Confirming goes through CheckRows
 * and closes the dialog only if that succeeds. The event filter on the row controls makes Enter
 * walk through the rows towards the confirm button.
 */
#include "uInputNumSel.h"

#include <QFrame>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

#include "platform/CaptionedControls.h"
#include "ui/uControlFun.h"

namespace {

// Indexed by row number, so it needs at least kRows entries.
const char* const kRowCaptions[] = {"项目一", "项目二", "项目三", "项目四", "项目五", "项目六"};

}  // namespace

TFInputNumSel::TFInputNumSel(QWidget* parent) : TFFormParent(parent) {
  setObjectName(QStringLiteral("FInputNumSel"));
  setWindowTitle(QStringLiteral("多项目录入"));
  setFixedSize(615, 361);
  spnl_Input = new QFrame(this);
  spnl_Input->setObjectName(QStringLiteral("spnl_Input"));
  spnl_Input->setGeometry(10, 10, 595, 290);
  for (int i = 0; i < kRows; ++i) {
    // Rows are 45 apart: index 5 starts at 14 + 5 * 45 = 239 and ends at 268, inside the frame's
    // height of 290.
    int y = 14 + i * 45;
    cbb[i] = new hsp::CapComboBox(spnl_Input);
    cbb[i]->setObjectName(QStringLiteral("cbb_%1").arg(i + 1));
    cbb[i]->setGeometry(80, y, 240, 29);
    cbb[i]->SetCaption(QString::fromUtf8(kRowCaptions[i]));
    cbb[i]->installEventFilter(this);
    edt[i] = new hsp::CapCurrencyEdit(spnl_Input);
    edt[i]->setObjectName(QStringLiteral("edt_%1").arg(i + 1));
    edt[i]->setGeometry(390, y, 180, 29);
    edt[i]->SetCaption(QStringLiteral("金额"));
    edt[i]->installEventFilter(this);
  }
  SBtn_Ok = AddButton("SBtn_Ok", QStringLiteral("确定"), QRect(385, 312, 100, 31));
  // An auto-default button of a Qt dialog can be clicked by Enter pressed in another field, which
  // would compete with the row-to-row moves of eventFilter.
  SBtn_Ok->setAutoDefault(false);
  BlueGetColoring(SBtn_Ok);
  connect(SBtn_Ok, &QPushButton::clicked, this, [this] {
    if (CheckRows()) done(6);
  });
  SBtn_sbtbtn2 = AddButton("SBtn_sbtbtn2", QStringLiteral("取消"), QRect(500, 312, 100, 31));
  SBtn_sbtbtn2->setAutoDefault(false);
  connect(SBtn_sbtbtn2, &QPushButton::clicked, this, [this] { done(7); });
  // Keeps the result an array even when the dialog is cancelled.
  FRtnData = ISuperObject::Array();
}

void TFInputNumSel::SetComBox(const std::vector<TNumSelItem>& pSelItem) {
  for (int r = 0; r < kRows; ++r) {
    cbb[r]->clear();
    for (size_t i = 0; i + 1 < pSelItem.size(); ++i)
      cbb[r]->AddItem(QString::fromStdString(pSelItem[i].Text), static_cast<int>(pSelItem[i].ID));
    // The first row starts with nothing selected, the others on entry 0 if there is one. HasItem
    // takes both states as no choice.
    cbb[r]->setCurrentIndex(r == 0 ? -1 : (cbb[r]->count() > 0 ? 0 : -1));
  }
}

// pIdOrValue tells whether "item" holds an id or the shown text, and CheckRows later writes its
// answer in the same form. It is stored even when pSelData is not an array and the rows stay as
// they are.
void TFInputNumSel::SetOldValue(const ISuperObject& pSelData, bool pIdOrValue) {
  FIdOrValue = pIdOrValue;
  if (!pSelData.IsArray()) return;
  int row = 0;
  for (const ISuperObject& el : pSelData.Elements()) {
    if (row >= kRows) break;
    std::string item = el.S("item");
    hsp::CapComboBox* box = cbb[row];
    int found = -1;
    for (int i = 0; i < box->count() && found < 0; ++i) {
      int id = 0;
      if (pIdOrValue ? (box->ItemId(i, id) && std::to_string(id) == item)
                     : box->itemText(i).toStdString() == item)
        found = i;
    }
    // Without a match the row is left unselected, yet its amount is still filled in.
    box->setCurrentIndex(found);
    edt[row]->SetValue(el.D("value"));
    ++row;
  }
}

bool TFInputNumSel::HasItem(int row) const { return cbb[row]->currentIndex() > 0; }

// Rows without a choice are skipped, so the answer may be empty and still succeed. The answer is
// built aside and replaces FRtnData only after every chosen row has passed.
bool TFInputNumSel::CheckRows() {
  ISuperObject answer = ISuperObject::Array();
  for (int r = 0; r < kRows; ++r) {
    if (!HasItem(r)) continue;
    double amount = edt[r]->Value();
    // Written as a negation so that a NaN would be refused along with zero and negative amounts.
    if (!(amount > 0)) {
      TCon::SetEditErr(edt[r], "请录入有效金额！", true);
      edt[r]->setFocus(Qt::OtherFocusReason);
      return false;
    }
    TCon::ClearEditErr(edt[r]);
    ISuperObject row = ISuperObject::Object();
    int id = 0;
    cbb[r]->ItemId(cbb[r]->currentIndex(), id);
    row.SetS("item", FIdOrValue ? std::to_string(id) : cbb[r]->currentText().toStdString());
    row.SetD("value", amount);
    answer.Add(row);
  }
  FRtnData = answer;
  return true;
}

// Enter is swallowed on the row controls even where the focus stays put. Only the first row holds
// it back, until it has a choice and then an amount above 0; later rows may be passed empty.
bool TFInputNumSel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return TFFormParent::eventFilter(watched, event);
  auto* k = static_cast<QKeyEvent*>(event);
  if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) return TFFormParent::eventFilter(watched, event);
  for (int r = 0; r < kRows; ++r) {
    if (watched == cbb[r]) {
      if (r > 0 || HasItem(0)) edt[r]->setFocus(Qt::TabFocusReason);
      return true;
    }
    if (watched == edt[r]) {
      if (r == kRows - 1) {
        SBtn_Ok->setFocus(Qt::TabFocusReason);
      } else if (r > 0 || edt[0]->Value() > 0) {
        cbb[r + 1]->setFocus(Qt::TabFocusReason);
        cbb[r + 1]->showPopup();
      }
      return true;
    }
  }
  return TFFormParent::eventFilter(watched, event);
}

void TFInputNumSel::showEvent(QShowEvent* e) {
  TFFormParent::showEvent(e);
  // Delayed until the event loop runs again, so that the focus is set after the show handling has
  // finished.
  QTimer::singleShot(0, this, [this] { cbb[0]->setFocus(Qt::OtherFocusReason); });
}
