#pragma once
// TCommdt: the commodity being edited or picked: its main row (diCmmdt
// columns, prefix c_), its property variants, its unit group, the code
// numbering and the duplicate checks against the other commodities of the
// account book, and its read and save requests.
//
// A commodity with property names (c_PrName, e.g. 颜色,尺码) has one variant
// row per chosen combination (c_PrValue, e.g. 红/L): a copy of the main row
// with its own c_ID, c_PID = the main c_ID, c_IsMain 0, c_CodeIdx (its place),
// bar code, six prices and State; a variant removed in the editor is saved
// with State 0.
//
// The code list of the book (one row per code) is read only when something
// needs it: a new code, the name and code checks. Stock documents make one
// TCommdt per pick to read a commodity, and such a pick reads no list.

#include <string>

#include "core/uColsCmmdt.h"
#include "core/uFunction.h"
#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"
#include "masterdata/uUintClass.h"

inline constexpr const char* cMsgCmNameRpt = "商品名称已经存在，请返回修改！";
inline constexpr const char* cMsgCmCodeRpt = "商品编号已经存在，请返回修改！";
inline constexpr const char* cMsgCmBarRpt = "商品条码已经存在，请返回修改！";

class TCommdt {
public:
  // A new commodity: the new-row template, no variants, no unit group; its
  // code is NewCode("") (worked out when it is first needed).
  TCommdt();
  TCommdt(const TCommdt&) = delete;
  TCommdt& operator=(const TCommdt&) = delete;

  // ---- requests
  // Reads the commodity ("CmmdtDBRead" / "ExReadRow", locally) and loads it;
  // false (nothing changed) for an unknown id or a failed read.
  bool ReadData(const std::string& pCmID);
  // Saves the commodity: none without a name or when CheckData refuses
  // (false). Sends {"Data": the main row, "Pro": the variant rows} to
  // "CmmdtDBSave" / "ExSave", server first; a failure is shown and leaves the
  // object as it was. Ids of new rows are given to the request's copies only,
  // so that a save retried after a failure sends each new variant once. On
  // success the answer is loaded and true; the codes just saved join the code
  // list when the answer has none.
  bool Submit();
  // Duplicate checks against the other commodities of the book, with a tip
  // for the first conflict: the name (unless duplicate names are allowed),
  // the code, and every bar code of the main row and its valid variants
  // against the bar codes of the other commodities' valid main and variant
  // rows (unless duplicate bar codes are allowed). An unreadable list passes.
  bool CheckData();
  // Value may be used as this commodity's name: duplicate names allowed, an
  // empty value, an unreadable code list, or no other commodity of that name.
  bool CheckName(const std::string& Value);
  // The next free code for a prefix: the greatest code that begins with it,
  // its last digit group counted on (A00057 -> A00058), or prefix + "1" when
  // those codes have no digits ("B" beside "B" -> "B1"); the prefix itself
  // when no code begins with it. An empty prefix is the first character of
  // the greatest code (C0001 in an empty book); an unreadable code list gives
  // A00001. A code already taken is counted on from.
  std::string NewCode(const std::string& zInputCode);
  // Copies main row, unit group and variant rows (deep copies) of another
  // commodity; false for none.
  bool Clone(const TCommdt* pCommdt);
  // A new commodity after a save: fresh template, no variants, the code
  // following the one just saved. The unit group object is kept.
  void ClearData();
  // The loaded commodity becomes a copy: no ids (main and variants), name +
  // "_1", a new code, new.
  void ClearID();
  // Removes the variant rows that have no stored id (new rows of the grid),
  // before the grid is read back with AddPrList.
  void ClearPrList();
  // One variant from the editor grid (all as text): the variant with that id
  // (when the id is not empty and known), else a new row; State is the state
  // as integer (0 when not a number); c_PrName the main row's.
  void AddPrList(const std::string& pID, const std::string& pState, const std::string& pPrName,
                 const std::string& pBarCode, const std::string& pPrice, const std::string& pPrcLOW,
                 const std::string& pPrcWTO, const std::string& pPrcVIP, const std::string& pPrcNET,
                 const std::string& pPrcCHAN);

  // ---- members of the main row
  std::string ID() const { return S(col::c_ID); }
  // Reads that commodity (ReadData).
  void SetID(const std::string& v) { ReadData(v); }
  // c_Code; setting writes c_MCode and c_Code, and c_CodeIdx 0.
  std::string Code();
  void SetCode(const std::string& v);
  std::string BarCode() const { return S(col::c_BarCode); }
  void SetBarCode(const std::string& v) { qDataList.SetS(col::c_BarCode, v); }
  std::string Name() const { return S(col::c_Name); }
  void SetName(const std::string& v) { qDataList.SetS(col::c_Name, v); }
  std::string Abbr() const { return S(col::c_Abbr); }
  void SetAbbr(const std::string& v) { qDataList.SetS(col::c_Abbr, v); }
  std::string Spec() const { return S(col::c_Spec); }
  void SetSpec(const std::string& v) { qDataList.SetS(col::c_Spec, v); }
  std::string TypeID() const { return S(col::c_TypeID); }
  void SetTypeID(const std::string& v) { qDataList.SetS(col::c_TypeID, v); }
  std::string TagList() const { return S(col::c_Tag); }
  void SetTagList(const std::string& v) { qDataList.SetS(col::c_Tag, v); }
  std::string BrandID() const { return S(col::c_BrandID); }
  void SetBrandID(const std::string& v) { qDataList.SetS(col::c_BrandID, v); }
  std::string DIMID() const { return S(col::c_DIMID); }
  void SetDIMID(const std::string& v) { qDataList.SetS(col::c_DIMID, v); }
  // c_PrName; setting empties c_PrValue and, when the names changed, rebuilds PrList.
  std::string Pro() const { return S(col::c_PrName); }
  void SetPro(const std::string& v);
  std::string Node() const { return S(col::c_Node); }
  void SetNode(const std::string& v) { qDataList.SetS(col::c_Node, v); }
  std::string TypeNM() const { return S(col::c_TypeNM); }
  void SetTypeNM(const std::string& v) { qDataList.SetS(col::c_TypeNM, v); }
  std::string BrandNM() const { return S(col::c_BrandNM); }
  void SetBrandNM(const std::string& v) { qDataList.SetS(col::c_BrandNM, v); }
  std::string DIMNM() const { return S(col::c_DIMNM); }
  void SetDIMNM(const std::string& v) { qDataList.SetS(col::c_DIMNM, v); }
  // "商品" or "服务"
  std::string Nature() const { return S(col::c_Nature); }
  void SetNature(const std::string& v) { qDataList.SetS(col::c_Nature, v); }
  // costing method 0 系统默认, 1 移动加权平均, 2 先进先出; setting also writes c_CostAccNM
  int CostID() const { return static_cast<int>(TJons::IV(qDataList, col::c_CostAccID)); }
  void SetCostID(int v);
  std::string CostNM() const { return S(col::c_CostAccNM); }
  double TaxRate() const { return TJons::DV(qDataList, col::c_TaxRate); }
  void SetTaxRate(double v) { qDataList.SetD(col::c_TaxRate, v); }
  // tracking 0 否, 1 保质期/批号, 2 含序列号; setting also writes c_FineNM
  int FineID() const { return static_cast<int>(TJons::IV(qDataList, col::c_FineID)); }
  void SetFineID(int v);
  std::string FineNM() const { return S(col::c_FineNM); }
  // shelf-life code (TFun::ShelMonthTo) and warning days
  int Shel() const { return static_cast<int>(TJons::IV(qDataList, col::c_ShelDay)); }
  void SetShel(int v) { qDataList.SetI(col::c_ShelDay, v); }
  int ShelWDays() const { return static_cast<int>(TJons::IV(qDataList, col::c_ShelWDays)); }
  void SetShelWDays(int v) { qDataList.SetI(col::c_ShelWDays, v); }
  // c_UnitsID; setting loads the group: c_Units, c_UnitBase, c_UnitsID; the
  // default units stay when they are units of the group, else c_UnitIn
  // becomes its largest and c_UnitOut its base unit.
  std::string UnitID() const { return S(col::c_UnitsID); }
  void SetUnitID(const std::string& v);
  // the group's units with their ratios (UnitRCaptions)
  std::string UnitNM() const { return qUnit.UnitRCaptions(); }
  std::string UnitIn() const { return S(col::c_UnitIn); }
  void SetUnitIn(const std::string& v) { qDataList.SetS(col::c_UnitIn, v); }
  std::string UnitOut() const { return S(col::c_UnitOut); }
  void SetUnitOut(const std::string& v) { qDataList.SetS(col::c_UnitOut, v); }
  // the six prices per base unit: levels 1 (retail), 3, 4, 5, 6 and 2 (minimum)
  double Price() const { return TJons::DV(qDataList, col::c_Price); }
  void SetPrice(double v) { qDataList.SetD(col::c_Price, v); }
  double PriceWTO() const { return TJons::DV(qDataList, col::c_PrcWTO); }
  void SetPriceWTO(double v) { qDataList.SetD(col::c_PrcWTO, v); }
  double PriceVIP() const { return TJons::DV(qDataList, col::c_PrcVIP); }
  void SetPriceVIP(double v) { qDataList.SetD(col::c_PrcVIP, v); }
  double PriceNET() const { return TJons::DV(qDataList, col::c_PrcNET); }
  void SetPriceNET(double v) { qDataList.SetD(col::c_PrcNET, v); }
  double PriceCHAN() const { return TJons::DV(qDataList, col::c_PrcCHAN); }
  void SetPriceCHAN(double v) { qDataList.SetD(col::c_PrcCHAN, v); }
  double PriceLOW() const { return TJons::DV(qDataList, col::c_PrcLOW); }
  void SetPriceLOW(double v) { qDataList.SetD(col::c_PrcLOW, v); }

  // ---- the object
  // the variant rows
  const ISuperObject& PrExcList() const { return qPrExcList; }
  // Rebuilds the available combinations (ExchangeProList of c_PrName, then
  // the values of variant rows it no longer yields) and returns them.
  const TStringList& PrList();
  // Their number, building the list first when there is none.
  int PrListCount();
  // The list as last built, not rebuilt.
  const TStringList& PrOldList() const { return qPrList; }
  // The main row (its code worked out first for a new commodity).
  const ISuperObject& DataList();
  TUnit& UnitObj() { return qUnit; }
  const TUnit& UnitObj() const { return qUnit; }
  TDataState State() const { return qState; }
  // Always false.
  bool IsNameRpt() const { return qIsNameRpt; }

private:
  // The book's switches "duplicate names allowed" and "duplicate bar codes
  // allowed" (the logon context's C_IsNameR and C_IsBarR; false without one).
  static bool IsNameR();
  static bool IsBarR();
  std::string S(const char* key) const { return TJons::S(qDataList, key); }
  // The code list, read on first use; a null reference when it cannot be read.
  const ISuperObject& CodeList();
  // Works out the code of a new commodity made by the constructor.
  void EnsureCode();
  // Loads an answer {"Data", "Pro", "CodeList"} of a read or a save.
  bool LoadAnswer(const ISuperObject& pAnswer);
  // The group's unit string and base into the row; default units kept when
  // they are units of the group, else the largest and the base unit.
  void ApplyUnit();
  // Adds the codes of a saved main row to the code list (kept in code order).
  void AddToCodeList(const ISuperObject& pRow);
  // Other commodities' valid rows that carry one of this commodity's bar codes.
  bool CheckBarCodes();

  bool qIsNameRpt = false;
  ISuperObject qDataList;
  ISuperObject qPrExcList;
  TStringList qPrList;
  ISuperObject qCodeList;
  bool qCodeListRead = false;
  bool qCodePending = false;
  TUnit qUnit;
  TDataState qState = dsInset;
};
