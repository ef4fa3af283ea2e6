/*
 * Runs a modal Qt file dialog for opening or saving and returns one chosen path. The two entry
 * points each build a dialog on the stack, set its mode and pass it to Run, which prepares it,
 * ties it to an owner window and executes it. The preparation lays a proxy over the file system
 * model that rewrites the text of two columns and passes the rest through.
 */
#include "platform/FileDialogs.h"
#include "platform/DialogOwner.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QTreeView>

namespace hsp {

namespace {

// The file system model's columns of the size and the modification time.
constexpr int kSizeColumn = 1;
constexpr int kDateColumn = 3;

// The dialog's model with the modification time as a Chinese date and time.
class TFileDateModel : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;
  QVariant data(const QModelIndex& index, int role) const override {
    // Null when the source is some other kind of model; the plain proxy text is used then.
    auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
    if (files && (role == Qt::DisplayRole || role == Qt::ToolTipRole)) {
      const QModelIndex at = mapToSource(index);
      if (index.column() == kDateColumn) {
        const QDateTime when = files->lastModified(at);
        if (when.isValid()) return when.toString(QString::fromLatin1(kFileDateFormat));
      }
      // A folder falls through to the text the source model gives.
      if (index.column() == kSizeColumn && !files->isDir(at))
        return QLocale(QLocale::Chinese, QLocale::China).formattedDataSize(files->size(at));
    }
    return QIdentityProxyModel::data(index, role);
  }
};

}  // namespace

void PrepareFileDialog(QFileDialog& zDialog) {
  // Comes first, since the proxy and the tree view looked up below belong to the dialog Qt draws
  // itself.
  zDialog.setOption(QFileDialog::DontUseNativeDialog, true);
  zDialog.setProxyModel(new TFileDateModel(&zDialog));
  zDialog.setViewMode(QFileDialog::Detail);
  if (auto* view = zDialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
    const int width = view->fontMetrics().horizontalAdvance(QStringLiteral("2026-12-14 18:32:46")) + 24;
    // Widens only: a column already broader than the sample date keeps its width.
    view->header()->resizeSection(kDateColumn, std::max(view->header()->sectionSize(kDateColumn), width));
  }
}

namespace {

QString Run(QFileDialog& dlg) {
  PrepareFileDialog(dlg);
  // Must precede exec, which shows the dialog.
  TieToOwner(&dlg);
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return {};
  return dlg.selectedFiles().constFirst();
}

}  // namespace

QString OpenFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter) {
  QFileDialog dlg(parent, caption, dir, filter);
  dlg.setAcceptMode(QFileDialog::AcceptOpen);
  dlg.setFileMode(QFileDialog::ExistingFile);
  return Run(dlg);
}

QString SaveFileName(QWidget* parent, const QString& caption, const QString& proposed, const QString& filter) {
  QFileDialog dlg(parent, caption, QString(), filter);
  dlg.setAcceptMode(QFileDialog::AcceptSave);
  dlg.setFileMode(QFileDialog::AnyFile);
  dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
  if (!proposed.isEmpty()) dlg.selectFile(proposed);
  return Run(dlg);
}

}  // namespace hsp
