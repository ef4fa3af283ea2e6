#pragma once
// Bound pick controls: a pick list (rows {"ID", "Text", "Img"}, see
// TReadListData) attached to an input control, translating between the
// control and the row ids the data layer stores.
//
//   TuComboBox   one choice in an extended combo box; the category and
//                department kinds are shown as an indented tree.
//   TuPopupBox   several choices in a pop-up box whose drop button opens the
//                shared check list; its ID and Text are comma lists.
//
// The rows come from the pick-list reader for a list kind, or, for diNode,
// from a list text given by the caller. Main thread only.

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"
#include "platform/CaptionedControls.h"

class QComboBox;
class QWidget;

// Item data role of the combo boxes that holds an item's row (ISuperObject).
inline constexpr int kItemRowRole = 0x0100 + 2;  // Qt::UserRole + 2

// The caption of the row offered for "no choice".
inline constexpr const char* cNullRowText = "<不选>";

// The rows of a list kind: the pick-list reader's for a kind, the rows of the
// list text sList for diNode. A kind without a list stops with the reader's
// message.
ISuperObject PickRows(TDcItem zDataType, const std::string& sList);

// Whether the kind is shown as a tree: departments, commodity kinds and the
// partner kinds.
bool IsTreeKind(TDcItem zDataType);

class TuComboBox : public QObject {
  Q_OBJECT
 public:
  using TChangeFn = std::function<void(QObject* Sender)>;

  // Binds the box to the rows of the kind (the list text sList for diNode):
  // drop-down-list style, skin section "EDIT", the rows filled in (as a tree
  // for the tree kinds), "<不选>" first when IsNullRow, the first item chosen.
  TuComboBox(hsp::CapComboBoxEx* ComboBox, TDcItem DataType, bool IsNullRow = false, const std::string& sList = "");
  // A second box over the rows of uBox (the same array: rows added through
  // one binder are in the other's Data too), with its kind and null-row flag.
  TuComboBox(hsp::CapComboBoxEx* ComboBox, const TuComboBox& uBox);
  ~TuComboBox() override;
  TuComboBox(const TuComboBox&) = delete;
  TuComboBox& operator=(const TuComboBox&) = delete;

  // Reads the rows of the kind again, refills and chooses the first item;
  // nothing for diNode.
  void Update();
  // Update, then chooses again the row that was chosen, by its id (true) or
  // by its text (false).
  void RefreshList(bool zKeyIdORText);
  // The rows of the kind of the first box read once more and given to every
  // box of zBoxes (binders over one pick list, such as a document's depot and
  // its receiving depot), each keeping the row it had chosen, or no choice; a
  // chosen row the new rows lack (removed meanwhile) stays offered, so what a
  // document holds is never dropped by a refill. No change is reported.
  // Null boxes are passed over. Nothing is read while the database has not
  // changed (TSQLiteDB::ChangeMark) since every box's rows were read from it
  // (a page just opened does not read its lists twice); rows added to a box
  // (AddRow), given as a list text or holding a removed row kept for its
  // choice are always read again.
  static void ReadAgain(std::initializer_list<TuComboBox*> zBoxes);
  // Appends the row {"ID", "Text", "Img"} and shows it at position Idx (at
  // the end for a negative Idx or one past the end), without indentation.
  void AddRow(int Idx, const std::string& zID, const std::string& zText, int ImgIndex);
  // A copy of the rows without those whose id is one of NotID.
  ISuperObject AllDataList(const TStrArr& NotID) const;
  // Replaces the rows by those of the list text, fills them flat, adds
  // "<不选>" when enabled and chooses the first item.
  void FillListData(const std::string& sList);
  // Fills any combo box with the captions and images of a list text (no rows
  // kept, no "<不选>", nothing chosen).
  static void FillListData(QComboBox* zBox, const std::string& sList);

  // The chosen row's id; empty when nothing is chosen.
  std::string ID() const;
  // Chooses the first item whose row has that id; when none, "<不选>" (the
  // first item) when enabled, else nothing.
  void SetID(const std::string& Value);
  // The chosen row's text; empty for "<不选>" or when nothing is chosen.
  std::string Text() const;
  void SetText(const std::string& Value);
  // The chosen row; a null reference when nothing is chosen.
  ISuperObject DataRow() const;

  TDcItem DataType() const { return FDataType; }
  // A new kind: the tree flag follows it and the rows are read again.
  void SetDataType(TDcItem Value);
  // Called with the binder when the user chooses an item; an empty handler
  // clears it. Choices made by the program are not reported.
  void SetOnChange(TChangeFn zOnChange);
  // The null-row flag, read and written without a refill.
  bool IsNullRow() const { return FIsNullRow; }
  void SetIsNullRow(bool Value) { FIsNullRow = Value; }
  bool IsTree() const { return FIsTree; }
  hsp::CapComboBoxEx* CBox() const { return FBox; }
  // The rows (shared: changing them changes the binder's rows).
  const ISuperObject& Data() const { return FData; }

 private:
  void Bind();
  void Refill();
  void FillFlat();
  void FillTree();
  void AddItem(int zPos, const ISuperObject& zRow, int zIndent);
  void AddNullRow();
  void SelectFirst();
  // Starts from "<不选>" or no choice, then takes the first item whose row's
  // member text of zKey is zValue.
  void SelectBy(const char* zKey, const std::string& zValue);
  ISuperObject ItemRow(int i) const;
  void BoxChange();

  QPointer<hsp::CapComboBoxEx> FBox;
  TDcItem FDataType = diNode;
  bool FIsNullRow = false;
  bool FIsTree = false;
  ISuperObject FData;
  // the database's change mark taken before the rows were read from it (0
  // when they were not), and how many there were: rows added since (AddRow,
  // to the rows shared with other binders too) make them no longer the rows
  // as read
  int64_t FReadMark = 0;
  size_t FReadRows = 0;
  TChangeFn FOnChange;
};

class TuPopupBox : public QObject {
  Q_OBJECT
 public:
  // The shared check list of several choices. Its unit installs it at
  // start-up; until then the drop button of a pop-up box opens nothing.
  struct TCheckListPopup {
    // The pop-up window every box opens.
    std::function<QWidget*()> Window;
    // Before the window opens under zOwner: the box becomes its owner and it
    // works on the variable zRows, so that checking an entry sets "Sel" in
    // the row itself.
    std::function<void(hsp::CapPopupBox* zOwner, ISuperObject* zRows)> Prepare;
  };
  static void SetCheckListPopup(TCheckListPopup zPopup);

  // Binds the box to the shared check list and to the rows of the kind (the
  // list text sList for diNode); direct typing is refused.
  TuPopupBox(hsp::CapPopupBox* ComboBox, TDcItem DataType, const std::string& sList = "");
  ~TuPopupBox() override;
  TuPopupBox(const TuPopupBox&) = delete;
  TuPopupBox& operator=(const TuPopupBox&) = delete;

  // Comma list of the ids (texts) of the checked rows, in row order.
  std::string ID() const;
  std::string Text() const;
  // Checks exactly the rows whose id is an item of the comma list (every
  // other mark is cleared) and shows their texts in the box.
  void SetID(const std::string& Value);
  // Shows the text and checks exactly the rows whose text is an item of it.
  void SetText(const std::string& Value);
  // Reads the rows of the kind again (every mark cleared, the box's text
  // kept); nothing for diNode.
  void Update();
  void RefreshList(bool zKeyIdORText);
  // Hands the shared check list its owner and the rows before it opens.
  void BeforePopup();

  TDcItem DataType() const { return FDataType; }
  hsp::CapPopupBox* Box() const { return FBox; }
  const ISuperObject& Data() const { return FData; }

 private:
  std::string Joined(const char* zKey) const;
  void MarkBy(const char* zKey, const std::string& zList);

  QPointer<hsp::CapPopupBox> FBox;
  TDcItem FDataType = diNode;
  ISuperObject FData;
};
