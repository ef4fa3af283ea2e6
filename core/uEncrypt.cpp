#include "uEncrypt.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "uStrFun.h"

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Each key character in hexadecimal (at least two digits), cut into pairs.
std::vector<unsigned> KeyValues(std::string_view key) {
  std::string digits;
  for (char16_t c : Utf8ToUtf16(key)) {
    std::string h;
    for (unsigned v = c; v != 0 || h.size() < 2; v >>= 4) h.insert(h.begin(), kHex[v & 0xF]);
    digits += h;
  }
  std::vector<unsigned> k;
  for (std::size_t i = 0; i + 1 < digits.size(); i += 2)
    k.push_back(static_cast<unsigned>(HexValue(digits[i]) * 16 + HexValue(digits[i + 1])));
  if (k.empty()) k.push_back(0);
  return k;
}

constexpr std::size_t kInflateStep = 16 * 1024;
// What packed JSON text usually inflates to, times its packed size.
constexpr std::size_t kInflateGuess = 8;

constexpr char kB64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string Base64Encode(const unsigned char* p, std::size_t n) {
  std::string out;
  out.reserve((n + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 2 < n; i += 3) {
    const unsigned v = (p[i] << 16) | (p[i + 1] << 8) | p[i + 2];
    out += kB64[v >> 18];
    out += kB64[(v >> 12) & 63];
    out += kB64[(v >> 6) & 63];
    out += kB64[v & 63];
  }
  if (i < n) {
    const unsigned v = (p[i] << 16) | (i + 1 < n ? p[i + 1] << 8 : 0);
    out += kB64[v >> 18];
    out += kB64[(v >> 12) & 63];
    out += i + 1 < n ? kB64[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

int B64Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

// Strict Base64 apart from skipped blanks and line breaks; padding optional.
std::optional<std::string> Base64Decode(std::string_view s) {
  std::string out;
  out.reserve(s.size() / 4 * 3);
  unsigned acc = 0;
  int bits = 0;
  std::size_t pad = 0;
  for (char c : s) {
    if (c == '\r' || c == '\n' || c == ' ' || c == '\t') continue;
    if (c == '=') {
      ++pad;
      continue;
    }
    const int v = B64Value(c);
    if (v < 0 || pad) return std::nullopt;  // foreign character, or data after padding
    acc = (acc << 6) | static_cast<unsigned>(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out += static_cast<char>((acc >> bits) & 0xFF);
    }
  }
  if (pad > 2 || bits >= 6) return std::nullopt;
  return out;
}

}  // namespace

std::string EncryptWithKey(std::string_view text, std::string_view key) {
  const std::vector<unsigned> k = KeyValues(key);
  const std::u16string units = Utf8ToUtf16(text);
  std::string out;
  out.reserve(units.size() * 4);
  for (std::size_t j = 0; j < units.size(); ++j) {
    const unsigned v = (units[j] ^ k[j % k.size()]) & 0xFFFF;
    for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(v >> shift) & 0xF];
  }
  return out;
}

std::optional<std::string> DecryptWithKey(std::string_view hex, std::string_view key) {
  const std::vector<unsigned> k = KeyValues(key);
  std::u16string units;
  units.reserve(hex.size() / 4);
  for (std::size_t j = 0; j < hex.size() / 4; ++j) {
    unsigned v = 0;
    for (std::size_t i = 0; i < 4; ++i) {
      const int d = HexValue(hex[j * 4 + i]);
      if (d < 0) return std::nullopt;
      v = v * 16 + static_cast<unsigned>(d);
    }
    units += static_cast<char16_t>((v ^ k[j % k.size()]) & 0xFFFF);
  }
  return Utf16ToUtf8(units);
}

std::string EncryptStr(std::string_view text) { return EncryptWithKey(text, kCipherKey); }

std::string EncryptStrB(std::string_view text) { return EncryptWithKey(text, kCipherKeyB); }

std::string DecryptStr(std::string_view hex) {
  return DecryptWithKey(hex, kCipherKey).value_or(std::string());
}

std::string PassCipher(std::string_view typed) { return EncryptStr(FilteredSqlStr(typed)); }

std::string PassText(std::string_view cipher) { return RecoverySqlStr(DecryptStr(cipher)); }

std::string ZipBase64(std::string_view text) { return ZipBase64(text, TPackLevel::Default); }

std::string ZipBase64(std::string_view text, TPackLevel level) {
  uLongf size = compressBound(static_cast<uLong>(text.size()));
  // Room for the worst case, left unset: a text of megabytes packs to a
  // small fraction of it, and only that fraction is ever touched.
  std::unique_ptr<unsigned char[]> buf(new unsigned char[size]);
  if (compress2(buf.get(), &size, reinterpret_cast<const Bytef*>(text.data()), static_cast<uLong>(text.size()),
                level == TPackLevel::Fast ? Z_BEST_SPEED : Z_DEFAULT_COMPRESSION) != Z_OK)
    return {};  // only on memory exhaustion
  return Base64Encode(buf.get(), size);
}

struct TUnzipper::TState {
  std::optional<std::string> Raw;
  z_stream Zs{};
  bool Started = false, Inited = false;  // inflateInit tried, and done
  int Rc = Z_OK;
  std::string Out;
  TState() = default;
  TState(const TState&) = delete;
  TState& operator=(const TState&) = delete;
  ~TState() {
    if (Inited) inflateEnd(&Zs);
  }
};

namespace {

// Inflates on into out from where the turn before stopped, until the stream
// ends or out passes maxSize bytes (what it inflated past them is kept for a
// turn with a larger size).
TUnzip InflateOn(TUnzipper::TState& s, std::size_t maxSize) {
  if (!s.Raw || s.Raw->empty()) return TUnzip::NotPacked;
  if (!s.Started) {
    s.Started = true;
    if (inflateInit(&s.Zs) != Z_OK) {
      s.Rc = Z_MEM_ERROR;
      return TUnzip::NotPacked;
    }
    s.Inited = true;
    s.Zs.next_in = reinterpret_cast<Bytef*>(s.Raw->data());
    s.Zs.avail_in = static_cast<uInt>(s.Raw->size());
    // Room for what the text usually inflates to, so that a text of megabytes
    // is not copied into ever larger buffers as it grows.
    s.Out.reserve(std::min(maxSize, s.Raw->size() * kInflateGuess) + kInflateStep);
  }
  std::array<unsigned char, kInflateStep> step;
  while (s.Rc == Z_OK && s.Out.size() <= maxSize) {
    s.Zs.next_out = step.data();
    s.Zs.avail_out = static_cast<uInt>(step.size());
    s.Rc = inflate(&s.Zs, Z_NO_FLUSH);
    s.Out.append(reinterpret_cast<const char*>(step.data()), step.size() - s.Zs.avail_out);
  }  // Z_BUF_ERROR: the input ended before the stream did
  if (s.Out.size() > maxSize) return TUnzip::TooLarge;
  return s.Rc == Z_STREAM_END ? TUnzip::Ok : TUnzip::NotPacked;
}

}  // namespace

TUnzipper::TUnzipper(std::string_view packed) : F(std::make_unique<TState>()) { F->Raw = Base64Decode(packed); }

TUnzipper::~TUnzipper() = default;

TUnzip TUnzipper::Unpack(std::size_t maxSize) {
  TUnzip result = InflateOn(*F, maxSize);
  if (result == TUnzip::Ok && !IsUtf8(F->Out)) result = TUnzip::NotUtf8;
  return result;
}

std::string& TUnzipper::Text() { return F->Out; }

std::optional<std::string> UnZipBase64(std::string_view packed) {
  TUnzipper::TState s;
  s.Raw = Base64Decode(packed);
  const TUnzip result = InflateOn(s, std::string::npos);
  if (result != TUnzip::Ok) return std::nullopt;
  return std::move(s.Out);
}

TUnzip UnZipBase64(std::string_view packed, std::size_t maxSize, std::string& text) {
  TUnzipper unzip(packed);
  const TUnzip result = unzip.Unpack(maxSize);
  if (result == TUnzip::Ok)
    text = std::move(unzip.Text());
  else
    text.clear();
  return result;
}

bool IsUtf8(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    // ASCII, most of a packed text, eight bytes at a time
    uint64_t eight;
    if (text.size() - pos >= sizeof eight) {
      std::memcpy(&eight, text.data() + pos, sizeof eight);
      if ((eight & 0x8080808080808080ULL) == 0) {
        pos += sizeof eight;
        continue;
      }
    }
    if (static_cast<unsigned char>(text[pos]) < 0x80) {
      ++pos;
      continue;
    }
    if (Utf8Next(text, pos) == kBadUtf8) return false;
  }
  return true;
}
