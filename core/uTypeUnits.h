// The vocabulary that every part of the program shares: the enumerations
// stored in columns and passed between screens and routes (their names travel
// as texts too), the logical tables TDcItem, the grid column record TCol with
// its JSON form, the callback signatures of the grid and task framework, the
// name tables that turn stored codes into captions, conditional and set
// helpers, the program-wide settings, the JSON constructors and FreeNil.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "uFunction.h"
#include "uSuperObject.h"

class QObject;
class QWidget;
class QBrush;
class QFont;

// ---------------------------------------------------------------------------
// enumerations (the ordinal is the number stored in columns and sent in JSON)

// Each enumeration is declared once as a list of its values in order, so that
// the value names (which travel as texts) can never drift from the values:
// HS_ENUM(E, LIST) declares enum E, E##Count, E##Name(E) ("" for a value
// outside the enumeration) and E##FromName(text) (case-insensitive, nullopt
// when unknown).
#define HS_ENUM_VALUE(v) v,
#define HS_ENUM_TEXT(v) #v,
#define HS_ENUM(E, LIST)                                          \
  enum E { LIST(HS_ENUM_VALUE) };                                 \
  inline constexpr const char* E##Names_[] = {LIST(HS_ENUM_TEXT)}; \
  inline constexpr int E##Count = static_cast<int>(std::size(E##Names_)); \
  const char* E##Name(E v);                                       \
  std::optional<E> E##FromName(std::string_view name);

// Value of every State column: deleted, valid, voided, closed, draft, hung (pending).
#define HS_TInvState_LIST(X) X(istDel) X(istValid) X(istLock) X(istClose) X(istDraft) X(istHang)
HS_ENUM(TInvState, HS_TInvState_LIST)

// Family of a record type (column re_Type).
#define HS_TRecType_LIST(X) X(recOrderP) X(recOrderS) X(recPurc) X(recSell) X(recInv) X(recOther)
HS_ENUM(TRecType, HS_TRecType_LIST)

// Kind of a fund document (column fn_IsSR).
#define HS_TFnType_LIST(X) X(ftpNode) X(ftpSRF) X(ftpSR) X(ftpSrAD) X(ftpInit)
HS_ENUM(TFnType, HS_TFnType_LIST)

// Tracking of a commodity and of a document line: none, batch and shelf life, serial numbers.
#define HS_TIMEIType_LIST(X) X(imeNode) X(imeShel) X(imeSN)
HS_ENUM(TIMEIType, HS_TIMEIType_LIST)

// The action that a form logic or controller performs.
#define HS_TSaveType_LIST(X) \
  X(stpNode) X(stpSave) X(stpSaveNew) X(stpSaveAudit) X(stpSaveUnAudit) X(stpClose) X(stpUnClose) \
  X(stpAudit) X(stpSign) X(stpUnAudit) X(stpState) X(stpReadRow) X(stpReadList) X(sptDelete) \
  X(sptRecovery) X(sptSubmit) X(sptDraft)
HS_ENUM(TSaveType, HS_TSaveType_LIST)

// How a page is opened (member "OpenType" of the page parameter object).
#define HS_TOpenType_LIST(X) X(otNode) X(otPurToSR) X(otChkToSr) X(otCopy) X(otBack) X(otToSr)
HS_ENUM(TOpenType, HS_TOpenType_LIST)

// Page frame kinds of the page manager; each names a frame class (the name without "mt").
#define HS_TMenuPageType_LIST(X) \
  X(mtNode) X(mtTFrCmmdtList) X(mtTFrCmmdtEdit) X(mtTFrPurEdit) X(mtTFrPurInEdit) X(mtTFrInvList) \
  X(mtTFrInvBatExp) X(mtTFrSaleToPur) X(mtTFrCRP) X(mtTFruTestFR) X(mtTFrWriteOff) \
  X(mtTFrWriteOffList) X(mtTFrPaySR) X(mtTFrPaySRList) X(mtTFrPayOther) X(mtTFrPayOtherList) \
  X(mtTFrTran) X(mtTFrTranList) X(mtTFrInvGroup) X(mtTFrInvGroupList) X(mtTFrInvChecks) \
  X(mtTFrInvChecksList) X(mtTFrIvcEdit) X(mtTFrCrmComm) X(mtTFrProject) X(mtTFrPlanEdit) \
  X(mtTFrUReportTemp) X(mtEnd)
HS_ENUM(TMenuPageType, HS_TMenuPageType_LIST)

// The stamp shown on a document page.
#define HS_TSeal_LIST(X) \
  X(tslNode) X(tslEdit) X(tslAudit) X(tslClose) X(tslDel) X(tslLock) X(tslDraft) X(tslSubmit)
HS_ENUM(TSeal, HS_TSeal_LIST)

// Sides of a write-off.
#define HS_TWrOffIO_LIST(X) X(woNode) X(woDP) X(woAP) X(woDR) X(woAR) X(woBd) X(woNn)
HS_ENUM(TWrOffIO, HS_TWrOffIO_LIST)

// Kind of a generated input control.
#define HS_TCtrlType_LIST(X) \
  X(ctrEdit) X(ctrComBox) X(ctrDateBox) X(ctrRich) X(ctrLine) X(ctrOther) X(ctrEditTel)
HS_ENUM(TCtrlType, HS_TCtrlType_LIST)

// Label style of a generated input control.
#define HS_TCtrlLType_LIST(X) X(tctlNode) X(tctlCaption) X(tctlNotCaption) X(tctlBtn)
HS_ENUM(TCtrlLType, HS_TCtrlLType_LIST)

// Kind of a lookup or picker.
#define HS_TDataItemType_LIST(X) \
  X(ditAll) X(ditCust) X(ditSupp) X(ditUser) X(ditCmmdt) X(ditCmmdtNotIMEI) X(ditSuppAndUser) \
  X(ditCustAndUser)
HS_ENUM(TDataItemType, HS_TDataItemType_LIST)

// Kind of value of an input dialog.
#define HS_TDataType_LIST(X) \
  X(dtNumber) X(dtDouble) X(dtMoney) X(dtString) X(dtLetter) X(dtMask) X(dtDate) X(dtBool)
HS_ENUM(TDataType, HS_TDataType_LIST)

// Edit state of a row.
#define HS_TDataState_LIST(X) X(dsNone) X(dsInset) X(dsUpdate) X(dsDelete)
HS_ENUM(TDataState, HS_TDataState_LIST)

// Network mode of the client.
#define HS_TNetType_LIST(X) X(ntpNet) X(ntpProxy) X(ntpClient)
HS_ENUM(TNetType, HS_TNetType_LIST)

// Trend mark of a home-page indicator: none, up, level, down.
#define HS_TImgStateType_LIST(X) X(is_Node) X(is_Up) X(is_line) X(is_Down)
HS_ENUM(TImgStateType, HS_TImgStateType_LIST)

// Kinds of boxes of a printed layout.
#define HS_TTextBoxType_LIST(X) \
  X(tbtText) X(tbtShape) X(tbtSys) X(tbtField) X(tbtSum) X(tbtRich) X(tbtImg) X(tbtMemo) X(tbtLine) \
  X(tbtBarCode) X(tbtFreeBox)
HS_ENUM(TTextBoxType, HS_TTextBoxType_LIST)

// The logical tables, views and pick-list kinds. The physical table is found by
// the value's name in the local meta table; diNode is no table, diEnd ends the list.
#define HS_TDcItem_LIST(X) \
  X(diNode) X(diAll) X(diBc) X(diType) X(diUser) X(diUserA) X(diUserBook) X(diDept) X(diRoleG) \
  X(diCcen) X(diInit) X(diNotice) X(diUserLog) X(diVersion) X(diSysMess) X(diScore) X(diNotSyncNum) \
  X(diAccUnt) X(diAccBook) X(diNeInfo) X(diTimestamp) X(diErr) X(diBookCmmdt) X(diNet) X(diOpenAcc) \
  X(diAccPer) X(diRecordno) X(diRecordnog) X(diSbjcode) X(diRereport) X(diLogon) X(diLogonUser) \
  X(diLogonAcc) X(diRe) X(diReG) X(diReR) X(diAddress) X(diCmmdt) X(diUnits) X(diPro) X(diProAll) \
  X(diCmType) X(diCmDIM) X(diCmmBrand) X(diCmmTag) X(diDepot) X(diDepotP) X(diDepotP_V) X(diAM) \
  X(diAF) X(diCust) X(diCustE) X(diCustA) X(diCustAddr) X(diSuppType) X(diCustType) X(diCuSuType) \
  X(diGuy) X(diCustRP) X(diCustDefSum) X(diCustDefault) X(diSR) X(diSRE) X(diSRF) X(diSRG) \
  X(diInvoice) X(diInvoiceE) X(diSRGV) X(diIvcSrCode) X(diOrderEnd) X(diSaleToPur) X(diInvCostAmount) \
  X(diSER_V) X(diSER_PV) X(diSGR_V) X(diSFR_V) X(diUserLog_V) X(diRP_V) X(diRPR_V) X(diPrice) \
  X(diSRFPay_V) X(diLogst) X(diPlan) X(diPlanDone) X(diPlanSur) X(diProject) X(diContract) \
  X(diPrjType) X(diPrjState) X(diProjectPlan) X(diProjectSr) X(diProjectSrSum) X(diProjectFn) \
  X(diGroupBJ) X(diGroupLp) X(diGroupMain) X(diGroupFn) X(diGroupExp) X(diADType) X(diADTemp) \
  X(diSrGuy_V) X(diInvEnd_V) X(diInvSnEnd_V) X(diFCustRPEnd) X(diSrFn) X(diFnAcc) X(diFn) X(diFnE) \
  X(diFnS) X(diFnC) X(diFnCe) X(diFnA) X(diPurExp) X(diSaleExp) X(diAllExp) X(diFnInit) X(diSbjOtAll) \
  X(diSbjOtIn) X(diSbjOtOut) X(diWrOf) X(diInv) X(diInvE) X(diInvIn) X(diInvOut) X(diIc) X(diIcE) \
  X(diArrival) X(diDeliver) X(diInve_V) X(diInvNum) X(diInve_VI) X(diInve_VO) X(diInve_VN) \
  X(diInvacce) X(diInvaccp) X(diInvo) X(diInvi) X(diTlbtn) X(diMnbtn) X(diMainMenu) X(diMainTool) \
  X(diHomeWork) X(diCrmFld) X(diCrmLvl) X(diCrmExc) X(diCrmCust) X(diCrmComm) X(diCrmComway) \
  X(diCrmSource) X(diEnd)
HS_ENUM(TDcItem, HS_TDcItem_LIST)

// Traits of a grid column (a set of them is TColTypes).
#define HS_TColType_LIST(X) \
  X(tctNode) X(tctID) X(tctState) X(tctNotNull) X(tctNum) X(tctDouble) X(tctInt) X(tctDownList) \
  X(tctRemove) X(tctAud) X(tctCheck) X(tctRadio) X(tctAutoCol) X(tctNotEmpty) X(tctMInput) \
  X(tctOldDataCol) X(tctMinus) X(tctBtn) X(tctShow) X(tctPrint) X(tctEdit) X(tctHide)
HS_ENUM(TColType, HS_TColType_LIST)
// Frame class of a page kind: the value name without the leading "mt"
// ("TFrPurEdit" for mtTFrPurEdit); "" for mtNode, mtEnd and other values.
std::string TMenuPageClassName(TMenuPageType v);

// ---------------------------------------------------------------------------
// arrays and callbacks

using TIntArr = std::vector<int32_t>;
using TStrArr = std::vector<std::string>;
using TFloatArr = std::vector<double>;

// Draw state of a grid cell: bits gdSelected, gdFocused, gdFixed.
using TGridDrawState = unsigned;
inline constexpr TGridDrawState gdSelected = 1, gdFocused = 2, gdFixed = 4;

using TTaskNotify = std::function<void(ISuperObject Items)>;
using TTaskNotifyVar = std::function<void(ISuperObject& Items)>;
using TNullNotify = std::function<void()>;
using TStrNotify = std::function<void(const std::string& pStr)>;
using TSumNotify = std::function<double()>;
using TBollNotify = std::function<bool()>;
using TBoolEvent = std::function<void(bool pIsOk)>;
using TGetFrameP = std::function<bool(QWidget* pFrame, int ACol, int ARow)>;
using TGridEvent = std::function<bool(QObject* Sender, int ACol, int ARow)>;
using TGBtnClickEvent = std::function<void(QObject* Sender, const std::string& BtnCaption, int ACol, int ARow)>;
using TCellFillEvent = std::function<void(QObject* Sender, int ACol, int ARow, std::string& zCellValue,
                                          const ISuperObject& zRowData)>;
using TListItemClickEvent = std::function<void(QObject* Sender, int ACol, int ARow, const std::string& ACaptron)>;
using TCellCheckEvent = std::function<bool(int pARow)>;
using TCellColorEvent =
    std::function<void(const ISuperObject& zRowData, TGridDrawState AState, QBrush* ABrush, QFont* AFont)>;
using TListColorEvent = std::function<void(const ISuperObject& zRowData, QBrush* ABrush, QFont* AFont)>;
using TFileDownloadGaugeEvent = std::function<void(const std::string& zMess, int64_t zFileSize, int64_t zGauge)>;

// ---------------------------------------------------------------------------
// grid column

// A set of column traits.
class TColTypes {
 public:
  TColTypes() = default;
  TColTypes(std::initializer_list<TColType> types) {
    for (TColType t : types) Include(t);
  }
  bool Has(TColType t) const { return (bits_ >> t) & 1u; }
  TColTypes& Include(TColType t) {
    bits_ |= 1u << t;
    return *this;
  }
  TColTypes& Exclude(TColType t) {
    bits_ &= ~(1u << t);
    return *this;
  }
  bool Empty() const { return bits_ == 0; }
  uint32_t Bits() const { return bits_; }
  bool operator==(const TColTypes&) const = default;

 private:
  uint32_t bits_ = 0;
};

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

// "左对齐", "右对齐", "居中对齐"; and back (an unknown word reads as left).
const char* AlgName(TAlignment a);
TAlignment AlgFromName(std::string_view name);

// One grid column.
struct TCol {
  std::string Title;    // group title above the caption
  std::string Field;    // column name of the rows shown
  std::string Caption;  // header caption
  int32_t Width = 0;    // pixels
  TAlignment Alg = taLeftJustify;
  bool IsEdit = false;
  TColTypes ColType;
  TGridEvent ListFun;  // per-column action, may be empty

  // Fills every field but ListFun.
  void SetItem(std::string_view pField, std::string_view pCaption, int32_t pWidth, TAlignment pAlg,
               TColTypes pColType, bool pIsEdit, std::string_view pTitle = "");
  void SetType(TColTypes pColType) { ColType = pColType; }
  void SetEdit(bool pIsEdit) { IsEdit = pIsEdit; }
  // JSON form: {"fld", "cpt", "alg", "w", "IsBtn", "IsAud", "IsShow", "IsHide",
  // "IsState", "auto", "IsID", "IsPrint"}; Title, IsEdit, ListFun and the
  // other traits are not written.
  ISuperObject ColData() const;
  // A column read back from that form (a missing member reads as empty, 0 or
  // false).
  static TCol FromColData(const ISuperObject& pData);
};

// ---------------------------------------------------------------------------
// name tables (index 0 first)

inline constexpr const char* CostTypeNames[] = {"系统默认", "移动加权平均", "先进先出"};
inline constexpr const char* IMEITypeNames[] = {"否", "保质期/批号", "含序列号"};
inline constexpr const char* AuditNames[] = {"未审核", "已审核"};
inline constexpr const char* InvStateNames[] = {"删除", "有效", "作废", "关闭", "草稿", "挂起"};
// The name of a State value; empty for a value outside 0..5.
inline const char* InvStateText(int64_t zState) { return zState >= 0 && zState <= 5 ? InvStateNames[zState] : ""; }
// The caller puts the verb in place of %s.
inline constexpr const char* IvcStateNames[] = {"待%s票", "部分%s票", "全部%s票", "暂不%s票", "无法%s票"};
inline constexpr const char* IvcTypeNames[] = {"", "普票", "增票"};
inline constexpr const char* IvcKindNames[] = {"", "商品发票", "费用发票"};
inline constexpr const char* WeekDayNames[] = {"一", "二", "三", "四", "五", "六", "日"};  // Monday first
// Skin section given to every form when it is created.
inline constexpr const char* DlgSkinSection = "DIALOG";
// Skin palette entries of the cell colour states 0..4.
inline constexpr const char* CellTextPalette[] = {"EditText", "EditTextOK", "EditTextWarning", "EditTextAlert",
                                                  "EditText"};
inline constexpr const char* CellBGPalette[] = {"EditBG", "EditBGOK", "EditBGWarning", "EditBGAlert",
                                                "EditBGEven"};

// ---------------------------------------------------------------------------
// program-wide settings

extern int32_t ZoomLevel;  // display size level 1, 2 or 3; set once at start-up
extern bool GridPaging;    // lists are read and shown page by page (nothing sets it)

// ---------------------------------------------------------------------------
// conditional, set and caption helpers

inline int64_t IifInt(bool c, int64_t a, int64_t b) { return c ? a : b; }
inline bool IifBool(bool c, bool a, bool b) { return c ? a : b; }
inline std::string IifStr(bool c, std::string_view a, std::string_view b) { return std::string(c ? a : b); }
inline double IifFloat(bool c, double a, double b) { return c ? a : b; }
bool StrInArr(std::string_view s, const TStrArr& arr);
bool ArrHasInt(const TIntArr& arr, int64_t v);
bool IntInArr(int64_t v, const TIntArr& arr);
// True when every bit of bit is set in mask.
inline bool HasBit(int64_t bit, int64_t mask) { return (mask & bit) == bit; }

// The ct_Type of a dictionary kind; -1 (and a row in the error log) for any
// other table.
int bTypeIdx(TDcItem v);
// Where internal errors are written (the dialog facade installs the error-log
// writer at start-up; until then they are dropped).
using TErrTipHook = std::function<void(const std::string&)>;
void SetErrTipHook(TErrTipHook hook);
void ShowErrTipHook(const std::string& text);

// HTML of the action links of a grid cell: flags 1 add, 2 edit, 32 copy,
// 4 delete, 128 restore.
std::string GridBtnHtml(uint8_t flags);
// "未%s货", "部分%s货", "全部%s货" for the delivery states 0..2; "" otherwise.
std::string GetEndStateFmt(int state);
std::string PriceRightCpt(int64_t bit);
std::string PriceRightsCpt(int64_t prvPrice, int64_t prvIsMain);
std::string DataRightCpt(int64_t prvMe, int64_t prvIsMain);

// ---------------------------------------------------------------------------
// JSON constructors

// The value parsed from the text (lenient); a null reference when it does not parse.
ISuperObject ParseJson(std::string_view text);
// An object from a member text ("a:1,'b':'x'"); an empty text gives an empty object.
ISuperObject NewJson(std::string_view text = "");
// An array from an element text; an empty text gives an empty array.
ISuperObject NewJArr(std::string_view text = "");
// A one-member object holding the text exactly as given.
ISuperObject NewJsonS(std::string_view key, std::string_view value);
ISuperObject NewJsonI(std::string_view key, int64_t value);

// Releases an owned object: the variable is cleared first, then the object is
// destroyed, so a destructor reaching back through the variable finds it
// empty. Nothing for an empty variable.
template <class T>
void FreeNil(T*& p) {
  T* o = p;
  p = nullptr;
  delete o;
}
template <class T>
void FreeNil(std::unique_ptr<T>& p) {
  std::unique_ptr<T> o = std::move(p);
  o.reset();
}
