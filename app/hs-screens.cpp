// hs-screens: a developer's tool, not part of the product. It starts like the
// client (skin, data module, connection on the program folder's database
// file, hooks) and hosts one screen by name:
//   - a dialog from the list below: created, named "tlg_" + the type number,
//     given --data, then ReadData_; shown modally when ReadData_ answers true;
//   - a page frame registered by class name: opened on a tab of the first
//     window by the page protocol with a page parameter object;
// in a window or offscreen, and can write a PNG of it instead of waiting for
// the user. It also grabs the whole screen (a screenshot of a running client
// under a virtual display).
#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTabWidget>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/uFirstForm.h"
#include "app/uStartUp.h"
#include "platform/QtTranslations.h"
#include "ui/uDialog.h"
#include "ui/uInputNumSel.h"
#include "ui/uInputTextDlg.h"
#include "ui/uMessDlg.h"
#include "core/uSystemFun.h"
#include "ui/uFormParent.h"
#include "shell/uGlobals.h"
#include "shell/uRecordNo.h"
#include "ui/uFrameParentClient.h"
#include "ui/uPopupCheckList.h"
#include "ui/uScreenClasses.h"
#include "ui/uSelectDateTo.h"
#include "ui/uSingleSelect.h"

namespace {

// A dialog the tool can open: its class name, its maker, and what puts the
// --data object into it before ReadData_ (for dialogs that are filled by
// their caller rather than by ReadData; may be empty).
struct TScreenDialog {
  const char* Name;
  std::function<TFFormParent*()> Create;
  std::function<void(TFFormParent*, const ISuperObject&)> Prepare;
};

// The dialogs by name. To add one: include its header above and add a line
//   {"TFMyDlg", [] { return new TFMyDlg(); }, nullptr},
// giving a Prepare function when its caller fills it before showing.
const std::vector<TScreenDialog>& ScreenDialogs() {
  static const std::vector<TScreenDialog> list = {
      // {"Title", "Text", "Kind": 0 warning .. 3 confirmation, "Buttons": 0 "确定" alone, 1 with "取消"}
      {"TFMessDlg", [] { return new TFMessDlg(); },
       [](TFFormParent* d, const ISuperObject& data) {
         auto* box = static_cast<TFMessDlg*>(d);
         box->SetBtn(data.Has("Buttons") ? static_cast<TMsgDlgBtns>(data.I("Buttons")) : mbOKCancel);
         box->SetStateImg(data.Has("Kind") ? static_cast<TMsgDlgType>(data.I("Kind")) : mtConfirmation);
         box->SetMess(data.Has("Title") ? data.S("Title") : "提示",
                      data.Has("Text") ? data.S("Text") : "确定要放弃修改吗？");
       }},
      // {"Caption", "Prompt", "Value", "IsEmpty", "Length", "Check": true runs the check of "确定" once shown}
      {"TFInputTextDlg", [] { return new TFInputTextDlg(); },
       [](TFFormParent* d, const ISuperObject& data) {
         static_cast<TFInputTextDlg*>(d)->SetDataFormat(data.S("Caption"), data.S("Prompt"), data.S("Value"),
                                                         dtString, data.B("IsEmpty"),
                                                         static_cast<int>(data.I("Length")));
       }},
      // {"Items": [{"Text", "ID"}, ...] (the first stands for no item, the last is left out),
      //  "Rows": [{"item", "value"}, ...], "ById": true}
      {"TFInputNumSel", [] { return new TFInputNumSel(); },
       [](TFFormParent* d, const ISuperObject& data) {
         auto* dlg = static_cast<TFInputNumSel*>(d);
         std::vector<TNumSelItem> items;
         for (const ISuperObject& it : data.A("Items").Elements()) items.push_back({it.S("Text"), it.I("ID")});
         dlg->SetComBox(items);
         if (ISuperObject rows = data.A("Rows")) dlg->SetOldValue(rows, data.B("ById"));
       }},
  };
  return list;
}

// The pop-up windows and widgets it can show on their own by name: each is
// made from the --data object. To add one, add a line
//   {"TFMyPopup", [](const ISuperObject& data) -> QWidget* { ... }},
struct TScreenWidget {
  const char* Name;
  std::function<QWidget*(const ISuperObject&)> Create;
};

const std::vector<TScreenWidget>& ScreenWidgets() {
  static const std::vector<TScreenWidget> list = {
      // {"Text": "2026-01-01>2026-01-31"}: the date range it opens on
      {"TFSelectDateTo",
       [](const ISuperObject& data) -> QWidget* {
         auto* w = new TFSelectDateTo();
         w->SetDateTo(data.S("Text"));
         return w;
       }},
      // {"List": "红色,蓝色,绿色", "Button": "新增……"}: the items and the caption of the new-button
      {"TFPopupCheckList",
       [](const ISuperObject& data) -> QWidget* {
         auto* w = new TFPopupCheckList();
         w->SetData(data.S("List"), data.S("Button"));
         return w;
       }},
      // {"List": "现金,转账,支票", "Sel": "转账", "Count": 1}: the single or multiple choice
      {"TFSingleSelect",
       [](const ISuperObject& data) -> QWidget* {
         auto* w = new TFSingleSelect();
         w->LoadData(data.S("List"), data.S("Sel"), data.Has("Count") ? int(data.I("Count")) : 1);
         return w;
       }},
  };
  return list;
}

const TScreenDialog* FindDialog(const std::string& name) {
  for (const auto& d : ScreenDialogs())
    if (name == d.Name) return &d;
  return nullptr;
}

void PrintNames() {
  std::printf("dialogs:\n");
  for (const auto& d : ScreenDialogs()) std::printf("  %s\n", d.Name);
  std::printf("pop-up windows:\n");
  for (const auto& w : ScreenWidgets()) std::printf("  %s\n", w.Name);
  std::printf("page frames:\n");
  for (const auto& n : TPageFrames::Names()) std::printf("  %s\n", n.c_str());
}

// Lets queued steps (the read on show) run and the layout settle.
void Settle(int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

int SavePng(QWidget* w, const QString& file) {
  Settle(300);
  if (!w->grab().save(file)) {
    std::fprintf(stderr, "hs-screens: cannot write %s\n", file.toLocal8Bit().constData());
    return 1;
  }
  std::printf("%s\n", file.toLocal8Bit().constData());
  return 0;
}

ISuperObject JsonOption(const QCommandLineParser& p, const QString& name, bool& ok) {
  ok = true;
  if (!p.isSet(name)) return ISuperObject();
  ISuperObject v = ISuperObject::Parse(p.value(name).toStdString());
  if (v.IsNil()) {
    std::fprintf(stderr, "hs-screens: --%s is not JSON\n", name.toLocal8Bit().constData());
    ok = false;
  }
  return v;
}

const char* kHelp =
    "Hosts one screen of the client (a developer's tool, not part of the product).\n"
    "\n"
    "  hs-screens --dialog NAME [--data JSON] [--id ID] [--type N] [--copy] [--png FILE]\n"
    "      The dialog is created, named \"tlg_\" + N, filled from --data, then\n"
    "      ReadData_(ID, data, N, copy) decides whether it is shown (modally; its\n"
    "      modal result and RtnData are printed when it closes).\n"
    "  hs-screens --page CLASS [--pamm JSON] [--tab NAME] [--png FILE]\n"
    "      The page frame registered as CLASS opens on a tab of the first window\n"
    "      (tab NAME, default \"mt\" + CLASS + TypeID; frame \"Fr\" + tab) with\n"
    "      the page parameter object (default {\"TypeID\": N, \"CrrnID\": ID,\n"
    "      \"OpenType\": 0, \"Data\": data}); the window stays until closed.\n"
    "  hs-screens --popup NAME [--data JSON] [--png FILE]\n"
    "      A pop-up window of the list in ScreenWidgets(), made from --data.\n"
    "  hs-screens --grab-screen FILE   a PNG of the whole screen\n"
    "  hs-screens --list               the dialogs and page frames it knows\n"
    "\n"
    "--png FILE writes a picture of the dialog or window and ends at once;\n"
    "--offscreen needs no display. The program folder is the tool's own folder\n"
    "unless --folder names another.\n"
    "\n"
    "Adding a dialog: in app/hs-screens.cpp include its header and add a line to\n"
    "ScreenDialogs():  {\"TFMyDlg\", [] { return new TFMyDlg(); }, nullptr},\n"
    "with a Prepare function in place of nullptr when its caller fills it\n"
    "before showing (see TFMessDlg there). Page frames need no entry: every\n"
    "class of RegisterScreens() (app/uStartUp.cpp) can be opened.\n";

int HostDialog(const QCommandLineParser& p, const ISuperObject& data) {
  const std::string name = p.value("dialog").toStdString();
  const TScreenDialog* entry = FindDialog(name);
  if (!entry) {
    std::fprintf(stderr, "hs-screens: no dialog %s\n", name.c_str());
    PrintNames();
    return 2;
  }
  const int typeID = p.value("type").toInt();
  std::unique_ptr<TFFormParent> dlg(entry->Create());
  dlg->setObjectName(QStringLiteral("tlg_%1").arg(typeID));
  if (entry->Prepare) entry->Prepare(dlg.get(), data.IsNil() ? ISuperObject::Object() : data);
  if (!dlg->ReadData_(p.value("id").toStdString(), data, typeID, p.isSet("copy"))) {
    std::fprintf(stderr, "hs-screens: ReadData_ answered false, the dialog is not shown\n");
    return 3;
  }
  if (p.isSet("png")) {
    dlg->show();
    if (auto* input = qobject_cast<TFInputParent*>(dlg.get()); input && data.B("Check")) input->ChkInput();
    return SavePng(dlg.get(), p.value("png"));
  }
  const int result = TDlg::ExecModal(dlg.get());
  std::printf("modal result %d\n", result);
  if (ISuperObject rtn = dlg->RtnData()) std::printf("RtnData %s\n", rtn.AsJSon().c_str());
  return 0;
}

int HostWidget(const QCommandLineParser& p, const ISuperObject& data) {
  const std::string name = p.value("popup").toStdString();
  for (const auto& w : ScreenWidgets()) {
    if (name != w.Name) continue;
    std::unique_ptr<QWidget> widget(w.Create(data.IsNil() ? ISuperObject::Object() : data));
    widget->show();
    if (p.isSet("png")) return SavePng(widget.get(), p.value("png"));
    return QApplication::exec();
  }
  std::fprintf(stderr, "hs-screens: no pop-up window %s\n", name.c_str());
  PrintNames();
  return 2;
}

int HostPage(const QCommandLineParser& p, const ISuperObject& data, const ISuperObject& pamm) {
  const std::string cls = p.value("page").toStdString();
  ISuperObject parm = pamm;
  if (parm.IsNil()) {
    parm = ISuperObject::Object();
    parm.SetI("TypeID", p.value("type").toInt());
    parm.SetS("CrrnID", p.value("id").toStdString());
    parm.SetI("OpenType", 0);
    parm.SetO("Data", data);
  }
  const std::string tab =
      p.isSet("tab") ? p.value("tab").toStdString() : "mt" + cls + std::to_string(parm.I("TypeID"));
  TFFirstForm first;
  first.show();
  if (!first.OpenPage(cls, tab, parm)) {
    std::fprintf(stderr, "hs-screens: the page %s could not be built (see the error log)\n", cls.c_str());
    PrintNames();
    return 2;
  }
  if (p.isSet("png")) return SavePng(&first, p.value("png"));
  return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--offscreen") == 0) qputenv("QT_QPA_PLATFORM", "offscreen");
  TSys::SetSysDateFormat();
  QApplication app(argc, argv);
  QApplication::setApplicationName(QString::fromUtf8(cAppTitle));
  hsp::InstallQtChinese();

  QCommandLineParser p;
  p.setApplicationDescription(QString::fromUtf8(kHelp));
  p.addHelpOption();
  p.addOptions({
      {"dialog", "Host the dialog NAME.", "NAME"},
      {"page", "Host the page frame of class CLASS.", "CLASS"},
      {"popup", "Show the pop-up window NAME on its own.", "NAME"},
      {"data", "The data object of the dialog or page (JSON).", "JSON"},
      {"pamm", "The page parameter object (JSON).", "JSON"},
      {"id", "The current id handed to the screen.", "ID"},
      {"type", "The type number handed to the screen.", "N", "0"},
      {"copy", "Open the dialog as a copy."},
      {"tab", "The tab name of the page.", "NAME"},
      {"png", "Write a PNG of the screen to FILE and end.", "FILE"},
      {"grab-screen", "Write a PNG of the whole screen to FILE and end.", "FILE"},
      {"offscreen", "Run without a display."},
      {"folder", "The program folder (the tool's own folder by default).", "DIR"},
      {"list", "List the dialogs and page frames."},
  });
  p.process(app);

  if (p.isSet("grab-screen")) {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || !screen->grabWindow(0).save(p.value("grab-screen"))) {
      std::fprintf(stderr, "hs-screens: cannot grab the screen\n");
      return 1;
    }
    return 0;
  }

  bool ok = true;
  bool okPamm = true;
  const ISuperObject data = JsonOption(p, "data", ok);
  const ISuperObject pamm = JsonOption(p, "pamm", okPamm);
  if (!ok || !okPamm) return 2;

  TStartUp startUp(p.value("folder"));
  if (!startUp.DBError().empty()) std::fprintf(stderr, "hs-screens: %s\n", startUp.DBError().c_str());
  // the windows of the run, as after a logon
  TSharedForms::Create(cProgramForms);
  CreateLoadMainForms();
  // the record-type catalogue comes with a logon in the client; pages built
  // on their type's row (a document editor's controller) read it here
  struct TOwnCatalogue {
    TRecNo Rows;
    bool Own = false;
    ~TOwnCatalogue() {
      if (Own) RecCatalog = nullptr;
    }
  } catalogue;
  if (!RecCatalog && startUp.DBError().empty()) {
    catalogue.Rows.ReadDB();
    catalogue.Own = true;
    RecCatalog = &catalogue.Rows;
  }
  if (p.isSet("list")) {
    PrintNames();
    return 0;
  }
  if (p.isSet("dialog")) return HostDialog(p, data);
  if (p.isSet("page")) return HostPage(p, data, pamm);
  if (p.isSet("popup")) return HostWidget(p, data);
  std::fputs(kHelp, stderr);
  return 2;
}
