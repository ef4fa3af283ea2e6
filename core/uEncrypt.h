// The program's text cipher (identity, password and request fields) and the
// packing of request and answer bodies exchanged with the server.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// The cipher keys, shared with the server: the first for EncryptStr and
// DecryptStr, the second for EncryptStrB (the referral page).
inline constexpr std::string_view kCipherKey = "hengsuanbk";
inline constexpr std::string_view kCipherKeyB = "hsb";

// Scrambles a text with a key: for the j-th UTF-16 code unit c, the four
// upper-case hexadecimal digits of c XOR K[j mod n], where K are the byte
// pairs of the key's characters written in hexadecimal.
std::string EncryptWithKey(std::string_view text, std::string_view key);
// Reverses EncryptWithKey: groups of four hexadecimal digits (a shorter tail
// is ignored). A text with anything but hexadecimal digits in those groups
// gives std::nullopt.
std::optional<std::string> DecryptWithKey(std::string_view hex, std::string_view key);

// Scrambles with the first key: 4 hexadecimal digits per UTF-16 code unit.
std::string EncryptStr(std::string_view text);
// Scrambles with the second key.
std::string EncryptStrB(std::string_view text);
// Unscrambles a text made by EncryptStr; "" when it is not such a text.
std::string DecryptStr(std::string_view hex);

// A password as typed in the form it is stored and sent: trimmed, escaped
// (FilteredSqlStr) and enciphered (EncryptStr).
std::string PassCipher(std::string_view typed);
// What a password box shows for a stored password: PassCipher undone
// (deciphered, then RecoverySqlStr), so that showing and saving again gives
// the same cipher.
std::string PassText(std::string_view cipher);

// Packs a text for the wire: its UTF-8 bytes compressed with zlib at the
// default level, encoded in Base64 without any line break.
std::string ZipBase64(std::string_view text);
// How hard a text is packed. Any zlib reader unpacks either level (the level
// is the packer's own choice, not part of the stream's format): Fast (zlib's
// level 1) takes about half the time on texts of megabytes for a fifth more
// bytes, which suits the large request bodies a client sends.
enum class TPackLevel { Default, Fast };
std::string ZipBase64(std::string_view text, TPackLevel level);
// Unpacks a text made by ZipBase64 (line breaks and blanks in the Base64
// text are skipped). std::nullopt when it is not valid Base64 or not a
// complete zlib stream; the caller turns that into its own error answer.
std::optional<std::string> UnZipBase64(std::string_view packed);

// What the checked unpacking found.
enum class TUnzip {
  Ok,
  NotPacked,  // not Base64, or not a complete zlib stream
  TooLarge,   // the text would be longer than the limit
  NotUtf8,    // the text is not well-formed UTF-8
};
// Unpacks a text from outside the program into text, with the checks a
// receiver of untrusted bodies needs: inflating stops as soon as the text
// passes maxSize bytes (a small body may inflate to gigabytes), and the text
// must be well-formed UTF-8, as ZipBase64 packs it. text is left empty
// unless the answer is Ok.
TUnzip UnZipBase64(std::string_view packed, std::size_t maxSize, std::string& text);
// The same in turns, for a receiver that learns only after a turn that it
// may take a larger text: each Unpack goes on from where the turn before
// stopped (TooLarge), up to its own maxSize, without inflating the text
// again; its answers are UnZipBase64's. Text() holds what was unpacked so
// far (the whole text once the answer is Ok).
class TUnzipper {
 public:
  explicit TUnzipper(std::string_view packed);
  ~TUnzipper();
  TUnzipper(const TUnzipper&) = delete;
  TUnzipper& operator=(const TUnzipper&) = delete;
  TUnzip Unpack(std::size_t maxSize);
  std::string& Text();
  struct TState;

 private:
  std::unique_ptr<TState> F;
};

// Whether text is well-formed UTF-8 (no overlong forms, no surrogates, no
// code point above U+10FFFF).
bool IsUtf8(std::string_view text);
