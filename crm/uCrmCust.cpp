/*
 * Supplies what the shared person editor needs to edit a resource: the fixed inputs, the title,
 * the settings dictionary, the controller and the input check. TFCrmCust creates a TCrmCustF and
 * hands it to the dialog frame, and the base TPersonEditF reaches the resource's specifics through
 * the virtual methods overridden here. The check itself lies in the controller; this side only
 * marks the input it names.
 */
#include "crm/uCrmCust.h"

#include "core/uFunction.h"
#include "core/uResoucesMain.h"
#include "crm/uCrmCustC.h"
#include "ui/uControlFun.h"

namespace {

constexpr const char* kTitle = "客户资源";
constexpr const char* kRequired = "必填项";
constexpr const char* kWidestCaption = "联系电话(13)";
// The dictionary window of the resource sources.
constexpr int kSourceDict = 9037;

TCustCtrl Ctrl(const char* zName, TCtrlType zType, const char* zCpt, const char* zFld, const std::string& zList,
               int zRow, int zCol, int zColS, bool zCheck = false, const char* zHint = "", TDcItem zData = diNode,
               TCtrlLType zLType = tctlNode) {
  // The defaults describe a plain optional input without hint or data source, so an entry spells
  // out only what differs.
  return {zName, zType, zCpt, zFld, zList, zRow, zCol, zColS, zCheck, zHint, zData, zLType};
}

}  // namespace

std::vector<TCustCtrl> CrmCustFixedCtrls(const std::string& zPrvList) {
  // The three numbers are row, column and column span on a grid of six columns: the name at 0, 0,
  // 2 and the company at 0, 2, 4 fill row 0. The line takes row 4 and the custom fields start
  // below it at kCrmFldFirstRow, 5, so a row added here must move that constant too.
  return {
      Ctrl("Name", ctrEdit, "客户姓名", "crn_Name", "", 0, 0, 2, true, kRequired),
      Ctrl("CoName", ctrEdit, "公司名称", "crn_CoName", "", 0, 2, 4),
      Ctrl("PhnNum", ctrEditTel, "联系电话", "crn_PhnNum", "", 1, 0, 2, true, kRequired),
      Ctrl("TlpNum", ctrEditTel, "其它电话", "crn_TlpNum", "", 1, 2, 2),
      Ctrl("WeChat", ctrEdit, "微信号", "crn_WeChat", "", 1, 4, 2),
      Ctrl("Source", ctrComBox, "客户来源", "crn_Source", "", 2, 0, 2, false, "", diCrmSource),
      Ctrl("Prv", ctrComBox, "省份", "crn_Prv", TFun::StrListToIdName(zPrvList), 2, 2, 2),
      Ctrl("City", ctrComBox, "城市", "crn_City", "", 2, 4, 2),
      Ctrl("Adr", ctrEdit, "地址", "crn_Adr", "", 3, 0, 4),
      Ctrl("UserID", ctrComBox, "归属人", "crn_UserID", "", 3, 4, 2, true, "", diGuy),
      Ctrl("Line_1", ctrLine, "", "", "", 4, 0, 6, false, "", diNode, tctlNotCaption),
  };
}

// ---------------------------------------------------------------------------
// TCrmCustF

TCrmCustF::TCrmCustF(TFCrmCust* zForm)
    : TPersonEditF(zForm, {"crn_Prv", "crn_City", {"crn_Name", "crn_PhnNum"}}) {}

// The cast is unchecked and holds because NewController makes a TCrmCustC; the two must change
// together.
TCrmCustC* TCrmCustF::CrmCustC() const { return static_cast<TCrmCustC*>(PersonC()); }

std::unique_ptr<TPersonC> TCrmCustF::NewController(int) { return std::make_unique<TCrmCustC>(); }

std::string TCrmCustF::TitleStem() const { return kTitle; }

std::string TCrmCustF::WidestCaption() const { return kWidestCaption; }

int TCrmCustF::SettingsDict() const { return kSourceDict; }

std::vector<TCustCtrl> TCrmCustF::FixedCtrls() const {
  // Without the ResoucesMain object the province list is empty and the panel can still be built.
  return CrmCustFixedCtrls(ResoucesMain ? ResoucesMain->PRList() : "");
}

bool TCrmCustF::CheckInputs() {
  const TCrmCustC::TInputErr err = CrmCustC()->CheckInput();
  // All three inputs are cleared even when the check passes, so a mark from an earlier attempt
  // cannot stay on a corrected input. A new TInputErr value must be added to this list as well, or
  // its mark would never be cleared here.
  for (const auto e : {TCrmCustC::TInputErr::Name, TCrmCustC::TInputErr::User, TCrmCustC::TInputErr::Tel})
    TCon::ClearEditErr(Input(TCrmCustC::InputErrMember(e)));
  if (err == TCrmCustC::TInputErr::None) return true;
  TCon::SetEditErr(Input(TCrmCustC::InputErrMember(err)), TCrmCustC::InputErrText(err), true);
  return false;
}

// ---------------------------------------------------------------------------
// TFCrmCust

TFCrmCust::TFCrmCust(QWidget* parent) : TFCustDlg(parent) {
  setObjectName(QStringLiteral("FCrmCust"));
  // Ownership passes to the dialog frame. CrmCustF casts the object back to TCrmCustF, so no other
  // type may be set here.
  SetPersonF(std::make_unique<TCrmCustF>(this));
}
