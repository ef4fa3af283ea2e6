// The writer of the user operation log: one row per operation on a record,
// written on the caller's connection inside the caller's transaction, so the
// log row is committed or rolled back together with the change it records.
#pragma once

#include <cstdint>
#include <string>

#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"

class TUserLogDB {
public:
  // The operation name as given.
  void AddLog(const std::string& zSourceID, const std::string& zEditType, ISuperObject zData);
  // The operation named by the new state of the record.
  void AddLog(const std::string& zSourceID, TInvState zInvState, ISuperObject zData);
  // The operation named by one bit of the operation set (16 bits).
  void AddLog(const std::string& zSourceID, uint16_t zEditCode, ISuperObject zData);

  // "浏览" .. "导出" for the single bits 1..512; "" for anything else.
  static std::string EditCodeName(uint16_t zEditCode);
  // "删除", "恢复", "作废", "关闭", "草稿"; "" for istHang and unknown states.
  static std::string StateName(TInvState zInvState);
};
