#pragma once
// The members of a request read as the type they must have: a member of
// another type (an array, an object, a text that is not a plain number, a
// number out of bounds) is refused with the route's message, never read as
// 0. Every route reads its states, integer switches and amounts through
// these.

#include <cstdint>
#include <string>

#include "core/uSuperObject.h"

inline constexpr const char* cSrvMsgBadData = "提交数据有误！";

// The largest amount of money taken, in either direction.
inline constexpr double cSrvMaxAmount = 1e12;

// An integer member: a JSON integer, a whole number, or a text of an
// optional sign and digits; absent (missing or null) gives absent.
int64_t SrvInt(const ISuperObject& data, const char* name, int64_t absent, const std::string& mess = cSrvMsgBadData);
// The same, that must be there.
int64_t SrvNeedInt(const ISuperObject& data, const char* name, const std::string& mess = cSrvMsgBadData);
// A state: an integer of least to most; absent gives absent (-1: must be there).
int64_t SrvState(const ISuperObject& data, int64_t least, int64_t most, int64_t absent,
                 const std::string& mess = cSrvMsgBadData);
// An amount: a finite JSON number or a text of one, within cSrvMaxAmount;
// absent gives 0.
double SrvAmount(const ISuperObject& data, const char* name, const std::string& mess = cSrvMsgBadData);
