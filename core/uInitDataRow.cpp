/*
 * Builds the JSON rows that new records start from, one function per kind of row. A template first
 * settles the caller's variable, by replacing it or by keeping an object already there, then
 * writes default members through a chained TRowFill, mixing in logon values from TCtx and the
 * default depot. Two hooks are the only state kept here: the family source steers the partner
 * defaults of NewRowSR, the depot source fills depot members. Until they are registered those
 * members are still written, but empty. Row identifiers start empty or 0; giving a row its text
 * identifier is the separate step ChkRowID.
 */
#include "core/uInitDataRow.h"

#include <initializer_list>
#include <mutex>

#include "core/uFunction.h"
#include "core/uHook.h"
#include "core/uRequestKeys.h"
#include "core/uTypeUnits.h"
#include "core/uUserContext.h"

namespace {

THook<int(int zTypeID)> gRecFamily;
THook<void(std::string& zID, std::string& zName)> gDefDepot;

// With no source installed the answer is -1, which NewRowSR handles like any other family it has
// no default partner for.
int RecFamily(int zTypeID) { return gRecFamily.CallOr(-1, zTypeID); }

// Both texts are cleared before the hook runs, so with no source installed the caller gets empty
// texts and not whatever its variables held before.
void DefDepot(std::string& id, std::string& name) {
  id.clear();
  name.clear();
  gDefDepot.Run(id, name);
}

std::string DefDepotID() {
  std::string id, name;
  DefDepot(id, name);
  return id;
}

// Logon values; empty or 0 while nobody is signed on.
struct TCtx {
  // Fetched once when the TCtx is built, so all logon values of one row come from the same
  // context. The pointer is not owned and may be null; code that uses c directly, as NewRowSR
  // does, has to test it first.
  TUserContext* c = UserMainCtx();
  std::string U_ID() const { return c ? c->U_ID() : std::string(); }
  std::string U_Name() const { return c ? c->U_Name() : std::string(); }
  std::string U_DeptID() const { return c ? c->U_DeptID() : std::string(); }
  int64_t E_ID() const { return c ? c->E_ID() : 0; }
  int64_t B_ID() const { return c ? c->B_ID() : 0; }
  int64_t A_ID() const { return c ? c->A_ID() : 0; }
  std::string GetCode(int zTypeID) const { return c ? c->GetCode(zTypeID) : std::string(); }
};

// Member setters in the notation of the templates.
struct TRowFill {
  // Refers to the caller's variable, so the setters write straight into that row. The variable
  // must already hold an object, which is why the templates settle it before they build a
  // TRowFill.
  ISuperObject& r;
  TRowFill& S(std::initializer_list<const char*> keys) {  // empty texts
    for (const char* k : keys) r.SetS(k, "");
    return *this;
  }
  TRowFill& I(std::initializer_list<const char*> keys, int64_t v = 0) {  // integers
    for (const char* k : keys) r.SetI(k, v);
    return *this;
  }
  TRowFill& D(std::initializer_list<const char*> keys) {  // floating zeros
    for (const char* k : keys) r.SetD(k, 0.0);
    return *this;
  }
  TRowFill& T(const char* key, const std::string& v) {
    r.SetS(key, v);
    return *this;
  }
  TRowFill& N(const char* key, int64_t v) {
    r.SetI(key, v);
    return *this;
  }
  // Both ends are included: ("crn_C_", 0, 12) writes thirteen members, crn_C_0 to crn_C_12. With
  // from above to nothing is written.
  TRowFill& Numbered(const char* prefix, int from, int to) {  // prefix0 .. prefixN, empty texts
    for (int i = from; i <= to; ++i) r.SetS(std::string(prefix) + std::to_string(i), "");
    return *this;
  }
};

// Nothing the caller's row held before survives this, so values of its own must be set after the
// template has run.
void MakeNew(ISuperObject& row) { row = ISuperObject::Object(); }
// An array, a text or a null is replaced by an object, but an existing object stays. Its members
// outside the template survive, while those the template names are reset, the identifier among
// them.
void MakeGiven(ISuperObject& row) {
  if (!row || !row.IsObject()) row = ISuperObject::Object();
}

}  // namespace

void SetRecFamilyFn(TRecFamilyFn fn) { gRecFamily.Set(std::move(fn)); }

void SetDefDepotFn(TDefDepotFn fn) { gDefDepot.Set(std::move(fn)); }

// An identifier already present is kept, so calling this on a stored row does not renumber it.
// Blanks alone count as empty because the text is trimmed first, and a row that is not an object
// is left as it is.
void ChkRowID(ISuperObject& pRow, const std::string& pKey) {
  if (!pRow || !pRow.IsObject()) return;
  if (!Trim(TJons::S(pRow, pKey)).empty()) return;
  TUserContext* c = UserMainCtx();
  // NewRecordID stands in while nobody is signed on, so the row does not depend on a logon to get
  // its identifier.
  pRow.SetS(pKey, c ? c->SysCode() : NewRecordID());
}

// zFnType ends up in fn_IsSR and zTypeID in fn_TypeID; neither is checked. The type also selects
// the code asked from the user context, so fn_Code is empty when nobody is signed on.
void NewRowFn(ISuperObject& pRow, int zTypeID, int zFnType) {
  MakeGiven(pRow);
  TCtx ctx;
  TRowFill f{pRow};
  f.S({"fn_ID"}).N("fn_TypeID", zTypeID).I({"fn_Sign"}).T("fn_Code", ctx.GetCode(zTypeID));
  f.S({"fn_SRID", "fn_CustID", "fn_CustToID", "fn_ProjectID"}).T("fn_Date", NewDocDateText());
  f.N("fn_IsSR", zFnType).D({"fn_Amount"}).S({"fn_Smm"}).T("fn_GuyID", ctx.U_ID());
  f.I({"fn_AttNum", "fn_Auditing"}).S({"fn_Node"}).N("State", 1);
}

void NewRowFnAcc(ISuperObject& pRow) {
  MakeNew(pRow);
  // The temporary TRowFill lives until the end of the whole statement, so the references returned
  // along the chain stay valid. Do not keep one of them beyond the semicolon.
  TRowFill{pRow}.S({"fa_ID"}).I({"fa_Fix"}).S({"fa_Code", "fa_Name"}).N("State", 1);
}

void NewRowFnE(ISuperObject& pRow) {
  MakeGiven(pRow);
  TRowFill{pRow}
      .S({"fne_ID", "fne_FNID", "fne_SRID"})
      .I({"fne_SbjCode"})
      .S({"fne_Somm"})
      .D({"fne_Money"})
      .S({"fne_FnAccID", "fne_Date"})
      .I({"fne_Auditing"})
      .N("State", 1);
}

void NewRowAF(ISuperObject& pRow) {
  MakeNew(pRow);
  TRowFill{pRow}.I({"af_ID", "af_IsMain"}).S({"af_Name", "af_Tel", "af_Add"}).N("State", 1);
}

// The three logon members carry no "ab_" prefix: UserCode is the numeric E_ID, UserID the text
// U_ID and UserDID the department. The identifier ab_ID is an integer here, not an empty text.
void NewRowAccBook(ISuperObject& pRow) {
  MakeNew(pRow);
  TCtx ctx;
  TRowFill{pRow}
      .I({"ab_ID", "ab_IsMain"})
      .S({"ab_Name", "ab_Date"})
      .I({"ab_PerBegin", "ab_PerNow", "ab_PerBeginDay"})
      .N("ab_IsWizard", 1)
      .N("State", 1)
      .N("UserCode", ctx.E_ID())
      .T("UserID", ctx.U_ID())
      .T("UserDID", ctx.U_DeptID());
}

// Prices and the tax rate are floating zeros, the shelf-day members integers. c_Nature starts with
// the data text "商品" (goods), which is written into the row as it stands.
void NewRowCmmdt(ISuperObject& pRow) {
  MakeNew(pRow);
  TRowFill{pRow}
      .S({"c_ID", "c_PID"})
      .N("c_IsMain", 1)
      .S({"c_Code", "c_MCode"})
      .I({"c_CodeIdx"})
      .S({"c_Name", "c_BarCode", "c_Abbr", "c_Spec", "c_PrName", "c_PrValue", "c_UnitsID", "c_Units", "c_UnitBase",
          "c_UnitIn", "c_UnitOut", "c_TypeID", "c_Tag", "c_BrandID", "c_DIMID"})
      .T("c_Nature", "商品")
      .I({"c_FineID"})
      .S({"c_FineNM", "c_UnitMTID"})
      .I({"c_CostAccID"})
      .S({"c_CostAccNM"})
      .D({"c_TaxRate", "c_Price", "c_PrcWTO", "c_PrcVIP", "c_PrcNET", "c_PrcCHAN", "c_PrcLOW"})
      .I({"c_ShelDay", "c_ShelWDays"})
      .S({"c_PrExcList", "c_Node"});
}

// The check is the one MakeGiven makes: an object passed in keeps its other members, anything else
// gives way to a new object.
void NewRowCrmCust(ISuperObject& pRow) {
  if (!pRow || !pRow.IsObject()) pRow = ISuperObject::Object();
  TCtx ctx;
  TRowFill{pRow}
      .S({"crn_ID"})
      .I({"crn_Sign", "crn_IsCust"})
      .S({"crn_Name", "crn_CoName", "crn_TlpNum", "crn_PhnNum", "crn_WeChat", "crn_Prv", "crn_City", "crn_Adr"})
      .T("crn_UserID", ctx.U_ID())
      .N("State", 1)
      .Numbered("crn_C_", 0, 12);
}

// The cn_ members and the cne_ members share one flat object, so whoever saves the row has to tell
// the two apart by prefix. Only the contact half gets a date, today's, in cne_CTime.
void NewRowCust(ISuperObject& pRow) {
  MakeNew(pRow);
  TRowFill{pRow}
      .S({"cn_ID", "cn_TypeID", "cn_Code", "cn_Name", "cn_Abbr", "cn_CoName"})
      .I({"cn_IsCust", "cn_IsSupp", "cn_IsUser"})
      .S({"cn_UserID", "cn_Sex"})
      .N("cn_PriceTp", 1)
      .S({"cn_InvInfo", "cne_ID", "cne_UserID", "cne_LevelID", "cne_TlpNum", "cne_PhnNum", "cne_WeChat", "cne_Prv",
          "cne_City", "cne_Adr"})
      .T("cne_CTime", TodayText())
      .I({"cne_CCount"})
      .Numbered("cne_C_", 0, 12)
      .N("State", 1);
}

void NewRowFnC(ISuperObject& pRow, int zTypeID) {
  MakeGiven(pRow);
  TRowFill{pRow}
      .S({"fc_ID"})
      .N("fc_TypeID", zTypeID)
      .S({"fc_CustID"})
      .D({"fc_Amount", "fc_RsdAmount"})
      .N("State", 1);
}

// AccBookID takes the context's B_ID and AffltID its A_ID; both are 0 when nobody is signed on.
void NewRowFnCe(ISuperObject& pRow) {
  MakeGiven(pRow);
  TCtx ctx;
  TRowFill{pRow}
      .S({"fce_ID", "fce_FCID"})
      .I({"fce_SbjID", "fce_TypeID"})
      .D({"fce_Amount"})
      .N("State", 1)
      .N("AccBookID", ctx.B_ID())
      .N("AffltID", ctx.A_ID());
}

// sc_ID is an integer 0, as af_ID and ab_ID are, whereas most templates start their identifier as
// an empty text.
void NewRowSbjcode(ISuperObject& pRow) {
  if (!pRow || !pRow.IsObject()) pRow = ISuperObject::Object();
  TRowFill{pRow}
      .I({"sc_ID"})
      .S({"sc_Name"})
      .I({"sc_Type", "sc_Group", "sc_Coe", "sc_CoeCur", "sc_IO"})
      .S({"sc_Node"})
      .N("State", 1);
}

// The default partner follows the family of the type, not the type number itself. If RecFamily
// answers recSell, sr_CustID and sr_CustNM get the user's default customer; for recPurc the same
// two members get the default supplier.
void NewRowSR(ISuperObject& pRow, int zTypeID) {
  MakeGiven(pRow);
  TCtx ctx;
  std::string custID, custNM;
  // The partner defaults belong to the signed-on user, so without a context the family is not even
  // looked up and both partner members stay empty.
  if (TUserContext* c = ctx.c) {
    switch (RecFamily(zTypeID)) {
      case recOrderS:
      case recSell:
        custID = c->U_DefCustID();
        custNM = c->U_DefCustNM();
        break;
      case recOrderP:
      case recPurc:
        custID = c->U_DefSuppID();
        custNM = c->U_DefSuppNM();
        break;
      // Other families, and the -1 of an unknown type, end here with an empty partner.
      default:
        break;
    }
  }
  std::string depotID, depotNM;
  // The default depot fills only sr_DepotID and sr_DepotNM; the sr_DepotTo members start empty.
  DefDepot(depotID, depotNM);
  TRowFill{pRow}
      .N("sr_TypeID", zTypeID)
      .I({"sr_Sign"})
      .S({"sr_ID", "sr_PdID"})
      .T("sr_Code", ctx.GetCode(zTypeID))
      .S({"sr_BackID"})
      .I({"sr_IsBack"})
      .S({"sr_PurCode", "sr_PurID"})
      .T("sr_CustID", custID)
      .T("sr_CustNM", custNM)
      .T("sr_Date", NewDocDateText())
      .S({"sr_ArDate"})
      .T("sr_DepotID", depotID)
      .T("sr_DepotNM", depotNM)
      .S({"sr_DepotToID", "sr_DepotToNM", "sr_Node"})
      .T("sr_GuyID", ctx.U_ID())
      .T("sr_GuyNM", ctx.U_Name())
      .S({"sr_CmBrief"})
      .I({"sr_Auditing", "sr_IsIcvEnd"})
      .N("State", 1)
      .S({"sr_LogstID", "sr_LogCode", "sr_LogAddr", "sr_ProjectID", "sr_PlanID", "sr_ContraID"})
      .D({"sr_SumMoney"})
      .I({"sr_IsValued"})
      .S({"sr_AudDate"})
      .I({"sr_IsEnd"})
      .S({reqkey::OldDate});
}

// sre_Tax and sre_PriceDN are texts although the amounts around them are floating numbers, so they
// must stay in an S list.
void NewRowSRE(ISuperObject& pRow) {
  MakeNew(pRow);
  TRowFill{pRow}
      .S({"sre_ID", "sre_SRID"})
      .I({"sre_TypeID"})
      .S({"sre_PurEID", "sre_CmID", "sre_CmCode", "sre_CmBarCode", "sre_CmNM", "sre_Spec", "sre_Unit", "sre_Units",
          "sre_UnitList", "sre_PriceDN"})
      .D({"sre_Price", "sre_Num", "sre_ExpMoney", "sre_Amount"})
      .I({"sre_IsValued"})
      .S({"sre_DepotID", "sre_Depot", "sre_DepotToID", "sre_DepotTo"})
      .I({"sre_ShelDays"})
      .S({"sre_ShelSDate", "sre_ShelEDate", "sre_IMEI"})
      .I({"sre_IsIMEI"})
      .D({"sre_BNum", "sre_BPrice", "sre_BAmount", "sre_CostNum", "sre_CostPrice", "sre_CostAmount"})
      .S({"sre_Tax"})
      .I({"sre_IsAccnt", "sre_CostAccID"})
      .S({"sre_Node"})
      .I({"sre_IsEnd"})
      .N("State", 1)
      .S({"sre_Logst", "sre_LogstCode", reqkey::OldDate});
}

void NewRowInv(ISuperObject& pRow) {
  MakeNew(pRow);
  TRowFill{pRow}
      .S({"i_ID", "i_CmID", "i_DepotID", "i_DepotPost"})
      .D({"i_Num", "i_Amount", "i_Price", "i_Max", "i_Min", "i_OderNum", "i_SellNum", "i_Missing"})
      .N("State", 1);
}

// Only the depot's identifier is stored, so the name that the depot source also delivers is
// dropped in DefDepotID.
void NewRowIc(ISuperObject& pRow) {
  MakeNew(pRow);
  TCtx ctx;
  TRowFill{pRow}
      .S({"ic_ID", "ic_Code"})
      .T("ic_DepotID", DefDepotID())
      .T("ic_Date", NewDocDateText())
      .T("ic_GuyID", ctx.U_ID())
      .S({"ic_Node", "ic_QryData", "ic_DeID", "ic_PrID"})
      .I({"ic_DeSt", "ic_PrSt"})
      .N("State", 1);
}

void NewRowHomeItem(ISuperObject& pRow) {
  MakeNew(pRow);
  TRowFill f{pRow};
  f.N("ShowType", 0).N("ImgIdx", -1);
  f.S({"Cpt_1", "Num_1", "Unt_1", "Tip_1"}).N("ImgState_1", -1);
  f.S({"Cpt_2", "Num_2", "Unt_2", "Tip_2"}).N("ImgState_2", -1);
  // TRowFill has no boolean setter, so this goes to the row directly; f refers to the same
  // variable, so both write one object.
  pRow.SetB("IsZero", false);
}

// The variable becomes an array whatever it held. The person comes from the argument and not from
// the logon, and srg_Item starts with the text "无" (none).
void NewRowSRG(const std::string& zGuyID, ISuperObject& pRows) {
  pRows = ISuperObject::Array();
  ISuperObject row = ISuperObject::Object();
  row.SetS("srg_ID", "");
  row.SetS("srg_GuyID", zGuyID);
  row.SetD("srg_Rate", 100.0);
  row.SetS("srg_Item", "无");
  pRows.Add(row);
}

void NewRowPlan(ISuperObject& pRow) {
  MakeGiven(pRow);
  TCtx ctx;
  // Looked up once and used twice, so pl_DepotID and pl_DepotToID start out equal.
  const std::string depot = DefDepotID();
  TRowFill{pRow}
      .S({"pl_ID", "pl_ProjectID", "pl_InvID", "pl_BH", "pl_Name"})
      .T("pl_Date", TodayText())
      .I({"pl_TypeID"})
      .N("pl_ADType", 1)
      .T("pl_DepotID", depot)
      .T("pl_DepotToID", depot)
      .S({"pl_CmdID", "pl_CmdNM"})
      .D({"pl_CmNum"})
      .S({"pl_CmUnit", "pl_Node"})
      .T("pl_GuyID", ctx.U_ID())
      .N("State", 1);
}

void NewRowProject(ISuperObject& pRow) {
  MakeGiven(pRow);
  TCtx ctx;
  // Read once, so the three dates agree even if midnight passes while the row is being filled.
  const std::string today = TodayText();
  TRowFill{pRow}
      .S({"pr_ID", "pr_BH", "pr_Name", "pr_Type", "pr_CustID", "pr_CustNM"})
      .T("pr_Date", today)
      .T("pr_SDate", today)
      .T("pr_EDate", today)
      .I({"pr_Peri"})
      .T("pr_GuyID", ctx.U_ID())
      .T("pr_DepotID", DefDepotID())
      .D({"pr_Budget"})
      .S({"pr_InvID", "pr_PayID"})
      .T("pr_State", "计划")
      .S({"pr_StateList"})
      .N("State", 1);
}

void NewRowRoleG(ISuperObject& pRow) {
  MakeNew(pRow);
  TRowFill{pRow}
      .S({"prv_ID"})
      .I({"prv_IsMain"})
      .S({"prv_Name"})
      .I({"prv_Price", "prv_Me", "prv_Dept", "prv_Afflt", "prv_AccBook"})
      .S({"prv_Re"})
      .N("State", 1);
}

// No logon value is used here: mi_GuyID and mi_Date start empty, unlike the person and date
// members of most document templates. mi_Refund starts at 1, not 0.
void NewRowInvoice(ISuperObject& pRow) {
  MakeNew(pRow);
  TRowFill{pRow}
      .S({"mi_ID"})
      .I({"mi_TypeID"})
      .D({"mi_Money"})
      .S({"mi_Date", "mi_CoName", "mi_Code", "mi_TaxNum"})
      .I({"mi_Type"})
      .S({"mi_Node", "mi_GuyID"})
      .N("mi_Refund", 1)
      .N("State", 1);
}

void NewRowInvoiceE(ISuperObject& pRow) {
  MakeNew(pRow);
  TRowFill{pRow}.S({"mie_ID", "mie_SRID"}).D({"mie_Money"}).I({"mie_Type"}).N("State", 1);
}
