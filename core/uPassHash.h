#pragma once
// Salted, slow one-way hashes of passwords: PBKDF2 with HMAC-SHA256, a
// random salt of 16 bytes and many rounds, kept as the text
// "pbkdf2-sha256$<rounds>$<salt hex>$<hash hex>". What is hashed is the
// password as the logon exchange carries it (PassCipher of what was typed),
// so that the same text gives the same hash on every side. The server keeps
// such hashes of its users' passwords, the client one of its own user's
// password per machine (the offline sign-on); neither can be turned back
// into the password, nor sent in its place.

#include <string>
#include <string_view>

inline constexpr int cPassHashRounds = 100000;

// What a user's logon row (b_userbook.au_LoginPass) holds once he has set a
// password of his own: the mark alone, never the password.
inline constexpr const char* cPassSetMark = "*";

// A new hash of the password with a fresh salt; "" for an empty password.
std::string PassHash(std::string_view password, int rounds = cPassHashRounds);
// Whether the password gives the hash; never for an empty password or a
// text that is no such hash.
bool PassHashMatches(std::string_view hash, std::string_view password);
// Whether the text has the form of a hash made by PassHash.
bool IsPassHash(std::string_view text);
