/*
 * Shows the four import pages and drives one importer, chosen by record group in Init, through
 * them. The importer holds the page number, the rows and the messages; the dialog asks it to check
 * a page, then ToPageIndex shows the page it answers with, using clones of its lists. FNetOk, set
 * by CheckNet, decides whether the last page lets the import start. The import itself goes from
 * btnDoneClick through DoFun, which sends the records, to DoFunEnd, which renames the workbook and
 * closes the dialog with result 6. ShowImportWizard turns that result into true.
 */
#include "masterdata/uImportWizard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>

#include "core/uFunction.h"
#include "core/uServerDB.h"
#include "core/uTimeCheckNet.h"
#include "core/uUserContext.h"
#include "masterdata/uCommdatImport.h"
#include "masterdata/uCrmCustImport.h"
#include "masterdata/uCustImport.h"
#include "masterdata/uUpdateDownFile.h"
#include "platform/CaptionedControls.h"
#include "platform/FileDialogs.h"
#include "shell/uRights.h"
#include "shell/uUserMain.h"
#include "ui/uDialog.h"
#include "ui/uListView.h"
#include "ui/uTreeView.h"

namespace {

constexpr int kClientW = 660;
constexpr int kClientH = 470;
constexpr int kImportRight = 9034;
constexpr int kPingMs = 500;

// Indexed by page number, like btnStep and lblStep; the line break parts the step's title from its
// hint.
const char* const kStepTexts[4] = {"选择导入文件\nExcel格式", "验证导入文件\n请认准阅读提示信息",
                                   "检查数据信息\n请认准阅读提示信息", "完成\n导入确认"};

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The round step button: highlighted for the page shown.
void PaintStep(QPushButton* zBtn, QLabel* zLbl, bool zIsNow) {
  zBtn->setStyleSheet(QStringLiteral("QPushButton{border-radius:18px;font-weight:bold;color:white;background:%1;}")
                          .arg(zIsNow ? QStringLiteral("#2d8cf0") : QStringLiteral("#b8c2cc")));
  zLbl->setStyleSheet(zIsNow ? QStringLiteral("color:#2d8cf0;") : QStringLiteral("color:#808a94;"));
}

// One hook shared by all wizards. It is empty until SetNetCheckHook fills it, and an empty hook
// makes CheckNet ping the server.
TFImportWizard::TNetCheckFn& NetCheck() {
  static TFImportWizard::TNetCheckFn fn;
  return fn;
}

// Customers and suppliers share an importer, which learns the group it works for from
// Init(zTypeID). The nullptr for another group makes TFImportWizard::Init fail.
std::unique_ptr<TImportBase> MakeImporter(int zTypeID) {
  switch (zTypeID) {
    case 9004: return std::make_unique<TCommdatImport>();
    case 8001:
    case 8002: return std::make_unique<TCustImport>();
    case 8010: return std::make_unique<TCrmCustImport>();
    default: return nullptr;
  }
}

// The default place is the strip above a page's list, which starts at y 36; BuildDonePage moves
// its label elsewhere.
QLabel* TipLabel(QWidget* zPage, const char* zName) {
  auto* l = new QLabel(zPage);
  l->setObjectName(QString::fromUtf8(zName));
  l->setGeometry(10, 6, 590, 26);
  l->setStyleSheet(QStringLiteral("color:#c05a00;"));
  return l;
}

}  // namespace

// The order of the build steps matters: the pages need pMain as their parent, BuildButtons also
// sets up buttons made by the page builders, BuildMessageLists wraps their tree widgets, and
// ConnectButtons needs every button. No importer exists yet, so the closing ToPageIndex(0) only
// sets the page, the step colours and the buttons.
TFImportWizard::TFImportWizard(QWidget* parent) : TFFormParent(parent) {
  setObjectName(QStringLiteral("FImportWizard"));
  setWindowTitle(QStringLiteral("批量导入"));
  setFixedSize(kClientW, kClientH);

  BuildStepRow();
  pMain = new QStackedWidget(this);
  pMain->setObjectName(QStringLiteral("pMain"));
  pMain->setGeometry(20, 108, kClientW - 40, 280);

  BuildFilePage();
  BuildCheckPages();
  BuildDonePage();
  BuildNetNotice();

  // The order of adding gives the page indexes 0 to 3, which must match the importer's page
  // numbers.
  for (QWidget* page : {stSeleteFile, stCheckFile, stCheckOther, stDone}) pMain->addWidget(page);

  BuildButtons();
  BuildMessageLists();
  ConnectButtons();
  ToPageIndex(0);
}

// The row of the four round step buttons with their texts under them.
void TFImportWizard::BuildStepRow() {
  for (int i = 0; i < 4; ++i) {
    // Button and text share one centre line, left + 50: for the first step the button spans 102 to
    // 138 and the text 50 to 190, both centred on 120.
    const int left = 70 + i * 150;
    btnStep[i] = new QPushButton(QString::number(i + 1), this);
    btnStep[i]->setObjectName(QStringLiteral("btnStep%1").arg(i + 1));
    btnStep[i]->setGeometry(left + 32, 18, 36, 36);
    btnStep[i]->setFocusPolicy(Qt::NoFocus);
    lblStep[i] = new QLabel(QString::fromUtf8(kStepTexts[i]), this);
    lblStep[i]->setObjectName(QStringLiteral("lblStep%1").arg(i + 1));
    lblStep[i]->setGeometry(left - 20, 58, 140, 40);
    lblStep[i]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  }
}

// Page 0: the template download and the workbook chosen.
void TFImportWizard::BuildFilePage() {
  stSeleteFile = new QWidget(pMain);
  stSeleteFile->setObjectName(QStringLiteral("stSeleteFile"));
  // The button has no text yet, because its text names the importer's kind, known only in Init.
  btnDownLoadFile = new QPushButton(stSeleteFile);
  btnDownLoadFile->setObjectName(QStringLiteral("btnDownLoadFile"));
  btnDownLoadFile->setGeometry(90, 50, 260, 32);
  auto* file = new hsp::CapEdit(stSeleteFile);
  file->setObjectName(QStringLiteral("edtFile"));
  file->setGeometry(90, 120, 380, 30);
  file->SetCaption(QStringLiteral("文件名"));
  // Typing is shut off, so the path comes from the file dialog or SetFileName; ReadFile takes it
  // from this box again.
  file->setReadOnly(true);
  edtFile = file;
  btnSelectFile = new QPushButton(QStringLiteral("选择文件"), stSeleteFile);
  btnSelectFile->setObjectName(QStringLiteral("btnSelectFile"));
  btnSelectFile->setGeometry(480, 119, 96, 32);
}

// Pages 1 and 2: the messages of the read, and the tree of new entries,
// each under its tip.
void TFImportWizard::BuildCheckPages() {
  stCheckFile = new QWidget(pMain);
  stCheckFile->setObjectName(QStringLiteral("stCheckFile"));
  lblTipStep1 = TipLabel(stCheckFile, "lblTipStep1");
  sListView1 = new QTreeWidget(stCheckFile);
  sListView1->setObjectName(QStringLiteral("sListView1"));
  sListView1->setGeometry(10, 36, 600, 238);

  stCheckOther = new QWidget(pMain);
  stCheckOther->setObjectName(QStringLiteral("stCheckOther"));
  lblTipStep2 = TipLabel(stCheckOther, "lblTipStep2");
  sTreeViewEx1 = new QTreeWidget(stCheckOther);
  sTreeViewEx1->setObjectName(QStringLiteral("sTreeViewEx1"));
  sTreeViewEx1->setGeometry(10, 36, 600, 238);
  sTreeViewEx1->setHeaderHidden(true);
}

// Page 3: ready, its tip and "立即导入".
void TFImportWizard::BuildDonePage() {
  stDone = new QWidget(pMain);
  stDone->setObjectName(QStringLiteral("stDone"));
  lblReady = new QLabel(QStringLiteral("所有数据准备就绪，现在即可进行导入！"), stDone);
  lblReady->setGeometry(10, 70, 600, 30);
  lblReady->setAlignment(Qt::AlignCenter);
  QFont big = lblReady->font();
  big.setPointSize(big.pointSize() + 4);
  lblReady->setFont(big);
  lblTipStep3 = TipLabel(stDone, "lblTipStep3");
  lblTipStep3->setGeometry(10, 110, 600, 26);
  lblTipStep3->setAlignment(Qt::AlignCenter);
  btnDone = new QPushButton(QStringLiteral("立即导入"), stDone);
  btnDone->setObjectName(QStringLiteral("btnDone"));
  btnDone->setGeometry(245, 160, 130, 40);
  BlueGetColoring(btnDone);
}

// The line under the pages that tells when the server cannot be reached: on
// the dialog, so that the first check tells already on the first page.
void TFImportWizard::BuildNetNotice() {
  lblNet = new QLabel(QStringLiteral("无法连接到服务器，暂时不能导入数据，请检查现在是否可以上网..."), this);
  lblNet->setObjectName(QStringLiteral("lblNet"));
  // Fits the gap between the pages, which end at y 388, and the bottom buttons, which start at y
  // 418.
  lblNet->setGeometry(20, 391, kClientW - 40, 22);
  lblNet->setAlignment(Qt::AlignCenter);
  lblNet->setStyleSheet(QStringLiteral("color:#d0021b;"));
  lblNet->hide();
}

// "上一步", "下一步" and "关闭" at the bottom right; no button of the dialog
// is a default one (Enter presses none).
void TFImportWizard::BuildButtons() {
  SBtn_Previ = AddButton("SBtn_Previ", QStringLiteral("上一步"), QRect(kClientW - 330, kClientH - 52, 95, 32));
  SBtn_NextOk = AddButton("SBtn_NextOk", QStringLiteral("下一步"), QRect(kClientW - 225, kClientH - 52, 95, 32));
  SBtn_No = AddButton("SBtn_No", QStringLiteral("关闭"), QRect(kClientW - 115, kClientH - 52, 95, 32));
  // Qt makes push buttons in a dialog auto-default, so both settings are cleared on each one. The
  // last three come from the page builders, which must have run before.
  for (QPushButton* b : {SBtn_Previ, SBtn_NextOk, SBtn_No, btnDone, btnSelectFile, btnDownLoadFile}) {
    b->setAutoDefault(false);
    b->setDefault(false);
  }
  BlueGetColoring(SBtn_NextOk);
}

// The list and tree views over the importer's messages and new entries.
void TFImportWizard::BuildMessageLists() {
  FTreeData = ISuperObject::Array();
  FListData = ISuperObject::Array();
  FHTreeView = std::make_unique<TUTreeView>(sTreeViewEx1, FTreeData);
  // The list view gets the address of the member FListData, so that member has to outlive it.
  FHListView = std::make_unique<TUListView>(sListView1, &FListData);
  FHListView->AddCol("Mess", "信息提示", 560);
  FHListView->FillGridHeader();
}

// What the buttons do.
void TFImportWizard::ConnectButtons() {
  connect(btnDownLoadFile, &QPushButton::clicked, this, [this] { btnDownLoadFileClick(); });
  connect(btnSelectFile, &QPushButton::clicked, this, [this] { btnSelectFileClick(); });
  connect(SBtn_NextOk, &QPushButton::clicked, this, [this] { SBtn_NextOkClick(); });
  connect(SBtn_Previ, &QPushButton::clicked, this, [this] { SBtn_PreviClick(); });
  connect(btnDone, &QPushButton::clicked, this, [this] { btnDoneClick(); });
  connect(SBtn_No, &QPushButton::clicked, this, [this] { CloseBtnClick(); });
}

// Task functions capture this and use FIMP, so they are dropped and waited for here, while the
// members still exist; the base class destructor would run too late for that.
TFImportWizard::~TFImportWizard() {
  Tasks().Drop();
  Tasks().WaitWork();
}

void TFImportWizard::SetNetCheckHook(TNetCheckFn zFn) { NetCheck() = std::move(zFn); }

// False means that the group has no importer; FIMP is then null, which the page and button
// handlers test before they use it. FIMP->Init must come before TypeName is read for the title and
// the download button.
bool TFImportWizard::Init(int zTypeID) {
  FIMP = MakeImporter(zTypeID);
  if (!FIMP) return false;
  FIMP->Init(zTypeID);
  const QString kind = Q(FIMP->TypeName());
  setWindowTitle(kind + QStringLiteral("批量导入"));
  btnDownLoadFile->setText(kind + QStringLiteral("模板下载（Excel表格）"));
  ToPageIndex(0);
  CheckNet();
  return true;
}

void TFImportWizard::SetFileName(const std::string& zFile) {
  edtFile->setText(Q(zFile));
  if (FIMP) FIMP->SetFileName(zFile);
}

void TFImportWizard::CheckNet() {
  // The last function does the check and stores "Ok"; the one before it reads that result and
  // updates the dialog. The hook is copied when the check starts, so a hook set later counts from
  // the next check on.
  Tasks().Exe(
      ISuperObject::Object(),
      [this](ISuperObject& d) {
        // On the last page the result also switches "立即导入", so the whole page is shown anew; on
        // the others only the notice changes.
        FNetOk = d.B("Ok");
        if (pMain->currentIndex() == 3) stCheckFileShow(3);
        else lblNet->setVisible(!FNetOk);
      },
      [check = NetCheck()](ISuperObject& d) {
        d.SetB("Ok", check ? check() : PingHost(ServerHost(), kPingMs, true));
      });
}

// Only shows a page: the importer's own page number must have been set by the caller. It also
// enables the next button again after SBtn_NextOkClick has disabled it, even when the check failed
// and the page stays the same.
void TFImportWizard::ToPageIndex(int zPageIndex) {
  pMain->setCurrentIndex(zPageIndex);
  for (int i = 0; i < 4; ++i) PaintStep(btnStep[i], lblStep[i], i == zPageIndex);
  SBtn_Previ->setEnabled(zPageIndex >= 1);
  SBtn_NextOk->setEnabled(zPageIndex <= 2);
  stCheckFileShow(zPageIndex);
}

void TFImportWizard::stCheckFileShow(int zPageIndex) {
  if (!FIMP) return;
  const QString tip = Q(FIMP->TipStep());
  switch (zPageIndex) {
    case 1:
      // The view works on a clone, apart from the importer's own list; the tree page does the
      // same.
      FListData = FIMP->DataList().Clone();
      FHListView->FillData(&FListData);
      lblTipStep1->setText(tip);
      break;
    case 2:
      FTreeData = FIMP->DataTree().Clone();
      FHTreeView->FillDataP();
      lblTipStep2->setText(tip);
      break;
    case 3:
      // Data holds only the rows that passed, so with 2 rows in error and 10 good ones the text is
      // "有2行数据有误，不会导入；其余10行准备就绪！".
      lblReady->setText(FIMP->RowErrors().empty()
                            ? QStringLiteral("所有数据准备就绪，现在即可进行导入！")
                            : QStringLiteral("有%1行数据有误，不会导入；其余%2行准备就绪！")
                                  .arg(FIMP->RowErrors().size())
                                  .arg(FIMP->Data().Length()));
      // Uses the last known result; the check started on arrival at this page comes back here with
      // a new one.
      lblNet->setVisible(!FNetOk);
      btnDone->setEnabled(FNetOk);
      lblTipStep3->setText(tip);
      break;
    default: break;
  }
}

// Opens the wait notice, or closes it when IsEnd is true, in which case zState is ignored. An
// empty zState shows the general text.
void TFImportWizard::FileInof(const std::string& zState, bool IsEnd) {
  if (IsEnd) EndWaitSave();
  else BeginWaitSave(zState.empty() ? "正在处理数据，请稍后..." : zState);
}

void TFImportWizard::SBtn_NextOkClick() {
  if (!FIMP || !SBtn_NextOk->isEnabled()) return;
  // Disabled before the work is queued, so that a second click cannot queue the same step twice;
  // ToPageIndex at the end of the job enables it again.
  SBtn_NextOk->setEnabled(false);
  Tasks().Queue([this] {
    // Page 0 does not go through NextPage: ReadFile first hands over the chosen path and shows its
    // own wait text, and the page number is then set by hand. When the read fails, "to" stays 0
    // and the same page is shown again.
    const int from = FIMP->PageIndex();
    int to = from;
    if (from == 0) {
      if (ReadFile()) FIMP->SetPageIndex(to = 1);
    } else {
      FileInof("", false);
      to = FIMP->NextPage();
      FileInof("", true);
    }
    ToPageIndex(to);
    // A fresh check on reaching the last page, since the server may have come or gone since the
    // dialog opened.
    if (to == 3 && from == 2) CheckNet();
  });
}

bool TFImportWizard::ReadFile() {
  FileInof("正在读取数据文件，由文件尺寸决定读取时间，请耐心等候..", false);
  FIMP->SetFileName(edtFile->text().toStdString());
  const bool ok = FIMP->CheckPage0();
  FileInof("", true);
  return ok;
}

// Going back runs no check; the next step forward does its check again.
void TFImportWizard::SBtn_PreviClick() {
  if (!FIMP) return;
  ToPageIndex(FIMP->PrevPage());
}

void TFImportWizard::btnSelectFileClick() {
  const QString file = hsp::OpenFileName(this, QStringLiteral("选择文件"), QString(),
                                         QStringLiteral("信息表格(Excel) (*.xls *.xlsx)"));
  // A cancelled dialog gives an empty name, and the file chosen earlier stays.
  if (!file.isEmpty()) SetFileName(file.toStdString());
}

void TFImportWizard::btnDownLoadFileClick() {
  if (!FIMP) return;
  const QString file =
      hsp::SaveFileName(this, QStringLiteral("保存模板"), Q(FIMP->TypeName()) + QStringLiteral("导入模板.xlsx"),
                        QStringLiteral("表格(Excel) (*.xls *.xlsx)"));
  if (!file.isEmpty()) DownLoadTo(file.toStdString());
}

void TFImportWizard::DownLoadTo(const std::string& zFile) {
  if (!FIMP) return;
  const QString file = Q(zFile);
  // The file there stays until the download has put the template in its
  // place: a failed download loses nothing.
  if (QFileInfo::exists(file)) {
    if (!TDlg::ShowMsgYN("文件已经存在，是否覆盖该文件？")) return;
    if (!QFileInfo(file).isWritable()) {
      TDlg::ShowMsgW("该文件正在被使用，不能覆盖！");
      return;
    }
  }
  // The download name serves twice, as the file to fetch and as the key of its digest; the digest
  // is an empty optional when the list has none for it.
  ShowUpdateDownFile(FIMP->TypeName() + "导入模板", FIMP->DownLoadFileName(), zFile, false,
                     TImportBase::TemplateDigest(FIMP->DownLoadFileName()));
}

void TFImportWizard::btnDoneClick() {
  // IsWaitOpen refuses a click while a wait notice is still open, so a running save is not started
  // again.
  if (!FIMP || !btnDone->isEnabled() || IsWaitOpen()) return;
  // rows in error: the good rows or none, as the user chooses
  if (const std::string ask = FIMP->GoodRowsQuestion(); !ask.empty() && !TDlg::ShowMsgYN(ask)) return;
  ExeSave(ISuperObject::Object(), "正在保存数据到服务器，可能需要数分钟，请稍后...");
}

// A false "Ok" makes DoFunEnd return at once: the dialog stays open and the workbook keeps its
// name, so the user can try again.
void TFImportWizard::DoFun(ISuperObject& Data) { Data.SetB("Ok", FIMP->ImportToDB()); }

void TFImportWizard::DoFunEnd(ISuperObject& Data) {
  if (!Data.B("Ok")) return;
  // the workbook is renamed only now, so that it is not imported twice
  TUserContext* ctx = UserMainCtx();
  // The text is cut at fixed places: the first 10 characters are the date, the one after them is
  // skipped and the rest is the time. A text shorter than 11 characters would make substr(11)
  // throw.
  const std::string now = ctx ? ctx->UpdateTime() : NowDateTimeText();
  const std::string moved =
      TImportBase::RenameImported(FIMP->FileName(), TFun::StrToShortTimeStr(now.substr(0, 10), now.substr(11)));
  // An empty name means that the move failed; the records are in by then, so the import still ends
  // as done, with the old name kept.
  if (!moved.empty()) {
    FIMP->SetFileName(moved);
    edtFile->setText(Q(moved));
  }
  TJons::ShowTip(cMsgImpDone);
  // The 6 must match the value ShowImportWizard compares with.
  done(6);
}

bool ShowImportWizard(int zTypeGID) {
  // the server takes an import from an administrator only: anyone else is
  // refused before he picks a file
  if (!CheckRightG(kImportRight) || !CheckAdmin()) return false;
  TFImportWizard dlg;
  if (!dlg.Init(zTypeGID)) return false;
  // True only after a finished import; closing the dialog in another way gives false.
  return TDlg::ShowDlgM(&dlg) == 6;
}
