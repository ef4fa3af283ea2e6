#pragma once
// TParamAffltC: the branches of the branch page (总/分店管理), read from
// "SettingDBRead" / "Afflt" and saved through "SettingDBSave" / "EditAfflt"
// (see TSettRowsC). The head office (af_IsMain 1) is never sent and cannot be
// deleted. Headless.

#include <functional>
#include <string>

#include "masterdata/uSettRowsC.h"

class TParamAffltC : public TSettRowsC {
 public:
  TParamAffltC();

  // A new branch row (af_ID 0) with the branch dialog's result merged in.
  ISuperObject AddRow(const ISuperObject& zResult);
  // The dialog's result merged into the row (its af_ID kept).
  void EditRow(const ISuperObject& zRow, const ISuperObject& zResult);
  // Why the row cannot be deleted ("主机构不能删除！"); empty when it can.
  std::string DelRefusal(const ISuperObject& zRow) const;
  // The question before deleting the row.
  static std::string DelQuestion(const ISuperObject& zRow);

  // What is wrong with the name typed into the branch dialog (both names
  // trimmed): none typed, or, when it is not the row's old name, one another
  // branch has (zIsUsed; none asked without one).
  enum class TNameFault { None, Empty, Used };
  static constexpr const char* cMsgNameUsed = "机构名称不能重复！";
  static TNameFault NameFault(const std::string& zTyped, const std::string& zOldName,
                              const std::function<bool(const std::string&)>& zIsUsed);
};
