// The sweep of the running program: the real client (`hengsuan`, unmodified)
// on a virtual display (Xvfb, on a display number it finds free) against the
// stand-in server on a port the test holds, with the sweep driver loaded
// into it (LD_PRELOAD, tests/sweep/driver). The driver signs on, opens every
// home button, menu entry, system-menu entry, and on each page an entry
// opens its tool-bar commands and its list's row menu, each by a click or a
// key given to the window (Qt's modal blocking and disabled widgets apply as
// to a person's input); each dialog must be enabled, take Esc or a click on
// its 关闭 button and close, and the main window must take a click again
// afterwards. A failure names the entry.
//
// The demo user's walk is cut into parts by top menu, one client run each,
// so each run stays short. A user of a group that may only sell walks every
// menu too: an entry the group does not grant is either not shown or, when
// clicked, shows a refusal and opens nothing (kRestricted below says which
// groups, tiles and system entries belong to which right).
//
// Without Xvfb the tests are skipped and say so.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/ProgramFolder.h"
#include "core/uDataPostEx.h"
#include "core/uEncrypt.h"
#include "core/uTypeUnits.h"
#include "shell/uShellRoutes.h"
#include "support/StandInServer.h"
#include "support/TestDB.h"

namespace {

// ---------------------------------------------------------------- the virtual display

// Xvfb on the first free display number (it says which once it is ready).
class TVirtualDisplay {
 public:
  bool Start() {
    FProc.setProgram(QStringLiteral("Xvfb"));
    FProc.setArguments({"-displayfd", "1", "-screen", "0", "1600x1000x24", "-nolisten", "tcp"});
    FProc.start();
    if (!FProc.waitForStarted(20000)) return false;
    QByteArray out;
    while (!out.contains('\n')) {
      if (!FProc.waitForReadyRead(30000)) return false;
      out += FProc.readAllStandardOutput();
    }
    FDisplay = QStringLiteral(":") + QString::fromLatin1(out.trimmed());
    return true;
  }
  ~TVirtualDisplay() {
    if (FProc.state() != QProcess::NotRunning) {
      FProc.terminate();
      if (!FProc.waitForFinished(5000)) {
        FProc.kill();
        FProc.waitForFinished();
      }
    }
  }
  QString Display() const { return FDisplay; }

 private:
  QProcess FProc;
  QString FDisplay;
};

// ---------------------------------------------------------------- the restricted user

// A group that may only sell: the sales documents and their list.
const std::vector<int> kSellOnly = {2001, 2002, 2003, 2004, 2005};

// Whether a refused entry must say so: the menus, tiles and system entries a
// group does not grant are refused with the tip that says why; a silent
// refusal fails the run.
constexpr bool kRefusalsSpeak = true;

// Which right each home button and system-menu entry needs (the rest every
// user may use), and the words a refusal says. Adjust here when the rules of
// what a group sees change.
QJsonObject RestrictedRules() {
  QJsonObject r;
  QJsonArray grants;
  for (int g : kSellOnly) grants.append(g);
  r["grants"] = grants;
  r["tiles"] = QJsonObject{{"初始化向导", 9034}, {"仓库设置", 9003}, {"商品维护", 9004},
                           {"供应商维护", 8002}, {"客户维护", 8001}, {"用户维护", 9002}};
  r["sysActions"] = QJsonObject{{"MI_InitWizard", 9034}, {"MenuItem1", 9038}, {"MenuItem2", 9039},
                                {"N3", 9040},            {"MI_EnInfo", 9001}, {"MI_Books", 9006},
                                {"MI_Afflt", 9007},      {"MI_BootS", 9030},  {"MI_AffltStt", 9033},
                                {"MI_AccQc", 9031},      {"MI_Cmmdt", 9032},  {"MI_Sys", 9005}};
  r["refusalWords"] = QJsonArray{"权限", "不能", "无权"};
  r["refusalMustSpeak"] = kRefusalsSpeak;
  return r;
}

constexpr const char* kSellerLogon = "seller";
constexpr const char* kSellerPass = "s1";

// The group and its user, saved as the user dialogs save them (to the server
// first) by the demo company's main user.
void AddSeller(TDemoServer& demo) {
  RegisterShellRoutes();
  const std::string role = NewRecordID();
  ISuperObject g = ISuperObject::Object();
  g.SetS("prv_ID", role);
  g.SetS("prv_Name", "只能销售");
  g.SetI("prv_Me", 2);
  g.SetI("prv_Price", 2);
  ISuperObject re = ISuperObject::Object();
  for (int reg : kSellOnly) re.SetI(std::to_string(reg), 1);
  g.SetS("prv_Re", re.AsJSon());
  ISuperObject saved = DataPostEx.Exe("UserDBSave", "ExRoleSave", g, true);
  ASSERT_TRUE(TJons::IsValid(saved)) << saved.AsJSon();

  const TUserMain& ctx = demo.Ctx();
  ISuperObject u = ISuperObject::Object();
  u.SetS("us_CNID", NewRecordID());
  u.SetS("cn_Code", "XS01");
  u.SetS("cn_Name", "销售员");
  u.SetI("cn_IsUser", 1);
  u.SetS("au_LoginName", kSellerLogon);
  u.SetS("au_InitPass", EncryptStr(kSellerPass));
  u.SetS("au_RoleID", role);
  u.SetS("au_Books", std::to_string(ctx.B_ID()));
  u.SetS("au_Afflts", std::to_string(ctx.A_ID()));
  u.SetS("au_DepotP", "");
  u.SetI("us_IsMain", 0);
  u.SetI("us_AffltID", ctx.A_ID());
  u.SetI("State", 1);
  saved = DataPostEx.Exe("UserDBSave", "ExSave", u, true);
  ASSERT_TRUE(TJons::IsValid(saved)) << saved.AsJSon();
}

// ---------------------------------------------------------------- a run

struct TPart {
  const char* name;
  bool restricted;
  bool home;          // the home page's buttons
  bool sysMenu;       // the system menu's entries
  QStringList menus;  // the top menus walked (their captions)
  // steps (a part of their name) that must have shown a dialog of the class
  std::vector<std::pair<QString, QString>> mustOpen = {};
};

void PrintTo(const TPart& p, std::ostream* os) { *os << p.name; }

struct TRunReport {
  QJsonObject report;
  std::string err;
  bool ended = false;
};

// The sweep of one part; the report the driver wrote.
TRunReport RunSweep(const TPart& part, TDemoServer& demo, const QString& display) {
  TProgramFolder folder;
  const std::string program = folder.AddProgram("hengsuan");
  TTempDir work;
  const QString report = QString::fromStdString(work.File("report.json"));
  QJsonObject cfg;
  cfg["report"] = report;
  cfg["home"] = part.home;
  cfg["sysMenu"] = part.sysMenu;
  cfg["menus"] = QJsonArray::fromStringList(part.menus);
  if (part.restricted) {
    // the pages the group opens are the demo user's pages: their tool bars
    // are walked there
    cfg["pages"] = false;
    cfg["user"] = kSellerLogon;
    cfg["pass"] = kSellerPass;
    cfg["restricted"] = RestrictedRules();
  }
  const QString cfgFile = QString::fromStdString(work.File("sweep.json"));
  {
    QFile f(cfgFile);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QJsonDocument(cfg).toJson());
  }
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "xcb");
  env.insert("DISPLAY", display);
  env.insert("HS_SERVER", QString::fromStdString(demo.Srv().HostPort()));
  env.insert("HS_SWEEP_CONFIG", cfgFile);
  env.insert("LD_PRELOAD", QStringLiteral(HS_SWEEP_DRIVER));
  env.insert("XDG_RUNTIME_DIR", QString::fromStdString(work.Path()));
  env.remove("HS_LOCAL_INI");
  p.setProcessEnvironment(env);
  p.setWorkingDirectory(QString::fromStdString(folder.Path()));
  p.start(QString::fromStdString(program), {});
  TRunReport r;
  // the hang time-out: well under the test program's own
  r.ended = p.waitForFinished(420000);
  if (!r.ended) {
    p.kill();
    p.waitForFinished();
  }
  r.err = p.readAllStandardError().toStdString();
  QFile f(report);
  if (f.open(QIODevice::ReadOnly)) r.report = QJsonDocument::fromJson(f.readAll()).object();
  // kept for a look afterwards: every step with the dialogs and windows it showed
  QDir().mkpath(QStringLiteral("/tmp/sweep"));
  QFile::remove(QStringLiteral("/tmp/sweep/%1.json").arg(part.name));
  QFile::copy(report, QStringLiteral("/tmp/sweep/%1.json").arg(part.name));
  return r;
}

// "step: why" for each failure (or note) the report names.
std::string Failures(const QJsonObject& report, const char* key = "failures") {
  std::string s;
  for (const QJsonValue& v : report[QLatin1String(key)].toArray())
    s += "  " + v["step"].toString().toStdString() + ": " + v["why"].toString().toStdString() + "\n";
  return s;
}

// The steps whose name holds the text.
std::vector<QJsonObject> StepsWith(const QJsonObject& report, const QString& text) {
  std::vector<QJsonObject> r;
  for (const QJsonValue& v : report["steps"].toArray())
    if (v["step"].toString().contains(text)) r.push_back(v.toObject());
  return r;
}

class Sweep : public ::testing::TestWithParam<TPart> {
 protected:
  void SetUp() override {
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
      GTEST_SKIP() << "Xvfb is not installed (Debian package xvfb, which scripts/setup installs): "
                      "the sweep of the running client needs a virtual display";
    ASSERT_TRUE(Display.Start()) << "Xvfb did not start";
    Demo = std::make_unique<TDemoServer>();
    if (GetParam().restricted) AddSeller(*Demo);
  }
  void TearDown() override { Demo.reset(); }

  TVirtualDisplay Display;
  std::unique_ptr<TDemoServer> Demo;
};

TEST_P(Sweep, EveryEntryOpensTakesInputAndCloses) {
  const TPart& part = GetParam();
  const TRunReport r = RunSweep(part, *Demo, Display.Display());
  const QJsonObject& rep = r.report;
  ASSERT_FALSE(rep.isEmpty()) << "no report; the client said:\n" << r.err;
  EXPECT_TRUE(r.ended) << "the client did not end; last step: " << rep["lastStep"].toString().toStdString();
  EXPECT_FALSE(rep["hung"].toBool()) << "the main thread stopped answering at: "
                                     << rep["lastStep"].toString().toStdString();
  EXPECT_TRUE(rep["finished"].toBool()) << "the walk stopped at: " << rep["lastStep"].toString().toStdString();
  EXPECT_TRUE(rep["failures"].toArray().isEmpty()) << "entries that failed:\n" << Failures(rep);
  EXPECT_GT(rep["steps"].toArray().size(), 3) << "the walk walked";
  for (const auto& [step, dialog] : part.mustOpen) {
    const std::vector<QJsonObject> steps = StepsWith(rep, step);
    bool shown = false;
    for (const QJsonObject& o : steps)
      for (const QJsonValue& d : o["dialogs"].toArray()) shown = shown || d.toString().startsWith(dialog);
    EXPECT_TRUE(shown) << step.toStdString() << " shows no " << dialog.toStdString() << " (steps with that name: "
                       << steps.size() << ")";
  }
  if (!rep["notes"].toArray().isEmpty()) std::printf("noted:\n%s", Failures(rep, "notes").c_str());
}

const TPart kParts[] = {
    {"home_and_system_menu", false, true, true, {}},
    {"partners", false, false, false, {"客户", "供应商"}},
    {"purchases", false, false, false, {"采购"}},
    {"sales", false, false, false, {"销售"}},
    {"stock", false, false, false, {"库存"}},
    {"finance", false, false, false, {"财务"}},
    {"basic_data", false, false, false, {"基础信息设置"}, {{"仓库设置 › 期初库存", "TFInitInv"}}},
    // 项目 shows only in the professional edition
    {"system", false, false, false, {"系统设置", "项目"}},
    {"seller", true, true, true, {"客户", "供应商", "采购", "销售", "库存", "财务", "项目", "基础信息设置", "系统设置"}},
};

INSTANTIATE_TEST_SUITE_P(Client, Sweep, ::testing::ValuesIn(kParts),
                         [](const ::testing::TestParamInfo<TPart>& i) { return std::string(i.param.name); });

}  // namespace
