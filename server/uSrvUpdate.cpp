/*
 * Builds the offer a logon reply carries, reading the offer file again on each call, so an edited
 * file counts from the next logon. SrvUpdateOffer copies the members and fills in missing archive
 * digests through ServedDigest, which hashes a file only when its size or time has changed. The
 * folder setting and the digest cache are shared between requests under one lock.
 */
#include "uSrvUpdate.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "core/uDownFile.h"

namespace fs = std::filesystem;

namespace {

// Guards both gFilesFolder and gDigests. It is not recursive, so FilesFolder and ServedDigest must
// not be called with it held.
std::mutex gLock;
std::string gFilesFolder;

struct TDigest {
  uintmax_t Size = 0;
  fs::file_time_type Time;
  std::string Hex;
};
std::map<std::string, TDigest> gDigests;

std::string FilesFolder(const std::string& dataFolder) {
  std::lock_guard<std::mutex> g(gLock);
  return gFilesFolder.empty() ? (fs::path(dataFolder) / "fileddll").string() : gFilesFolder;
}

// The digest of a served archive, "" when it is not there.
std::string ServedDigest(const fs::path& file) {
  std::error_code ec;
  if (!fs::is_regular_file(fs::symlink_status(file, ec))) return "";
  // Size and time are taken before hashing: if the archive is replaced meanwhile, the stored pair
  // no longer matches and the next call hashes again.
  const uintmax_t size = fs::file_size(file, ec);
  const fs::file_time_type time = fs::last_write_time(file, ec);
  if (ec) return "";
  {
    // Held for the lookup only, so a long hash blocks no other request; two requests may then hash
    // the same file.
    std::lock_guard<std::mutex> g(gLock);
    auto it = gDigests.find(file.string());
    if (it != gDigests.end() && it->second.Size == size && it->second.Time == time) return it->second.Hex;
  }
  const std::string hex = FileSha256(file.string());
  if (hex.empty()) return "";
  std::lock_guard<std::mutex> g(gLock);
  gDigests[file.string()] = {size, time, hex};
  return hex;
}

bool PlainName(const std::string& n) {
  return !n.empty() && n != "." && n != ".." && n.find_first_of("/\\") == std::string::npos;
}

}  // namespace

// An empty folder brings back the default. Cached digests stay valid, being keyed by path.
void SrvSetFilesFolder(const std::string& folder) {
  std::lock_guard<std::mutex> g(gLock);
  gFilesFolder = folder;
}

ISuperObject SrvUpdateOffer(const std::string& dataFolder, int64_t clientVarNum) {
  std::ifstream f(fs::path(dataFolder) / cSrvOfferFile, std::ios::binary);
  if (!f) return {};
  std::stringstream text;
  text << f.rdbuf();
  const ISuperObject file = ISuperObject::Parse(text.str());
  if (!file || !file.IsObject() || file.I("VarNum") <= clientVarNum) return {};
  ISuperObject offer = ISuperObject::Object();
  for (const char* m : {"au_FileName", "au_SetupFile", "au_VerName", "au_Date", "au_VerNode", "au_Url"})
    offer.SetS(m, file.S(m));
  offer.SetI("au_UpdateType", file.I("au_UpdateType"));
  offer.SetI("au_VarNum", file.I("VarNum"));
  const ISuperObject given = file.O("au_Sha256");
  ISuperObject digests = ISuperObject::Object();
  const std::string files = FilesFolder(dataFolder);
  for (const std::string& name : {file.S("au_FileName"), std::string("Update"), std::string("Setup")}) {
    // A package itself named "Update" comes up twice; once it has a digest, the second pass is
    // skipped.
    if (!PlainName(name) || digests.Has(name)) continue;
    std::string hex = given && given.IsObject() ? given.S(name) : "";
    if (hex.empty()) hex = ServedDigest(fs::path(files) / (name + ".zip"));
    if (!hex.empty()) digests.SetS(name, hex);
  }
  offer.SetO("au_Sha256", digests);
  return offer;
}
