// The referral and reward screens offscreen, driven by clicks and keys:
// the friend grid's states and regions, the friend registration's checks,
// the share picture's QR code, the reward screen's frames and multiplier;
// and against the real server binary with the demo company signed on: a
// friend registered, listed and deleted, the rules and ledger read, the
// demo account's cash-out refused. Pictures in /tmp/png/rewards/.
#include <QApplication>
#include <QFrame>
#include <QInputMethodEvent>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <qrencode.h>

#include <chrono>
#include <memory>
#include <string>

#include "core/uDataPostEx.h"
#include "core/uLocalDB.h"
#include "core/uResoucesMain.h"
#include "platform/CaptionedControls.h"
#include "platform/DataGrid.h"
#include "shell/uScoreDB.h"
#include "shell/uScoreEdit.h"
#include "shell/uShare.h"
#include "shell/uShareC.h"
#include "shell/uShareEdit.h"
#include "shell/uShareImg.h"
#include "shell/uUserMain.h"
#include "shell/uWelfareDB.h"
#include "support/DialogDriver.h"
#include "support/GuiTest.h"
#include "support/MainThreadLoop.h"
#include "support/RewardRows.h"
#include "support/StandInServer.h"
#include "support/TestDB.h"
#include "support/TestTips.h"
#include "ui/uControlFun.h"
#include "ui/uGrid.h"
#include "ui/uGridData.h"
#include "ui/uGridStrc.h"

namespace {

using namespace std::chrono_literals;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Chinese typed as an input method commits it.
void Commit(QWidget* w, const QString& text) {
  // The event goes straight to the widget as finished text, without key presses. Tests use this
  // for names because QTest::keyClicks sends each character as a Latin-1 key and so cannot type
  // Chinese.
  w->setFocus();
  QInputMethodEvent e;
  e.setCommitString(text);
  QApplication::sendEvent(w, &e);
}

QImage Png(QWidget* w, const char* file) { return GrabPng(w, QStringLiteral("rewards"), QString::fromLatin1(file)); }

// The text of the grid cell of a field in a data row.
std::string Cell(TFShare& dlg, const char* zField, int zRow) {
  // The column is looked up by field name, so a check does not depend on where the grid places the
  // column. zRow is a grid row, not an index into the data: callers add FirstDataRow() to the
  // index.
  const int col = dlg.Grid()->GridStrc()->GetFieldIndex(zField);
  return dlg.ASG_Data->Cells(col, zRow).toStdString();
}

// Fills in a fixed description, "说明", which the plain rule's caption later shows in brackets.
ISuperObject Rule(int64_t zID, const char* zName, int64_t zIsStage, int64_t zQuota, int64_t zReward, int64_t zValue,
                  int64_t zSum) {
  return RuleRow(zID, zName, "说明", zIsStage, zQuota, zReward, zValue, zSum);
}

// Three rules, one for each look of a frame: 1001 has a stage and a progress bar, 1002 is plain,
// and 2001 reaches the 2000 from which a frame has a border. Their order matters, because the
// multiplier test picks the frames by index. The numbers differ enough to tell which one a label
// was computed from.
ISuperObject ScoreAnswer() {
  ISuperObject a = ISuperObject::Object();
  a.SetB("Result", true);
  ISuperObject rules = ISuperObject::Array();
  rules.Add(Rule(1001, "开单奖励", 1, 50, 100, 30, 200));
  rules.Add(Rule(1002, "首次登录", 0, 80, 0, 1, 0));
  rules.Add(Rule(2001, "推荐好友注册", 0, 1000, 0, 0, 1000));
  a.SetO("Rule", rules);
  ISuperObject list = ISuperObject::Array();
  ISuperObject row = ISuperObject::Object();
  row.SetS("IsTake", "已到账");
  row.SetS("are_Date", "2026-12-01 10:00:00");
  row.SetS("Dire", "收入");
  row.SetI("Num", 80);
  row.SetI("Bala", 80);
  row.SetS("are_Somm", "首次登录");
  list.Add(row);
  a.SetO("List", list);
  return a;
}

// A logon context of the company with only the members these screens read.
std::unique_ptr<TUserMain> Context(int64_t zAccID, const char* zVers) {
  // The caller owns the context and points the global UserMain at it, so it must outlive the
  // dialog that reads it. The tests declare it before the dialog for that reason: locals are
  // destroyed in reverse order. A null zVers leaves the "Vers" member out altogether, which is a
  // different case from a rate of 0.
  auto ctx = std::make_unique<TUserMain>();
  ISuperObject reply = ISuperObject::Object();
  ISuperObject en = ISuperObject::Object();
  en.SetI("acc_ID", zAccID);
  en.SetS("acc_PhNum", "13912345678");
  reply.SetO("NeInfo", en);
  ISuperObject user = ISuperObject::Object();
  user.SetS("au_CNID", "0A1B2C3D4E5F60718293A4B5C6D7E8F9");
  reply.SetO("User", user);
  if (zVers) reply.SetO("Vers", ISuperObject::Parse(zVers));
  ctx->InitData(reply);
  return ctx;
}

class RewardScreens : public ::testing::Test {
 protected:
  // Qt needs its application object before the first widget, so EnsureGuiApp comes first.
  // GoogleTest runs this once per suite and RewardServer inherits it, so the registrations must
  // tolerate a second call in the same process.
  static void SetUpTestSuite() {
    EnsureGuiApp();
    RegisterWelfareDB();
    RegisterScoreDB();
  }
  // The context UserMain points at is a local of the test body and is already gone here, so the
  // pointer is cleared before another test can follow it.
  void TearDown() override { UserMain = nullptr; }
  TipLog Tips;
};

}  // namespace

TEST_F(RewardScreens, TheFriendGridShowsStatesAndRegions) {
  TFShare dlg;
  // Init starts a read that Pending() counts. The test waits for zero before it fills in its own
  // rows; otherwise a late answer could replace them in the middle of the checks.
  dlg.Init();
  EXPECT_EQ(dlg.pgcMain->currentIndex(), 0);
  EXPECT_EQ(dlg.pgcMain->tabText(0), "分享好友");
  EXPECT_EQ(dlg.pgcMain->tabText(1), "历史分享");
  // without a server the read answers nothing valid and the list stays empty
  ASSERT_TRUE(PumpEventsUntil([&] { return dlg.Pending() == 0; }, 60s));
  EXPECT_EQ(dlg.Rows().Length(), 0u);
  dlg.resize(dlg.size());
  dlg.show();
  Png(&dlg, "share-tab1.png");

  ISuperObject rows = ISuperObject::Array();
  // The third argument is the age in days, against a limit of 90: 30 leaves "60天过期", exactly 90 is
  // still "登记中", and 91 is "已过期". A friend who has a version (12) counts as registered even at 120
  // days. The regions cover both parts given, the province alone, and neither.
  rows.Add(FriendRow("张三", 0, 30, "广东", "深圳"));
  rows.Add(FriendRow("李四", 0, 90, "", ""));
  rows.Add(FriendRow("王五", 0, 91, "浙江", ""));
  rows.Add(FriendRow("赵六", 12, 120, "江苏", "南京"));
  dlg.FillList(rows);
  struct TRow {
    const char *State, *ToState, *Qy;
  } want[] = {{"60天过期", "未注册", "广东>深圳"},
              {"登记中", "未注册", "未知"},
              {"已过期", "未注册", "浙江"},
              {"已注册", "标准版(V2)", "江苏>南京"}};
  const int first = dlg.ASG_Data->FirstDataRow();
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Cell(dlg, "as_State", first + i), want[i].State);
    EXPECT_EQ(Cell(dlg, "av_ToState", first + i), want[i].ToState);
    EXPECT_EQ(Cell(dlg, "as_Qy", first + i), want[i].Qy);
  }
  // the columns in order, the delete link last
  const std::vector<TCol>& cols = dlg.Grid()->GridStrc()->ColList();
  // Fatal on a mismatch, because the lines below index up to cols[10].
  ASSERT_EQ(cols.size(), 11u);
  EXPECT_EQ(cols[0].Caption, "序");
  EXPECT_EQ(cols[1].Field, "as_ToCustName");
  EXPECT_EQ(cols[9].Caption, "到账恒锭");
  EXPECT_TRUE(cols[10].ColType.Has(tctRemove));
  dlg.pgcMain->setCurrentIndex(1);
  Png(&dlg, "share-tab2.png");

  // an answer that is not valid leaves the list as it was
  ISuperObject refused = ISuperObject::Object();
  refused.SetB("Result", false);
  dlg.FillList(refused);
  EXPECT_EQ(dlg.Rows().Length(), 4u);
  // deleting asks first; "取消" sends nothing and keeps the row
  TMsgAnswers answers({false});
  EXPECT_FALSE(dlg.DelShareRow(first));
  ASSERT_EQ(answers.Count(), 1);
  EXPECT_EQ(answers.Texts()[0], "确定要删除该好友吗？");
  EXPECT_EQ(dlg.Rows().Length(), 4u);
  EXPECT_FALSE(dlg.IsWaitOpen());
}

TEST_F(RewardScreens, ARegistrationWithABadNumberSendsNothing) {
  TTestDB db;  // the address lists
  TResoucesMain resouces;
  ResoucesMain = &resouces;
  TFShareEdit dlg;
  ASSERT_TRUE(dlg.InitData(""));
  EXPECT_FALSE(TFShareEdit().InitData("X")) << "only new friends are registered";
  ShowForDriving(&dlg);
  EXPECT_EQ(dlg.windowTitle(), "登记好友信息");
  EXPECT_EQ(dlg.edt_Tel->Caption(), "手机号");
  Commit(dlg.edt_Name, QStringLiteral("张三"));
  dlg.edt_Tel->setFocus();
  QTest::keyClicks(dlg.edt_Tel, QStringLiteral("12345abc"));
  // The three letters are dropped as they are typed, and the caption counts what remains: five
  // digits, hence "手机号(5)".
  EXPECT_EQ(dlg.edt_Tel->text(), "12345") << "digits only";
  EXPECT_EQ(dlg.edt_Tel->Caption(), "手机号(5)");
  QTest::mouseClick(dlg.SBtn_Ok, Qt::LeftButton);
  ASSERT_FALSE(Tips.tips.empty());
  EXPECT_EQ(Tips.tips.back(), "请输入正确的电话号码！");
  EXPECT_FALSE(dlg.IsWaitOpen()) << "nothing sent";
  EXPECT_EQ(dlg.Tasks().Pending(), 0);
  EXPECT_TRUE(dlg.isVisible());
  Png(&dlg, "share-edit.png");
  // at most eleven digits
  QTest::keyClicks(dlg.edt_Tel, QStringLiteral("1234567890"));
  // Five digits are already in the input and ten more are typed, so only the first six of those
  // fit.
  EXPECT_EQ(dlg.edt_Tel->text().size(), 11);
  // a missing name is marked on its input and sends nothing either
  dlg.edt_Name->clear();
  // The handler is called directly instead of through a click, so that its result can be checked
  // too.
  EXPECT_FALSE(dlg.SBtn_OkClick());
  EXPECT_TRUE(TCon::IsEditErr(dlg.edt_Name));
  EXPECT_EQ(dlg.Tasks().Pending(), 0);
  // choosing a province offers its cities
  if (dlg.cbb_Prv->count() > 2) {
    Choose(dlg.cbb_Prv, dlg.cbb_Prv->itemText(2));
    EXPECT_GT(dlg.cbb_City->count(), 1);
  }
  dlg.done(2);
  // The fixture's TearDown resets only UserMain. This global points at a local of the test and has
  // to be cleared here, before that local is destroyed.
  ResoucesMain = nullptr;
}

// A code of n x n modules, quiet zone included, is 4n x 4n pixels; every
// module is a 4 x 4 square; the quiet zone is white and the finder's corner
// dark.
TEST_F(RewardScreens, TheQRCodeIsFourPixelsPerModuleWithAQuietZoneOfOne) {
  EXPECT_TRUE(DrawQRCode("").isNull());
  for (const std::string text : {std::string("A"), ShareLink("https://hengsuan.example", "13912345678", "U-1"),
                                 std::string(600, 'x')}) {
    SCOPED_TRACE(text.size());
    const QImage img = DrawQRCode(text);
    ASSERT_FALSE(img.isNull());
    // The expected code is built independently with libqrencode: a UTF-8 byte order mark before
    // the text, version 0 for the smallest size that fits, and the lowest error correction. For
    // "A" that is 4 bytes, which fit the smallest code of 21 modules; with the quiet zone n is 23
    // and the picture 92 pixels wide.
    const std::string bytes = "\xEF\xBB\xBF" + text;
    QRcode* code = QRcode_encodeData(static_cast<int>(bytes.size()),
                                     reinterpret_cast<const unsigned char*>(bytes.data()), 0, QR_ECLEVEL_L);
    ASSERT_NE(code, nullptr);
    const int n = code->width + 2;
    EXPECT_EQ(img.width(), 4 * n);
    EXPECT_EQ(img.height(), 4 * n);
    for (int my = 0; my < n; ++my)
      for (int mx = 0; mx < n; ++mx) {
        const bool inside = mx > 0 && my > 0 && mx < n - 1 && my < n - 1;
        // The library's data has no quiet zone, so both coordinates shift by one. Testing inside
        // first keeps the index within the array. Only the lowest bit of a module's byte is its
        // colour; the other bits describe the module's role.
        const bool dark = inside && (code->data[(my - 1) * code->width + (mx - 1)] & 1);
        const QRgb want = dark ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
        for (int y = 0; y < 4; ++y)
          for (int x = 0; x < 4; ++x)
            ASSERT_EQ(img.pixel(mx * 4 + x, my * 4 + y) & 0xFFFFFF, want & 0xFFFFFF) << mx << "," << my;
      }
    EXPECT_EQ(img.pixel(4, 4) & 0xFFFFFF, 0u) << "the finder's corner";
    // The library allocates each code, and the caller must release it.
    QRcode_free(code);
  }
}

TEST_F(RewardScreens, TheSharePictureCarriesTheLinkAndDecodesBack) {
  auto ctx = Context(5, nullptr);
  UserMain = ctx.get();
  TFShareImg dlg;
  dlg.Init();
  EXPECT_EQ(dlg.windowTitle(), "请用微信拍照分享即可");
  EXPECT_EQ(dlg.Link(), ShareLink("https://hengsuan.example", "13912345678", UserMain->U_ID()));
  EXPECT_EQ(dlg.Code(), DrawQRCode(dlg.Link()));
  // A maximised or full-screen window would not keep the size set next. The events are then
  // processed so that the resize and layout have happened before the centring is measured.
  dlg.setWindowState(Qt::WindowNoState);
  dlg.resize(900, 700);
  dlg.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(dlg.pnlImg->geometry().center().x(), dlg.rect().center().x()) << "centred";
  Png(&dlg, "share-img.png");

  const QString zbar = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
  // The checks above have already run by now; the skip only reports that the decoding was left
  // out.
  if (zbar.isEmpty()) GTEST_SKIP() << "zbarimg is not installed: the decoding is not checked";
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("code.png"));
  ASSERT_TRUE(dlg.Code().save(file));
  QProcess p;
  p.start(zbar, {QStringLiteral("--raw"), QStringLiteral("-q"), file});
  ASSERT_TRUE(p.waitForFinished(60000));
  std::string out = p.readAllStandardOutput().trimmed().toStdString();
  // The code carries a byte order mark before the link. If the decoder passes it through, its
  // three bytes are removed before the comparison.
  if (out.rfind("\xEF\xBB\xBF", 0) == 0) out.erase(0, 3);
  EXPECT_EQ(out, dlg.Link());
}

TEST_F(RewardScreens, RuleFramesAndEveryPointsTextFollowTheMultiplier) {
  struct TCase {
    const char* Vers;
    const char *Total, *Stage, *Plain, *Quota;
  } cases[] = {
      {nullptr, ">0+<", ">0+<", ">0+<", "+0"},
      {R"({"av_GoldRate":0})", ">0+<", ">0+<", ">0+<", "+0"},
      {R"({"av_GoldRate":2})", ">2400+<", ">400+<", ">160+<", "+100"},
  };
  // With rate 2 the staged rule shows its sum, 200 x 2 = 400, and its quota, 50 x 2 = 100. The
  // plain rule shows its quota, 80 x 2 = 160, and the total agrees with the three sums, (200 + 0 +
  // 1000) x 2 = 2400. A missing version record and a rate of 0 both give zeros. The ">" and "<" in
  // the expected texts pin the whole number, since "400+" alone would also be found in "2400+".
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Vers ? c.Vers : "no version record");
    auto ctx = Context(5, c.Vers);
    UserMain = ctx.get();
    TFScoreEdit dlg;
    ASSERT_TRUE(PumpEventsUntil([&] { return dlg.Pending() == 0; }, 60s));
    dlg.FillData(ScoreAnswer());
    ASSERT_EQ(dlg.RuleFrames().size(), 3u);
    EXPECT_NE(dlg.lblTotal->text().toStdString().find(c.Total), std::string::npos) << dlg.lblTotal->text().toStdString();
    QFrame* stage = dlg.RuleFrames()[0];
    QFrame* plain = dlg.RuleFrames()[1];
    QFrame* bordered = dlg.RuleFrames()[2];
    EXPECT_EQ(stage->objectName(), "Fr_0");
    EXPECT_EQ(bordered->objectName(), "Fr_2");
    EXPECT_EQ(stage->height(), 100);
    EXPECT_EQ(plain->height(), 50);
    EXPECT_EQ(plain->frameShape(), QFrame::NoFrame) << "below 2000: no border";
    EXPECT_NE(bordered->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(stage->findChild<QLabel*>("lblCaption")->text(), "开单奖励[销售单]");
    EXPECT_EQ(stage->findChild<QLabel*>("lblQuota")->text().toStdString(), c.Quota);
    EXPECT_NE(stage->findChild<QLabel*>("lblPoints")->text().toStdString().find(c.Stage), std::string::npos);
    // The bar runs to the rule's reward, 100, and stands at its value, 30; the multiplier changes
    // neither.
    EXPECT_EQ(stage->findChild<QProgressBar*>()->maximum(), 100);
    EXPECT_EQ(stage->findChild<QProgressBar*>()->value(), 30);
    EXPECT_EQ(plain->findChild<QLabel*>("lblCaption")->text(), "首次登录(说明) — 已得");
    EXPECT_NE(plain->findChild<QLabel*>("lblPoints")->text().toStdString().find(c.Plain), std::string::npos);
    EXPECT_EQ(dlg.lvData->topLevelItemCount(), 1);
    // Only the case with rate 2 has a "2" in its text, so the pictures are taken once.
    if (c.Vers && std::string(c.Vers).find('2') != std::string::npos) {
      dlg.show();
      QCoreApplication::processEvents();
      Png(&dlg, "score-progress.png");
      dlg.pgcMain->setCurrentIndex(1);
      Png(&dlg, "score-ledger.png");
    }
  }
}

// Against the real server binary with the demo company signed on.
class RewardServer : public RewardScreens {
 protected:
  void SetUp() override {
    // The runner is installed before the demo server is created and removed only after it is gone.
    // Each request gets a TLocalDB of its own.
    DataPostEx.SetLocalRunner([](const std::string& req, std::string& ans) { TLocalDB().LocalData(req, ans); });
    Demo = std::make_unique<TDemoServer>();
  }
  void TearDown() override {
    Demo.reset();
    DataPostEx.SetLocalRunner(nullptr);
    // The override hides the base version, so it is called explicitly to clear UserMain.
    RewardScreens::TearDown();
  }
  std::unique_ptr<TDemoServer> Demo;
};

TEST_F(RewardServer, AFriendIsRegisteredListedAndDeleted) {
  // registered through the dialog, as the referral screen opens it
  int shown = 0;
  // The driver has to exist before the button is clicked, because it operates the dialog while
  // that click is still being handled. The value returned is the dialog's result; a dialog of
  // another type gets 0.
  TModalDriver driver([&](QDialog* d) {
    ++shown;
    auto* edit = qobject_cast<TFShareEdit*>(d);
    if (!edit) return 0;
    ShowForDriving(edit);
    Commit(edit->edt_Name, QStringLiteral("张三"));
    edit->edt_Tel->setFocus();
    QTest::keyClicks(edit->edt_Tel, QStringLiteral("13700001111"));
    Commit(edit->edt_CoName, QStringLiteral("某某商贸"));
    QTest::mouseClick(edit->SBtn_Ok, Qt::LeftButton);
    EXPECT_TRUE(PumpEventsUntil([&] { return !edit->isVisible() || edit->Tasks().Pending() == 0; }, 60s));
    QCoreApplication::processEvents();
    return edit->result();
  });
  TFShare dlg;
  dlg.Init();
  ASSERT_TRUE(PumpEventsUntil([&] { return dlg.Pending() == 0; }, 60s));
  // The demo company may already have friends, so later checks compare with this count instead of
  // a fixed number.
  const size_t before = dlg.Rows().Length();
  dlg.btnShareEditClick();
  EXPECT_EQ(shown, 1);
  ASSERT_FALSE(Tips.tips.empty());
  EXPECT_EQ(Tips.tips.back(), "登记成功");
  // the list is read again and shows the friend with 90 days left
  ASSERT_TRUE(PumpEventsUntil([&] { return dlg.Pending() == 0 && dlg.Rows().Length() == before + 1; }, 60s));
  const ISuperObject row = TJons::GetJArrRow("as_ToTel", "13700001111", dlg.Rows());
  ASSERT_TRUE(row.IsObject()) << dlg.Rows().AsJSon();
  EXPECT_EQ(row.S("as_ToCustName"), "张三");
  EXPECT_EQ(row.S("as_State"), "90天过期");
  EXPECT_EQ(row.S("av_ToState"), "未注册");
  EXPECT_EQ(row.S("as_Qy"), "未知");

  // deleted through its link: the answer becomes the list
  int gridRow = -1;
  // The row is found by its as_ID, since a new friend's position in the grid is not assumed.
  for (int r = dlg.ASG_Data->FirstDataRow(); r <= dlg.ASG_Data->LastDataRow(); ++r)
    if (dlg.Grid()->GridData()->GetRowData(r).S("as_ID") == row.S("as_ID")) gridRow = r;
  ASSERT_GE(gridRow, 0);
  TMsgAnswers yes({true});
  EXPECT_TRUE(dlg.DelShareRow(gridRow));
  EXPECT_EQ(yes.Texts(), std::vector<std::string>{"确定要删除该好友吗？"});
  // No waiting is needed here: the list has already been replaced when DelShareRow returns.
  EXPECT_EQ(dlg.Rows().Length(), before);
  EXPECT_FALSE(TJons::GetJArrRow("as_ToTel", "13700001111", dlg.Rows()).IsObject());
}

TEST_F(RewardServer, TheRewardScreenReadsTheServerAndTheDemoCannotCashOut) {
  TFScoreEdit dlg;
  ASSERT_TRUE(PumpEventsUntil([&] { return dlg.Pending() == 0; }, 60s));
  EXPECT_FALSE(dlg.RuleFrames().empty()) << "the server's rules";
  // The prepared answer would agree to the question. A count of 0 therefore shows that the demo
  // check came first and that the refusal did not depend on the user.
  TMsgAnswers answers({true});
  EXPECT_FALSE(dlg.btnCashOutClick());
  EXPECT_EQ(answers.Count(), 0) << "refused before the question";
  ASSERT_FALSE(Tips.tips.empty());
  EXPECT_EQ(Tips.tips.back(), "演示账号不能完成此项操作！");
}
