#pragma once
// ReportDesigner: the designer of a print template, bound to one template
// object. Two views: 1 design (the template's text, edited as text and
// checked when saved) and 4 preview (the template drawn with its stored
// parameter values and no rows). "打开" and "保存" ask the owner first
// (OpenReport, SaveReport with a DefaultAction flag the owner may clear);
// with the flag still set the designer opens a file itself, or takes the
// edited text into the template.

#include <QDateTime>
#include <QWidget>

#include <memory>

#include "platform/uReportTemplate.h"

class QLabel;
class QPlainTextEdit;
class QStackedWidget;
class QToolButton;

namespace hsp {

class ReportViewer;

class ReportDesigner : public QWidget {
  Q_OBJECT
 public:
  explicit ReportDesigner(QWidget* parent = nullptr);

  void Bind(TReportTemplate* report);  // not owned
  TReportTemplate* Report() const { return FReport; }
  // Shows the bound template again (its text and its preview).
  void Reload();
  // No template, or a cleared one.
  bool IsBlank() const;
  int ViewMode() const { return FViewMode; }
  void SetViewMode(int mode);  // 1 design, 4 preview
  // Takes the text of the design view into the template when it loads;
  // false (the template unchanged) when it does not.
  bool ApplyText();

  QPlainTextEdit* Editor() const { return FEditor; }
  ReportViewer* Viewer() const { return FViewer; }
  QToolButton *btnOpen, *btnSave;

 signals:
  void OpenReport(bool& DefaultAction);
  void SaveReport(bool& DefaultAction);

 private:
  void DoOpen();
  void DoSave();
  TReportTemplate* FReport = nullptr;
  int FViewMode = 4;
  QStackedWidget* FStack;
  QPlainTextEdit* FEditor;
  ReportViewer* FViewer;
  QLabel* FError;
};

}  // namespace hsp
