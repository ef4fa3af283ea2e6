#pragma once
// TBaseC: the controller of one record type. It reads the type row of the
// record-type catalogue once per type change and answers what a document
// screen needs to know about its type: the switches and captions kept in the
// JSON text re_Items, the columns of the row, the type's tool buttons, and it
// keeps the document navigation object of document controllers.
//
// Headless: nothing here touches a widget, so the document objects of the
// stock folder (header, lines, read-and-write object) and their tests can use
// a controller without a page.
//
// Missing switches: a Boolean switch that the type's re_Items does not name is
// off, a text or integer item that it does not name is empty or 0 (shipped
// type rows name only the switches their pages use). Columns of the type row
// are read strictly: a missing column stops with "<column>不存在！".

#include <cstdint>
#include <stdexcept>
#include <string>

#include "core/uStrFun.h"
#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"

class TInvMenuLast;

class TBaseC {
public:
  // Reads the type row; stops with "单据类型错误！" when the catalogue has no
  // row for the type and with "单据参数错误！" when its re_Items is not a JSON
  // object (an empty re_Items counts as no switches).
  explicit TBaseC(int pTypeID);
  virtual ~TBaseC() = default;
  TBaseC(const TBaseC&) = delete;
  TBaseC& operator=(const TBaseC&) = delete;

  int TypeID() const { return qTypeID; }
  // Stores the type and reads its row again (same stops as the constructor).
  void SetTypeID(int pTypeID);
  const ISuperObject& RecordNo() const { return qReRow; }
  const ISuperObject& RcItems() const { return qRcItems; }

  // ---- keyed access
  std::string GetRs(const std::string& zKey) const;    // column text; stops when missing
  int64_t GetRi(const std::string& zKey) const;        // column integer; stops when missing
  bool GetRCgB(const std::string& zKey) const;         // re_Items Boolean; false when missing
  std::string GetRCgS(const std::string& zKey) const;  // re_Items text; "" when missing
  int64_t GetRCgI(const std::string& zKey) const;      // re_Items integer; 0 when missing

  // ---- switches
  bool IsCust() const { return GetRCgB("IsCust"); }
  bool IsCustT() const { return GetRCgB("IsCustT"); }
  bool IsDate() const { return GetRCgB("IsDate"); }
  bool IsDateT() const { return GetRCgB("IsDateT"); }
  bool IsDepot() const { return GetRCgB("IsDepot"); }
  bool IsDepotT() const { return GetRCgB("IsDepotT"); }
  bool IsPay() const { return GetRCgB("IsPay"); }
  bool IsBar() const { return GetRCgB("IsBar"); }
  bool IsPayBox() const { return GetRCgB("IsPayBox"); }
  bool IsVld() const { return GetRCgB("IsVld"); }
  bool IsIMEI() const { return GetRCgB("IsIMEI"); }
  bool WoIsRGrid() const { return GetRCgB("WoIsRGrid"); }
  bool IsProject() const { return GetRCgB("IsProject"); }
  // by record type
  bool IsRefund() const;       // 121, 122, 123, 221, 222, 223
  bool IsCost() const;         // the catalogue's cost types
  bool IsStock() const;        // re_IsStock 1
  bool IsOrderTo() const;      // 102, 202
  bool IsLogst() const;        // 101, 201, 202, 203
  bool IsDepotPos() const;     // 102, 103, 107, 202, 203, 207
  bool IsCustAddr() const;     // 202, 203
  bool IsCustArrears() const;  // 201, 202, 203

  // ---- numbers and texts
  int64_t FnTypeID() const { return GetRi("re_FnTypeID"); }
  int64_t Coe() const { return GetRi("re_Coe"); }
  int64_t SbjJS() const { return GetRi("re_SbjJS"); }
  int64_t WoLTyp() const { return GetRCgI("WoLTyp"); }
  int64_t WoRTyp() const { return GetRCgI("WoRTyp"); }
  // Captions (Cpt, C), field names (F), look-up kinds (Typ) and hints (Tip)
  // of the header inputs; a T before the ending marks the second input of a
  // pair (the "to" customer, date or depot).
  std::string CustCpt() const { return GetRCgS("CustCpt"); }
  std::string CustTyp() const { return GetRCgS("CustTyp"); }
  std::string CustTip() const { return GetRCgS("CustTip"); }
  std::string CustTCpt() const { return GetRCgS("CustTCpt"); }
  std::string CustTTyp() const { return GetRCgS("CustTTyp"); }
  std::string CustTTip() const { return GetRCgS("CustTTip"); }
  std::string DateC() const { return GetRCgS("DateC"); }
  // What a date input of the header reads as its caption (DateCaption of
  // core/uStrFun.h: "出库" → "出库日期").
  static std::string DateCaption(const std::string& cpt) { return ::DateCaption(cpt); }
  std::string DateF() const { return GetRCgS("DateF"); }
  std::string DateTC() const { return GetRCgS("DateTC"); }
  std::string DateTF() const { return GetRCgS("DateTF"); }
  std::string DepotC() const { return GetRCgS("DepotC"); }
  std::string DepotF() const { return GetRCgS("DepotF"); }
  std::string DepotTC() const { return GetRCgS("DepotTC"); }
  std::string DepotTF() const { return GetRCgS("DepotTF"); }
  std::string PayP() const { return GetRCgS("PayP"); }
  std::string InvP() const { return GetRCgS("InvP"); }
  std::string ExpType() const { return GetRCgS("ExpType"); }
  std::string WoLCpt() const { return GetRCgS("WoLCpt"); }
  std::string WoRCpt() const { return GetRCgS("WoRCpt"); }
  // The family of the type (column re_Type).
  TRecType RecType() const { return static_cast<TRecType>(GetRi("re_Type")); }
  // re_Name with two spaces after every character, trailing spaces removed.
  std::string Name() const;
  std::string OldName() const { return GetRs("re_Name"); }
  std::string Prefix() const { return GetRs("re_Prefix"); }
  std::string SysNode() const { return GetRs("re_Node"); }
  // re_Tool as a JSON array; an empty array when it is not one.
  ISuperObject Rt() const;

  // ---- the stamp of a document in a state
  // Deleted, voided or hung, closed and draft documents show their own
  // stamp. A valid document shows none until it has an id; with an id it
  // shows the audited stamp when IsAudit and the account book audits by hand,
  // else the edited stamp. Any other state: none.
  static TSeal StateToSeal(TInvState State, const std::string& DocID, bool IsAudit);
  // (A literal id must not be taken for the Boolean of the overload below.)
  static TSeal StateToSeal(TInvState State, const char* DocID, bool IsAudit) {
    return StateToSeal(State, std::string(DocID ? DocID : ""), IsAudit);
  }
  // The same for a document known to be new or saved: a valid new document
  // shows none, a saved one the audited stamp when IsAudit, else the edited
  // stamp.
  static TSeal StateToSeal(TInvState State, bool IsNew, bool IsAudit);

  // ---- places kept for descendants
  ISuperObject GridCol;
  // The document navigation object (not owned; document controllers set it).
  TInvMenuLast* InvList() const { return FInvList; }
  void SetInvList(TInvMenuLast* p) { FInvList = p; }

private:
  int qTypeID = 0;
  ISuperObject qReRow;
  ISuperObject qRcItems;
  TInvMenuLast* FInvList = nullptr;
};
