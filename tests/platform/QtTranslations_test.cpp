// Qt's own dialogs in Chinese: after the program's start-up set-up of Qt's
// catalogues (EnsureGuiApp does what the program block does), the labels,
// buttons and tips of the standard dialogs hold no English words.
#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/GuiTest.h"
#include "platform/QtTranslations.h"

namespace {

// A text as the user reads it: the mnemonic marks ("&S", "(&S)") and the
// accelerator after a tab taken away.
QString Shown(QString t) {
  t = t.section(u'\t', 0, 0);
  t.remove(QRegularExpression(QStringLiteral("\\(&.\\)")));
  t.remove(QRegularExpression(QStringLiteral("&(?=.)")));
  return t;
}

// A run of two or more Latin letters: an English word. The colour dialog's
// "HTML" is a format's name, not a word to translate.
bool HasEnglish(const QString& t) {
  QString s = Shown(t);
  s.remove(QStringLiteral("HTML"));
  return s.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2,}")));
}

// Every visible text of the dialog a user reads as words of the program: the
// title, the labels, the buttons (push and tool buttons) and their tips. The
// file list and the type list are the user's own names.
std::vector<std::string> EnglishTexts(QWidget* dlg) {
  std::vector<std::string> found;
  auto check = [&found](const QString& what, const QString& t) {
    if (HasEnglish(t)) found.push_back(what.toStdString() + ": \"" + t.toStdString() + "\"");
  };
  check(QStringLiteral("title"), dlg->windowTitle());
  for (QLabel* l : dlg->findChildren<QLabel*>())
    if (l->isVisibleTo(dlg)) check(QStringLiteral("label"), l->text());
  for (QAbstractButton* b : dlg->findChildren<QAbstractButton*>())
    if (b->isVisibleTo(dlg)) {
      check(QStringLiteral("button"), b->text());
      check(QStringLiteral("tip"), b->toolTip());
    }
  return found;
}

// The buttons' texts of the dialog, to see that there are any.
QStringList ButtonTexts(QWidget* dlg) {
  QStringList texts;
  for (QAbstractButton* b : dlg->findChildren<QAbstractButton*>())
    if (b->isVisibleTo(dlg) && !b->text().isEmpty()) texts << Shown(b->text());
  return texts;
}

}  // namespace

TEST(QtTranslations, CataloguesOfTheSystemAreFoundAndInstalledOnce) {
  EnsureGuiApp();
  const QString dir = hsp::InstallQtChinese();
  ASSERT_FALSE(dir.isEmpty()) << "Qt's Chinese catalogues are missing (qt6-translations-l10n)";
  EXPECT_EQ(hsp::InstallQtChinese(), dir);
  EXPECT_EQ(QApplication::instance()->findChildren<QTranslator*>().size(), 1);
  // A button box's standard buttons and Qt's own words, translated.
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("取消"));
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("查找范围："));
}

TEST(QtTranslations, FileDialogsSpeakChinese) {
  EnsureGuiApp();
  ASSERT_FALSE(hsp::InstallQtChinese().isEmpty());
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  struct Case {
    const char* name;
    QFileDialog::AcceptMode mode;
    QFileDialog::FileMode files;
    const char* button;  // the accepting button
  } cases[] = {
      {"save", QFileDialog::AcceptSave, QFileDialog::AnyFile, "保存"},
      {"open", QFileDialog::AcceptOpen, QFileDialog::ExistingFile, "打开"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QFileDialog dlg(nullptr, QString(), dir.path(), QStringLiteral("报表(*.pdf)"));
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setAcceptMode(c.mode);
    dlg.setFileMode(c.files);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    GrabPng(&dlg, QStringLiteral("QtTranslations"), QStringLiteral("file_%1.png").arg(c.name));
    EXPECT_EQ(EnglishTexts(&dlg), std::vector<std::string>());
    EXPECT_TRUE(ButtonTexts(&dlg).contains(QString::fromUtf8(c.button))) << ButtonTexts(&dlg).join(u',').toStdString();
    EXPECT_TRUE(ButtonTexts(&dlg).contains(QStringLiteral("取消")));
    dlg.reject();
  }
}

TEST(QtTranslations, MessageColourAndInputDialogsSpeakChinese) {
  EnsureGuiApp();
  ASSERT_FALSE(hsp::InstallQtChinese().isEmpty());

  QMessageBox box(QMessageBox::Question, QStringLiteral("提示"), QStringLiteral("确定要退出系统吗？"),
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Save |
                      QMessageBox::Discard | QMessageBox::Close | QMessageBox::Retry);
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  GrabPng(&box, QStringLiteral("QtTranslations"), QStringLiteral("messagebox.png"));
  EXPECT_EQ(EnglishTexts(&box), std::vector<std::string>());
  for (const char* t : {"是", "否", "取消", "保存"})
    EXPECT_TRUE(ButtonTexts(&box).contains(QString::fromUtf8(t))) << t;
  box.close();

  QColorDialog colour;
  colour.setOption(QColorDialog::DontUseNativeDialog);
  colour.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&colour));
  GrabPng(&colour, QStringLiteral("QtTranslations"), QStringLiteral("colour.png"));
  EXPECT_EQ(EnglishTexts(&colour), std::vector<std::string>());
  colour.reject();

  QInputDialog input;
  input.setLabelText(QStringLiteral("数量"));
  input.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&input));
  EXPECT_EQ(EnglishTexts(&input), std::vector<std::string>());
  EXPECT_TRUE(ButtonTexts(&input).contains(QStringLiteral("确定")));
  input.reject();
}
