#include "core/uEncrypt.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include "core/uStrFun.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Runs a Python 3 script once over a batch of byte strings and returns its
// answer for each: the independent side of the cipher and packing checks.
// Items travel one per line in hexadecimal, so any byte survives.
class PythonSide : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("hs_encrypt_" + std::to_string(std::random_device{}()) + "_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  // The script defines f(bytes) -> bytes.
  std::vector<std::string> Run(const std::string& fun, const std::vector<std::string>& items) {
    const std::string script = fun + R"PY(
import sys
with open(sys.argv[1]) as src, open(sys.argv[2], 'w') as dst:
    for line in src.read().split():
        dst.write(f(bytes.fromhex(line)[1:]).hex() + '\n')
)PY";
    std::string input;
    for (const std::string& i : items) input += ToHex(i) + "\n";
    Write(dir_ / "s.py", script);
    Write(dir_ / "in", input);
    const std::string cmd = "python3 '" + (dir_ / "s.py").string() + "' '" + (dir_ / "in").string() +
                            "' '" + (dir_ / "out").string() + "'";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << script;
    std::ifstream f(dir_ / "out");
    std::vector<std::string> out;
    for (std::string line; std::getline(f, line);) out.push_back(FromHex(line));
    EXPECT_EQ(out.size(), items.size());
    out.resize(items.size());
    return out;
  }

  static std::string ToHex(const std::string& s) {
    static const char d[] = "0123456789abcdef";
    std::string h = "00";  // a leading byte keeps empty items on their own line
    for (unsigned char c : s) h += {d[c >> 4], d[c & 15]};
    return h;
  }
  static std::string FromHex(const std::string& h) {
    std::string s;
    for (std::size_t i = 0; i + 1 < h.size(); i += 2) s += static_cast<char>(std::stoi(h.substr(i, 2), nullptr, 16));
    return s;
  }
  static void Write(const fs::path& p, const std::string& data) {
    std::ofstream f(p, std::ios::binary);
    f << data;
  }

  fs::path dir_;
};

const std::vector<std::string> kTexts = {
    "",
    "a",
    "恒算宝 logon: 张三",
    "emoji 😀 and 𠀀 (two code units each)",
    "{\"E\":\"1\",\"U\":\"admin\",\"P\":\"p＇w\"}",
    "line\r\nbreaks\n\tand tabs",
};

// A long text whose Base64 runs far past any line length an encoder uses.
std::string LongText() {
  std::string s;
  std::mt19937 rng(3);
  for (int i = 0; i < 20000; ++i) s += "货品" + std::to_string(rng()) + (i % 7 ? "," : "\r\n");
  return s;
}

TEST(Cipher, FourUpperCaseHexDigitsPerCodeUnitAndBack) {
  for (const std::string& t : kTexts) {
    const std::string hex = EncryptStr(t);
    std::size_t units = 0;
    for (unsigned char c : t) units += (c & 0xC0) != 0x80 ? ((c >= 0xF0) ? 2 : 1) : 0;
    EXPECT_EQ(hex.size(), 4 * units) << t;
    EXPECT_EQ(hex.find_first_not_of("0123456789ABCDEF"), std::string::npos) << hex;
    EXPECT_EQ(DecryptStr(hex), t);
    EXPECT_EQ(DecryptWithKey(EncryptStrB(t), kCipherKeyB), t);
  }
  EXPECT_NE(EncryptStr("abc"), EncryptStrB("abc"));
}

TEST(Cipher, MalformedCipherText) {
  EXPECT_EQ(DecryptStr("00ZZ"), "");
  EXPECT_FALSE(DecryptWithKey("12G4", kCipherKey).has_value());
  const std::string hex = EncryptStr("ab");
  EXPECT_EQ(DecryptStr(hex + "12"), "ab");               // a tail shorter than 4 is ignored
  EXPECT_EQ(DecryptStr(StrLower(hex)), "ab");          // lower-case digits read too
}

TEST_F(PythonSide, CipherMatchesAnIndependentComputation) {
  // Each item is "key\ntext". The key values are the hexadecimal digit pairs
  // of the key's characters; each UTF-16 unit is XORed with the key value of
  // its position.
  const std::string fun = R"PY(
def f(item):
    key, text = item.decode('utf-8').split('\n', 1)
    digits = ''.join('%02X' % ord(c) for c in key)
    k = [int(digits[i:i+2], 16) for i in range(0, len(digits) - 1, 2)]
    b = text.encode('utf-16-le')
    units = [b[i] | (b[i+1] << 8) for i in range(0, len(b), 2)]
    return ''.join('%04X' % (u ^ k[j % len(k)]) for j, u in enumerate(units)).encode()
)PY";
  std::vector<std::string> items, ours;
  for (const std::string& t : kTexts) {
    items.push_back(std::string(kCipherKey) + "\n" + t);
    ours.push_back(EncryptStr(t));
    items.push_back(std::string(kCipherKeyB) + "\n" + t);
    ours.push_back(EncryptStrB(t));
  }
  // A key character above U+00FF gives two key values.
  items.push_back("恒z\nabcd");
  ours.push_back(EncryptWithKey("abcd", "恒z"));
  EXPECT_EQ(ours, Run(fun, items));
}

TEST_F(PythonSide, PythonUnpacksWhatWePack) {
  const std::string fun = R"PY(
import base64, zlib
def f(packed):
    assert b'\r' not in packed and b'\n' not in packed
    return zlib.decompress(base64.b64decode(packed, validate=True))
)PY";
  std::vector<std::string> texts = kTexts;
  texts.push_back(LongText());
  // Either level is a plain zlib stream to an independent reader.
  for (const TPackLevel level : {TPackLevel::Default, TPackLevel::Fast}) {
    std::vector<std::string> packed;
    for (const std::string& t : texts) {
      packed.push_back(ZipBase64(t, level));
      EXPECT_EQ(packed.back().find_first_of("\r\n"), std::string::npos);
    }
    EXPECT_EQ(Run(fun, packed), texts) << "level " << static_cast<int>(level);
  }
}

TEST_F(PythonSide, WeUnpackWhatPythonPacks) {
  // Python's encodebytes breaks lines every 76 characters; those are skipped.
  const std::string fun = R"PY(
import base64, zlib
def f(data):
    return base64.encodebytes(zlib.compress(data, 9))
)PY";
  std::vector<std::string> texts = kTexts;
  texts.push_back(LongText());
  const std::vector<std::string> packed = Run(fun, texts);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const std::optional<std::string> back = UnZipBase64(packed[i]);
    ASSERT_TRUE(back.has_value()) << texts[i].substr(0, 40);
    EXPECT_EQ(*back, texts[i]);
  }
}

TEST(Packing, RoundTripAndDefaultLevel) {
  const std::string big = LongText();
  for (const std::string& t : {kTexts[0], kTexts[2], kTexts[3], big}) {
    const std::optional<std::string> back = UnZipBase64(ZipBase64(t));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, t);
    // the fast level, as request data goes out, through the receiver's checked unpacking
    std::string text;
    EXPECT_EQ(UnZipBase64(ZipBase64(t, TPackLevel::Fast), t.size(), text), TUnzip::Ok);
    EXPECT_EQ(text, t);
  }
  // zlib header of the default level: 78 9C; of the fastest: 78 01.
  EXPECT_EQ(ZipBase64("x").substr(0, 2), "eJ");
  EXPECT_EQ(ZipBase64(""), "eJwDAAAAAAE=");
  EXPECT_EQ(ZipBase64("x", TPackLevel::Default), ZipBase64("x"));
  EXPECT_EQ(ZipBase64("x", TPackLevel::Fast).substr(0, 2), "eA");
}

TEST(Packing, UnpackFailuresAreReported) {
  const std::string good = ZipBase64("恒算宝 packed body");
  const struct {
    const char* why;
    std::string packed;
  } cases[] = {
      {"empty", ""},
      {"not Base64", "<html>502 Bad Gateway</html>"},
      {"Base64 but not zlib", "aGVsbG8gd29ybGQ="},
      {"truncated stream", good.substr(0, good.size() / 2)},
      {"E: transport text", "E:发送数据出错！"},
      {"damaged body", std::string(good).replace(8, 4, "AAAA")},
  };
  for (const auto& c : cases) EXPECT_FALSE(UnZipBase64(c.packed).has_value()) << c.why;
}

// The peak resident size of this process so far, in kB.
long PeakKb() {
  std::ifstream f("/proc/self/status");
  for (std::string line; std::getline(f, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  return -1;
}

// A packed text of n zero bytes, made a MiB at a time so that making it
// costs no memory to speak of: a body of a few hundred kilobytes.
std::string PackedZeros(std::size_t n) {
  z_stream zs{};
  deflateInit(&zs, Z_DEFAULT_COMPRESSION);
  const std::string chunk(1 << 20, '\0');
  std::string raw;
  std::array<unsigned char, 1 << 16> out;
  for (std::size_t left = n;;) {
    const std::size_t take = std::min(left, chunk.size());
    left -= take;
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(chunk.data()));
    zs.avail_in = static_cast<uInt>(take);
    const int flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
    do {
      zs.next_out = out.data();
      zs.avail_out = static_cast<uInt>(out.size());
      deflate(&zs, flush);
      raw.append(reinterpret_cast<const char*>(out.data()), out.size() - zs.avail_out);
    } while (zs.avail_out == 0);
    if (left == 0) break;
  }
  deflateEnd(&zs);
  // Base64 of the stream (the program's encoder is not public).
  static const char b64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  std::size_t i = 0;
  const auto* p = reinterpret_cast<const unsigned char*>(raw.data());
  for (; i + 2 < raw.size(); i += 3) {
    const unsigned v = (p[i] << 16) | (p[i + 1] << 8) | p[i + 2];
    for (int s = 18; s >= 0; s -= 6) text += b64[(v >> s) & 63];
  }
  if (i < raw.size()) {
    const unsigned v = (p[i] << 16) | (i + 1 < raw.size() ? p[i + 1] << 8 : 0);
    text += b64[v >> 18];
    text += b64[(v >> 12) & 63];
    text += i + 1 < raw.size() ? b64[(v >> 6) & 63] : '=';
    text += '=';
  }
  return text;
}

TEST(CheckedUnpacking, TheLimitIsKeptToTheByte) {
  const std::string text(1000, 'a');
  const std::string packed = ZipBase64(text);
  const struct {
    std::size_t limit;
    TUnzip want;
  } cases[] = {{1000, TUnzip::Ok}, {5000, TUnzip::Ok}, {999, TUnzip::TooLarge}, {0, TUnzip::TooLarge}};
  for (const auto& c : cases) {
    std::string out = "left over";
    EXPECT_EQ(UnZipBase64(packed, c.limit, out), c.want) << c.limit;
    EXPECT_EQ(out, c.want == TUnzip::Ok ? text : "") << c.limit;
  }
  std::string out;
  EXPECT_EQ(UnZipBase64(ZipBase64(""), 0, out), TUnzip::Ok);
  EXPECT_EQ(UnZipBase64("<html>502</html>", 1000, out), TUnzip::NotPacked);
  EXPECT_EQ(UnZipBase64(packed.substr(0, packed.size() / 2), 5000, out), TUnzip::NotPacked);
}

TEST(CheckedUnpacking, AZipBombStopsAtTheLimitWithoutTheMemoryItWouldTake) {
  // 256 MiB of zeros in well under a megabyte.
  const std::string bomb = PackedZeros(std::size_t{256} << 20);
  ASSERT_LT(bomb.size(), std::size_t{1} << 20);
  const long before = PeakKb();
  ASSERT_GT(before, 0);
  std::string out;
  EXPECT_EQ(UnZipBase64(bomb, std::size_t{4} << 20, out), TUnzip::TooLarge);
  EXPECT_TRUE(out.empty());
  EXPECT_LT(PeakKb() - before, 64 * 1024) << "kB more at the peak: the inflation went on past the limit";
}

TEST(CheckedUnpacking, OnlyWellFormedUtf8IsTaken) {
  const struct {
    const char* why;
    std::string bytes;
    bool utf8;
  } cases[] = {
      {"empty", "", true},
      {"ASCII", "plain text 123", true},
      {"Chinese", "恒算宝 商品", true},
      {"four bytes", "\xF0\x9F\x98\x80", true},
      {"highest code point", "\xF4\x8F\xBF\xBF", true},
      {"a NUL is a character", std::string("a\0b", 3), true},
      {"FF FE 41", "\xFF\xFE" "A", false},
      {"lone continuation byte", "a\x80", false},
      {"overlong slash", "\xC0\xAF", false},
      {"overlong three bytes", "\xE0\x80\xAF", false},
      {"surrogate", "\xED\xA0\x80", false},
      {"above U+10FFFF", "\xF4\x90\x80\x80", false},
      {"cut at the end", "商\xE5\x93", false},
      {"Latin-1 text", "caf\xE9", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsUtf8(c.bytes), c.utf8) << c.why;
    std::string out;
    EXPECT_EQ(UnZipBase64(ZipBase64(c.bytes), 1000, out), c.utf8 ? TUnzip::Ok : TUnzip::NotUtf8) << c.why;
    EXPECT_EQ(out, c.utf8 ? c.bytes : "") << c.why;
    // within runs of ASCII, which are read eight bytes at a time: the same
    // verdict wherever the bytes fall in such a run
    for (std::size_t before = 1; before <= 17; ++before)
      for (std::size_t after : {0, 1, 7, 8, 9, 16}) {
        const std::string within = std::string(before, 'x') + c.bytes + std::string(after, 'y');
        EXPECT_EQ(IsUtf8(within), c.utf8) << c.why << " after " << before << " and before " << after;
      }
  }
}

// Unpacked in turns of growing sizes, a text gives at each turn the answer
// UnZipBase64 gives at that size, and at the end the whole text, inflated
// once; a text that is not packed, cut short or not UTF-8 answers so at
// every turn that reaches its end.
TEST(CheckedUnpacking, UnpackedInTurnsAsAtOnce) {
  std::string text;
  for (int i = 0; i < 20000; ++i) text += "行" + std::to_string(i * 7919 % 1000) + ",";
  const std::string cut = ZipBase64(text).substr(0, ZipBase64(text).size() / 2);
  const std::string notUtf8 = ZipBase64(text + "\xFF");
  const struct {
    const char* why;
    std::string packed;
  } cases[] = {{"a text", ZipBase64(text)}, {"cut short", cut}, {"not UTF-8", notUtf8},
               {"not packed", "<html>502</html>"}, {"empty", ZipBase64("")}};
  for (const auto& c : cases) {
    TUnzipper turns(c.packed);
    TUnzip last = TUnzip::TooLarge;
    for (std::size_t size : {std::size_t{0}, std::size_t{1000}, std::size_t{16384}, std::size_t{16385},
                             text.size() - 1, text.size(), text.size() + 1, std::size_t{1} << 24}) {
      std::string atOnce;
      const TUnzip want = UnZipBase64(c.packed, size, atOnce);
      last = turns.Unpack(size);
      EXPECT_EQ(last, want) << c.why << " at " << size;
      if (want == TUnzip::Ok) EXPECT_EQ(turns.Text(), atOnce) << c.why << " at " << size;
    }
    EXPECT_EQ(last == TUnzip::Ok, std::string(c.why) == "a text" || std::string(c.why) == "empty") << c.why;
  }
}

}  // namespace
