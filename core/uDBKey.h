#pragma once
// The key of the local database file "ZIDerezi.dll". The program opens the
// file with it, and the build tool that makes the shipped file (db/mkdb.cpp)
// encrypts it with the same text: keep it in this one place.

inline constexpr char cDBKey[] = "k7hs2q9xm4";
inline constexpr char cDBFileName[] = "ZIDerezi.dll";
