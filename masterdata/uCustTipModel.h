#pragma once
// TCustTipModel: what a header lookup box is bound to, without the box. The
// box (TCustTip, masterdata/uCustTip) hands it the user's picks and its
// leaving, and shows the text the model gives back through OnText.
//
// The bound item: CustID, CustNM (display name), CustItem (the whole row),
// CustPriTp (cn_PriceTp), CustIsSys (cn_System = 1), CustAddr (delivery
// address text {u, t, p, c, a} of a customer), CustFcPR (cn_FcAR) and CustInf
// (invoice titles of the row's "Col_3"). Clearing clears all of them: no row,
// no balance, no titles.
//
// The kind: CustTp names a TDataItemType value ("ditCust", "ditSupp", ...).
// A box with two alternatives (a query panel) switches between them with
// SelectAlt; the bound item stays as it is.
//
// Main thread only (the reads run locally through the request gateway).

#include <functional>
#include <string>

#include "core/uFunction.h"
#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"

class TCustTipModel {
 public:
  TCustTipModel() = default;

  // ---- the bound item
  std::string CustNM;
  std::string CustTp;
  std::string CustID;
  ISuperObject CustInf;
  ISuperObject CustItem;
  int64_t CustPriTp = 0;
  std::string CustAddr;
  bool CustIsSys = false;
  double CustFcPR = 0;

  // ---- the two alternatives of a query panel's caption menu
  std::string qCustCp, qCustTp, qCustTip;
  std::string qCustTCp, qCustTTp, qCustTTip;
  std::string qCpt;  // the current caption
  std::string qFld;  // "1" or "2"

  // Called after every change of the bound item with its row (the empty row
  // {"ID": "", "Name": "", "cn_PriceTp": 0, "cn_System": 0, "cn_FcAR": 0}
  // after a clearing).
  TTaskNotify FRtnFun;
  // Shows a text in the box (quietly: no lookup follows).
  std::function<void(const std::string&)> OnText;

  // Loads the item by id (the kind's "ExTipData" read: commodities, or
  // partners of any kind, all partners too); an empty id, an unknown id or
  // an unknown kind clears the binding.
  void Init(const std::string& zCustID, const std::string& zCustNM = "");
  // Binds a row ({"ID", "Name", ...}, from the suggestion list, the picker or
  // a read); anything but a valid row clears the binding.
  void CustTip(const ISuperObject& Items);
  // Clears the binding (CustTip with nothing).
  void Clear() { CustTip(ISuperObject()); }
  // The box was left with this text: an empty text clears; a text that is
  // not the bound name shows the bound name again, or clears when nothing is
  // bound. True when the binding was cleared.
  bool Exit(const std::string& zText);
  // The box of a query panel was left, or its list is to be read, with this
  // text. The bound name, or an empty text (which clears), is taken as it
  // is. Any other text is looked up as the suggestion list looks it up (in
  // the code, the name or the mnemonic, TipLookupRequest): the row whose
  // code or name is the whole text (letters in any case), else the first row
  // found, becomes the bound item and the box shows its name. False when
  // nothing is found: the binding is cleared and the box keeps the text.
  bool TakeTyped(const std::string& zText);
  // The delivery address text of a customer (not of a system partner or of
  // another kind): its default address ("CustDBRead" / "ExTipAddr"), the
  // contact falling back to the row's own name; also kept in CustAddr.
  // Empty in every other case.
  std::string GetCustAddr(const std::string& zCustID, const ISuperObject& zCustRow);

  // The kind whose name is zCustTp; -1 for an unknown name.
  static int CustType(const std::string& zCustTp);
  int Kind() const { return CustType(CustTp); }
  bool IsBound() const { return !CustID.empty(); }

  // Sets both alternatives; the first is current.
  void SetAlts(const std::string& zCustCp, const std::string& zCustTp, const std::string& zCustTip,
               const std::string& zCustTCp, const std::string& zCustTTp, const std::string& zCustTTip);
  // The alternative 1 or 2 of the caption menu becomes current: qFld, qCpt
  // and CustTp follow; the bound item stays. Answers its hint.
  std::string SelectAlt(int zIdx);

 private:
  void ShowText(const std::string& zText) {
    if (OnText) OnText(zText);
  }
};
