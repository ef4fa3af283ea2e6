#include "uSrvRoutes.h"

#include <httplib.h>

#include <algorithm>
#include <stdexcept>
#include <thread>

#include "core/uEncrypt.h"
#include "core/uSQLMerge.h"
#include "uSrvBudget.h"
#include "uSrvCheckout.h"
#include "uSrvCmmdt.h"
#include "uSrvCrm.h"
#include "uSrvCompany.h"
#include "uSrvCust.h"
#include "uSrvDepot.h"
#include "uSrvEarly.h"
#include "uSrvImport.h"
#include "uSrvLogon.h"
#include "uSrvSetting.h"
#include "uSrvSpare.h"
#include "uSrvStore.h"
#include "uSrvSync.h"
#include "uSrvUser.h"
#include "uSrvWelfare.h"

namespace {

// The refusal of an unpacking that did not end Ok (tooLarge past its size).
[[noreturn]] void RefuseUnpacked(TUnzip result, const std::string& tooLarge) {
  if (result == TUnzip::TooLarge) throw std::runtime_error(tooLarge);
  if (result == TUnzip::NotUtf8) throw std::runtime_error(cMsgSrvNotUtf8);
  throw std::runtime_error(cMsgSrvBadForm);
}

// Base64 text unpacked within maxSize bytes (tooLarge past them).
std::string UnpackPlain(std::string_view value, std::size_t maxSize, const std::string& tooLarge) {
  std::string text;
  const TUnzip result = UnZipBase64(value, maxSize, text);
  if (result != TUnzip::Ok) RefuseUnpacked(result, tooLarge);
  return text;
}

// A form value as Base64 text: a '+' that reached us unencoded was turned
// into a blank by the form decoding, and Base64 has no blanks.
std::string Unpack(std::string value, std::size_t maxSize, const std::string& tooLarge) {
  for (char& c : value)
    if (c == ' ') c = '+';
  return UnpackPlain(value, maxSize, tooLarge);
}

// "Data": unpacked within the route's cap and parsed within the bounds of
// its values and nesting, both taken from the ticket's budget first. A zlib
// stream grows at most about a thousandfold, which bounds what a small field
// may take before it is unpacked.
ISuperObject UnpackData(std::string value, std::size_t cap, TSrvTicket* ticket, const std::string& rowsMember,
                        TSrvRequest& req) {
  const std::size_t bound = std::min(cap, value.size() * 800 + 4096);
  std::string text;
  if (!ticket) {
    text = Unpack(std::move(value), bound, SrvDataTooLargeMess(cap));
  } else {
    for (char& c : value)
      if (c == ' ') c = '+';
    // Most data unpacks to a few times its size: the budget is taken for
    // that first, and for more (up to the bound) only when it does not fit,
    // so that requests side by side do not each hold the bound. A text that
    // does not fit is unpacked on from where it stopped once more is taken.
    std::size_t want = std::min(bound, value.size() * 16 + cSrvSmallTake);
    TUnzipper unzip(value);
    std::string().swap(value);
    // a text that may grow large is unpacked into a buffer an earlier request
    // left, whose pages are no longer fresh
    if (bound >= cSrvSpareLeast) unzip.Text() = TSrvSpare::Server().Take();
    for (std::size_t held = 0;;) {  // held: taken for the text
      const std::size_t took = ticket->TakeUpTo(want - held, std::min(want - held, cSrvSmallTake));
      if (!took) {
        ticket->Give(held);
        throw std::runtime_error(cMsgSrvBusy);
      }
      held += took;
      const bool last = want >= bound || held < want;  // no more to take
      const TUnzip result = unzip.Unpack(held);
      if (result == TUnzip::TooLarge && !last) {
        want = std::min(bound, want * 8);
        continue;
      }
      if (result != TUnzip::Ok) {
        ticket->Give(held);
        TSrvSpare::Server().Give(std::move(unzip.Text()));
        RefuseUnpacked(result, held < bound ? std::string(cMsgSrvBusy) : SrvDataTooLargeMess(cap));
      }
      text = std::move(unzip.Text());
      ticket->Give(held - text.size());
      break;
    }
  }

  ISuperObject::TParseOptions bounds;
  bounds.MaxDepth = cSrvMaxDepth;
  bounds.MaxValues = std::min(cSrvMaxItems, text.size() / cSrvTextPerValue + 4096);
  bool busy = false;
  if (ticket) {
    const std::size_t want = bounds.MaxValues * cSrvValueCost;
    const std::size_t took = ticket->TakeUpTo(want, std::min(want, cSrvSmallTake));
    if (!took) throw std::runtime_error(cMsgSrvBusy);
    busy = took < want;
    bounds.MaxValues = took / cSrvValueCost;
  }
  bounds.MaxContainers = bounds.MaxValues / 2;
  // uploads are rows whose columns mostly repeat from row to row
  bounds.ShareRepeats = true;
  // rows the handler reads from the text itself: the text is kept
  if (!rowsMember.empty()) {
    req.DataText = std::make_shared<std::string>(std::move(text));
    bounds.RowsMember = rowsMember;
    bounds.RowTexts = &req.RowTexts;
  }
  const std::string& parsed = req.DataText ? *req.DataText : text;
  // Commas separate values: a text with more of them than values allowed is
  // refused without being parsed.
  ISuperObject::TParseError error = ISuperObject::TParseError::TooMany;
  ISuperObject data;
  if (static_cast<std::size_t>(std::count(parsed.begin(), parsed.end(), ',')) < bounds.MaxValues)
    data = ISuperObject::Parse(parsed, bounds, &error);
  if (ticket && !req.DataText) {
    ticket->Give(text.size());
    TSrvSpare::Server().Give(std::move(text));
  }
  if (error != ISuperObject::TParseError::None && req.DataText) {
    // refused: no rows are read from the text
    req.RowTexts.clear();
    TSrvSpare::Server().Give(std::move(*req.DataText));
    req.DataText.reset();
  }
  switch (error) {
    case ISuperObject::TParseError::None: break;
    case ISuperObject::TParseError::TooDeep: throw std::runtime_error(cMsgSrvTooDeep);
    case ISuperObject::TParseError::TooMany: throw std::runtime_error(busy ? cMsgSrvBusy : cMsgSrvTooManyItems);
    case ISuperObject::TParseError::Syntax: throw std::runtime_error(cMsgSrvBadForm);
  }
  // a request whose data is a list of rows reaches its handler as {"Rows": list}
  if (data.IsArray()) {
    ISuperObject wrapped = ISuperObject::Object();
    wrapped.SetO("Rows", data);
    return wrapped;
  }
  if (!data.IsObject()) throw std::runtime_error(cMsgSrvBadForm);
  return data;
}

std::string UnpackScrambled(const std::string& value) {
  std::string hex = Unpack(value, cSrvMaxField, cMsgSrvBadForm);
  if (hex.empty()) return hex;
  std::optional<std::string> text = DecryptWithKey(hex, kCipherKey);
  if (!text) throw std::runtime_error(cMsgSrvBadForm);
  return std::move(*text);
}

std::string RouteName(const std::string& path, const std::string& fun) { return path + "." + fun; }

}  // namespace

ISuperObject SrvRefusal(const std::string& mess) {
  ISuperObject v = ISuperObject::Object();
  v.SetB("Result", false);
  v.SetS("ResultMess", mess);
  v.SetB("ResultNotUpdate", true);
  return v;
}

std::string SrvPackedRefusal(const std::string& mess) {
  return ZipBase64(TSqlMerge::RtnData(1, "", SrvRefusal(mess)));
}

void SrvTakeAnswer(const TSrvRequest& req, const std::vector<std::pair<std::string, ISuperObject>>& parts) {
  if (!req.Ticket) return;
  std::size_t values = 0;
  for (const auto& [table, rows] : parts)
    if (rows.IsArray() && rows.Length()) values += rows.Length() * (rows.At(0).Count() + 4);
  if (!req.Ticket->Take(values * cSrvAnswerValueCost)) throw std::runtime_error(cMsgSrvBusy);
}

ISuperObject SrvOk() {
  ISuperObject v = ISuperObject::Object();
  v.SetB("Result", true);
  v.SetS("ResultMess", "");
  return v;
}

TSrvRequest SrvDecodeForm(std::string body, const TSrvDataCap& maxData, TSrvTicket* ticket,
                          const TSrvRowsMember& rowsMember) {
  if (body.size() > cSrvMaxBody) throw std::runtime_error(cMsgSrvBodyTooLarge);
  httplib::Params params;
  httplib::detail::parse_query_text(body, params);
  TSrvSpare::Server().Give(std::move(body));
  for (const char* name : {"Key", "Path", "Fun", "Data"})
    if (params.count(name) > 1) throw std::runtime_error(cMsgSrvBadForm);
  TSrvRequest r;
  bool hasPath = false, hasFun = false;
  // "Data" last: its cap is the route's
  auto data = params.end();
  for (auto it = params.begin(); it != params.end(); ++it) {
    const auto& [name, value] = *it;
    if (name == "Key") {
      r.Key = UnpackScrambled(value);
    } else if (name == "Path") {
      r.Path = UnpackScrambled(value);
      hasPath = true;
    } else if (name == "Fun") {
      r.Fun = UnpackScrambled(value);
      hasFun = true;
    } else if (name == "Data") {
      data = it;
    }
  }
  if (!hasPath || !hasFun) throw std::runtime_error(cMsgSrvBadForm);
  if (data != params.end()) {
    std::string value = std::move(data->second);
    params.clear();
    r.Data = UnpackData(std::move(value), maxData ? maxData(r.Path, r.Fun) : cSrvMaxData, ticket,
                        rowsMember ? rowsMember(r.Path, r.Fun) : std::string(), r);
  }
  if (!r.Data) r.Data = ISuperObject::Object();
  if (!r.Key.empty()) {
    ISuperObject id = ISuperObject::Parse(r.Key);
    if (id.IsObject()) r.Identity = id;
  }
  return r;
}

void TSrvRoutes::Add(const std::string& path, const std::string& fun, TSrvHandler handler, std::size_t maxData,
                     const std::string& rowsMember) {
  FHandlers[RouteName(path, fun)] = {std::move(handler), maxData, rowsMember};
}

std::size_t TSrvRoutes::MaxData(const std::string& path, const std::string& fun) const {
  auto it = FHandlers.find(RouteName(path, fun));
  return it == FHandlers.end() ? cSrvSmallData : it->second.MaxData;
}

bool TSrvRoutes::Has(const std::string& path, const std::string& fun) const {
  return FHandlers.count(RouteName(path, fun)) > 0;
}

std::string TSrvRoutes::Handle(const TSrvRequest& request, std::chrono::steady_clock::duration* pauseOut) {
  auto it = FHandlers.find(RouteName(request.Path, request.Fun));
  if (it == FHandlers.end())
    return TSqlMerge::RtnData(1, "", SrvRefusal("服务器不支持该请求：" + RouteName(request.Path, request.Fun)));
  std::chrono::steady_clock::duration pause{};
  std::string envelope;
  try {
    TSrvReading reading(FStore);
    ISuperObject val = it->second.Handler(FStore, request);
    if (!val) val = SrvOk();
    return TSqlMerge::RtnData(1, "", val);
  } catch (const ESrvSlowRefusal& e) {
    pause = e.Pause();
    envelope = TSqlMerge::RtnData(1, "", SrvRefusal(e.what()));
  } catch (const std::exception& e) {
    envelope = TSqlMerge::RtnData(1, "", SrvRefusal(e.what()));
  }
  if (pauseOut)
    *pauseOut = pause;
  else
    std::this_thread::sleep_for(pause);
  return envelope;
}

std::string TSrvRoutes::HandleBody(std::string body, const std::string& source, TSrvTicket* ticket,
                                   std::chrono::steady_clock::duration* pause) {
  std::string envelope;
  try {
    TSrvRequest request = SrvDecodeForm(
        std::move(body), [this](const std::string& path, const std::string& fun) { return MaxData(path, fun); },
        ticket,
        [this](const std::string& path, const std::string& fun) {
          auto it = FHandlers.find(RouteName(path, fun));
          return it == FHandlers.end() ? std::string() : it->second.RowsMember;
        });
    request.Source = source;
    request.Ticket = ticket;
    envelope = Handle(request, pause);
    // the text the handler read its rows from is the request's alone now
    if (request.DataText && request.DataText.use_count() == 1) TSrvSpare::Server().Give(std::move(*request.DataText));
  } catch (const std::exception& e) {
    return SrvPackedRefusal(e.what());
  }
  return ZipBase64(envelope);
}

void RegisterSrvRoutes(TSrvRoutes& routes) {
  RegisterSrvLogonRoutes(routes);
  RegisterSrvUserRoutes(routes);
  RegisterSrvWelfareRoutes(routes);
  RegisterSrvSyncRoutes(routes);
  RegisterSrvSettingRoutes(routes);
  RegisterSrvCompanyRoutes(routes);
  RegisterSrvCmmdtRoutes(routes);
  RegisterSrvCrmRoutes(routes);
  RegisterSrvDepotRoutes(routes);
  RegisterSrvCustRoutes(routes);
  RegisterSrvCheckoutRoutes(routes);
  RegisterSrvEarlyRoutes(routes);
  RegisterSrvImportRoutes(routes);
}
