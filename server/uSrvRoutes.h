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

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "core/uSuperObject.h"

class TSrvStore;

// One request as the handlers see it.
struct TSrvRequest {
  std::string Key;       // the identity text (empty before a logon)
  ISuperObject Identity; // Key parsed as an object ({"E","U","B","A","P","I"}), null reference when none
  std::string Path;
  std::string Fun;
  ISuperObject Data;     // always an object
};

// A handler answers the envelope's "val"; it raises std::runtime_error with
// a user-facing message to refuse.
using TSrvHandler = std::function<ISuperObject(TSrvStore&, const TSrvRequest&)>;

class TSrvRoutes {
 public:
  explicit TSrvRoutes(TSrvStore& store) : FStore(store) {}

  void Add(const std::string& path, const std::string& fun, TSrvHandler handler);
  bool Has(const std::string& path, const std::string& fun) const;

  // The whole exchange: a form body in, the packed answer body out.
  std::string HandleBody(const std::string& body);
  // The envelope text of one decoded request.
  std::string Handle(const TSrvRequest& request);

 private:
  TSrvStore& FStore;
  std::map<std::string, TSrvHandler> FHandlers;
};

// {"Result": false, "ResultMess": mess, "ResultNotUpdate": true}
ISuperObject SrvRefusal(const std::string& mess);
// {"Result": true, "ResultMess": ""}
ISuperObject SrvOk();

// The fields of a URL-encoded form, unpacked into a request. Refuses
// (std::runtime_error) a form whose fields cannot be unpacked.
TSrvRequest SrvDecodeForm(const std::string& body);

// Registers every handler of the server.
void RegisterSrvRoutes(TSrvRoutes& routes);
