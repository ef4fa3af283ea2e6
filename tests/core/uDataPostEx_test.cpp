// The request gateway against a server on 127.0.0.1 that speaks the wire
// format with its own packing code (zlib, Base64 and the XOR scrambler written
// here again), so the test checks the format, not agreement with ourselves.

#include "core/uDataPostEx.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <zlib.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "support/LocalHttpServer.h"
#include "support/MainThreadLoop.h"
#include "support/TestDB.h"
#include "core/uBaseDBRoute.h"
#include "core/uMTimerTask.h"
#include "core/uRouteRegistry.h"
#include "core/uSQLiteDB.h"
#include "core/uServerDB.h"

namespace {

// ---- the wire codec, independent of the product's

const char* kB64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Turns each three bytes into one 24-bit number and cuts it into four 6-bit indexes into kB64. The
// bytes 78 9C start with the bits 011110 and 001001, that is 30 and 9, so their text starts with
// "eJ".
std::string B64Encode(const std::string& in) {
  std::string out;
  size_t i = 0;
  // The test is written as i + 2 < size, not i < size - 2, because the size is unsigned and the
  // subtraction would wrap for input shorter than two bytes.
  for (; i + 2 < in.size(); i += 3) {
    unsigned v = (unsigned char)in[i] << 16 | (unsigned char)in[i + 1] << 8 | (unsigned char)in[i + 2];
    for (int s = 18; s >= 0; s -= 6) out += kB64[(v >> s) & 63];
  }
  // One byte is left over: its 8 bits fill one symbol and part of a second, whose low four bits
  // stay zero, and "==" makes up the group of four. Two left-over bytes give three symbols and one
  // '='. Empty input takes neither branch and gives empty text.
  if (i + 1 == in.size()) {
    unsigned v = (unsigned char)in[i] << 16;
    out += kB64[(v >> 18) & 63];
    out += kB64[(v >> 12) & 63];
    out += "==";
  } else if (i + 2 == in.size()) {
    unsigned v = (unsigned char)in[i] << 16 | (unsigned char)in[i + 1] << 8;
    out += kB64[(v >> 18) & 63];
    out += kB64[(v >> 12) & 63];
    out += kB64[(v >> 6) & 63];
    out += '=';
  }
  return out;
}

// Collects 6 bits per symbol and gives out a byte as soon as 8 are there. For "eJw=" the count
// goes 6, 12 (byte 78 out, 4 left), 10 (byte 9C out, 2 left); the remaining bits are padding and
// are dropped.
std::string B64Decode(const std::string& in) {
  std::string out;
  unsigned v = 0;
  int bits = 0;
  for (char c : in) {
    // A zero byte must not reach strchr, which would find the terminator of kB64 and give the
    // index 64.
    const char* p = c ? std::strchr(kB64, c) : nullptr;
    // Line breaks and other characters outside the alphabet are skipped here too, without an
    // error.
    if (!p) continue;  // padding
    // v is never cleared: old bits move out at the top of the unsigned value, and the mask with
    // 255 below keeps just the byte wanted.
    v = v << 6 | unsigned(p - kB64);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out += char((v >> bits) & 255);
    }
  }
  return out;
}

// Deflates the text in zlib format and encodes the result. n goes into compress2 as the room
// available and comes back as the bytes written, so the buffer is cut to n before encoding;
// without that the unused zero bytes would be encoded as well.
std::string Pack(const std::string& text) {
  uLongf n = compressBound(text.size());
  std::string z(n, '\0');
  compress2(reinterpret_cast<Bytef*>(z.data()), &n, reinterpret_cast<const Bytef*>(text.data()), text.size(),
            Z_DEFAULT_COMPRESSION);
  z.resize(n);
  return B64Encode(z);
}

// The reverse of Pack, for what the client sends. It reports no error: damaged or shortened input
// gives the text inflated up to that point, so the tests compare the result with the full text
// expected.
std::string Unpack(const std::string& packed) {
  std::string z = B64Decode(packed);
  z_stream s{};
  inflateInit(&s);
  s.next_in = reinterpret_cast<Bytef*>(z.data());
  s.avail_in = z.size();
  std::string out;
  char buf[4096];
  int rc;
  // Inflates in pieces of up to 4096 bytes, as the unpacked size is not known beforehand. A
  // complete stream ends the loop with Z_STREAM_END; input that runs out early ends it with
  // another code than Z_OK, so it cannot spin.
  do {
    s.next_out = reinterpret_cast<Bytef*>(buf);
    s.avail_out = sizeof buf;
    rc = inflate(&s, Z_NO_FLUSH);
    out.append(buf, sizeof buf - s.avail_out);
  } while (rc == Z_OK);
  inflateEnd(&s);
  return out;
}

// The identity fields: UTF-16 code units XOR the key's character codes, four
// upper-case hex digits each. The fields here are ASCII or BMP text.
std::string Unscramble(const std::string& hex) {
  // The key repeats over the units: unit 0 and unit 10 both use its first character. The text "P"
  // (0x50) against 'h' (0x68) gives 0x38 and travels as "0038"; the same XOR brings it back.
  const std::string key = "hengsuanbk";
  std::u16string u;
  // j counts hex digits, so j / 4 is the number of the unit and picks the key character. A tail of
  // fewer than four digits is left out.
  for (size_t j = 0; j + 4 <= hex.size(); j += 4)
    u += char16_t(std::stoul(hex.substr(j, 4), nullptr, 16) ^ (unsigned char)key[(j / 4) % key.size()]);
  std::string out;
  // Writes each unit as one, two or three UTF-8 bytes by its range. 演 is U+6F14 and becomes E6 BC
  // 94. Surrogate pairs are not joined, which is why the texts must stay within the BMP.
  for (char16_t c : u) {
    if (c < 0x80) {
      out += char(c);
    } else if (c < 0x800) {
      out += char(0xC0 | (c >> 6));
      out += char(0x80 | (c & 63));
    } else {
      out += char(0xE0 | (c >> 12));
      out += char(0x80 | ((c >> 6) & 63));
      out += char(0x80 | (c & 63));
    }
  }
  return out;
}

// valJson and extra go in as they are, with no escaping: a text value must bring its own JSON
// quotes, and extra must begin with a comma because it follows "val" directly.
std::string Envelope(int state, const std::string& valJson, const std::string& extra = "") {
  return "{\"state\":" + std::to_string(state) + ",\"mess\":\"\",\"val\":" + valJson + extra + "}";
}

// ---- the server

struct TSeenRequest {
  std::vector<std::pair<std::string, std::string>> Fields;  // raw (still packed) values, in order
  httplib::Headers Headers;
  std::string Path;
};

// A scripted server: each POST to cServerPath is split into fields, recorded and then answered by
// Answer, or with a plain success if no Answer is set. The handler runs on a server thread and
// reads Answer without the lock, so a test must set it before it sends the first request.
class TWireServer {
 public:
  // The answer body of the n-th request (from 0); empty optional: break the
  // connection without an answer.
  std::function<std::optional<std::string>(int n, const TSeenRequest&)> Answer;

  TWireServer() {
    FHttp.Server().Post(std::string(cServerPath), [this](const httplib::Request& req, httplib::Response& res) {
      TSeenRequest seen;
      seen.Headers = req.headers;
      seen.Path = req.path;
      size_t pos = 0;
      // The form body is split by hand so that the fields keep the order they were sent in, which
      // the tests check. An empty body gives no fields at all.
      while (pos <= req.body.size() && !req.body.empty()) {
        size_t amp = req.body.find('&', pos);
        std::string part = req.body.substr(pos, amp == std::string::npos ? std::string::npos : amp - pos);
        size_t eq = part.find('=');
        // Decoding comes after the split, so an escaped '&' or '=' stays inside its value. The
        // flag true turns '+' into a space, so a '+' of the Base64 text arrives intact only if the
        // client escaped it.
        seen.Fields.emplace_back(httplib::detail::decode_url(part.substr(0, eq), true),
                                 httplib::detail::decode_url(part.substr(eq + 1), true));
        if (amp == std::string::npos) break;
        pos = amp + 1;
      }
      int n;
      {
        // The request is recorded before it is answered, so an attempt whose connection is then
        // broken still counts in Seen(). The lock is released before Answer is called, so a slow
        // answer does not hold up Seen().
        std::lock_guard<std::mutex> g(FLock);
        n = static_cast<int>(FSeen.size());
        FSeen.push_back(seen);
      }
      std::optional<std::string> body = Answer ? Answer(n, seen) : Pack(Envelope(1, "{\"Result\":true}"));
      if (body) {
        res.set_content(*body, "text/html");
      } else {
        // A provider that returns false makes httplib give up the response midway, so the client
        // sees a failed transfer and not an empty but valid answer.
        res.set_chunked_content_provider("text/html", [](size_t, httplib::DataSink&) { return false; });
      }
    });
    FHttp.Start();
  }
  // Stops listening; the client's requests are refused from then on.
  void Stop() { FHttp.Stop(); }
  int Port() const { return FHttp.Port(); }
  // Gives a copy made under the lock, so a test can look through it while server threads may still
  // add requests.
  std::vector<TSeenRequest> Seen() {
    std::lock_guard<std::mutex> g(FLock);
    return FSeen;
  }

 private:
  std::mutex FLock;
  std::vector<TSeenRequest> FSeen;
  TLocalHttpServer FHttp;  // last, so that it stops before what its handler uses goes
};

// The local router's stand-in: records the requests it gets, answers an
// envelope around a fixed value.
struct TFakeLocal {
  std::vector<std::string> Requests;
  std::string Answer = Envelope(1, "{\"Result\":true,\"ResultMess\":\"\"}");
  // The runner holds a pointer to this object and reads Answer at each call, so a test may change
  // Answer between two requests, but the object must live as long as requests are sent.
  TDataPostEx::TLocalRunner Runner() {
    return [this](const std::string& req, std::string& ans) {
      Requests.push_back(req);
      ans = Answer;
    };
  }
};

class DataPostExTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureCoreApp(); }
  // Puts the recorder in place of the real local route, so a test can tell from Local.Requests
  // whether a local run took place and with what.
  void SetUp() override { Post.SetLocalRunner(Local.Runner()); }
  // The identity hook belongs to the whole program and not to Post; left set, it would change the
  // "Key" of the requests in later tests.
  void TearDown() override { SetPostIdentityHook(nullptr); }

  TDataPostEx Post;
  TFakeLocal Local;
};

}  // namespace

// Compares the whole request text, which fixes the order of the members as well: the identity is a
// JSON text inside a string, not a nested object, and a null data argument becomes {}.
TEST_F(DataPostExTest, LocalRequestCarriesKeyPathFunEmptyDataAndEmptyServerData) {
  SetPostIdentityHook([] { return std::string("{\"E\":1}"); });
  ISuperObject r = Post.Exe("HomeDBRead", "ExNotSyncNum", nullptr, false);
  ASSERT_TRUE(r.IsObject());
  EXPECT_TRUE(r.B("Result"));
  ASSERT_EQ(Local.Requests.size(), 1u);
  EXPECT_EQ(Local.Requests[0],
            "{\"Key\":\"{\\\"E\\\":1}\",\"Path\":\"HomeDBRead\",\"Fun\":\"ExNotSyncNum\",\"Data\":{},\"ServerData\":{}}");
}

TEST_F(DataPostExTest, ServerFirstRequestGoesOutAsPackedScrambledFormFields) {
  TWireServer server;
  server.Answer = [](int, const TSeenRequest&) {
    return Pack(Envelope(1, "{\"Result\":true,\"ResultMess\":\"\",\"Rows\":[1,2]}"));
  };
  SetPostIdentityHook([] { return std::string("{\"U\":\"演示\",\"P\":\"1\"}"); });
  // The name holds a space, '&', '=', '+' and '/' as well as Chinese text: characters that a form
  // body or Base64 treats specially, so a missing escape would show up in the comparison below.
  ISuperObject data = ISuperObject::Parse("{\"Name\":\"恒算 a&b=c+d/\",\"N\":3}");
  ISuperObject r = Post.Exe("LogonDBSave", "Logon", data, true);

  std::vector<TSeenRequest> seen = server.Seen();
  ASSERT_EQ(seen.size(), 1u);
  const TSeenRequest& req = seen[0];
  EXPECT_EQ(req.Path, cServerPath);
  EXPECT_EQ(req.Headers.find("Accept-Charset")->second, "utf-8");
  EXPECT_EQ(req.Headers.find("Accept-Encoding")->second, "65001");
  EXPECT_EQ(req.Headers.find("Accept-Language")->second, "zh-CN");
  ASSERT_EQ(req.Fields.size(), 4u);
  const char* names[] = {"Key", "Path", "Fun", "Data"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(req.Fields[i].first, names[i]);
    // Checked on the raw value, because B64Decode skips line breaks and would hide them.
    EXPECT_EQ(req.Fields[i].second.find_first_of("\r\n"), std::string::npos);
  }
  EXPECT_EQ(Unscramble(Unpack(req.Fields[0].second)), "{\"U\":\"演示\",\"P\":\"1\"}");
  // The identity text has 18 characters, so 72 digits. Its UTF-8 form has 22 bytes, because 演 and
  // 示 take three each; scrambling bytes in place of UTF-16 units would give 88.
  EXPECT_EQ(Unpack(req.Fields[0].second).size(), 4u * 18);  // four hex digits per character
  EXPECT_EQ(Unscramble(Unpack(req.Fields[1].second)), "LogonDBSave");
  EXPECT_EQ(Unscramble(Unpack(req.Fields[2].second)), "Logon");
  // "Data" is packed but not scrambled, unlike the three fields before it, so it is compared right
  // after unpacking.
  EXPECT_EQ(Unpack(req.Fields[3].second), data.AsJSon());

  // the server's value reaches the local route as "ServerData"; its answer is the result
  ASSERT_EQ(Local.Requests.size(), 1u);
  ISuperObject local = ISuperObject::Parse(Local.Requests[0]);
  EXPECT_EQ(local.O("ServerData").AsJSon(), "{\"Result\":true,\"ResultMess\":\"\",\"Rows\":[1,2]}");
  EXPECT_EQ(local.O("Data").AsJSon(), data.AsJSon());
  EXPECT_TRUE(r.B("Result"));
}

// ResultNotUpdate in the server's value ends the request there: the caller gets that value itself,
// here with its "Code", and the local route is not asked.
TEST_F(DataPostExTest, ResultNotUpdateIsReturnedWithoutALocalRun) {
  TWireServer server;
  server.Answer = [](int, const TSeenRequest&) {
    return Pack(Envelope(1, "{\"Result\":true,\"ResultMess\":\"\",\"ResultNotUpdate\":true,\"Code\":\"8\"}"));
  };
  ISuperObject r = Post.Exe("LogonDBSave", "SwitchUser", nullptr, true);
  ASSERT_TRUE(r.IsObject());
  EXPECT_TRUE(r.B("Result"));
  EXPECT_EQ(r.S("Code"), "8");
  EXPECT_TRUE(Local.Requests.empty());
}

TEST_F(DataPostExTest, TransportFailuresAreRetriedUpToThreeAttempts) {
  TWireServer server;
  server.Answer = [](int n, const TSeenRequest&) -> std::optional<std::string> {
    // n counts from 0, so attempts 0 and 1 are dropped and the third, n = 2, answers "Try":3. The
    // local route must run once, with that answer.
    if (n < 2) return std::nullopt;
    return Pack(Envelope(1, "{\"Result\":true,\"Try\":" + std::to_string(n + 1) + "}"));
  };
  ISuperObject r = Post.Exe("RegDBSave", "RegUser", nullptr, true);
  EXPECT_EQ(server.Seen().size(), 3u);
  ASSERT_EQ(Local.Requests.size(), 1u);
  EXPECT_EQ(ISuperObject::Parse(Local.Requests[0]).O("ServerData").I("Try"), 3);
}

TEST_F(DataPostExTest, WithoutAnAnswerThreeAttemptsThenTheFailureTextAndNoLocalRun) {
  for (bool stopped : {false, true}) {
    SCOPED_TRACE(stopped ? "server stopped" : "connections dropped");
    TWireServer server;
    server.Answer = [](int, const TSeenRequest&) -> std::optional<std::string> { return std::nullopt; };
    if (stopped) server.Stop();  // nothing listens: the client is refused
    TServerDB link;
    TPostResult posted = link.JsonPostEx(GetPostJson("LogonDBSave", "Logon", nullptr));
    EXPECT_EQ(posted.Attempts, 3);
    EXPECT_TRUE(posted.Text.starts_with("E:")) << posted.Text;
    // Counted before the posts further down, which would add to it. A stopped server sees none of
    // the attempts, so there is nothing to count in that case.
    if (!stopped) { EXPECT_EQ(server.Seen().size(), 3u); }
    // The second argument limits the attempts: with 1 the same broken connection is not tried
    // again.
    EXPECT_EQ(link.JsonPostEx(GetPostJson("DataServerSync", "DataSync", nullptr), 1, 5000).Attempts, 1);

    // a stopped server's port refuses: the ping before the post finds no server
    ISuperObject r = Post.Exe("LogonDBSave", "Logon", nullptr, true);
    EXPECT_FALSE(r.B("Result"));
    EXPECT_EQ(r.S("ResultMess"), stopped ? cMsgNoCloud : cMsgConnFail);
    EXPECT_TRUE(Local.Requests.empty());
  }
}

TEST_F(DataPostExTest, ServerAnswersThatAreNotUsableRefuseWithoutALocalRun) {
  struct Case {
    const char* what;
    // The response as sent. Cutting a packed envelope to 12 characters leaves three whole Base64
    // groups, or 9 bytes, so the Base64 part is still valid and it is the zlib stream that ends
    // too soon.
    std::string body;
    const char* mess;
    // 1 in each case: an answer that arrived is not asked for again, however unusable it is. Just
    // failures of the transport are retried.
    int attempts;
  } cases[] = {
      {"body that cannot be unpacked", "<html>502 Bad Gateway</html>", cMsgBadAnswer, 1},
      {"truncated packing", Pack(Envelope(1, "{\"Result\":true}")).substr(0, 12), cMsgBadAnswer, 1},
      {"packed text that is no envelope", Pack("hello"), cMsgConnFail, 1},
      {"state 0", Pack(Envelope(0, "{\"Result\":true}")), cMsgServerErr, 1},
      {"state -1", Pack(Envelope(-1, "{}")), cMsgServerErr, 1},
      {"no val", Pack("{\"state\":1,\"mess\":\"\"}"), cMsgServerErr, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TWireServer server;
    server.Answer = [&](int, const TSeenRequest&) { return c.body; };
    // Local belongs to the fixture and lasts over all cases, so it is emptied to make the check
    // below speak for this case alone.
    Local.Requests.clear();
    ISuperObject r = Post.Exe("CustDBSave", "ExSave", nullptr, true);
    ASSERT_TRUE(r.IsObject());
    EXPECT_FALSE(r.B("Result"));
    EXPECT_EQ(r.S("ResultMess"), c.mess);
    EXPECT_TRUE(Local.Requests.empty());
    EXPECT_EQ(static_cast<int>(server.Seen().size()), c.attempts);
  }
}

TEST_F(DataPostExTest, ServerRefusalAndTextValueReachTheRoute) {
  TWireServer server;
  server.Answer = [](int n, const TSeenRequest&) {
    if (n == 0) return Pack(Envelope(1, "{\"Result\":false,\"ResultMess\":\"密码错误！\"}"));
    // Once the C++ and JSON escapes are removed, "val" is the text "Result":true,"LT":7 without
    // braces; the gateway has to make an object of it before the route can read LT.
    return Pack(Envelope(1, "\"\\\"Result\\\":true,\\\"LT\\\":7\""));
  };
  // a refusal of the server is the route's to handle
  Post.Exe("LogonDBSave", "Logon", nullptr, true);
  ASSERT_EQ(Local.Requests.size(), 1u);
  EXPECT_EQ(ISuperObject::Parse(Local.Requests[0]).O("ServerData").S("ResultMess"), "密码错误！");
  // a text "val" holds an object's members
  Post.Exe("LogonDBSave", "Logon", nullptr, true);
  ASSERT_EQ(Local.Requests.size(), 2u);
  EXPECT_EQ(ISuperObject::Parse(Local.Requests[1]).O("ServerData").I("LT"), 7);
}

TEST_F(DataPostExTest, ToLocalGoesToTheLogonContext) {
  TWireServer server;
  server.Answer = [](int, const TSeenRequest&) {
    // "ToLocal" stands beside "val" in the envelope, not inside it, so it is passed as extra. The
    // hook must get the inner object, with "Notice" at its top level.
    return Pack(Envelope(1, "{\"Result\":true}", ",\"ToLocal\":{\"Notice\":\"续费提醒\"}"));
  };
  ISuperObject got;
  Post.SetServerMessHook([&](const ISuperObject& o) { got = o; });
  Post.Exe("LogonDBSave", "Logon", nullptr, true);
  ASSERT_TRUE(got.IsObject());
  EXPECT_EQ(got.S("Notice"), "续费提醒");
}

TEST_F(DataPostExTest, UnreachableHostIsRefusedBeforeAnyPost) {
  SetServerHost("no-such-host.invalid:18089");  // the name does not resolve
  ISuperObject r = Post.Exe("LogonDBSave", "Logon", nullptr, true);
  // The host setting is shared by the whole program, so it is put back right after the call and
  // later tests do not inherit the unreachable name.
  SetServerHost("");
  EXPECT_FALSE(r.B("Result"));
  EXPECT_EQ(r.S("ResultMess"), cMsgNoCloud);
  EXPECT_TRUE(Local.Requests.empty());
}

TEST_F(DataPostExTest, LocalAnswersBecomeResultsAndRaisingRoutesRefuseWithTheirMessage) {
  struct Case {
    const char* what;
    std::string answer;     // envelope text of the local run ("throw:" + message: the router raises)
    // True where Exe gives nil and not a refusal object: the route's value is null or its text
    // cannot be parsed. The two columns after this one are then not looked at.
    bool nil;
    bool result;
    // For state -1 the text comes from the envelope's "mess", or from the value's "ResultMess"
    // when "mess" is empty, as the 库存不足 case shows. A raised exception gives its own text.
    const char* mess;
  } cases[] = {
      {"route answered", Envelope(1, "{\"Result\":true,\"ResultMess\":\"\"}"), false, true, ""},
      {"route refused", Envelope(1, "{\"Result\":false,\"ResultMess\":\"单据已审核！\"}"), false, false, "单据已审核！"},
      {"route raised", "{\"state\":-1,\"mess\":\"UNIQUE constraint failed\",\"val\":{}}", false, false,
       "UNIQUE constraint failed"},
      {"route raised, message in val", "{\"state\":-1,\"mess\":\"\",\"val\":{\"ResultMess\":\"库存不足\"}}", false,
       false, "库存不足"},
      {"request not understood", "{\"state\":-1,\"mess\":\"客户端登录超时！\",\"val\":{}}", false, false,
       "客户端登录超时！"},
      {"class not registered", "throw:未注册的数据类 TNoSuchDB", false, false, "未注册的数据类 TNoSuchDB"},
      {"route answered nothing", Envelope(1, "null"), true, false, ""},
      {"answer text unreadable", "<<<", true, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Takes the place of the fixture's recorder and refers to the current case, so it has to be
    // set anew in each round.
    Post.SetLocalRunner([&](const std::string&, std::string& ans) {
      // Drops the six characters of "throw:" and raises the rest. Exe must catch it and turn it
      // into a refusal; otherwise the test itself would end with the exception.
      if (c.answer.starts_with("throw:")) throw std::runtime_error(c.answer.substr(6));
      ans = c.answer;
    });
    ISuperObject r = Post.Exe("InvDBSave", "ExSave", nullptr, false);
    if (c.nil) {
      EXPECT_TRUE(r.IsNil());
      continue;
    }
    ASSERT_TRUE(r.IsObject());
    EXPECT_EQ(r.B("Result"), c.result);
    EXPECT_EQ(r.S("ResultMess"), c.mess);
  }
}

// The count goes 1, 2, 2: a refusal asks for a sync just as a success does, and a nil answer alone
// does not.
TEST_F(DataPostExTest, SaveAsksForAnImmediateSyncUnlessTheAnswerIsNil) {
  int syncs = 0;
  Post.SetImmedSyncHook([&] { ++syncs; });
  Local.Answer = Envelope(1, "{\"Result\":true}");
  Post.Save("InvDBSave", "ExSave", nullptr);
  EXPECT_EQ(syncs, 1);
  Local.Answer = Envelope(1, "{\"Result\":false,\"ResultMess\":\"请选择仓库！\"}");
  Post.Save("InvDBSave", "ExSave", nullptr);
  EXPECT_EQ(syncs, 2);
  Local.Answer = Envelope(1, "null");
  EXPECT_TRUE(Post.Save("InvDBSave", "ExSave", nullptr).IsNil());
  EXPECT_EQ(syncs, 2);
}

TEST_F(DataPostExTest, SaveOnATaskThreadStartsTheSyncOnTheMainThread) {
  std::thread::id mainId = std::this_thread::get_id(), syncId;
  std::atomic<int> syncs{0};
  Post.SetImmedSyncHook([&] {
    syncId = std::this_thread::get_id();
    ++syncs;
  });
  std::thread worker([&] { Post.Save("InvDBSave", "ExSave", nullptr); });
  // The main thread handles no events while it waits here, so the count below is certain to be 0.
  // It also shows that Save does not wait for the sync to run, since that would hang at this
  // point.
  worker.join();
  EXPECT_EQ(syncs.load(), 0);  // handed over, not run on the task thread
  // The hook runs inside this pumping, on the thread that pumps, and that is what the comparison
  // of the thread ids confirms.
  EXPECT_TRUE(PumpEventsUntil([&] { return syncs.load() > 0; }));
  EXPECT_EQ(syncs.load(), 1);
  EXPECT_EQ(syncId, mainId);
}

TEST(DataPostExWire, JsonToPostListAndDecodeRtnData) {
  ISuperObject req = GetPostJson("P", "F", ISuperObject::Parse("{\"a\":1}"));
  std::vector<std::string> fields = JsonToPostList(req);
  ASSERT_EQ(fields.size(), 4u);
  EXPECT_TRUE(fields[0].starts_with("Key="));
  EXPECT_TRUE(fields[3].starts_with("Data="));
  EXPECT_EQ(Unpack(fields[3].substr(5)), "{\"a\":1}");
  // The first two bytes of a zlib stream show the level: 78 01 encodes to "eA" and 78 9C to "eJ".
  // The third byte does not matter, since two symbols cover just the first 12 bits.
  EXPECT_TRUE(fields[3].starts_with("Data=eA")) << "the data packed at the fast level (78 01)";
  EXPECT_TRUE(fields[1].starts_with("Path=eJ")) << "the scrambled members at the default level";
  EXPECT_EQ(Unscramble(Unpack(fields[1].substr(5))), "P");

  // Starts with the opposite of what is expected, so the check fails if the call does not write
  // the flag. The second call has to turn it back to true.
  bool unpacked = true;
  // Text that cannot be unpacked comes back as a ready envelope with state 1 and a refusal as its
  // value. The state therefore does not tell it from a real answer; the flag does.
  ISuperObject env = ISuperObject::Parse(DecodeRtnData("not packed", &unpacked));
  EXPECT_FALSE(unpacked);
  EXPECT_EQ(env.I("state"), 1);
  EXPECT_EQ(env.S("mess"), "");
  EXPECT_FALSE(env.O("val").B("Result"));
  EXPECT_EQ(env.O("val").S("ResultMess"), cMsgBadAnswer);
  EXPECT_EQ(DecodeRtnData(Pack("{\"state\":1}"), &unpacked), "{\"state\":1}");
  EXPECT_TRUE(unpacked);

  ISuperObject v;
  // Again a text value without braces, which must come out as an object. State 0 and text that is
  // no JSON are both refused.
  EXPECT_TRUE(ParseRtnData(Envelope(1, "\"\\\"LT\\\":5\""), v));
  EXPECT_EQ(v.I("LT"), 5);
  EXPECT_FALSE(ParseRtnData(Envelope(0, "{}"), v));
  EXPECT_FALSE(ParseRtnData("E", v));
}

// Sending and receiving errors are replaced by fixed texts and lose their details, such as
// "(12002) timeout"; the third error keeps its own text. Each result begins with "E:", the mark
// the failure test above looks for.
TEST(DataPostExWire, TransportErrorTexts) {
  EXPECT_EQ(TransportErrorText("Error sending data: (12002) timeout"), "E:发送数据出错！");
  EXPECT_EQ(TransportErrorText("Error receiving data: reset"),
            "E:接收数据错误，网络延时严重，如有下载工具在运行，请关闭后重试！！");
  EXPECT_EQ(TransportErrorText("Couldn't connect to server"), "E:Couldn't connect to server");
}

TEST(DataPostExWire, ServerHostIsAConfigurationValue) {
  // The environment variable is always set here, so that nothing falls back
  // to the program folder's lm.ini; the one the test program had is put back.
  const char* had = std::getenv("HS_SERVER");
  // Restores in its destructor, so the environment and the host are put back even if an exception
  // ends the test early. The old value is kept as a string of its own, because setenv may make the
  // pointer from getenv invalid.
  struct TRestore {
    std::optional<std::string> env;
    ~TRestore() {
      if (env)
        setenv("HS_SERVER", env->c_str(), 1);
      else
        unsetenv("HS_SERVER");
      SetServerHost("");
    }
  } restore{had ? std::optional<std::string>(had) : std::nullopt};
  struct Case {
    const char* set;
    const char* env;
    // A host set in the program wins over the environment. Without a port, or with one that is no
    // number, the host name stays and cDefaultServerPort is added.
    std::string want;
  } cases[] = {
      {"", "srv.example:9000", "srv.example:9000"},
      {"", "srv.example", "srv.example:" + std::to_string(cDefaultServerPort)},
      {"10.0.0.5:81", "srv.example:9000", "10.0.0.5:81"},
      {"10.0.0.5:bad", "srv.example:9000", "10.0.0.5:" + std::to_string(cDefaultServerPort)},
  };
  for (const Case& c : cases) {
    setenv("HS_SERVER", c.env, 1);
    SetServerHost(c.set);
    EXPECT_EQ(ServerHost(), c.want) << c.set << " / " << c.env;
  }
  // With the set host cleared, the URL comes from HS_SERVER, which still holds the value of the
  // last case. A new case at the end of the table must keep that value or change the URL expected
  // below.
  SetServerHost("");
  EXPECT_EQ(ServerUrl(), "http://srv.example:9000" + std::string(cServerPath));
}

// ---- through the local router into a copy of the shipped database

namespace {

// A save route that writes the server's answer into the settings table.
class TGwProbeDBSave : public TBaseDBRoute {
 public:
  // Stores the server's value it was handed, so that Written() shows both whether the route ran
  // and what it got.
  ISuperObject ExWrite(const ISuperObject&, const ISuperObject& pDataS) {
    SQLiteDB->SaveIni("GwProbe", "Server", pDataS.AsJSon(), false);
    return ResultTrue("");
  }
  ISuperObject ExRaise(const ISuperObject&, const ISuperObject&) {
    throw std::runtime_error("库存不足，不能出库！");
  }
  // Marks the data it was given and answers it with a long list.
  ISuperObject ExEcho(const ISuperObject& pData, const ISuperObject&) {
    ISuperObject data = pData;
    // Changes a member at the top and a list further down, so that a copy that still shared its
    // inner objects with the caller would be found out as well.
    data.SetS("Seen", "route");
    data.O("Lines").Add(ISuperObject::Parse("{\"Code\":\"route\"}"));
    ISuperObject r = ResultTrue("");
    r.SetO("Data", data);
    ISuperObject rows = ISuperObject::Array();
    for (int i = 0; i < 1000; ++i) rows.Add(ISuperObject::Parse("{\"No\":\"XS" + std::to_string(i) + "\",\"Money\":1.25}"));
    r.SetO("Rows", rows);
    return r;
  }
};

class DataPostExRouterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Registered with a leading T, while the tests ask for "GwProbeDBSave": the router puts the T
    // in front of the path to find the class.
    RouteRegistry()
        .Class<TGwProbeDBSave>("TGwProbeDBSave")
        .Op("ExWrite", &TGwProbeDBSave::ExWrite)
        .Op("ExRaise", &TGwProbeDBSave::ExRaise)
        .Op("ExEcho", &TGwProbeDBSave::ExEcho);
  }
  // The registry outlives the fixture, so the probe class is taken out again after each test.
  void TearDown() override { RouteRegistry().RemoveClass("TGwProbeDBSave"); }
  std::string Written() { return SQLiteDB->ReadIni("GwProbe", "Server", false); }

  TTestDB DB;
  TTestLogon Logon;
  // No local runner is set here, so requests take the gateway's own way through the router to the
  // registered class.
  TDataPostEx Post;
};

}  // namespace

TEST_F(DataPostExRouterTest, ServerFirstSaveWritesTheServersAnswerLocally) {
  TWireServer server;
  server.Answer = [](int, const TSeenRequest&) { return Pack(Envelope(1, "{\"Result\":true,\"No\":\"XS-1\"}")); };
  ISuperObject r = Post.Exe("GwProbeDBSave", "ExWrite", nullptr, true);
  ASSERT_TRUE(r.IsObject());
  EXPECT_TRUE(r.B("Result"));
  EXPECT_EQ(ISuperObject::Parse(Written()).S("No"), "XS-1");
}

TEST_F(DataPostExRouterTest, NothingIsWrittenLocallyWhenTheServerGivesNoUsableAnswer) {
  struct Case {
    const char* what;
    // The text for the stopped server is never sent, as no request gets through to it.
    std::optional<std::string> body;  // nullopt: the connection breaks
    bool stopped;
    const char* mess;
  } cases[] = {
      // a stopped server's port refuses: the ping before the post finds no server
      {"server stopped", "", true, cMsgNoCloud},
      {"connections dropped", std::nullopt, false, cMsgConnFail},
      {"garbage body", "<html>500</html>", false, cMsgBadAnswer},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TWireServer server;
    server.Answer = [&](int, const TSeenRequest&) { return c.body; };
    if (c.stopped) server.Stop();
    ISuperObject r = Post.Exe("GwProbeDBSave", "ExWrite", nullptr, true);
    ASSERT_TRUE(r.IsObject());
    EXPECT_FALSE(r.B("Result"));
    EXPECT_EQ(r.S("ResultMess"), c.mess);
    // The probe route writes JSON text on each run, at least "{}", so an empty setting proves that
    // it did not run.
    EXPECT_EQ(Written(), "");
  }
}

TEST_F(DataPostExRouterTest, RouteProblemsReachTheCallerAsRefusals) {
  struct Case {
    const char* path;
    const char* fun;
    // An unknown function of a known class gives nil, while an unknown class gives a refusal that
    // names it.
    bool nil;
    const char* mess;
  } cases[] = {
      {"GwProbeDBSave", "ExRaise", false, "库存不足，不能出库！"},
      {"NoSuchDBSave", "ExSave", false, nullptr},  // the class-not-found message
      {"GwProbeDBSave", "ExNoSuchFun", true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.path) + "." + c.fun);
    ISuperObject r = Post.Exe(c.path, c.fun, nullptr, false);
    if (c.nil) {
      EXPECT_TRUE(r.IsNil());
      continue;
    }
    ASSERT_TRUE(r.IsObject());
    EXPECT_FALSE(TJons::IsValid(r));
    if (c.mess)
      EXPECT_EQ(r.S("ResultMess"), c.mess);
    else
      EXPECT_NE(r.S("ResultMess").find("TNoSuchDBSave"), std::string::npos) << r.S("ResultMess");
  }
}

// A local request and its answer stay objects in this process: the route works
// on its own copy of the data, so what it changes never reaches the caller's
// object, and its answer arrives whole.
TEST_F(DataPostExRouterTest, TheRouteWorksOnItsOwnCopyOfTheCallersData) {
  ISuperObject data = ISuperObject::Parse("{\"Code\":\"A-01\",\"Lines\":[{\"Code\":\"caller\"}]}");
  // Kept as text, which cannot change along with the object if the route should reach it.
  const std::string before = data.AsJSon();
  ISuperObject r = Post.Exe("GwProbeDBSave", "ExEcho", data, false);
  ASSERT_TRUE(r.IsObject());
  EXPECT_TRUE(r.B("Result"));
  EXPECT_EQ(data.AsJSon(), before) << "the caller's data is untouched";
  EXPECT_EQ(r.O("Data").S("Seen"), "route");
  // The caller's own line and the one the route added; the caller's object still has one, as the
  // comparison with before shows.
  EXPECT_EQ(r.O("Data").O("Lines").Length(), 2);
  ASSERT_EQ(r.O("Rows").Length(), 1000);
  EXPECT_EQ(r.O("Rows").At(999).S("No"), "XS999");
  EXPECT_DOUBLE_EQ(r.O("Rows").At(999).D("Money"), 1.25);
}

// The one road of a save's work (a page's save on a task, a controller that
// sends at once): what the work leaves is the answer; a work that raised
// leaves its refusal, never the request it was given, so a failed save is
// never taken for a done one.
TEST(SaveWork, AWorkThatRaisesLeavesItsRefusalInPlaceOfTheRequest) {
  struct Case {
    const char* what;
    // Gets the request by reference and may replace or change it. It may also be empty, as in the
    // last case, and the request must then stay as it was.
    std::function<void(ISuperObject&)> work;
    const char* want;  // the JSON left
  } cases[] = {
      {"answered", [](ISuperObject& d) { d = ISuperObject::Parse(R"({"Result":true,"ID":"A1"})"); },
       R"({"Result":true,"ID":"A1"})"},
      {"left the request as it was", [](ISuperObject&) {}, R"({"Code":"A-01"})"},
      {"raised with a text", [](ISuperObject&) { throw std::runtime_error("库存不足，不能出库！"); },
       R"({"Result":false,"ResultMess":"库存不足，不能出库！"})"},
      {"raised after changing the request",
       [](ISuperObject& d) {
         // The change made before the exception must not survive: the refusal replaces the whole
         // object and is not merged into it.
         d.SetS("Code", "changed");
         throw std::runtime_error("写入失败");
       },
       R"({"Result":false,"ResultMess":"写入失败"})"},
      {"raised something else", [](ISuperObject&) { throw 42; }, R"({"Result":false,"ResultMess":"保存失败！"})"},
      {"no work", nullptr, R"({"Code":"A-01"})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ISuperObject data = ISuperObject::Parse(R"({"Code":"A-01"})");
    RunSaveWork(c.work, data);
    // Both sides go through AsJSon, so the spelling of the expected text does not matter, just its
    // content and the order of its members.
    EXPECT_EQ(data.AsJSon(), ISuperObject::Parse(c.want).AsJSon());
  }
}

// SaveOrRefusal sends through the program's gateway (its Save: the local
// route) and answers what the route answered, a refusal as the route gave it.
TEST(SaveWork, SaveOrRefusalSendsTheRequestAndAnswersTheRoutesAnswer) {
  EnsureCoreApp();
  // DataPostEx is shared by the whole program, and the runner set below refers to variables of
  // this test, so it is removed when the test ends.
  struct TRestore {
    ~TRestore() { DataPostEx.SetLocalRunner(nullptr); }
  } restore;
  std::string seen, answer;
  DataPostEx.SetLocalRunner([&](const std::string& req, std::string& ans) {
    seen = req;
    ans = answer;
  });
  for (const char* value : {R"({"Result":true,"ResultMess":"已保存"})", R"({"Result":false,"ResultMess":"单据已审核！"})"}) {
    SCOPED_TRACE(value);
    answer = Envelope(1, value);
    // Emptied so that a request left from the round before cannot satisfy the checks below if this
    // one sends nothing.
    seen.clear();
    ISuperObject r = SaveOrRefusal("InvDBSave", "ExUnAudit", ISuperObject::Parse(R"({"sr_ID":"S1"})"));
    EXPECT_EQ(r.AsJSon(), ISuperObject::Parse(value).AsJSon());
    ISuperObject req = ISuperObject::Parse(seen);
    EXPECT_EQ(req.S("Path"), "InvDBSave");
    EXPECT_EQ(req.S("Fun"), "ExUnAudit");
    EXPECT_EQ(req.O("Data").S("sr_ID"), "S1");
  }
}
