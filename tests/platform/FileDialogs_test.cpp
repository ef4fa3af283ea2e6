// The program's file dialog: the 修改日期 of a file shows as a Chinese date
// and time, never an English month, whatever the system's language (Qt's
// file model writes it in the system's: a machine set to English or to the
// C locale, as a test run is), in a column wide enough for the whole of it;
// its size in Chinese units. Pictures go to /tmp/png/filedlg/.
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLocale>
#include <QRegularExpression>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

#include "platform/FileDialogs.h"
#include "support/GuiTest.h"
#include "support/TestDB.h"

namespace {

TEST(FileDialogs, TheModificationDateIsAChineseDateInAColumnWideEnoughForIt) {
  EnsureGuiApp();
  TTempDir dir;
  const QString name = QString::fromStdString(dir.File("单据.xlsx"));
  {
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
  }
  const QDateTime at(QDate(2026, 12, 14), QTime(18, 32, 46));
  {
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(at, QFileDevice::FileModificationTime));
  }
  QFileDialog dlg(nullptr, QStringLiteral("选择文件"), QString::fromStdString(dir.Path()),
                  QStringLiteral("表格(Excel) (*.xls *.xlsx)"));
  hsp::PrepareFileDialog(dlg);
  dlg.resize(640, 420);
  dlg.show();
  auto* view = dlg.findChild<QTreeView*>(QStringLiteral("treeView"));
  ASSERT_NE(view, nullptr) << "the dialog is Qt's own, in its detail view";
  ASSERT_TRUE(QTest::qWaitFor([&] { return view->model() && view->model()->rowCount(view->rootIndex()) > 0; }, 30000));
  QCoreApplication::processEvents();
  const QModelIndex row = view->model()->index(0, 0, view->rootIndex());
  const QString shown = view->model()->index(row.row(), 3, view->rootIndex()).data().toString();
  EXPECT_EQ(shown.toStdString(), "2026-12-14 18:32:46");
  EXPECT_FALSE(shown.contains(QRegularExpression(QStringLiteral("[A-Za-z]")))) << shown.toStdString();
  EXPECT_GE(view->header()->sectionSize(3), view->fontMetrics().horizontalAdvance(shown) + 12)
      << "the whole date shows, not cut";
  GrabPng(&dlg, QStringLiteral("filedlg"), QStringLiteral("open.png"));
  const QString size = view->model()->index(row.row(), 1, view->rootIndex()).data().toString();
  EXPECT_FALSE(size.contains(QRegularExpression(QStringLiteral("[A-Za-z]")))) << size.toStdString();
  dlg.hide();
}

}  // namespace
