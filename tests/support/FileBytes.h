#pragma once
// Files as byte strings in tests (header only): read whole, written whole
// (with the folders above made), and the SHA-256 of bytes in hexadecimal.

#include <QByteArray>
#include <QCryptographicHash>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// The whole file; "" when it cannot be read.
inline std::string ReadAll(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Writes the file whole, making the folders above it; with perms other than
// none, sets them.
inline void WriteAll(const std::string& file, const std::string& bytes,
                     std::filesystem::perms perms = std::filesystem::perms::none) {
  std::filesystem::create_directories(std::filesystem::path(file).parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
  if (perms != std::filesystem::perms::none) std::filesystem::permissions(file, perms);
}

inline std::string Sha256Hex(const std::string& bytes) {
  return QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Sha256).toHex().toStdString();
}
