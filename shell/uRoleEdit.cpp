/*
 * Builds the permission-group dialog, which shows one page at a time over rows held by its
 * TRoleEditC. A menu click copies the old page's inputs into those rows, creates and fills the new
 * page, slides it in and frees the old one. A save does the same copy, checks the name and hands
 * over to ExeSave; DoFun stores the group and DoFunEnd refills the open page. Because pages and
 * controller share the rows, whatever ToData writes is what the save collects.
 */
#include "shell/uRoleEdit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/uColsCompany.h"
#include "core/uFunction.h"
#include "platform/Skin.h"
#include "ui/uListView.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
QString Q(const char* s) { return QString::fromUtf8(s); }

constexpr int kMenuW = 150;  // the menu column
constexpr int kPageW = 560;  // the page panel
constexpr int kPageH = 470;
constexpr const char* kUnnamed = "未命名";

// The menu: the pressed and the hovered button carry the marker bar.
const char* const kMenuSheet = R"(
QWidget#spnl_Menu { background-color: @PanelBg; }
QToolButton[roleMenu="true"] { border: none; border-left: 4px solid transparent;
  background-color: transparent; color: @EditText; padding-left: 14px; text-align: left; }
QToolButton[roleMenu="true"]:hover { border-left: 4px solid @BtnBlueActive; background-color: @SelectBg; }
QToolButton[roleMenu="true"]:checked { border-left: 4px solid @BtnBlue; background-color: @SelectBg; font-weight: bold; }
)";

// A line of grey explanation under a choice.
QLabel* Explain(const char* zText, QWidget* parent) {
  auto* l = new QLabel(Q(zText), parent);
  l->setStyleSheet(QStringLiteral("color: #8a97a8; padding-left: 22px;"));
  // a note never widens the page past its panel
  l->setWordWrap(true);
  return l;
}

}  // namespace

// ---------------------------------------------------------------- TFrRoleFrameParent

TFrRoleFrameParent::TFrRoleFrameParent(QWidget* AOwner) : TFrFrameParent(AOwner) {}

// Init is virtual and needs the derived page's widgets, so the rows are handed over here, after
// construction, and not through the constructor.
void TFrRoleFrameParent::SetItems(const ISuperObject& zItems) {
  FItems = zItems;
  Init();
}

// ---------------------------------------------------------------- TFrRoleFrameMain

TFrRoleFrameMain::TFrRoleFrameMain(QWidget* AOwner) : TFrRoleFrameParent(AOwner) {
  setObjectName(QStringLiteral("FrRoleFrameMain"));
  auto* lay = new QVBoxLayout(this);
  lay->setContentsMargins(20, 16, 20, 10);
  lay->setSpacing(12);

  auto* nameRow = new QHBoxLayout();
  auto* lblName = new QLabel(QStringLiteral("权限组名"), this);
  lblName->setObjectName(QStringLiteral("lbl_Code"));
  edt_Code = new QLineEdit(this);
  edt_Code->setObjectName(QStringLiteral("edt_Code"));
  // The limit also applies to text set by Init, so a longer stored name is cut to 20 characters
  // and ToData writes the cut name back.
  edt_Code->setMaxLength(20);
  edt_Code->setFixedWidth(260);
  nameRow->addWidget(lblName);
  nameRow->addSpacing(8);
  nameRow->addWidget(edt_Code);
  nameRow->addStretch(1);
  lay->addLayout(nameRow);

  auto* scope = new QGroupBox(QStringLiteral("数据查看及操作范围"), this);
  scope->setObjectName(QStringLiteral("gb_Me"));
  auto* sl = new QVBoxLayout(scope);
  sl->setSpacing(2);
  // Listed in the order of the scope numbers 0 to 3, the order Init and ToData also use. Btn
  // points at the member that receives the new button.
  struct {
    QRadioButton** Btn;
    const char* Name;
    const char* Caption;
    const char* Note;
  } const scopes[] = {
      {&rd_Me, "rd_Me", "本人", "只能增、删、改本人录入的单据内容"},
      {&rd_MeDept, "rd_MeDept", "本人及下属", "可增、删、改本人及下属岗位人员录入的单据内容"},
      {&rd_MeAff, "rd_MeAff", "本人及所在总/分店", "可增、删、改本人所在总/分店的全部单据内容"},
      {&rd_MeBook, "rd_MeBook", "全部", "可增、删、改本账套的全部单据内容"},
  };
  // Radio buttons with the same parent exclude one another, so the shared group box is enough and
  // no button group is needed.
  for (const auto& s : scopes) {
    *s.Btn = new QRadioButton(Q(s.Caption), scope);
    (*s.Btn)->setObjectName(Q(s.Name));
    sl->addWidget(*s.Btn);
    sl->addWidget(Explain(s.Note, scope));
    sl->addSpacing(4);
  }
  lay->addWidget(scope);

  auto* see = new QGroupBox(QStringLiteral("敏感信息查看权限"), this);
  see->setObjectName(QStringLiteral("gb_Price"));
  auto* pl = new QHBoxLayout(see);
  chk_PrcCost = new QCheckBox(QStringLiteral("成本价"), see);
  chk_PrcCost->setObjectName(QStringLiteral("chk_PrcCost"));
  chk_Prc = new QCheckBox(QStringLiteral("销售价"), see);
  chk_Prc->setObjectName(QStringLiteral("chk_Prc"));
  chk_PrcPH = new QCheckBox(QStringLiteral("电话号码批量查看"), see);
  chk_PrcPH->setObjectName(QStringLiteral("chk_PrcPH"));
  for (QCheckBox* c : {chk_PrcCost, chk_Prc, chk_PrcPH}) pl->addWidget(c);
  pl->addStretch(1);
  lay->addWidget(see);
  lay->addStretch(1);
}

// The input widgets still exist here, because Qt frees a widget's children only after this body
// has run. The call reaches this class's own ToData, so a further derived class would have to copy
// its additions in its own destructor.
TFrRoleFrameMain::~TFrRoleFrameMain() { ToData(); }

void TFrRoleFrameMain::Init() {
  if (!FItems.IsObject()) return;
  SetIsSysUpdate(true);
  edt_Code->setText(Q(FItems.S(col::prv_Name)));
  QRadioButton* const scopes[] = {rd_Me, rd_MeDept, rd_MeAff, rd_MeBook};
  const int64_t me = FItems.I(col::prv_Me);
  // On a fresh page a scope outside 0 to 3 checks no button, and ToData then stores 0, the
  // narrowest scope.
  for (int i = 0; i < 4; ++i) scopes[i]->setChecked(me == i);
  const int64_t price = FItems.I(col::prv_Price);
  chk_PrcCost->setChecked(price & TRoleEditC::cPrcCost);
  chk_Prc->setChecked(price & TRoleEditC::cPrcSell);
  chk_PrcPH->setChecked(price & TRoleEditC::cPrcPhone);
  SetIsSysUpdate(false);
}

void TFrRoleFrameMain::ToData() {
  // The destructor calls this even when SetItems never ran, so a page without a row must be
  // accepted.
  if (!FItems.IsObject()) return;
  // 0 stands for rd_Me, which therefore needs no test of its own.
  int64_t me = 0;
  if (rd_MeDept->isChecked()) me = 1;
  if (rd_MeAff->isChecked()) me = 2;
  if (rd_MeBook->isChecked()) me = 3;
  FItems.SetI(col::prv_Me, me);
  // The old value goes in as well, so that bits without a check box on this page are kept.
  FItems.SetI(col::prv_Price, TRoleEditC::PriceBits(FItems.I(col::prv_Price), chk_PrcCost->isChecked(),
                                                 chk_Prc->isChecked(), chk_PrcPH->isChecked()));
  // Trimming turns a name of blanks into an empty one, which SaveClick then refuses.
  FItems.SetS(col::prv_Name, Trim(edt_Code->text().toStdString()));
}

void TFrRoleFrameMain::SetFocusControl() { edt_Code->setFocus(); }

// ---------------------------------------------------------------- TFrRoleFrameList

TFrRoleFrameList::TFrRoleFrameList(QWidget* AOwner) : TFrRoleFrameParent(AOwner) {
  setObjectName(QStringLiteral("FrRoleFrameList"));
  auto* lay = new QVBoxLayout(this);
  lay->setContentsMargins(20, 12, 20, 10);
  lay->setSpacing(8);
  auto* head = new QHBoxLayout();
  lblCaption = new QLabel(this);
  lblCaption->setObjectName(QStringLiteral("lblCaption"));
  QFont f = lblCaption->font();
  f.setBold(true);
  f.setPointSizeF(f.pointSizeF() + 1);
  lblCaption->setFont(f);
  lblNum = new QLabel(this);
  lblNum->setObjectName(QStringLiteral("lblNum"));
  head->addWidget(lblCaption);
  head->addStretch(1);
  head->addWidget(lblNum);
  lay->addLayout(head);

  lvMain = new QTreeWidget(this);
  lvMain->setObjectName(QStringLiteral("lvMain"));
  lvMain->setRootIsDecorated(false);
  lvMain->setSelectionMode(QAbstractItemView::SingleSelection);
  lay->addWidget(lvMain, 1);
  FList = new TUListView(lvMain, &FItems);
  // The page owns the list view from here on and frees it with its other children.
  FList->setParent(this);
  FList->AddCol("reg_Name", "功能模块", 180);
  FList->AddCol("reg_Node", "说明", 260, taLeftJustify, {tctAutoCol});
  FList->FillGridHeader();
  FList->SetIsCheck(true);

  auto* bar = new QHBoxLayout();
  bar->addStretch(1);
  btn_All = new QPushButton(QStringLiteral("全选"), this);
  btn_All->setObjectName(QStringLiteral("btn_All"));
  btn_Invert = new QPushButton(QStringLiteral("反选"), this);
  btn_Invert->setObjectName(QStringLiteral("btn_Invert"));
  btn_Clear = new QPushButton(QStringLiteral("清空"), this);
  btn_Clear->setObjectName(QStringLiteral("btn_Clear"));
  for (QPushButton* b : {btn_All, btn_Invert, btn_Clear}) {
    b->setFixedSize(72, 28);
    // Push buttons in a dialog are auto-default, so Enter could otherwise press one of these and
    // change every tick at once.
    b->setAutoDefault(false);
    bar->addWidget(b);
  }
  lay->addLayout(bar);

  // The three bulk buttons refresh the counter themselves, so it does not depend on the tree
  // reporting each changed item.
  connect(btn_All, &QPushButton::clicked, this, [this] {
    FList->AllCheck();
    ShowNum();
  });
  connect(btn_Invert, &QPushButton::clicked, this, [this] {
    FList->NotCheck();
    ShowNum();
  });
  connect(btn_Clear, &QPushButton::clicked, this, [this] {
    FList->ClearCheck();
    ShowNum();
  });
  // a tick by the user (the list view has taken it first)
  connect(lvMain, &QTreeWidget::itemChanged, this, [this] { ShowNum(); });
  connect(lvMain, &QTreeWidget::itemDoubleClicked, this, [this] { ShowNum(); });
}

TFrRoleFrameList::~TFrRoleFrameList() { ToData(); }

void TFrRoleFrameList::Init() {
  FList->FillData(&FItems);
  ShowNum();
}

// Walks the view's rows and writes each tick into the data row behind it. The row is a handle, so
// setting its fields changes the controller's row and not a copy.
void TFrRoleFrameList::ToData() {
  if (!FList) return;
  for (int i = 0; i < FList->RowCount(); ++i) {
    const ISuperObject row = FList->getDataRow(i);
    if (!row.IsObject()) continue;
    const bool on = FList->getRowCheck(i);
    // Both fields are written together to stay in step: Role is what CollectRights saves, Sel is
    // the same tick as a flag.
    row.SetB("Sel", on);
    row.SetI("Role", on ? 1 : 0);
  }
}

void TFrRoleFrameList::ShowNum() {
  lblNum->setText(QString::asprintf("%d/%d", FList->CheckCount(), FList->RowCount()));
}

void TFrRoleFrameList::SetFocusControl() { lvMain->setFocus(); }

void TFrRoleFrameList::SetCurrentFrameCaption(const std::string& zCaption) { lblCaption->setText(Q(zCaption)); }

// ---------------------------------------------------------------- TFRoleEdit

const std::vector<TFRoleEdit::TMenuBtn>& TFRoleEdit::MenuBtns() {
  // The order here is the order of the buttons from top to bottom. MenuID must equal the
  // reg_MenuID of the function rows, since GetItems selects by it. The rights of hidden menus are
  // still saved, because CollectRights walks the rows of all menus and not only those of pages
  // that were opened.
  static const std::vector<TMenuBtn> btns = {
      {"主权限设置", TRoleEditC::cMainPage, true},
      {"客户", 0, true},
      {"供应商", 1, true},
      {"采购", 2, true},
      {"销售", 3, true},
      {"零售", 4, false},
      {"库存", 5, true},
      {"财务", 6, true},
      {"项目", 7, true},
      {"报表", 8, false},
      {"基础信息设置", 9, true},
      {"系统设置", 10, true},
  };
  return btns;
}

TFRoleEdit::TFRoleEdit(QWidget* parent) : TFFormParent(parent) {
  setObjectName(QStringLiteral("FRoleEdit"));
  setWindowTitle(QStringLiteral("权限组"));
  auto* lay = new QHBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->setSpacing(0);

  spnl_Menu = new QWidget(this);
  spnl_Menu->setObjectName(QStringLiteral("spnl_Menu"));
  spnl_Menu->setFixedWidth(kMenuW);
  spnl_Menu->setAttribute(Qt::WA_StyledBackground, true);
  spnl_Menu->setStyleSheet(hsp::Skin::FillSheet(QString::fromUtf8(kMenuSheet)));
  auto* menu = new QVBoxLayout(spnl_Menu);
  menu->setContentsMargins(0, 10, 0, 10);
  menu->setSpacing(0);
  FMenu = new QButtonGroup(this);
  // MenuClick only checks the new button; the exclusive group releases the previous one.
  FMenu->setExclusive(true);
  for (const TMenuBtn& b : MenuBtns()) menu->addWidget(AddMenuButton(b));
  menu->addStretch(1);
  lay->addWidget(spnl_Menu);

  auto* right = new QVBoxLayout();
  right->setContentsMargins(0, 0, 0, 10);
  right->setSpacing(10);
  spnl_R = new QWidget(this);
  spnl_R->setObjectName(QStringLiteral("spnl_R"));
  spnl_R->setFixedSize(kPageW, kPageH);
  auto* host = new QVBoxLayout(spnl_R);
  host->setContentsMargins(0, 0, 0, 0);
  stk_Page = new QStackedWidget(spnl_R);
  stk_Page->setObjectName(QStringLiteral("stk_Page"));
  host->addWidget(stk_Page);
  right->addWidget(spnl_R);
  right->addLayout(AddSaveCloseBar("SBtn_Save", SBtn_Save, SBtn_No, [this] { SaveClick(); }, [this] { CloseClick(); }));
  lay->addLayout(right);
  // The width is 150 + 560 = 710 and the height 470 + 52 = 522. Of the 52, the column's spacing
  // and bottom margin take 20, which leaves 32 for the button bar.
  setFixedSize(kMenuW + kPageW, kPageH + 52);
}

TFRoleEdit::~TFRoleEdit() {
  // the page copies its inputs while the rows are still there
  delete FPage.data();
}

QToolButton* TFRoleEdit::AddMenuButton(const TMenuBtn& zBtn) {
  auto* b = new QToolButton(spnl_Menu);
  // A negative id gives "btn_MenuMain", id 3 gives "btn_Menu3".
  b->setObjectName(QStringLiteral("btn_Menu%1").arg(zBtn.MenuID < 0 ? QStringLiteral("Main") : QString::number(zBtn.MenuID)));
  b->setText(Q(zBtn.Caption));
  // The menu's style sheet selects its buttons by this property; without it none of the roleMenu
  // rules would match.
  b->setProperty("roleMenu", true);
  b->setProperty("tag", zBtn.MenuID);
  b->setCheckable(true);
  b->setFixedSize(kMenuW, 36);
  b->setCursor(Qt::PointingHandCursor);
  b->setToolButtonStyle(Qt::ToolButtonTextOnly);
  // A hidden button is still registered below, so MenuButton finds it and MenuClick can open its
  // page from code.
  b->setVisible(zBtn.Visible);
  FMenu->addButton(b);
  FButtons[zBtn.MenuID] = b;
  const int id = zBtn.MenuID;
  // clicked is not emitted by setChecked, so the check set inside MenuClick does not call it a
  // second time.
  connect(b, &QToolButton::clicked, this, [this, id] { MenuClick(id); });
  return b;
}

QToolButton* TFRoleEdit::MenuButton(int zMenuID) const {
  auto it = FButtons.find(zMenuID);
  return it == FButtons.end() ? nullptr : it->second;
}

QAbstractButton* TFRoleEdit::CurrentSelBtn() const { return FMenu->checkedButton(); }

std::string TFRoleEdit::TitleOf(const std::string& zName) {
  return "<" + (zName.empty() ? std::string(kUnnamed) : zName) + ">权限组";
}

void TFRoleEdit::ShowTitle() { setWindowTitle(Q(TitleOf(FRoleC.ACpation()))); }

bool TFRoleEdit::ReadData(const std::string& zCurrentID, const ISuperObject&, int, bool zIsCopy) {
  if (!init(zCurrentID, zIsCopy)) return false;
  TestNetState();
  return true;
}

bool TFRoleEdit::init(const std::string& zID, bool zIsCopy) {
  // A failed read leaves the controller's rows untouched, so a page that is already open stays as
  // it was.
  if (!FRoleC.ReadData(zID, zIsCopy)) return false;
  delete FPage.data();  // a page of an earlier read, its rows given up
  // -2 belongs to no menu entry, so the call below builds a new page even if the group page was
  // the current one. Deleting the page has already cleared the QPointer, so MenuClick finds no old
  // page to flush.
  FCurrentID = -2;
  MenuClick(TRoleEditC::cMainPage);
  return true;
}

// Opens the page of a menu. For the page already shown it only checks the button and refreshes the
// title: nothing is rebuilt, so inputs not yet copied are kept.
void TFRoleEdit::MenuClick(int zMenuID) {
  QToolButton* btn = MenuButton(zMenuID);
  // Calls from code, such as init and SaveClick, arrive without a click, so the button has to be
  // checked here.
  if (btn) btn->setChecked(true);
  if (zMenuID != FCurrentID) {
    setUpdatesEnabled(false);
    TFrRoleFrameParent* old = FPage;
    // Copies the inputs before anything else reads the rows. The destructor repeats the copy when
    // the old page is deleted below, with the same inputs and therefore the same result.
    if (old) old->ToData();
    TFrRoleFrameParent* page = nullptr;
    if (zMenuID == TRoleEditC::cMainPage)
      page = new TFrRoleFrameMain(stk_Page);
    else
      page = new TFrRoleFrameList(stk_Page);
    page->CurrentForm = this;
    // This fills the page, so it has to come before the page is shown.
    page->SetItems(FRoleC.GetItems(zMenuID));
    page->SetCurrentFrameCaption(btn ? btn->text().toStdString() : std::string());
    stk_Page->addWidget(page);
    stk_Page->setCurrentWidget(page);
    if (old) {
      // removeWidget only takes the page out of the stack and does not free it, hence the delete.
      // The new page is already current, so the stack does not fall back to another one.
      stk_Page->removeWidget(old);
      delete old;
    }
    FPage = page;
    FCurrentID = zMenuID;
    // the page comes in from the right
    if (FSlide) FSlide->stop();
    // The animation is a child of the page it moves: deleting the page frees it too, and the
    // guarded pointer FSlide becomes null.
    auto* slide = new QPropertyAnimation(page, "pos", page);
    slide->setDuration(cSlideTime);
    slide->setStartValue(QPoint(stk_Page->width(), 0));
    slide->setEndValue(QPoint(0, 0));
    slide->setEasingCurve(QEasingCurve::OutCubic);
    FSlide = slide;
    setUpdatesEnabled(true);
    slide->start();
    page->SetFocusControl();
  }
  // A name typed on the group page has just been copied into the row, so the title is rebuilt from
  // there.
  ShowTitle();
}

void TFRoleEdit::SaveClick() {
  if (IsWaitOpen()) return;
  // The name check and the save both read the controller's rows, so the open page is copied into
  // them first.
  if (FPage) FPage->ToData();
  ShowTitle();
  if (FRoleC.ACpation().empty()) {
    TJons::ShowTip(cMsgNoName);
    // From a function page this opens the group page, whose focus goes to the name field.
    MenuClick(TRoleEditC::cMainPage);
    return;
  }
  // The object starts empty because the group itself stays in FRoleC; it only carries the "Result"
  // that DoFun sets and DoFunEnd reads.
  ExeSave(ISuperObject::Object());
}

void TFRoleEdit::DoFun(ISuperObject& Data) { Data.SetB("Result", FRoleC.SaveData()); }

void TFRoleEdit::DoFunEnd(ISuperObject& Data) {
  // After a failed save the page is not refilled, so the user's inputs stay for another try.
  if (!TJons::BV(Data, "Result")) return;
  // Not reset by a later failure: one successful save is enough for CloseClick to report a change.
  // The refill below needs no new SetItems, because SaveData updates the shared rows in place.
  FSaved = true;
  // the pages show what the server stored; the dialog stays open for more
  // changes, and says the save went through
  if (FPage) FPage->Init();
  ShowTitle();
  TJons::ShowTip(cMsgRoleSaved);
}

void TFRoleEdit::CloseClick() {
  if (IsWaitOpen()) return;
  // 6 after at least one completed save, even if later changes were not saved; otherwise 2.
  done(FSaved ? 6 : 2);
}

// Escape and the window's close button end a QDialog through reject, so they get the same wait
// check and result codes as the close button of the dialog.
void TFRoleEdit::reject() { CloseClick(); }
