#pragma once
// The print templates and each company's choice of template per record type.
//
//   TPrintDBRead  (request path "PrintDBRead")
//     ExReadRe    the shown record types [{"ID", re_MenuID, "Name", "Report"}],
//                 "Report" the company's chosen template (empty: the default
//                 layout)
//     ExReadRert  {"ur_ID"} -> {rp_RprFile, rp_Name} of the company's valid
//                 choice, joined to a valid template only; both empty when
//                 there is none; nothing at all when "ur_ID" is not above 0
//     ExReadList  {"M": the main menus 2, 3, 5, 6, 7 with their record types
//                 under "Data", "P": the templates of the company and the
//                 system ones, each with "List" and rp_Type}
//   TPrintDBSave  (request path "PrintDBSave")
//     ExSaveTemp  upsert of a template row; a system template is refused
//     ExSaveReR   upsert of an array of choice rows, keyed by record type and
//                 company
//     ExDelTemp   {"ID"}: State 0, unless it is a system template or one of
//                 the company's valid choices still names it
//
// Template texts (rp_RprFile) are kept exactly as they come: never trimmed
// nor stripped of spaces, read back byte for byte. The column holds them in
// the escaped form of every stored text (so rows synchronised through the
// server read the same), with their ends kept.
//
// System templates (UserCode 0) ship with the database and are refused by
// both writes, whatever the screens check before.

#include <string>

#include "core/uBaseDBRoute.h"

inline constexpr const char* cMsgSysTempSave = "系统报表不能保存覆盖！";
inline constexpr const char* cMsgSysTempDel = "系统通用报表不能删除！";
inline constexpr const char* cMsgTempInUse = " 模块还在使用本模板，暂时不能删除！";
inline constexpr const char* cMsgNoTemp = "请在报表模板里选择有效的记录！";

class TPrintDBRead : public TBaseDBRoute {
 public:
  ISuperObject ExReadRe(const ISuperObject& pData, const ISuperObject& pDataS);
  ISuperObject ExReadRert(const ISuperObject& pData, const ISuperObject& pDataS);
  ISuperObject ExReadList(const ISuperObject& pData, const ISuperObject& pDataS);
};

class TPrintDBSave : public TBaseDBRoute {
 public:
  ISuperObject ExSaveTemp(const ISuperObject& pData, const ISuperObject& pDataS);
  ISuperObject ExSaveReR(const ISuperObject& pData, const ISuperObject& pDataS);
  ISuperObject ExDelTemp(const ISuperObject& pData, const ISuperObject& pDataS);
};

// The stored text of a template, exactly as it was saved; "" when there is
// no such template.
std::string ReadTemplateText(const std::string& zID);

// Registers TPrintDBRead and TPrintDBSave with the route registry.
void RegisterPrintDB();
