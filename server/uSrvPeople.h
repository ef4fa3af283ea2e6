#pragma once
// The company's people rows that only their own routes change: the person
// rows of its users (c_customer with cn_IsUser 1 and their c_customere rows,
// saved through the user list) and the marks of its system partners (the
// walk-in customer and supplier, cn_System 1). Uploads and imports of
// partners go through here before they are written.

#include <cstdint>
#include <string>

#include "core/uSuperObject.h"

class TSrvStore;

inline constexpr const char* cSrvMsgPeopleRows = "导入数据含有用户或系统往来单位，已拒绝！";

// Rows of c_customer or c_customere (other tables are answered as they
// are) as an upload may write them: the rows of users left out, the user
// and system marks of the others as stored (none for a new row). With
// refuse, a row of a user or of a system partner is refused instead
// (std::runtime_error, cSrvMsgPeopleRows). Call inside the write.
// Whether SrvOrdinaryPeople changes rows of the table.
bool SrvHasPeopleRows(const std::string& table);
ISuperObject SrvOrdinaryPeople(TSrvStore& store, const std::string& table, const ISuperObject& rows, int64_t accID,
                               bool refuse);
