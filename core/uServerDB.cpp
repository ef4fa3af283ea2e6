/*
 * Posts a JSON request to the server as a URL-encoded form and hands back the decoded answer.
 * JsonPostEx fixes the address and the body once, then PostOnce sends them with a new curl handle
 * for each attempt. Failures travel as texts starting with "E:", and that prefix drives the
 * retries. The address comes from the override set at run time, else from the environment, lm.ini
 * or the loopback address, and SplitHostPort and ServerHost bring it to one "host:port" form. The
 * override is the shared state that changes, guarded by gHostLock.
 */
#include "uServerDB.h"

#include <curl/curl.h>

#include <QSettings>
#include <QString>

#include <cstdlib>
#include <filesystem>
#include <mutex>

#include "uDataPostEx.h"
#include "uSQLiteDB.h"

namespace {

std::mutex gHostLock;
std::string gHostOverride;

// "Host" of section "Server" in lm.ini, read once.
const std::string& IniHost() {
  // A missing lm.ini is remembered too, as an empty host, so a file added or edited later counts
  // only after a restart.
  static const std::string host = [] {
    std::string ini = TSQLiteDB::ProgramFolder() + "lm.ini";
    if (!std::filesystem::exists(ini)) return std::string();
    QSettings s(QString::fromStdString(ini), QSettings::IniFormat);
    return s.value("Server/Host").toString().trimmed().toStdString();
  }();
  return host;
}

// HS_SERVER is looked up on each call and wins over lm.ini; set but empty, it counts as unset.
std::string ConfiguredHost() {
  if (const char* env = std::getenv("HS_SERVER"); env && *env) return env;
  if (!IniHost().empty()) return IniHost();
  return "127.0.0.1";
}

// libcurl may deliver one answer in several pieces, hence the append; returning any other count
// than size * n would abort the transfer.
size_t WriteBody(char* p, size_t size, size_t n, void* user) {
  static_cast<std::string*>(user)->append(p, size * n);
  return size * n;
}

std::string UserAgent() {
  curl_version_info_data* v = curl_version_info(CURLVERSION_NOW);
  return std::string("libcurl/") + (v && v->version ? v->version : "");
}

// The form body: name=value pairs in the request's member order, each part
// URL-encoded.
std::string FormBody(const ISuperObject& request, const std::string* pDataText) {
  std::vector<std::string> fields = JsonToPostList(request, pDataText);
  // Base64 text grows by its '+' and '/' (a third of them each two bytes
  // more): room for all of it at once, not copied as the body grows.
  size_t size = 0;
  // Two of the 64 Base64 characters grow by two bytes, on average 1/16 of the length: a field of
  // 1600 bytes reserves 1704. A low estimate costs only a reallocation.
  for (const std::string& field : fields) size += field.size() + field.size() / 16 + 4;
  std::string body;
  body.reserve(size);
  for (std::string& field : fields) {
    // Only the first '=' separates name and value; later ones, such as Base64 padding, belong to
    // the value and become %3D. A field without '=' is sent as a name with an empty value.
    size_t eq = field.find('=');
    if (!body.empty()) body += '&';
    AppendUrlEncoded(body, std::string_view(field).substr(0, eq));
    body += '=';
    if (eq != std::string::npos) AppendUrlEncoded(body, std::string_view(field).substr(eq + 1));
    std::string().swap(field);  // let go of each packed field once it is in the body
  }
  return body;
}

// One transfer with a client of its own.
TPostResult PostOnce(const std::string& url, const std::string& body, long connectTimeoutMs) {
  TPostResult r;
  r.Attempts = 1;
  CurlInitOnce();
  CURL* h = curl_easy_init();
  if (!h) {
    r.Text = TransportErrorText("Failed to create the HTTP client");
    return r;
  }
  std::string agent = UserAgent();
  std::string answer;
  char err[CURL_ERROR_SIZE] = {0};
  curl_slist* headers = nullptr;
  headers = curl_slist_append(headers, "Accept-Charset: utf-8");
  headers = curl_slist_append(headers, "Accept-Encoding: 65001");
  headers = curl_slist_append(headers, "Accept-Language: zh-CN");
  headers = curl_slist_append(headers, "Content-Type: application/x-www-form-urlencoded; charset=utf-8");
  // An empty "Expect:" stops libcurl from adding "Expect: 100-continue" to larger posts and
  // waiting for the server's go-ahead.
  headers = curl_slist_append(headers, "Expect:");
  curl_easy_setopt(h, CURLOPT_URL, url.c_str());
  curl_easy_setopt(h, CURLOPT_POST, 1L);
  // libcurl keeps this pointer without copying the bytes, so the body must stay unchanged until
  // curl_easy_perform returns.
  curl_easy_setopt(h, CURLOPT_POSTFIELDS, body.data());
  curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
  curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(h, CURLOPT_USERAGENT, agent.c_str());
  curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, connectTimeoutMs);
  // This limit covers the whole transfer including the connecting, so the connect time is added to
  // leave the response its full share.
  curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, connectTimeoutMs + TServerDB::cResponseTimeoutMs);
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, WriteBody);
  curl_easy_setopt(h, CURLOPT_WRITEDATA, &answer);
  curl_easy_setopt(h, CURLOPT_ERRORBUFFER, err);
  CURLcode rc = curl_easy_perform(h);
  curl_slist_free_all(headers);
  curl_easy_cleanup(h);
  if (rc != CURLE_OK) {
    std::string detail = err[0] ? err : curl_easy_strerror(rc);
    // The wording before the colon is what TransportErrorText matches; change both together, or
    // the user gets the raw English text.
    if (rc == CURLE_SEND_ERROR)
      r.Text = TransportErrorText("Error sending data: " + detail);
    else if (rc == CURLE_RECV_ERROR)
      r.Text = TransportErrorText("Error receiving data: " + detail);
    else
      r.Text = TransportErrorText(detail);
    return r;
  }
  r.Text = DecodeRtnData(answer, &r.Unpacked);
  return r;
}

}  // namespace

void CurlInitOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

void AppendUrlEncoded(std::string& out, std::string_view v) {
  static const char* hex = "0123456789ABCDEF";
  // The bytes must be unsigned: as a negative char, a UTF-8 byte such as 0xE5 would index outside
  // the hex table instead of giving "%E5".
  for (unsigned char c : v) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
        c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
}

// "[::1]:8080" gives host "::1" and port 8080. An address with several colons and no brackets is
// taken whole as the host, with the default port.
void SplitHostPort(std::string_view hostPort, std::string& host, int& port, int defPort) {
  port = defPort;
  std::string_view rest;
  if (!hostPort.empty() && hostPort.front() == '[') {
    size_t close = hostPort.find(']');
    host = std::string(hostPort.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
    if (close != std::string_view::npos && close + 1 < hostPort.size() && hostPort[close + 1] == ':')
      rest = hostPort.substr(close + 2);
  } else {
    size_t colon = hostPort.rfind(':');
    if (colon != std::string_view::npos && hostPort.find(':') == colon) {
      host = std::string(hostPort.substr(0, colon));
      rest = hostPort.substr(colon + 1);
    } else {
      host = std::string(hostPort);
    }
  }
  if (!rest.empty()) {
    int p = 0;
    for (char c : rest) {
      // Checking p before it is multiplied keeps it at 655359 or below, so a long digit string
      // cannot overflow. A port that is not a number, is 0 or exceeds 65535 leaves defPort in
      // place.
      if (c < '0' || c > '9' || p > 65535) { p = -1; break; }
      p = p * 10 + (c - '0');
    }
    if (p > 0 && p <= 65535) port = p;
  }
}

std::string ServerHost() {
  std::string v;
  {
    std::lock_guard<std::mutex> g(gHostLock);
    v = gHostOverride;
  }
  if (v.empty()) v = ConfiguredHost();
  std::string host;
  int port = 0;
  SplitHostPort(v, host, port);
  // SplitHostPort removed the brackets of an IPv6 address; they must return before the port is
  // added, or its colon would be ambiguous.
  if (host.find(':') != std::string::npos) host = "[" + host + "]";
  return host + ":" + std::to_string(port);
}

// An empty text lifts the override. A JsonPostEx already running keeps the address it started
// with, retries included.
void SetServerHost(const std::string& hostPort) {
  std::lock_guard<std::mutex> g(gHostLock);
  gHostOverride = hostPort;
}

int ServerPort() {
  std::string host;
  int port = cDefaultServerPort;
  SplitHostPort(ServerHost(), host, port);
  return port;
}

std::string ServerUrl(std::string_view path) { return "http://" + ServerHost() + std::string(path); }

std::string TransportErrorText(std::string_view message) {
  std::string_view head = message.substr(0, message.find(':'));
  if (head == "Error sending data") return "E:发送数据出错！";
  if (head == "Error receiving data") return "E:接收数据错误，网络延时严重，如有下载工具在运行，请关闭后重试！！";
  return "E:" + std::string(message);
}

std::string TServerDB::JsonPost(const ISuperObject& pJsonData) { return JsonPostEx(pJsonData).Text; }

TPostResult TServerDB::JsonPostEx(const ISuperObject& pJsonData, int maxAttempts, long connectTimeoutMs,
                                  const std::string* pDataText) {
  TPostResult r;
  if (!pJsonData) return r;
  const std::string url = ServerUrl();
  const std::string body = FormBody(pJsonData, pDataText);
  int attempts = 0;
  // The body runs before the test, so a maxAttempts of 0 still sends once. Only the text is
  // tested: a decoded answer starting with "E:" is retried like a transport failure.
  do {
    r = PostOnce(url, body, connectTimeoutMs);
    ++attempts;
  } while (r.Text.starts_with("E:") && attempts < maxAttempts);
  r.Attempts = attempts;
  return r;
}
