/*
 * Shows one bound template both as editable text and as a drawn preview; the caller owns the
 * template and must keep it alive while it is bound. Reload fills both views from the template, so
 * typed text reaches it through ApplyText alone and is replaced at the next Reload. Opening a file
 * and applying text both parse into a separate template and copy it over on success.
 */
#include "platform/uReportDesigner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/uReportChooser.h"
#include "platform/uReportViewer.h"

namespace hsp {

ReportDesigner::ReportDesigner(QWidget* parent) : QWidget(parent) {
  auto* lay = new QVBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->setSpacing(2);
  auto* bar = new QHBoxLayout;
  btnOpen = new QToolButton(this);
  btnOpen->setObjectName(QStringLiteral("btnOpen"));
  btnOpen->setText(QStringLiteral("打开"));
  btnSave = new QToolButton(this);
  btnSave->setObjectName(QStringLiteral("btnSave"));
  btnSave->setText(QStringLiteral("保存"));
  FError = new QLabel(this);
  FError->setStyleSheet(QStringLiteral("color: #c00000;"));
  bar->addWidget(btnOpen);
  bar->addWidget(btnSave);
  bar->addWidget(FError, 1);
  lay->addLayout(bar);
  FStack = new QStackedWidget(this);
  FEditor = new QPlainTextEdit(FStack);
  FEditor->setObjectName(QStringLiteral("edtDesign"));
  FEditor->setLineWrapMode(QPlainTextEdit::NoWrap);
  FViewer = new ReportViewer(FStack);
  FStack->addWidget(FEditor);
  FStack->addWidget(FViewer);
  // Must agree with FViewMode's initial 4, since DoSave goes by the mode and not by the widget
  // shown.
  FStack->setCurrentWidget(FViewer);
  lay->addWidget(FStack, 1);
  connect(btnOpen, &QToolButton::clicked, this, [this] { DoOpen(); });
  connect(btnSave, &QToolButton::clicked, this, [this] { DoSave(); });
}

void ReportDesigner::Bind(TReportTemplate* report) {
  FReport = report;
  Reload();
}

// A template equal to a default-constructed one counts as blank, so Reload then empties the editor
// instead of writing out its text.
bool ReportDesigner::IsBlank() const { return !FReport || *FReport == TReportTemplate(); }

void ReportDesigner::Reload() {
  FError->clear();
  if (IsBlank()) {
    FEditor->clear();
    FViewer->SetPages(nullptr);
    return;
  }
  FEditor->setPlainText(QString::fromUtf8(FReport->SaveToText()));
  // the preview: the stored parameter values, no rows, at the moment shown
  FViewer->SetPages(std::make_shared<TReportPages>(LayoutReport(*FReport, {}, QDateTime::currentDateTime())));
}

void ReportDesigner::SetViewMode(int mode) {
  if (mode != 1 && mode != 4) return;
  FViewMode = mode;
  FStack->setCurrentWidget(mode == 1 ? static_cast<QWidget*>(FEditor) : FViewer);
}

bool ReportDesigner::ApplyText() {
  if (!FReport) return false;
  TReportTemplate edited;
  QString error;
  // On failure the bound template and the typed text both stay, so the user can correct the text.
  if (!edited.LoadFromText(FEditor->toPlainText().toUtf8(), &error)) {
    FError->setText(error);
    return false;
  }
  *FReport = edited;
  Reload();
  return true;
}

void ReportDesigner::DoOpen() {
  bool defaultAction = true;
  // The flag is a reference to this local, so a slot has to clear it before emit returns.
  emit OpenReport(defaultAction);
  if (!defaultAction || !FReport) return;
  const QString file = ChooseOpenFile(this, QStringLiteral("报表文件(*.grf)|*.grf"));
  if (file.isEmpty()) return;
  TReportTemplate loaded;
  QString error;
  if (!loaded.LoadFromFile(file, &error)) {
    FError->setText(error);
    return;
  }
  *FReport = loaded;
  Reload();
}

// When ApplyText fails, SaveReport is not emitted and the parse error stays on show.
void ReportDesigner::DoSave() {
  // the text edited in the design view is checked before the owner saves
  if (FViewMode == 1 && !IsBlank() && FEditor->toPlainText() != QString::fromUtf8(FReport->SaveToText()) &&
      !ApplyText())
    return;
  bool defaultAction = true;
  emit SaveReport(defaultAction);
}

}  // namespace hsp
