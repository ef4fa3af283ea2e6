#pragma once
// What an upload may do to the stored documents (stock and fund documents,
// their headers): a user who is not an administrator changes the state of
// a stored document (deletes, voids, restores or closes it) only when his
// group grants the record group of its type and the document lies within
// his group's data scope, as the client's lists offer it: his own
// documents (本人), those of his department and the ones below it in his
// branch (本人及下属; his own without a department), his branch's (本人及所在
// 总/分店), the book's (全部). An upload that would do more is refused
// whole, before anything is written. New documents and the other columns
// of stored ones are the synchronisation's as before (a save updates the
// documents it draws on).

#include <string>
#include <string_view>

#include "core/uSuperObject.h"

class TSrvStore;
struct TSrvActor;

inline constexpr const char* cSrvMsgDocScope = "该单据不在您的数据权限范围内，不能删除、作废或恢复！";

// The document tables whose headers' states are guarded.
bool SrvIsGuardedDocTable(std::string_view zTable);

// Refuses (std::runtime_error with cSrvMsgNoRight or cSrvMsgDocScope) the
// rows of an upload of zTable that change a stored document's state beyond
// what the actor may; administrators may change any.
void SrvCheckDocStates(TSrvStore& zStore, const TSrvActor& zActor, const std::string& zTable,
                       const ISuperObject& zRows);
