// The HTTP library is compiled apart, with switches of its own; the objects
// the tests and the server lay out from its header must be the size the
// library fills. Each object is built in a buffer marked past its end: a
// constructor of the library that writes beyond (a header read with other
// switches than the library's) shows as a changed mark.
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>

namespace {

constexpr unsigned char cMark = 0xA5;
constexpr size_t cTail = 64;

// Whether the bytes after an object of T built (and destroyed) in place are
// the marks they were.
template <typename T, typename... A>
bool BuiltWithinItsSize(A&&... args) {
  alignas(std::max_align_t) unsigned char buf[sizeof(T) + cTail];
  std::fill(std::begin(buf), std::end(buf), cMark);
  T* obj = new (buf) T(std::forward<A>(args)...);
  obj->~T();
  return std::all_of(buf + sizeof(T), buf + sizeof buf, [](unsigned char c) { return c == cMark; });
}

}  // namespace

TEST(HttpLibLayout, ObjectsTheLibraryBuildsFitTheHeadersSize) {
  EXPECT_TRUE(BuiltWithinItsSize<httplib::Client>("127.0.0.1", 1)) << "httplib::Client";
  EXPECT_TRUE(BuiltWithinItsSize<httplib::Client>("http://127.0.0.1:1")) << "httplib::Client from a URL";
  EXPECT_TRUE(BuiltWithinItsSize<httplib::Server>()) << "httplib::Server";
}
