#pragma once
// The update offer of the stand-in server: the logon reply carries "Up" when
// the data folder holds an offer file newer than the client.
//
// The offer file, cSrvOfferFile beside "fileddll/" in the data folder, is one
// JSON object:
//   "VarNum"          the offered version number, compared with the "VarNum"
//                     of the logon request: offered only when above it;
//   "au_FileName", "au_SetupFile", "au_VerName", "au_Date", "au_VerNode",
//   "au_Url", "au_UpdateType"   the offer as the client reads it;
//   "au_Sha256"       optional: {archive name: SHA-256 in hexadecimal}.
// The offer sent is those "au_" members, "au_VarNum", and "au_Sha256" with a
// digest for each archive the client may fetch: the package (au_FileName),
// "Update" (the updater) and "Setup" (the installer). A digest the file names
// is sent as it is; the others are computed from "<name>.zip" in the folder
// of downloads when it is there (kept while the file's size and time stay).
// A missing or unreadable offer file offers nothing.

#include <cstdint>
#include <string>

#include "core/uSuperObject.h"

inline constexpr const char* cSrvOfferFile = "update-offer.json";

// The folder the downloads are served from ("<data>/fileddll" unless set).
void SrvSetFilesFolder(const std::string& folder);

// The offer for a client of version clientVarNum; a null reference when
// there is none.
ISuperObject SrvUpdateOffer(const std::string& dataFolder, int64_t clientVarNum);
