// The built programs run as child processes: the client comes up offscreen
// to its first window and ends with nothing on its error output; the screens
// tool writes pictures of the dialogs it knows (to /tmp/png/app/) and refuses
// names and data it cannot use.
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ProgramFolder.h"
#include "support/GuiTest.h"

namespace {

// The offscreen platform says this of every window with a fixed size; the
// window systems the program runs on have no such limit.
constexpr const char* kOffscreenNote = "This plugin does not support propagateSizeHints()\n";

struct TRun {
  int code = -1;  // -2: the program crashed; -1: it did not end in time
  std::string out;
  std::string err;
};

TRun RunProgram(const std::string& program, const QStringList& args) {
  EnsureGuiApp();
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  static TTempDir runtime;  // the session's runtime folder, which a test run may lack
  env.insert("XDG_RUNTIME_DIR", QString::fromStdString(runtime.Path()));
  p.setProcessEnvironment(env);
  p.start(QString::fromStdString(program), args);
  TRun r;
  if (!p.waitForFinished(60000)) {
    p.kill();
    p.waitForFinished();
  } else {
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
  }
  r.out = p.readAllStandardOutput().toStdString();
  r.err = p.readAllStandardError().toStdString();
  for (size_t at; (at = r.err.find(kOffscreenNote)) != std::string::npos;) r.err.erase(at, std::strlen(kOffscreenNote));
  return r;
}

std::string Screens() { return TestProgramDir() + "/hs-screens"; }

TEST(ClientProgram, ComesUpOffscreenToItsFirstWindowAndEnds) {
  TProgramFolder folder;
  TRun r = RunProgram(folder.AddProgram("hengsuan"), {"--quit-after-show"});
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "珑禾●恒算宝V9\n");
  EXPECT_EQ(r.err, "") << "no warning on the way";
}

TEST(ScreensTool, WritesPicturesOfTheDialogs) {
  TProgramFolder folder;
  struct Case {
    const char* dialog;
    const char* data;
    const char* png;
    QSize size;  // the dialog's client area
  };
  const std::vector<Case> cases = {
      {"TFMessDlg", R"({"Text": "确定要删除<b>选中的单据</b>吗？\r\n删除后不能恢复。"})", "message_box.png", {397, 175}},
      {"TFInputTextDlg", R"({"Caption": "新增商品分类", "Prompt": "分类名称：", "Length": 25, "Check": true})",
       "text_input.png", {544, 103}},
      {"TFInputNumSel",
       R"({"Items": [{"Text": "<不选>"}, {"Text": "运费", "ID": 1}, {"Text": "装卸费", "ID": 2}, {"Text": ""}],
           "Rows": [{"item": "1", "value": 120}, {"item": "2", "value": 35.5}], "ById": true})",
       "amount_dialog.png", {615, 361}},
  };
  for (const Case& c : cases) {
    const QString file = PngDir("app") + c.png;
    QFile::remove(file);
    TRun r = RunProgram(Screens(), {"--offscreen", "--folder", QString::fromStdString(folder.Path()), "--dialog", c.dialog,
                             "--data", QString::fromUtf8(c.data), "--png", file});
    EXPECT_EQ(r.code, 0) << c.dialog << ": " << r.err;
    EXPECT_EQ(r.err, "") << c.dialog;
    QImage img(file);
    ASSERT_FALSE(img.isNull()) << c.dialog;
    EXPECT_EQ(img.size(), c.size) << c.dialog;
  }
}

TEST(ScreensTool, RefusesWhatItCannotHost) {
  TProgramFolder folder;
  struct Case {
    QStringList args;
    int code;
    const char* out;  // a text the output holds
  };
  const std::vector<Case> cases = {
      {{"--dialog", "TFNoSuchDlg"}, 2, "TFMessDlg"},
      {{"--page", "TFrNoSuchPage"}, 2, "page frames:"},
      {{"--dialog", "TFMessDlg", "--data", "{\"Text\": "}, 2, ""},
      {{"--list"}, 0, "TFInputNumSel"},
  };
  for (const Case& c : cases) {
    TRun r = RunProgram(Screens(), QStringList{"--offscreen", "--folder", QString::fromStdString(folder.Path())} + c.args);
    EXPECT_EQ(r.code, c.code) << c.args.join(' ').toStdString() << ": " << r.err;
    EXPECT_NE(r.out.find(c.out), std::string::npos) << c.args.join(' ').toStdString() << ": " << r.out;
  }
}

// The developer's test page opens by its class name in the screens tool, and
// only there (no record type names it).
TEST(ScreensTool, OpensTheDevelopersTestPage) {
  TProgramFolder folder;
  const QString file = PngDir("app") + "test_page.png";
  QFile::remove(file);
  TRun r = RunProgram(Screens(), {"--offscreen", "--folder", QString::fromStdString(folder.Path()), "--page",
                                  "TFruTestFR", "--tab", "测试页面", "--png", file});
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_FALSE(QImage(file).isNull());
}

}  // namespace
