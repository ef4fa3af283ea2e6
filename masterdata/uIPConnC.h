#pragma once
// The network mode of this client without widgets: how it reaches the
// internet, kept as the JSON text {"Type", "IP"} in the settings table
// ("SystemNet" / "Type", not per user). Type: 0 every site goes online
// directly, 1 this site is the proxy server, 2 this site is an intranet site
// behind the proxy at "IP" (a dotted IPv4 text, "0.0.0.0" for none).
// Headless.

#include <string>

#include "core/uSuperObject.h"

struct TNetMode {
  int Type = 0;
  std::string IP = "0.0.0.0";
};

// The mode of a stored text; mode 0 and "0.0.0.0" when the text is not a
// JSON object (a mode outside 0..2 reads as 0).
TNetMode NetModeOf(const std::string& zStored);
// The stored text: the page's "Data" when given and not empty, else the
// settings table's.
std::string StoredNetMode(const ISuperObject& zGiven);

// The object to keep for the mode: for mode 2 the proxy must answer
// (PingHost, 500 ms, reported), else zFault gets "与代理服务器网络不通，请检查
// IP地址或代理服务器是否开机！" and the answer is null.
ISuperObject NetModeSave(const TNetMode& zMode, std::string& zFault);
// Keeps the object in the settings table.
void SaveNetMode(const ISuperObject& zSave);
