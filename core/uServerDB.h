#pragma once
// TServerDB: the link to the company server. A request object goes out as an
// HTTP POST of URL-encoded form fields (packed, the identity members also
// scrambled) and the packed answer body comes back as an envelope text.
//
// The server's address is a setting of this client: "host:port", read from
// the environment variable HS_SERVER, else from "Host" in section "Server"
// of "lm.ini" in the program folder, else 127.0.0.1 on our default port.

#include <string>
#include <string_view>

#include "core/uSuperObject.h"

inline constexpr int cDefaultServerPort = 18089;
inline constexpr std::string_view cServerPath = "/2019/index.php/ExeToPhpFunction/executeData";
inline constexpr std::string_view cServerFilePath = "/2019/fileddll/";

// The configured server as "host:port" (the port always present).
std::string ServerHost();
// Overrides the configured server for this run ("host" or "host:port");
// an empty text returns to the configuration.
void SetServerHost(const std::string& hostPort);
// The port of the configured server.
int ServerPort();
// "http://host:port" + path.
std::string ServerUrl(std::string_view path = cServerPath);

// Splits "host", "host:port" or "[v6]:port"; a missing or bad port gives
// defPort.
void SplitHostPort(std::string_view hostPort, std::string& host, int& port, int defPort = cDefaultServerPort);

// Appends v with every byte but letters, digits and "-._~" percent-encoded.
void AppendUrlEncoded(std::string& out, std::string_view v);
// The transfer library's process-wide set-up, once.
void CurlInitOnce();

// The error text of a failed transfer: "E:" and the reason.
std::string TransportErrorText(std::string_view message);

// Result of one JsonPost with what happened on the way.
struct TPostResult {
  std::string Text;        // the envelope text, or the transport error text "E:..."
  bool Unpacked = true;    // false: a body arrived that could not be unpacked
  int Attempts = 0;        // transfers made
};

class TServerDB {
 public:
  static constexpr int cMaxAttempts = 3;
  static constexpr long cConnectTimeoutMs = 3000;
  static constexpr long cResponseTimeoutMs = 30000;

  // Posts the request object and answers the unpacked envelope text, or a
  // transport error text beginning with "E:" after three failed transfers.
  // A null reference gives "".
  std::string JsonPost(const ISuperObject& pJsonData);
  // The same, telling also whether the answer body could be unpacked; the
  // synchroniser posts once with a longer connection time-out, its upload's
  // "Data" given as text (pDataText, see JsonToPostList).
  TPostResult JsonPostEx(const ISuperObject& pJsonData, int maxAttempts = cMaxAttempts,
                         long connectTimeoutMs = cConnectTimeoutMs, const std::string* pDataText = nullptr);
};
