#pragma once
// TNoticeDBRead (route "NoticeDBRead"): the reminders of the signed-on user.
//
//   ExReadList {"IsMe"}  the own list (IsMe true): the reminders the user set,
//                        active ones and stopped ones whose last save is at
//                        most three days old; the shared list: those the
//                        user set or that are addressed to him, active ones
//                        and stopped ones saved today. Deleted reminders in
//                        neither. Every row with "nt_ToUserNM" and
//                        "nt_FromUserNM" (the partner names of the two ids).
//   ExReadRow {"ID"}     the reminder row of the company; nothing for an
//                        unknown id.

#include <string>

#include "core/uBaseDBRoute.h"
#include "core/uFunction.h"

class TNoticeDBRead : public TBaseDBRoute {
public:
  ISuperObject ExReadList(const ISuperObject& pData, const ISuperObject& pDataS);
  ISuperObject ExReadRow(const ISuperObject& pData, const ISuperObject& pDataS);

  // ExReadList for the user zUserID on the day zToday.
  static ISuperObject ReadList(bool zIsMe, const std::string& zUserID, TDateTime zToday);
};
