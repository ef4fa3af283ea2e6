#pragma once
// The data of the dictionary editors (数据字典), kept apart from the trees
// that show them. Each holds the rows of one kind as the category tree
// editor (ui/uHTreeView) edits them: {"ct_ID", "ct_PID", "ct_Layer",
// "ct_Name", "ct_Type", "State", "IsOld" once shown} and saves all of them
// to the server first in one request.
//
//   TDictEditC      a category kind of the dictionary table (客户类别,
//                   商品类别, 物流方式 …): "SettingDBRead"/"EditType" and
//                   "SettingDBSave"/"EditType".
//   TDSbjTypeC      the other income (9016) or expense (9015) items, the
//                   subject rows of sc_Type 2: "SbjTypeC"/"EditSbjType".
//                   A saved item has sc_Coe and sc_IO +1 (income) or -1
//                   (expense), sc_Group 4, sc_CoeCur 6; a new one is sent
//                   with its tree id, for which the server gives the next
//                   free integer sc_ID.
//   TDAccountTypeC  the money accounts of the book: "FnAcc"/"EditFnAcc". A
//                   fixed account (fa_Fix 1) is neither renamed nor deleted
//                   (LockMess), here as on the opening-balance page.
//
// Headless; one thread at a time.

#include <cstdint>
#include <string>
#include <vector>

#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"

// One kind of the dictionary window's menu, top to bottom: its group, the
// button's caption, the editor's page class (created by name), the record
// group whose right it needs (and that opens it), and the editor's page
// parameter object {"Name", "TypeID", "MaxLayer"} (MaxLayer: the deepest
// level a user may create).
struct TDictKind {
  const char* Group;
  const char* Caption;
  const char* PageClass;
  int64_t ID;
  const char* Name;
  TDcItem TypeID;
  int MaxLayer;
};
// The eighteen kinds in menu order (groups "往来单位", "商品", "财务", "其它").
const std::vector<TDictKind>& DictKinds();
// The kind opened by the id; null for an id that shows no editor (9026, 9028 …).
const TDictKind* DictKindByID(int64_t zID);
ISuperObject DictPamm(const TDictKind& zKind);

class TDictEditC {
public:
  TDictEditC();

  ISuperObject& Data() { return FData; }
  TDcItem TypeID() const { return FTypeID; }
  void SetTypeID(TDcItem v) { FTypeID = v; }

  // "SettingDBRead"/"EditType" {"TypeID"} run locally; a non-null answer
  // replaces the rows (ToGrid). False, the rows kept, otherwise.
  bool ReadData();
  // The rows := copies of the given ones.
  void ToGrid(const ISuperObject& zRows);
  // Every row to the server ({"ct_Type": bTypeIdx, "Data": rows}), the
  // layers first made to follow the parents (a move changes only the moved
  // row's own layer). A valid answer: ToGrid(answer), tip "保存成功！" when
  // asked, true; otherwise the tip "保存失败！", false, the rows kept.
  bool SaveData(bool aIsShowTip = true);

  // ct_Layer of every row := its depth under the top (0) along ct_PID; a
  // row whose parent chain breaks off or runs in a circle keeps its layer.
  static void FixLayers(const ISuperObject& zRows);

private:
  ISuperObject FData;
  TDcItem FTypeID = diCmType;
};

class TDSbjTypeC {
public:
  TDSbjTypeC();

  ISuperObject& Data() { return FData; }
  TDcItem TypeID() const { return FTypeID; }
  // diSbjOtIn (income, FCoe +1) or diSbjOtOut (expense, FCoe -1).
  void SetTypeID(TDcItem v);
  int Coe() const { return FCoe; }

  // "SettingDBRead"/"SbjTypeC" {"TypeID"} locally; every row gets the tree
  // members ct_ID = sc_ID, ct_PID "", ct_Layer 0, ct_Name = sc_Name, ct_Type 0.
  bool ReadData();
  // The subject rows a save sends, one per row (a row not yet shown starts
  // from the new subject-row template).
  ISuperObject SaveRows() const;
  // SaveRows to "SettingDBSave"/"EditSbjType" (server first); valid: read
  // again, "保存成功！" when asked, true; otherwise "保存失败！", false.
  bool SaveData(bool aIsShowTip = true);

private:
  ISuperObject FData;
  TDcItem FTypeID = diSbjOtIn;
  int FCoe = 1;
};

class TDAccountTypeC {
public:
  TDAccountTypeC();

  ISuperObject& Data() { return FData; }

  // "SettingDBRead"/"FnAcc" locally; every row gets ct_ID = fa_ID,
  // ct_Name = fa_Name, ct_PID "", ct_Layer 0.
  bool ReadData();
  // Every row gets fa_ID = ct_ID and fa_Name = ct_Name; all go to
  // "SettingDBSave"/"EditFnAcc" (server first). Valid: the answer replaces
  // the rows as ReadData does, "保存成功！" when asked, true; otherwise the
  // server's message and false.
  bool SaveData(bool aIsShowTip = true);

  // Why the account of the row may be neither renamed nor deleted: the tip
  // for a fixed account (fa_Fix 1), else empty.
  static std::string LockMess(const ISuperObject& zRow);
  static constexpr const char* cMsgFixed = "系统固定账户不能删除或改名！";

private:
  void Dress(const ISuperObject& zRows);
  ISuperObject FData;
};
