#pragma once
// TLogonDBRead (route "LogonDBRead"): the logons remembered on this machine
// for the logon dialog and the switch-user dialog, and the version of the
// database file.

#include "core/uBaseDBRoute.h"

class TLogonDBRead : public TBaseDBRoute {
 public:
  // {"User": remembered users, newest first; "Last": remembered logons,
  // newest first, or one default row; "DBVer": the file's version, 0 when it
  // cannot be read}.
  ISuperObject InitLogon(const ISuperObject& Data, const ISuperObject& ServerData);
  // {"AccID"} -> the remembered users of that company account, newest first.
  ISuperObject ReadUserList(const ISuperObject& Data, const ISuperObject& ServerData);
  // {"UNUM": account logon name} -> {"Book", "Aff"}: its valid books and branches, main ones first.
  ISuperObject ReadBA(const ISuperObject& Data, const ISuperObject& ServerData);
};

// Registers TLogonDBRead with the route registry.
void RegisterLogonDBRead();
