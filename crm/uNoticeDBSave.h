#pragma once
// TNoticeDBSave (route "NoticeDBSave"): writing reminders.
//
//   ExSave (a reminder row)  upserts the row with the fixed columns of a
//                            local write (a new id when it has none).
//   ExStop {"ID"}            stops the reminder: nt_End 1 and nt_Date today,
//                            a stop being its last change (the shared list
//                            keeps a stopped reminder for the day of it).
//   ExDel {"ID"}             deletes it: State 0, the row stays.
// Each answers {"Result": true}; an id that is no row id, or names no
// reminder of the company, is refused with "Result" false.

#include <string>

#include "core/uBaseDBRoute.h"
#include "core/uFunction.h"

class TNoticeDBSave : public TBaseDBRoute {
public:
  ISuperObject ExSave(const ISuperObject& pData, const ISuperObject& pDataS);
  ISuperObject ExStop(const ISuperObject& pData, const ISuperObject& pDataS);
  ISuperObject ExDel(const ISuperObject& pData, const ISuperObject& pDataS);

  // ExStop on the day zToday.
  static ISuperObject Stop(const ISuperObject& pData, TDateTime zToday);
};
