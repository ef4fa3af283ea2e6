#pragma once
// The server's request handling: the form of one POST to the endpoint is
// unpacked (every field Base64 + zlib; "Key", "Path" and "Fun" also
// scrambled with the program cipher), the handler registered for
// "Path"."Fun" runs, and its value goes back as the packed envelope
// {"state", "mess", "val"}.
//
// A refusal is an envelope of state 1 whose "val" holds "Result" false, the
// message in "ResultMess", and "ResultNotUpdate" true so that the client
// writes nothing locally.
//
// Requests are handled side by side: each reads through a read connection of
// its own, and writes take turns (see TSrvStore).

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/uSuperObject.h"

// What one request may carry; more is refused before it costs anything.
inline constexpr std::size_t cSrvMaxBody = std::size_t{64} << 20;  // the form body, bytes
inline constexpr std::size_t cSrvMaxData = std::size_t{64} << 20;  // "Data" unpacked, bytes
// "Data" unpacked of a route that needs no more (a logon, a code, a reset):
// only the synchronisation, the saves and the imports carry megabytes.
inline constexpr std::size_t cSrvSmallData = std::size_t{64} << 10;
inline constexpr std::size_t cSrvMaxField = std::size_t{64} << 10;  // "Key", "Path", "Fun" unpacked, bytes
// Values in "Data" (rows times columns, objects and arrays included): each
// costs far more parsed than its few bytes of text. Within this bound, a
// text may hold one value per cSrvTextPerValue bytes (and a few thousand
// besides), and its objects and arrays may nest cSrvMaxDepth deep.
inline constexpr std::size_t cSrvMaxItems = 4000000;
inline constexpr std::size_t cSrvTextPerValue = 8;
inline constexpr int cSrvMaxDepth = 32;
// What a parsed value is reckoned to cost in memory, for the budget.
inline constexpr std::size_t cSrvValueCost = 64;

inline constexpr const char* cMsgSrvBodyTooLarge = "请求数据过大（超过64MB），已拒绝！";
inline constexpr const char* cMsgSrvDataTooLarge = "请求数据解压后过大（超过64MB），已拒绝！";
inline constexpr const char* cMsgSrvTooDeep = "请求数据的层次过深，已拒绝！";
inline constexpr const char* cMsgSrvTooManyItems = "请求数据的条目过多，已拒绝！请分批上传。";
inline constexpr const char* cMsgSrvNotUtf8 = "请求数据含有无效的文字编码（不是UTF-8），已拒绝！";
inline constexpr const char* cMsgSrvBadForm = "请求数据校验有误，请稍后重试！";

// A refusal answered only after a pause (a wrong password after several).
// The pause is spent after the handler has given back its connections.
class ESrvSlowRefusal : public std::runtime_error {
 public:
  ESrvSlowRefusal(const std::string& mess, std::chrono::steady_clock::duration pause)
      : std::runtime_error(mess), FPause(pause) {}
  std::chrono::steady_clock::duration Pause() const { return FPause; }

 private:
  std::chrono::steady_clock::duration FPause;
};

// The refusal of "Data" that unpacks to more than cap bytes.
inline std::string SrvDataTooLargeMess(std::size_t cap) {
  const std::string size = cap >= (std::size_t{1} << 20) ? std::to_string(cap >> 20) + "MB"
                                                         : std::to_string(cap >> 10) + "KB";
  return "请求数据解压后过大（超过" + size + "），已拒绝！";
}

class TSrvStore;
class TSrvTicket;

// One request as the handlers see it.
struct TSrvRequest {
  std::string Source;    // the peer address it came from
  std::string Key;       // the identity text (empty before a logon)
  ISuperObject Identity; // Key parsed as an object ({"E","U","B","A","P","I"}), null reference when none
  std::string Path;
  std::string Fun;
  ISuperObject Data;     // always an object; a list of rows sent comes as {"Rows": list}
  TSrvTicket* Ticket = nullptr;  // the request's share of the budget, when it has one
  // For a route that reads its rows itself (TSrvRoutes::Add's rowsMember):
  // the unpacked "Data" text (its bytes held in the ticket's budget) and,
  // by name, the text of each array among the members of Data's member
  // rowsMember (which reads there as an empty array), checked as the rest.
  std::shared_ptr<std::string> DataText;
  std::vector<std::pair<std::string, std::string_view>> RowTexts;
};

// A handler answers the envelope's "val"; it raises std::runtime_error with
// a user-facing message to refuse.
using TSrvHandler = std::function<ISuperObject(TSrvStore&, const TSrvRequest&)>;

class TSrvRoutes {
 public:
  explicit TSrvRoutes(TSrvStore& store) : FStore(store) {}

  // A handler and what its "Data" may unpack to.
  // With rowsMember, the arrays of rows of that member of "Data" reach the
  // handler as text (TSrvRequest::RowTexts).
  void Add(const std::string& path, const std::string& fun, TSrvHandler handler, std::size_t maxData = cSrvMaxData,
           const std::string& rowsMember = std::string());
  bool Has(const std::string& path, const std::string& fun) const;
  // What "Data" of the route may unpack to (cSrvSmallData for a route that
  // is not there).
  std::size_t MaxData(const std::string& path, const std::string& fun) const;

  // The whole exchange: a form body from a source in, the packed answer body
  // out. What the request unpacks to is taken from the ticket's budget. A
  // refusal to be answered only after a pause sets *pause when given;
  // without it the pause is spent here.
  std::string HandleBody(std::string body, const std::string& source = "", TSrvTicket* ticket = nullptr,
                         std::chrono::steady_clock::duration* pause = nullptr);
  // The envelope text of one decoded request (the pause as above).
  std::string Handle(const TSrvRequest& request, std::chrono::steady_clock::duration* pause = nullptr);

 private:
  struct TRoute {
    TSrvHandler Handler;
    std::size_t MaxData = cSrvMaxData;
    std::string RowsMember;
  };
  TSrvStore& FStore;
  std::map<std::string, TRoute> FHandlers;
};

// What the answer that sends the rows back costs (packed and sent), taken
// from the request's budget before anything is written; cMsgSrvBusy when it
// does not fit.
inline constexpr std::size_t cSrvAnswerValueCost = 48;
void SrvTakeAnswer(const TSrvRequest& req, const std::vector<std::pair<std::string, ISuperObject>>& parts);

// {"Result": false, "ResultMess": mess, "ResultNotUpdate": true}
ISuperObject SrvRefusal(const std::string& mess);
// The packed answer body of that refusal.
std::string SrvPackedRefusal(const std::string& mess);
// {"Result": true, "ResultMess": ""}
ISuperObject SrvOk();

// The fields of a URL-encoded form, unpacked into a request. Refuses
// (std::runtime_error) a form whose fields cannot be unpacked or appear
// twice, a field that unpacks to more than its cap (for "Data" the route's,
// maxData of "Path" and "Fun") or to text that is not UTF-8, and "Data"
// beyond the bounds of its values and nesting. With a ticket, the unpacked
// "Data" and its parsed values are taken from its budget first (cMsgSrvBusy
// when they do not fit). The body is let go as soon as it is split.
// rowsMember: the member of "Data" whose arrays of rows the route reads as
// text ("" for none).
using TSrvDataCap = std::function<std::size_t(const std::string& path, const std::string& fun)>;
using TSrvRowsMember = std::function<std::string(const std::string& path, const std::string& fun)>;
TSrvRequest SrvDecodeForm(std::string body, const TSrvDataCap& maxData = nullptr, TSrvTicket* ticket = nullptr,
                          const TSrvRowsMember& rowsMember = nullptr);

// Registers every handler of the server.
void RegisterSrvRoutes(TSrvRoutes& routes);
