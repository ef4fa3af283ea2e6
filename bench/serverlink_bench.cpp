// The wire cost of a server request: packing and form encoding of a large
// upload, and a whole post to a server on 127.0.0.1 that answers the rows back.

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <thread>

#include "core/uDataPostEx.h"
#include "core/uEncrypt.h"
#include "core/uServerDB.h"

namespace {

ISuperObject Rows(int n) {
  ISuperObject rows = ISuperObject::Array();
  for (int i = 0; i < n; ++i) {
    ISuperObject r = ISuperObject::Object();
    r.SetS("cm_ID", "8F3A0C5E1B2D4F60718293A4B5C6D7E" + std::to_string(i % 10));
    r.SetS("cm_Name", "商品" + std::to_string(i));
    r.SetD("cm_Price", 12.5 + i);
    r.SetI("State", 1);
    r.SetI("UpdateCt", 0);
    rows.Add(r);
  }
  ISuperObject data = ISuperObject::Object();
  data.SetI("LT", 42);
  ISuperObject tables = ISuperObject::Object();
  tables.SetO("b_cmmdt", rows);
  data.SetO("Data", tables);
  return data;
}

void BM_PackUpload(benchmark::State& state) {
  ISuperObject request = GetPostJson("DataServerSync", "DataSync", Rows(static_cast<int>(state.range(0))));
  for (auto _ : state) benchmark::DoNotOptimize(JsonToPostList(request));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PackUpload)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_PostUploadRoundTrip(benchmark::State& state) {
  httplib::Server server;
  // The body is read here: the library refuses URL-encoded forms above a few
  // kilobytes, and the upload is far larger.
  server.Post(std::string(cServerPath),
              [](const httplib::Request&, httplib::Response& res, const httplib::ContentReader& read) {
                std::string body;
                read([&body](const char* data, size_t length) {
                  body.append(data, length);
                  return true;
                });
                const size_t at = body.find("Data=");
                std::string field = at == std::string::npos ? "" : body.substr(at + 5);
                field = field.substr(0, field.find('&'));
                std::string rows = UnZipBase64(httplib::detail::decode_url(field, true)).value_or("{}");
                res.set_content(ZipBase64("{\"state\":1,\"mess\":\"\",\"val\":" + rows + "}"), "text/html");
              });
  int port = server.bind_to_any_port("127.0.0.1");
  std::thread t([&] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  SetServerHost("127.0.0.1:" + std::to_string(port));
  ISuperObject request = GetPostJson("DataServerSync", "DataSync", Rows(static_cast<int>(state.range(0))));
  TServerDB link;
  for (auto _ : state) {
    ISuperObject val;
    bool ok = ParseRtnData(link.JsonPost(request), val);
    // the rows must have made the round trip, not a refusal
    if (!ok || !val || val.O("Data").A("b_cmmdt").Length() != static_cast<size_t>(state.range(0))) {
      state.SkipWithError("the rows did not come back");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  SetServerHost("");
  server.stop();
  t.join();
}
BENCHMARK(BM_PostUploadRoundTrip)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
