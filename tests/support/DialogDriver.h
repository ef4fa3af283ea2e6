#pragma once
// Answering the program's modal dialogs in tests (header only; for test
// programs that link the screens library). While a driver lives, every
// modal dialog TDlg shows goes to it instead of a modal loop.
//
//   TModalDriver  hands each dialog to a function that drives it (QTest
//                 clicks and keys) and answers the dialog's result.
//   TMsgAnswers   answers message boxes in turn ("确定" for true, "取消" for
//                 false; "确定" once the list is used up) and records their
//                 texts; other dialogs are rejected.
//   TAskDriver    the same answers for message boxes; every other dialog is
//                 handed to a function that drives it.

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

#include "ui/uDialog.h"
#include "ui/uMessDlg.h"

class TModalDriver {
 public:
  explicit TModalDriver(std::function<int(QDialog*)> answer) {
    FPrev = TDlg::SetModalHook([this, answer](QDialog* d) {
      ++FShown;
      return answer(d);
    });
  }
  ~TModalDriver() { TDlg::SetModalHook(FPrev); }
  TModalDriver(const TModalDriver&) = delete;
  TModalDriver& operator=(const TModalDriver&) = delete;
  int Shown() const { return FShown; }

 private:
  TModalHook FPrev;
  int FShown = 0;
};

// Shows a dialog the way exec() would (without its loop), for drivers that
// click and type into it.
inline void ShowForDriving(QDialog* d) {
  d->setResult(0);
  d->show();
  QApplication::setActiveWindow(d);
  QCoreApplication::processEvents();
}

class TAskDriver {
 public:
  std::vector<bool> answers;
  std::vector<std::string> asked;  // the texts of the message boxes, in order

  explicit TAskDriver(std::function<int(QDialog*)> zOther)
      : FOther(std::move(zOther)), FDriver([this](QDialog* d) { return Answer(d); }) {}

 private:
  int Answer(QDialog* d) {
    auto* box = qobject_cast<TFMessDlg*>(d);
    if (!box) return FOther ? FOther(d) : 0;
    asked.push_back(box->lbl_Mess->text().toStdString());
    const bool yes = FNext < answers.size() ? answers[FNext] : true;
    ++FNext;
    ShowForDriving(box);
    QTest::mouseClick(yes || box->SBtn_Cancel->isHidden() ? box->SBtn_Ok : box->SBtn_Cancel, Qt::LeftButton);
    return box->result();
  }

  std::function<int(QDialog*)> FOther;
  size_t FNext = 0;
  TModalDriver FDriver;
};

class TMsgAnswers {
 public:
  explicit TMsgAnswers(std::vector<bool> answers = {})
      : FAnswers(std::move(answers)), FDriver([this](QDialog* d) { return Answer(d); }) {}
  // The texts of the message boxes shown, in order.
  const std::vector<std::string>& Texts() const { return FTexts; }
  // The pictures shown with them (0 error, 1 information, 2 warning, 3 confirmation).
  const std::vector<int>& Images() const { return FImages; }
  int Count() const { return static_cast<int>(FTexts.size()); }
  // A box whose text holds zPart is answered zYes, whenever it comes, outside
  // the answers in order.
  void AnswerTo(std::string zPart, bool zYes) { FByText.emplace_back(std::move(zPart), zYes); }

 private:
  int Answer(QDialog* d) {
    auto* box = qobject_cast<TFMessDlg*>(d);
    if (!box) return 0;
    const std::string text = box->lbl_Mess->text().toStdString();
    FTexts.push_back(text);
    FImages.push_back(box->ImageIndex());
    bool yes = true;
    bool byText = false;
    for (const auto& [part, answer] : FByText)
      if (!byText && text.find(part) != std::string::npos) {
        yes = answer;
        byText = true;
      }
    if (!byText) {
      yes = FNext < FAnswers.size() ? FAnswers[FNext] : true;
      ++FNext;
    }
    ShowForDriving(box);
    QTest::mouseClick(yes || box->SBtn_Cancel->isHidden() ? box->SBtn_Ok : box->SBtn_Cancel, Qt::LeftButton);
    return box->result();
  }

  std::vector<bool> FAnswers;
  std::vector<std::pair<std::string, bool>> FByText;
  size_t FNext = 0;
  std::vector<std::string> FTexts;
  std::vector<int> FImages;
  TModalDriver FDriver;
};
