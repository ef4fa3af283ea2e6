/*
 * Makes and checks password hashes that carry their own round count and salt in the text. PassHash
 * draws a salt, derives the hash and joins the parts; PassHashMatches takes them apart with Parse
 * and derives again with the stored salt and rounds. Parse is also the whole test behind
 * IsPassHash, so a change to the written form has to be made in PassHash and Parse alike.
 */
#include "uPassHash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cstdint>
#include <stdexcept>
#include <optional>
#include <vector>

namespace {

constexpr std::string_view cPrefix = "pbkdf2-sha256$";
constexpr size_t cSaltBytes = 16, cHashBytes = 32;
// Bounds of the rounds a stored hash may name: a forged one cannot make a
// check take minutes.
constexpr long cMinRounds = 1000, cMaxRounds = 5000000;

std::string Hex(const unsigned char* p, size_t n) {
  static const char* digits = "0123456789abcdef";
  std::string s;
  s.reserve(n * 2);
  for (size_t i = 0; i < n; ++i) {
    s += digits[p[i] >> 4];
    s += digits[p[i] & 15];
  }
  return s;
}

// Accepts only the lower-case digits Hex writes; an odd length or any other character gives
// nullopt, while an empty text gives an empty vector, which Parse then rejects by size.
std::optional<std::vector<unsigned char>> Bytes(std::string_view hex) {
  if (hex.size() % 2) return std::nullopt;
  auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  std::vector<unsigned char> out;
  for (size_t i = 0; i < hex.size(); i += 2) {
    const int hi = digit(hex[i]), lo = digit(hex[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    out.push_back(static_cast<unsigned char>(hi * 16 + lo));
  }
  return out;
}

// The out buffer must hold cHashBytes bytes.
bool Derive(std::string_view password, const unsigned char* salt, size_t saltLen, long rounds, unsigned char* out) {
  return PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt, static_cast<int>(saltLen),
                           static_cast<int>(rounds), EVP_sha256(), static_cast<int>(cHashBytes), out) == 1;
}

struct TParts {
  long Rounds = 0;
  std::vector<unsigned char> Salt, Hash;
};

std::optional<TParts> Parse(std::string_view text) {
  if (text.substr(0, cPrefix.size()) != cPrefix) return std::nullopt;
  text.remove_prefix(cPrefix.size());
  const size_t a = text.find('$');
  // Seven digits are enough for cMaxRounds, and the limit keeps the sum built below from
  // overflowing a long. It runs before any digit is read, so "10000000" is refused by its length
  // alone.
  if (a == std::string_view::npos || a == 0 || a > 7) return std::nullopt;
  const size_t b = text.find('$', a + 1);
  if (b == std::string_view::npos) return std::nullopt;
  TParts p;
  for (char c : text.substr(0, a)) {
    if (c < '0' || c > '9') return std::nullopt;
    p.Rounds = p.Rounds * 10 + (c - '0');
  }
  if (p.Rounds < cMinRounds || p.Rounds > cMaxRounds) return std::nullopt;
  auto salt = Bytes(text.substr(a + 1, b - a - 1));
  auto hash = Bytes(text.substr(b + 1));
  if (!salt || !hash || salt->size() != cSaltBytes || hash->size() != cHashBytes) return std::nullopt;
  p.Salt = std::move(*salt);
  p.Hash = std::move(*hash);
  return p;
}

}  // namespace

std::string PassHash(std::string_view password, int rounds) {
  if (password.empty()) return "";
  // A lower count is raised because Parse would refuse the resulting text, and the password could
  // then never match.
  if (rounds < cMinRounds) rounds = static_cast<int>(cMinRounds);
  unsigned char salt[cSaltBytes], hash[cHashBytes];
  if (RAND_bytes(salt, sizeof salt) != 1 || !Derive(password, salt, sizeof salt, rounds, hash))
    throw std::runtime_error("密码处理失败！");
  return std::string(cPrefix) + std::to_string(rounds) + "$" + Hex(salt, sizeof salt) + "$" + Hex(hash, sizeof hash);
}

bool PassHashMatches(std::string_view stored, std::string_view password) {
  if (password.empty()) return false;
  const std::optional<TParts> p = Parse(stored);
  if (!p) return false;
  unsigned char hash[cHashBytes];
  if (!Derive(password, p->Salt.data(), p->Salt.size(), p->Rounds, hash)) return false;
  // CRYPTO_memcmp takes the same time wherever the bytes differ, so timing does not tell how much
  // of the hash agreed.
  return CRYPTO_memcmp(hash, p->Hash.data(), cHashBytes) == 0;
}

bool IsPassHash(std::string_view text) { return Parse(text).has_value(); }
