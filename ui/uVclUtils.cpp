#include "ui/uVclUtils.h"

#include <QComboBox>
#include <QSignalBlocker>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "core/uColsType.h"
#include "core/uFunction.h"
#include "core/uSQLiteDB.h"
#include "platform/CaptionedControls.h"
#include "platform/Skin.h"
#include "ui/uDm.h"
#include "ui/uReadListData.h"
#include "ui/uTreeRows.h"

using namespace hsp;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

QIcon RowImage(const ISuperObject& zRow) {
  const int img = static_cast<int>(TJons::IV(zRow, "Img", -1));
  return img >= 0 ? TDm::Icon(img) : QIcon();
}

ISuperObject NullRow() {
  ISuperObject row = ISuperObject::Object();
  row.SetS("ID", "");
  row.SetS("Text", cNullRowText);
  return row;
}

// Set at start-up and used on the main thread only.
TuPopupBox::TCheckListPopup gCheckList;

// The database's change mark, taken before a pick list is read from it; 0
// (never current) without a database.
int64_t DataMark() { return SQLiteDB ? SQLiteDB->ChangeMark() : 0; }

}  // namespace

ISuperObject PickRows(TDcItem zDataType, const std::string& sList) {
  return zDataType == diNode ? TReadListData::StrTolist(sList) : ReadListData(zDataType);
}

bool IsTreeKind(TDcItem zDataType) {
  switch (zDataType) {
    case diDept:
    case diCmType:
    case diSuppType:
    case diCustType:
    case diCuSuType: return true;
    default: return false;
  }
}

// ---------------------------------------------------------------------------
// TuComboBox

TuComboBox::TuComboBox(CapComboBoxEx* ComboBox, TDcItem DataType, bool IsNullRow, const std::string& sList)
    : FBox(ComboBox), FDataType(DataType), FIsNullRow(IsNullRow), FIsTree(IsTreeKind(DataType)) {
  Bind();
  if (DataType != diNode) FReadMark = DataMark();
  FData = PickRows(DataType, sList);
  FReadRows = FData.IsArray() ? FData.Length() : 0;
  Refill();
}

TuComboBox::TuComboBox(CapComboBoxEx* ComboBox, const TuComboBox& uBox)
    : FBox(ComboBox),
      FDataType(uBox.FDataType),
      FIsNullRow(uBox.FIsNullRow),
      FIsTree(uBox.FIsTree),
      FData(uBox.FData),
      FReadMark(uBox.FReadMark),
      FReadRows(uBox.FReadRows) {
  Bind();
  Refill();
}

TuComboBox::~TuComboBox() = default;

void TuComboBox::Bind() {
  if (!FBox) return;
  FBox->setEditable(false);
  Skin::SetSection(FBox, section::Edit);
  // a choice of the user; the program's own choices are not reported
  connect(FBox, &QComboBox::activated, this, [this] { BoxChange(); });
}

void TuComboBox::BoxChange() {
  if (FOnChange) FOnChange(this);
}

void TuComboBox::SetOnChange(TChangeFn zOnChange) { FOnChange = std::move(zOnChange); }

void TuComboBox::Refill() {
  if (FIsTree)
    FillTree();
  else
    FillFlat();
  if (FIsNullRow) AddNullRow();
  SelectFirst();
}

void TuComboBox::AddItem(int zPos, const ISuperObject& zRow, int zIndent) {
  if (!FBox) return;
  if (zPos < 0 || zPos > FBox->count()) zPos = FBox->count();
  FBox->insertItem(zPos, RowImage(zRow), Q(TJons::S(zRow, "Text")));
  FBox->setItemData(zPos, zIndent, kItemIndentRole);
  FBox->setItemData(zPos, QVariant::fromValue(zRow), kItemRowRole);
}

void TuComboBox::FillFlat() {
  if (!FBox) return;
  const QSignalBlocker quiet(FBox);
  FBox->clear();
  if (!FData.IsArray()) return;
  for (const ISuperObject& row : FData) AddItem(-1, row, 0);
}

void TuComboBox::FillTree() {
  if (!FBox) return;
  const QSignalBlocker quiet(FBox);
  FBox->clear();
  // every row at most once, whatever the parent chains say; bad rows go to
  // the error log
  for (const TTreeRow& r : TreeRows(FData, "ID", col::ct_PID, "TuComboBox.FillComboBoxEx"))
    AddItem(-1, r.Row, r.Indent());
}

void TuComboBox::AddNullRow() {
  // the row of no choice is the binder's own: it is not put into the shared
  // rows, so a second binder over them or a refill never shows it twice
  AddItem(0, NullRow(), 0);
}

void TuComboBox::SelectFirst() {
  if (!FBox) return;
  FBox->setCurrentIndex(FBox->count() > 0 ? 0 : -1);
}

ISuperObject TuComboBox::ItemRow(int i) const {
  if (!FBox || i < 0 || i >= FBox->count()) return {};
  return FBox->itemData(i, kItemRowRole).value<ISuperObject>();
}

void TuComboBox::SelectBy(const char* zKey, const std::string& zValue) {
  if (!FBox) return;
  int at = FIsNullRow && FBox->count() > 0 ? 0 : -1;
  for (int i = 0; i < FBox->count(); ++i)
    if (TJons::S(ItemRow(i), zKey) == zValue) {
      at = i;
      break;
    }
  FBox->setCurrentIndex(at);
}

void TuComboBox::Update() {
  if (FDataType == diNode) return;
  FReadMark = DataMark();
  FData = ReadListData(FDataType);
  FReadRows = FData.IsArray() ? FData.Length() : 0;
  Refill();
}

void TuComboBox::RefreshList(bool zKeyIdORText) {
  const std::string key = zKeyIdORText ? ID() : Text();
  Update();
  if (zKeyIdORText)
    SetID(key);
  else
    SetText(key);
}

void TuComboBox::ReadAgain(std::initializer_list<TuComboBox*> zBoxes) {
  const TuComboBox* first = nullptr;
  for (TuComboBox* b : zBoxes)
    if (b && !first) first = b;
  if (!first || first->FDataType == diNode) return;
  // nothing written since every box's rows were read: they are the rows
  const int64_t mark = DataMark();
  bool current = mark != 0;
  for (TuComboBox* b : zBoxes)
    if (b) current = current && b->FReadMark == mark && b->FDataType == first->FDataType && b->FData.IsArray() &&
                     b->FData.Length() == b->FReadRows;
  if (current) return;
  ISuperObject rows = ReadListData(first->FDataType);
  if (!rows.IsArray()) rows = ISuperObject::Array();
  auto offered = [&rows](const std::string& id) {
    for (const ISuperObject& r : rows)
      if (TJons::S(r, "ID") == id) return true;
    return false;
  };
  std::vector<std::pair<TuComboBox*, std::string>> chosen;
  bool kept = false;
  for (TuComboBox* b : zBoxes) {
    if (!b) continue;
    const ISuperObject row = b->DataRow();
    const std::string id = TJons::S(row, "ID");
    if (!id.empty() && !offered(id)) {
      rows.Add(row.Clone());
      kept = true;
    }
    chosen.emplace_back(b, id);
  }
  for (auto& [b, id] : chosen) {
    b->FData = rows;
    // rows with one kept beside them are read again next time
    b->FReadMark = kept ? 0 : mark;
    b->FReadRows = rows.Length();
    b->Refill();
    b->SetID(id);
  }
}

void TuComboBox::AddRow(int Idx, const std::string& zID, const std::string& zText, int ImgIndex) {
  ISuperObject row = ISuperObject::Object();
  row.SetS("ID", zID);
  row.SetS("Text", zText);
  row.SetI("Img", ImgIndex);
  if (!FData.IsArray()) FData = ISuperObject::Array();
  FData.Add(row);
  AddItem(Idx, row, 0);
}

ISuperObject TuComboBox::AllDataList(const TStrArr& NotID) const {
  ISuperObject out = ISuperObject::Array();
  for (const ISuperObject& row : FData)
    if (!StrInArr(TJons::S(row, "ID"), NotID)) out.Add(row.Clone());
  return out;
}

void TuComboBox::FillListData(const std::string& sList) {
  FReadMark = 0;
  FData = TReadListData::StrTolist(sList);
  FillFlat();
  if (FIsNullRow) AddNullRow();
  SelectFirst();
}

void TuComboBox::FillListData(QComboBox* zBox, const std::string& sList) {
  if (!zBox) return;
  const QSignalBlocker quiet(zBox);
  zBox->clear();
  for (const ISuperObject& row : TReadListData::StrTolist(sList)) zBox->addItem(RowImage(row), Q(TJons::S(row, "Text")));
  zBox->setCurrentIndex(-1);
}

ISuperObject TuComboBox::DataRow() const { return FBox ? ItemRow(FBox->currentIndex()) : ISuperObject(); }

std::string TuComboBox::ID() const { return TJons::S(DataRow(), "ID"); }

std::string TuComboBox::Text() const {
  const ISuperObject row = DataRow();
  const std::string text = TJons::S(row, "Text");
  return text == cNullRowText && TJons::S(row, "ID").empty() ? "" : text;
}

void TuComboBox::SetID(const std::string& Value) { SelectBy("ID", Value); }

void TuComboBox::SetText(const std::string& Value) { SelectBy("Text", Value); }

void TuComboBox::SetDataType(TDcItem Value) {
  if (Value == FDataType) return;
  FDataType = Value;
  FIsTree = IsTreeKind(Value);
  Update();
}

// ---------------------------------------------------------------------------
// TuPopupBox

void TuPopupBox::SetCheckListPopup(TCheckListPopup zPopup) { gCheckList = std::move(zPopup); }

TuPopupBox::TuPopupBox(CapPopupBox* ComboBox, TDcItem DataType, const std::string& sList)
    : FBox(ComboBox), FDataType(DataType) {
  if (FBox) {
    if (gCheckList.Window) FBox->SetPopupWindow(gCheckList.Window());
    FBox->SetDirectInput(false);
    Skin::SetSection(FBox, section::Edit);
    connect(FBox, &CapPopupBox::popupOpening, this, [this] { BeforePopup(); });
  }
  FData = PickRows(DataType, sList);
}

TuPopupBox::~TuPopupBox() = default;

void TuPopupBox::BeforePopup() {
  if (gCheckList.Prepare) gCheckList.Prepare(FBox, &FData);
}

std::string TuPopupBox::Joined(const char* zKey) const {
  TStringList items;
  for (const ISuperObject& row : FData)
    if (TJons::BV(row, "Sel")) items.push_back(TJons::S(row, zKey));
  return TFun::ListToStr(items, ",");
}

std::string TuPopupBox::ID() const { return Joined("ID"); }

std::string TuPopupBox::Text() const { return Joined("Text"); }

void TuPopupBox::MarkBy(const char* zKey, const std::string& zList) {
  const TStringList items = TFun::StrToList(zList, ',');
  const std::set<std::string> wanted(items.begin(), items.end());
  for (const ISuperObject& row : FData)
    if (row.IsObject()) row.SetB("Sel", wanted.count(TJons::S(row, zKey)) > 0);
}

void TuPopupBox::SetID(const std::string& Value) {
  // a box reused for another record shows that record's choices only
  MarkBy("ID", Value);
  if (FBox) FBox->setText(Q(Text()));
}

void TuPopupBox::SetText(const std::string& Value) {
  if (FBox) FBox->setText(Q(Value));
  MarkBy("Text", Value);
}

void TuPopupBox::Update() {
  if (FDataType == diNode) return;
  FData = ReadListData(FDataType);
}

void TuPopupBox::RefreshList(bool) { Update(); }
