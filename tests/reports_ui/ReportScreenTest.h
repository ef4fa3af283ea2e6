#pragma once
// The fixture of the tests of the print screens (header only): a copy of the
// shipped database with a logon, the print template routes, and the user's
// side answered without a window: tips and questions are recorded, every
// question is answered with `answer`, and any other modal dialog goes to
// `drive` (closed with 2 without one). Pictures go to /tmp/png/rs/.

#include <gtest/gtest.h>

#include <QLabel>
#include <QTemporaryDir>

#include <functional>
#include <string>
#include <vector>

#include "platform/uReportChooser.h"
#include "reports/uPrintDB.h"
#include "shell/uUserMain.h"
#include "support/GuiTest.h"
#include "support/TestDB.h"
#include "ui/uDialog.h"
#include "ui/uMessDlg.h"

class ReportScreenTest : public ::testing::Test {
 protected:
  TTestDB db;
  TTestLogon logon;
  TUserMain names;
  QTemporaryDir dir;
  std::vector<std::string> tips, questions;
  bool answer = true;                  // the answer to every question
  std::function<int(QDialog*)> drive;  // drives a dialog other than a question
  QString png = PngDir(QStringLiteral("rs"));

  void SetUp() override {
    EnsureGuiApp();
    RegisterPrintDB();
    TJons::SetTipHook([this](const std::string& t) { tips.push_back(t); });
    TDlg::SetModalHook([this](QDialog* d) {
      if (auto* m = qobject_cast<TFMessDlg*>(d)) {
        questions.push_back(m->lbl_Mess->text().toStdString());
        return answer ? 1 : 2;
      }
      return drive ? drive(d) : 2;
    });
  }
  void TearDown() override {
    hsp::SetReportChooser({});
    TDlg::SetModalHook(nullptr);
    TJons::SetTipHook(nullptr);
    UserMain = nullptr;
  }
  // Logs on with the reply's members (the company's name and branch besides).
  void Logon(const std::string& zMore = "") {
    ISuperObject reply = ISuperObject::Parse(
        R"({"NeInfo":{"cef_CoName":"恒算示范贸易有限公司"},"Afflt":{"af_Name":"城东分公司"})" +
        (zMore.empty() ? std::string() : "," + zMore) + "}");
    names.InitData(reply);
    UserMain = &names;
  }
};
