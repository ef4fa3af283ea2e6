/*
 * Builds and runs the page on which a communication with a resource or customer is recorded, next
 * to the person's details and earlier records. TFrCrmComm creates the fixed controls and owns the
 * controller FC and the form logic FF; TCrmCommF places the inputs, adds the custom ones and moves
 * values between controls and controller. Init reads the data, creates the logic and fills the
 * page, while ShowPage reuses all of it for another person. A save collects the controls into a
 * record, checks it, passes it to FC and fills the page again from FC's new state.
 */
#include "crm/uCrmComm.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QSplitter>
#include <QTextEdit>
#include <QVBoxLayout>

#include <functional>
#include <stdexcept>
#include <vector>

#include "core/uColsCrm.h"
#include "core/uDataPostEx.h"
#include "core/uUserContext.h"
#include "crm/uCrmCommC.h"
#include "crm/uCrmCommItem.h"
#include "platform/CaptionedControls.h"
#include "platform/CollapsibleList.h"
#include "platform/DataGrid.h"
#include "platform/Labels.h"
#include "ui/uBusnEditParent.h"
#include "ui/uControlFun.h"
#include "ui/uDialog.h"
#include "ui/uDm.h"
#include "ui/uGridInfo.h"
#include "ui/uPanel.h"
#include "ui/uTool.h"
#include "ui/uVclUtils.h"

using namespace hsp;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string U8(const QString& s) { return s.toStdString(); }

constexpr int kCols = 6;
constexpr int kRowH = 40;
constexpr int kFldFirstRow = 8;
constexpr int kCommMaxLen = 1000;
constexpr int kNoteMaxLen = 50;
constexpr int kHeaderImageSize = 24;
constexpr int kInputWidth = 640;
constexpr int kInputMinWidth = 500;
// the records beside it keep room for a record's time and length
constexpr int kHistoryMinWidth = 240;
constexpr const char* kNoRecords = "暂没有沟通记录...";
constexpr const char* kAskNew = "确定要放弃修改，新建一次沟通记录吗？";
constexpr const char* kCustomTip = "提示：如有变更，将在下次打开时生效！";

// A static inside the function is created on first use, so the hook can be set at any point of
// start-up; one hook serves all pages.
TFrCrmComm::TTimeTipFn& TimeTipHook() {
  static TFrCrmComm::TTimeTipFn fn;
  return fn;
}

// The time of "yyyy-mm-dd hh:mm:ss"; invalid when the text has no time.
QTime TimePart(const std::string& zTime) {
  // For "yyyy-mm-dd 09:30:00" the blank is at index 10 and "09:30:00" is parsed. Text without a
  // blank gives an invalid time, which FillInput tests for.
  const size_t blank = zTime.find(' ');
  if (blank == std::string::npos) return {};
  return QTime::fromString(Q(zTime.substr(blank + 1)), QStringLiteral("HH:mm:ss"));
}

}  // namespace

// ---------------------------------------------------------------------------
// the page

TFrCrmComm::TFrCrmComm(QWidget* AOwner) : TFrFrameParentClient(AOwner) {
  resize(1024, 700);
  QVBoxLayout* column = EditBody(this, sPanel1);
  spnl_TopTool = EditTopTool(sPanel1, lbl_Caption, lbl_Code);
  column->addWidget(spnl_TopTool);

  lbl_User = Named(new QLabel(sPanel1), "lbl_User");
  lbl_User->setContentsMargins(10, 4, 10, 4);
  column->addWidget(lbl_User);
  spnl_Info = PagePanel(sPanel1, "spnl_Info");
  spnl_Info->setProperty("skin", QStringLiteral("PANEL"));
  ASG_Info = Named(new DataGrid(spnl_Info), "ASG_Info");
  column->addWidget(spnl_Info);

  spl_Main = Named(new QSplitter(Qt::Horizontal, sPanel1), "spl_Main");
  spl_Main->setChildrenCollapsible(false);
  column->addWidget(spl_Main, 1);
  spnl_Input = PagePanel(spl_Main, "spnl_Input");
  spnl_Input->setContentsMargins(10, 10, 20, 10);
  spnl_His = PagePanel(spl_Main, "spnl_His");
  auto* his = new QVBoxLayout(spnl_His);
  his->setContentsMargins(4, 4, 4, 4);
  lbl_His = Named(new QLabel(Q(kNoRecords), spnl_His), "lbl_His");
  lbl_His->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  his->addWidget(lbl_His);
  lst_His = Named(new CollapsibleList(spnl_His), "lst_His");
  his->addWidget(lst_His, 1);
  spl_Main->addWidget(spnl_Input);
  spl_Main->addWidget(spnl_His);
  // Extra width goes to the history side, while the input side keeps its size when the window
  // grows.
  spl_Main->setStretchFactor(0, 0);
  spl_Main->setStretchFactor(1, 1);
  spnl_Input->setMinimumWidth(kInputMinWidth);
  spnl_His->setMinimumWidth(kHistoryMinWidth);
  spl_Main->setSizes({kInputWidth, width() - kInputWidth});
  // the input side may not grow past the page's width less 600
  QObject::connect(spl_Main, &QSplitter::splitterMoved, this, [this](int, int) {
    QList<int> sizes = spl_Main->sizes();
    if (sizes.size() < 2) return;
    // A drag that reaches the limit is undone by restoring the last accepted width, with the total
    // unchanged. QSplitter does not emit splitterMoved for setSizes, so this handler is not
    // entered again.
    if (sizes[0] >= MaxInputWidth() && FInputWidth > 0) {
      const int total = sizes[0] + sizes[1];
      spl_Main->setSizes({FInputWidth, total - FInputWidth});
      return;
    }
    FInputWidth = sizes[0];
  });

  cmb_Level = NewCaptioned<CapComboBoxEx>(spnl_Input, "cmb_Level", QStringLiteral("客户状态"));
  edt_Date = NewCaptioned<CapDateEdit>(spnl_Input, "edt_Date", QStringLiteral("沟通日期"));
  edt_Time = NewCaptioned<CapTimeEdit>(spnl_Input, "edt_Time", QStringLiteral("时间"));
  edt_Time->setDisplayFormat(QStringLiteral("HH:mm:ss"));
  cmb_Type = NewCaptioned<CapComboBoxEx>(spnl_Input, "cmb_Type", QStringLiteral("沟通方式"));
  edt_TypeNode = NewCaptioned<CapEdit>(spnl_Input, "edt_TypeNode", QStringLiteral("方式备注"));
  edt_TypeNode->setMaxLength(kNoteMaxLen);
  cmb_Init = NewCaptioned<CapComboBox>(spnl_Input, "cmb_Init", QStringLiteral("发起方"));
  cmb_Init->addItems({QStringLiteral("我方"), QStringLiteral("客户方")});
  edt_TimeLen = NewCaptioned<CapTimeEdit>(spnl_Input, "edt_TimeLen", QStringLiteral("沟通时长"));
  edt_TimeLen->setDisplayFormat(QStringLiteral("HH:mm:ss"));
  edt_TimeLen->setToolTip(QStringLiteral("必填项"));
  chk_Deal = Named(new QCheckBox(spnl_Input), "chk_Deal");
  // The input panel lays the box out like the other controls; the filter notices this and lets
  // PlaceDeal correct the position.
  chk_Deal->installEventFilter(this);
  lbl_Comm = Named(new QLabel(QStringLiteral("沟通内容\n＜500字"), spnl_Input), "lbl_Comm");
  lbl_Comm->setAlignment(Qt::AlignRight | Qt::AlignTop);
  mmo_Comm = Named(new QTextEdit(spnl_Input), "mmo_Comm");
  mmo_Comm->setAcceptRichText(false);
  // a text edit has no length limit: the content is cut as it is typed
  QObject::connect(mmo_Comm, &QTextEdit::textChanged, this, [this] {
    const QString text = mmo_Comm->toPlainText();
    if (text.size() <= kCommMaxLen) return;
    // Signals are blocked because setPlainText would otherwise run this handler again. Text of
    // 1000 characters stays as it is, and of 1001 the first 1000 are kept. setPlainText puts the
    // cursor at the start, so it is moved back to the end.
    QSignalBlocker hold(mmo_Comm);
    mmo_Comm->setPlainText(text.left(kCommMaxLen));
    mmo_Comm->moveCursor(QTextCursor::End);
  });
  edt_Keyword = NewCaptioned<CapEdit>(spnl_Input, "edt_Keyword", QStringLiteral("沟通关键字"));
  edt_Keyword->setMaxLength(kNoteMaxLen);
  edt_Keyword->setPlaceholderText(QStringLiteral("（必填项）多个关键字，使用空格或逗号隔开..."));
}

TFrCrmComm::~TFrCrmComm() {
  // The form logic holds a raw pointer to the controller and therefore goes first.
  FF.reset();
  FC.reset();
}

void TFrCrmComm::SetTimeTipHook(TTimeTipFn fn) { TimeTipHook() = std::move(fn); }

bool TFrCrmComm::RunTimeTip(int zDcItem, const std::string& zTitle, const std::string& zNote, bool zIsRemind,
                            const std::string& zFromID) {
  // Answers false when no hook has been set.
  return TimeTipHook() ? TimeTipHook()(zDcItem, zTitle, zNote, zIsRemind, zFromID) : false;
}

void TFrCrmComm::Init(const ISuperObject& pParm) {
  TFrFrameParentClient::Init(pParm);
  // Without a parameter object neither FC nor FF is created, which is why ShowPage and
  // MessRefreshList test for them.
  if (!pParm.IsObject()) return;
  InInit = true;
  FC = std::make_unique<TCrmCommC>(static_cast<int>(TJons::IV(pParm, "TypeID")));
  // The data is read before the form logic exists, because FF->Init takes the type and the rights
  // from the controller and FF->FillData shows what was read.
  FC->ReadData(pParm.O("Data"), TJons::S(pParm, "CrrnID"));
  FF = std::make_unique<TCrmCommF>(this, FC.get());
  FF->Init();
  FF->FillData();
  InInit = false;
}

void TFrCrmComm::ShowPage(const ISuperObject& pParm) {
  TFrFrameParentClient::ShowPage(pParm);
  if (!pParm.IsObject() || !FC) return;
  const int type = static_cast<int>(TJons::IV(pParm, "TypeID"));
  // The type is switched before the data is read for it. The custom inputs created in Init are not
  // rebuilt here; ShowType changes the captions only.
  if (type != FC->TypeID()) FC->SetTypeID(type);
  FC->ReadData(pParm.O("Data"), TJons::S(pParm, "CrrnID"));
  FF->ShowType();
  FF->FillData();
}

bool TFrCrmComm::eventFilter(QObject* watched, QEvent* event) {
  // PlaceDeal moves the box itself, which sends new move and resize events to this filter;
  // FPlacing keeps that from recursing. The event is still passed on to the base class.
  if (watched == chk_Deal && !FPlacing && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
    PlaceDeal();
  return TFrFrameParentClient::eventFilter(watched, event);
}

void TFrCrmComm::PlaceDeal() {
  // the deal box has no caption of its own: it takes its whole cell, the
  // caption room before it included, two lines high; the content's caption
  // stands beside the content
  FPlacing = true;
  // QRect::right() is left + width - 1. A length input at x 300 and 100 wide gives 399, so the box
  // starts at 415; with the panel's contents ending at 619 it is 204 wide. A panel too narrow for
  // it gives width 0 rather than a negative one.
  const int x = edt_TimeLen->geometry().right() + 16;
  const int right = spnl_Input->contentsRect().right();
  chk_Deal->setGeometry(x, edt_TimeLen->y() - 5, std::max(0, right - x), edt_TimeLen->height() + 10);
  lbl_Comm->setGeometry(mmo_Comm->x() - 80, mmo_Comm->y(), 74, 40);
  FPlacing = false;
}

void TFrCrmComm::MessRefreshList() {
  TFrFrameParentClient::MessRefreshList();
  if (FF) FF->ReloadLists();
}

void TFrCrmComm::Action() {
  TFrFrameParentClient::Action();
  // The tool bar is placed again on each activation; SaveData also calls Action after it may have
  // changed the caption.
  PlaceEditTopTool(spnl_TopTool, lbl_Caption, lbl_Code);
  if (cmb_Level->isEnabled() && cmb_Level->isVisible())
    cmb_Level->setFocus();
  else
    edt_Date->setFocus();
}

// ---------------------------------------------------------------------------
// the form logic

TCrmCommF::TCrmCommF(TFrCrmComm* zFrame, TCrmCommC* zC) : TBaseF(zFrame), FFrame(zFrame), FC(zC) {
  SetTool(std::make_shared<TTool>(zFrame->spnl_TopTool, [this](QObject* s) { OnToolBtnClick(s); }));
}

TCrmCommF::~TCrmCommF() {
  FGridInfo.reset();
  FUPanel.reset();
}

// Refreshes the texts that depend on the record type. It runs on Init, on ShowPage and after a
// save that turned a resource into a customer.
void TCrmCommF::ShowType() {
  TFrCrmComm* f = FFrame;
  FTypeID = FC->TypeID();
  f->qPageCaption = FC->OldName();
  f->lbl_Caption->setText(Q(FC->Name()));
  if (FTool()) FTool()->SttCaption("Edit", FC->EditCaption());
  // the resource page's long caption takes two lines
  QString deal = Q(FC->DealCaption());
  // The line break goes in front of the full-width bracket; a caption without one stays on a
  // single line.
  deal.replace(QStringLiteral("（"), QStringLiteral("\n（"));
  f->chk_Deal->setText(deal);
}

void TCrmCommF::Init() {
  TFrCrmComm* f = FFrame;
  FTypeID = FC->TypeID();
  if (FTool()) FTool()->Refresh(TTool::ToToolBtn(FC->Rt()));
  ShowType();
  FGridInfo = std::make_unique<TGridInfo>(f->ASG_Info, 8);
  FLevel = std::make_unique<TuComboBox>(f->cmb_Level, diCrmLvl);
  FType = std::make_unique<TuComboBox>(f->cmb_Type, diCrmComway);
  FType->SetOnChange([this](QObject*) { WayChange(); });

  // The four numbers of each fixed input are row, rows taken, column and columns taken, in a grid
  // of kCols columns. The content takes rows 3 to 5, the keywords row 6 and the line row 7, so the
  // custom inputs start at row 8.
  FUPanel = std::make_unique<TUPanel>(f->spnl_Input, kCols, kRowH);
  TUPanel& p = *FUPanel;
  p.AddCtrl(f->cmb_Level, col::crc_NLevelID, 0, 1, 0, 2, true);
  p.AddCtrl(f->edt_Date, "crc_Date", 0, 1, 2, 2, true);
  // This name and "crc_Date" are panel names for the two halves of one stored column; FormToRecord
  // joins them into crc_Time.
  p.AddCtrl(f->edt_Time, "crc_TimeT", 0, 1, 4, 2, true);
  p.AddCtrl(f->cmb_Type, col::crc_Type, 1, 1, 0, 2, true);
  p.AddCtrl(f->edt_TypeNode, col::crc_TypeNode, 1, 1, 2, 4, false);
  p.AddCtrl(f->cmb_Init, col::crc_Init, 2, 1, 0, 2, true);
  p.AddCtrl(f->edt_TimeLen, col::crc_TimeLen, 2, 1, 2, 2, true);
  p.AddCtrl(f->chk_Deal, col::crc_IsDeal, 2, 1, 4, 2, false);
  p.AddCtrl(f->mmo_Comm, col::crc_comm, 3, 3, 0, 6, false);
  p.AddCtrl(f->edt_Keyword, col::crc_keyword, 6, 1, 0, 6, true);
  p.AddCtrl("line_1", ctrLine, "", "", "", 7, 1, 0, 6);
  ISuperObject req = ISuperObject::Object();
  req.SetI("TypeID", FC->TypeID());
  int row = kFldFirstRow, col = 0;
  for (const ISuperObject& fld : TJons::Arr(DataPostEx.Exe("CrmCommDBRead", "GetCommFld", req))) {
    // Definitions that are switched off or have no caption get no input and leave no gap in the
    // layout.
    if (TJons::IV(fld, "State") != 1 || TJons::S(fld, col::crf_Cpt).empty()) continue;
    // Slot "3" becomes "crc_C_3". FillInput and FormToRecord find the custom inputs again by this
    // prefix, so it has to stay the same in all three places.
    const std::string member = "crc_C_" + TJons::S(fld, col::crf_Fld);
    // The stored kind is cast to TCtrlType unchanged, so its numbers have to agree with that enum.
    p.AddCtrl(member, static_cast<TCtrlType>(TJons::IV(fld, col::crf_Type)), TJons::S(fld, col::crf_Cpt), member,
              TFun::StrListToIdName(TJons::S(fld, col::crf_List)), row, 1, col, 2);
    // Each input takes two of the six columns: the first three go to row 8 at columns 0, 2 and 4,
    // the fourth to row 9 at column 0.
    col += 2;
    if (col >= kCols) {
      col = 0;
      ++row;
    }
  }
  // The controls are created after the last AddCtrl, and the panel's height is asked for after
  // that, so the custom rows count in the minimum height.
  p.CreatCtrls();
  // the content's caption stands left of it, as the other captions do
  f->lbl_Comm->setParent(f->spnl_Input);
  f->spnl_Input->setMinimumHeight(p.GetPnlHeight());
  f->AddMFPanel(f->spnl_Input);

  // An item's body is built from its position in the list, so FillHistory has to add the items in
  // the order of the controller's records.
  f->lst_His->SetBodyFactory([this](int index, QWidget* parent) -> QWidget* {
    auto* item = new TFrCrmCommItem(parent, FC->GetCommList(index));
    return item;
  });
}

// Either picker may still be missing, since both are created in Init.
void TCrmCommF::ReloadLists() {
  if (FLevel) FLevel->RefreshList(true);
  if (FType) FType->RefreshList(false);
}

// Fills the three parts of the page between the update brackets, then sets the edit state and the
// layout. PlaceDeal follows Layout, which would otherwise put the deal box back into its plain
// cell. SetIsEdit(false) comes last, so that values set by code do not count as the user's
// changes.
void TCrmCommF::FillData() {
  TFrCrmComm* f = FFrame;
  f->BeginUpdate();
  BeginUpdate();
  FillPerson();
  FillInput();
  FillHistory();
  EndUpdate();
  f->EndUpdate();
  f->ShowEdit(FC->Seal());
  if (FUPanel) FUPanel->Layout();
  f->PlaceDeal();
  f->SetIsEdit(false);
}

void TCrmCommF::FillPerson() {
  TFrCrmComm* f = FFrame;
  TGridInfo& g = *FGridInfo;
  g.Clear();
  auto v = [this](const char* key) { return FC->PersonS(key); };
  f->lbl_User->setText(QStringLiteral("资源归属人:") + Q(v("_UserNM")));
  g.AddData("姓名：", FC->PersonName(), 0, 1, 0, 1);
  g.AddData("电话：", v("_PhnNum"), 0, 1, 2, 1);
  g.AddData("", v("_TlpNum"), 0, 1, 4, 1);
  g.AddData("微信：", v("_WeChat"), 0, 1, 6, 1);
  g.AddData("公司：", FC->PersonCoName(), 1, 1, 0, 3);
  g.AddData("地址：", v("_Prv") + v("_City") + v("_Adr"), 1, 1, 4, 3);
  g.AddData("最后跟踪：", v("_LTime"), 2, 1, 0, 1);
  g.AddData("跟踪次数：", v("_CCount"), 2, 1, 2, 1);
  g.AddData("创建于：", v("_CTime"), 2, 1, 4, 1);
  g.AddData("客户等级：", v("_LevelNM"), 2, 1, 6, 1);
  const ISuperObject person = FC->Person();
  int row = 3, col = 0;
  for (const ISuperObject& fld : TJons::Arr(FC->Data().O("CUFld"))) {
    if (TJons::IV(fld, "State") != 1 || TJons::S(fld, col::crf_Cpt).empty()) continue;
    g.AddData(TJons::S(fld, col::crf_Cpt) + "：", TJons::S(person, TJons::S(fld, col::crf_Fld)), row, 1, col, 1);
    // A caption and its value take two of the eight columns, so four custom fields fit in a row:
    // the fifth starts row 4 at column 0.
    col += 2;
    if (col >= 8) {
      col = 0;
      ++row;
    }
  }
  g.FillData();
  // The panel's height is fixed after FillData, once the rows for the custom fields are in the
  // grid.
  f->spnl_Info->setFixedHeight(g.Height() + 20);
  g.AutoSize();
}

void TCrmCommF::FillInput() {
  TFrCrmComm* f = FFrame;
  const ISuperObject rec = FC->Record();
  // The defaults go in first: the current date and time, and a length of zero. A stored date or
  // time replaces its default only if it can be parsed.
  f->edt_Date->SetDate(QDate::currentDate());
  f->edt_Time->setTime(QTime::currentTime());
  f->edt_TimeLen->setTime(QTime(0, 0, 0));
  if (TJons::IsJson(rec, true)) {
    FLevel->SetID(TJons::S(rec, col::crc_NLevelID));
    const std::string time = TJons::S(rec, col::crc_Time);
    const QDate day = QDate::fromString(Q(time.substr(0, 10)), QStringLiteral("yyyy-MM-dd"));
    if (day.isValid()) f->edt_Date->SetDate(day);
    const QTime at = TimePart(time);
    if (at.isValid()) f->edt_Time->setTime(at);
    // The way of contact is stored as its text and the level as an id, hence SetText here and
    // SetID above; FormToRecord writes them back the same way.
    if (!TJons::S(rec, col::crc_Type).empty()) FType->SetText(TJons::S(rec, col::crc_Type));
    f->edt_TypeNode->setText(Q(TJons::S(rec, col::crc_TypeNode)));
    // findText gives -1 for an unknown or empty text, which leaves the combo box without a choice.
    f->cmb_Init->setCurrentIndex(f->cmb_Init->findText(Q(TJons::S(rec, col::crc_Init))));
    const QTime len = QTime::fromString(Q(TJons::S(rec, col::crc_TimeLen)), QStringLiteral("HH:mm:ss"));
    f->edt_TimeLen->setTime(len.isValid() ? len : QTime(0, 0, 0));
    f->chk_Deal->setChecked(TJons::IV(rec, col::crc_IsDeal) == 1);
    f->mmo_Comm->setPlainText(Q(TJons::S(rec, col::crc_comm)));
    f->edt_Keyword->setText(Q(TJons::S(rec, col::crc_keyword)));
    for (int i = 0; i < FUPanel->Count(); ++i) {
      const std::string fld = FUPanel->GetFld(i);
      // rfind with position 0 tests whether the name starts with the prefix, so the fixed inputs
      // filled above are passed over.
      if (fld.rfind("crc_C_", 0) == 0) FUPanel->SetTextOrID(i, TJons::S(rec, fld));
    }
  }
  // Called directly so that the note's visibility fits the way shown, whether or not setting it
  // ran the change handler.
  WayChange();
}

void TCrmCommF::FillHistory() {
  TFrCrmComm* f = FFrame;
  CollapsibleList* list = f->lst_His;
  list->Clear();
  const ISuperObject rows = TJons::Arr(FC->Data().O("COData"));
  // The three pictures are fetched once and shared by the items instead of being fetched for each
  // record.
  const QPixmap deal = TDm::Image(kHeaderImageSize, 99), other = TDm::Image(kHeaderImageSize, 72),
                plain = TDm::Image(kHeaderImageSize, 47);
  std::vector<QString> captions;
  std::vector<QPixmap> images;
  captions.reserve(rows.Length());
  images.reserve(rows.Length());
  for (const ISuperObject& rec : rows) {
    const int img = TCrmCommC::ItemImage(rec);
    captions.push_back(Q(TCrmCommC::ItemCaption(rec)));
    // The controller's image number is matched against 99 and 72; any other number gets the plain
    // picture.
    images.push_back(img == 99 ? deal : img == 72 ? other : plain);
  }
  list->AddItems(captions, images);
  // The list and the "no records" label take turns: exactly one of them is made visible.
  const bool any = list->Count() > 0;
  list->setVisible(any);
  f->lbl_His->setVisible(!any);
}

void TCrmCommF::WayChange() {
  const int idx = FFrame->cmb_Type->currentIndex();
  // The test is on the position in the list, so it depends on the order of its entries. The note
  // is only hidden; its text stays in the control.
  FFrame->edt_TypeNode->setVisible(idx == 2 || idx == 7);
}

ISuperObject TCrmCommF::FormToRecord() const {
  TFrCrmComm* f = FFrame;
  // Working on a clone leaves the controller's record untouched if the input is refused, and
  // carries along the columns that have no control on the page.
  ISuperObject rec = FC->Record().Clone();
  if (!rec.IsObject()) rec = ISuperObject::Object();
  rec.SetS(col::crc_NLevelID, FLevel->ID());
  rec.SetS(col::crc_Time,
           U8(f->edt_Date->DateText()) + " " + U8(f->edt_Time->time().toString(QStringLiteral("HH:mm:ss"))));
  rec.SetS(col::crc_Type, FType->Text());
  rec.SetS(col::crc_TypeNode, U8(f->edt_TypeNode->text()));
  // No choice is written as empty text.
  rec.SetS(col::crc_Init, f->cmb_Init->currentIndex() < 0 ? std::string() : U8(f->cmb_Init->currentText()));
  rec.SetS(col::crc_keyword, U8(f->edt_Keyword->text().trimmed()));
  rec.SetS(col::crc_TimeLen, U8(f->edt_TimeLen->time().toString(QStringLiteral("HH:mm:ss"))));
  rec.SetI(col::crc_IsDeal, f->chk_Deal->isChecked() ? 1 : 0);
  rec.SetS(col::crc_comm, U8(f->mmo_Comm->toPlainText()));
  for (int i = 0; i < FUPanel->Count(); ++i) {
    const std::string fld = FUPanel->GetFld(i);
    if (fld.rfind("crc_C_", 0) == 0) rec.SetS(fld, FUPanel->GetTextOrID(i));
  }
  return rec;
}

bool TCrmCommF::SaveData(TSaveType zSaveType) {
  TFrCrmComm* f = FFrame;
  const ISuperObject rec = FormToRecord();
  QWidget* bad = nullptr;
  // CheckRecord names one failing input, which is mapped to its control so that it can be marked.
  switch (TCrmCommC::CheckRecord(rec)) {
    case TCrmCommC::ccLevel: bad = f->cmb_Level; break;
    case TCrmCommC::ccInit: bad = f->cmb_Init; break;
    case TCrmCommC::ccType: bad = f->cmb_Type; break;
    case TCrmCommC::ccKeyword: bad = f->edt_Keyword; break;
    case TCrmCommC::ccLength: bad = f->edt_TimeLen; break;
    case TCrmCommC::ccOk: break;
  }
  // a mark left by an earlier refusal goes once its input passes
  for (QWidget* w : {static_cast<QWidget*>(f->cmb_Level), static_cast<QWidget*>(f->cmb_Init),
                     static_cast<QWidget*>(f->cmb_Type), static_cast<QWidget*>(f->edt_Keyword),
                     static_cast<QWidget*>(f->edt_TimeLen)})
    if (w != bad) TCon::ClearEditErr(w);
  // The refusal leaves by an exception that ToolBtnClick catches, so nothing below runs for a bad
  // input.
  if (bad) TCon::ChkErr(true, bad);
  // The type is noted before the save because the controller may change it from 810 to 811 while
  // saving; the captions then have to follow.
  const bool wasResource = FC->TypeID() == 810;
  // A failed save returns before FillData, so what the user typed stays on the page.
  if (!f->UnderWait("正在保存...", [&] { return FC->SaveData(rec, zSaveType); })) return false;
  if (wasResource && FC->TypeID() == 811) ShowType();
  FillData();
  // This has to follow ShowType, which sets the plain caption and would overwrite the mark.
  if (zSaveType == stpSave && FC->Seal() == tslEdit) f->lbl_Caption->setText(Q(FC->Name() + "{编辑状态}"));
  f->Action();
  return true;
}

void TCrmCommF::TimeTip() {
  TFrCrmComm::RunTimeTip(static_cast<int>(diCrmComm), FC->TimeTipTitle(), FC->TimeTipNote(), true, FC->CID());
}

bool TCrmCommF::ToolBtnClick(QObject* Sender) {
  const std::string name = Sender ? U8(Sender->objectName()) : std::string();
  // the pressed button rests while its command runs, unless the tab closes
  QPointer<TFrFrameParentClient> frame = qF;
  QPointer<QObject> button = Sender;
  // The shared pointer keeps the tool bar object alive through the command, and the QPointers
  // above turn null if the frame or the button is deleted meanwhile.
  std::shared_ptr<TTool> tool = qTool;
  if (tool && button) tool->Enabled(button, false);
  // The destructor runs on every way out, returns and exceptions alike. The function refers to the
  // locals above by reference, so release must stay declared after them to be destroyed before
  // them.
  struct TRelease {
    std::function<void()> Fn;
    ~TRelease() { Fn(); }
  } release{[&] {
    if (tool && button && frame && !frame->TabClose()) tool->Enabled(button, true);
  }};
  try {
    if (SaveOrNewClick(
            Sender, [this](TSaveType st) { SaveData(st); },
            [this] {
              // Answering no keeps both the record and the typed text; yes clears the controller
              // and fills the page from its empty state.
              if (!TDlg::ShowMsgYN(kAskNew)) return;
              FC->Clear();
              FillData();
            }))
      return true;
  } catch (const std::runtime_error&) {
    // a refused input: marked and its tip shown, the inputs stay
    return true;
  }
  if (name == "T_Edit") {
    // UpdateUser is asked only if the person's editor reported success. Then just the person's
    // details are filled again, so an unsaved communication stays in the inputs.
    if (TDlg::OpenMenu(FC->PersonEditType(), ISuperObject(), FC->CID(), otNode) && FC->UpdateUser()) FillPerson();
    return true;
  }
  if (name == "T_Custom") {
    // The custom-field dialog receives the record type as text in place of a record id and parses
    // it in its ReadData.
    TDlg::OpenMenu(802, ISuperObject(), std::to_string(FC->TypeID()), otNode);
    TJons::ShowTip(kCustomTip);
    return true;
  }
  if (name == "T_TimeTip") {
    TimeTip();
    return true;
  }
  // False tells the caller that the button was not handled here.
  return false;
}
