/*
 * Shows the rows of one dictionary kind in an editable tree and sends them back as a whole.
 * TFrDictTree fixes the order of work: Init reads the rows, sets up the tree over them and fills
 * it, and SaveData saves and fills again. The derived editors supply the controller that holds the
 * rows, the kind of new rows and, where needed, a row lock.
 */
#include "masterdata/uDictEdit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/HtmlTreeView.h"
#include "ui/uHTreeView.h"

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

// ---------------------------------------------------------------- the shared editor

TFrDictTree::TFrDictTree(QWidget* AOwner) : TFrSettFrParent(AOwner) {
  auto* lay = new QVBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 10);
  lay->setSpacing(8);
  auto* bar = new QHBoxLayout();
  bar->setSpacing(8);
  lbl_Name = new QLabel(this);
  lbl_Name->setObjectName(QStringLiteral("lbl_Name"));
  QFont f = lbl_Name->font();
  f.setBold(true);
  f.setPointSize(f.pointSize() + 2);
  lbl_Name->setFont(f);
  bar->addWidget(lbl_Name);
  bar->addStretch(1);
  auto button = [this, bar](const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(QString::fromLatin1(name));
    b->setMinimumSize(90, 30);
    b->setAutoDefault(false);
    bar->addWidget(b);
    return b;
  };
  btn_Expand = button("btn_Expand", QStringLiteral("全部展开"));
  btn_Collapse = button("btn_Collapse", QStringLiteral("全部收缩"));
  btn_Add = button("btn_Add", QStringLiteral("新增"));
  BlueGetColoring(btn_Add);
  lay->addLayout(bar);
  tv_Data = new hsp::HtmlTreeView(this);
  tv_Data->setObjectName(QStringLiteral("tv_Data"));
  lay->addWidget(tv_Data, 1);

  connect(btn_Add, &QPushButton::clicked, this, [this] { AddClick(); });
  connect(btn_Expand, &QPushButton::clicked, this, [this] {
    // FTree does not exist until Init has run, hence the test here and in the other handlers.
    if (FTree) FTree->FullExpand();
  });
  connect(btn_Collapse, &QPushButton::clicked, this, [this] {
    if (FTree) FTree->FullCollapse();
  });
}

// Defined here because the header only forward-declares THTreeView, and the unique_ptr needs the
// complete type to delete it.
TFrDictTree::~TFrDictTree() = default;

void TFrDictTree::Init() {
  const std::string name = TJons::S(Pamm(), "Name");
  const int maxLayer = static_cast<int>(TJons::IV(Pamm(), "MaxLayer"));
  lbl_Name->setText(Q(name));
  btn_Add->setText(Q("新增" + name));
  btn_Add->adjustSize();
  btn_Expand->setVisible(maxLayer > 1);
  btn_Collapse->setVisible(maxLayer > 1);
  // The rows are read before the tree is built, because the tree is handed Rows() in its
  // constructor.
  ReadRows();
  FTree = std::make_unique<THTreeView>(tv_Data, Rows(), true, CanDrag());
  FTree->SetFristNodeCaption(name);
  FTree->SetTypeID(TreeKind());
  FTree->SetMaxLayer(maxLayer);
  FTree->SetOnChange([this] { SetIsEdit(true); });
  PrepareTree(*FTree);
  FTree->FillData();
  // Comes last, so the page starts as unedited whatever the tree reported while it was set up.
  SetIsEdit(false);
}

void TFrDictTree::AddClick() {
  if (FTree) FTree->AddNode(nullptr, nullptr);
}

bool TFrDictTree::SaveData(bool aIsShowTip) {
  // After a failed save the tree and the edited mark stay as they are, so the user can try again.
  if (!SaveRows(aIsShowTip)) return false;
  if (FTree) FTree->FillData();
  SetIsEdit(false);
  return true;
}

// ---------------------------------------------------------------- the three kinds

TFrDictEdit::TFrDictEdit(QWidget* AOwner) : TFrDictTree(AOwner) { setObjectName(QStringLiteral("FrDictEdit")); }

void TFrDictEdit::Init() {
  // Has to precede the shared Init, whose ReadRows and TreeKind both depend on the controller's
  // type.
  FDtC.SetTypeID(FTypeID());
  TFrDictTree::Init();
}

void TFrDictEdit::ReadRows() { FDtC.ReadData(); }

// New rows get the value bTypeIdx gives for the type, not the type id itself as in TFrDSbjType.
int TFrDictEdit::TreeKind() const { return bTypeIdx(FDtC.TypeID()); }

TFrDSbjType::TFrDSbjType(QWidget* AOwner) : TFrDictTree(AOwner) { setObjectName(QStringLiteral("FrDSbjType")); }

void TFrDSbjType::ReadRows() {
  FDtC.SetTypeID(FTypeID());
  FDtC.ReadData();
}

TFrDAccountType::TFrDAccountType(QWidget* AOwner) : TFrDictTree(AOwner) {
  setObjectName(QStringLiteral("FrDAccountType"));
}

void TFrDAccountType::PrepareTree(THTreeView& zTree) {
  // LockMess judges each row; PrepareTree runs before FillData, so the lock is in place when the
  // first rows appear.
  zTree.SetRowLock([](const ISuperObject& row) { return TDAccountTypeC::LockMess(row); });
}
