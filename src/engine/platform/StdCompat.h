#pragma once
// The C++20 library parts the game uses that an older standard library may lack: coroutine
// support (then only under <experimental/coroutine>), std::bit_cast, and <charconv> for
// floating-point numbers. With a complete library this is just the standard headers.
#include <bit>
#include <charconv>
#include <type_traits>

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif

#if !defined(__cpp_lib_bit_cast)
namespace std {
template <class To, class From>
requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> &&
         is_trivially_copyable_v<From>) constexpr To bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif

#if !defined(__cpp_lib_to_chars)
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
namespace std {
// The shortest text that reads back as the same float.
inline to_chars_result to_chars(char* first, char* last, float value) {
  char text[32];
  int length = 0;
  for (int digits = 1; digits <= 9; ++digits) {
    length = snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
    if (strtof(text, nullptr) == value) break;
  }
  if (length < 0 || length > last - first) return {last, errc::value_too_large};
  memcpy(first, text, static_cast<size_t>(length));
  return {first + length, errc()};
}
// A plain decimal or exponent form, no leading space or plus sign, as from_chars reads.
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
  if (first == last || isspace(static_cast<unsigned char>(*first)) || *first == '+')
    return {first, errc::invalid_argument};
  const string text(first, last);
  char* end = nullptr;
  const double read = strtod(text.c_str(), &end);
  if (end == text.c_str()) return {first, errc::invalid_argument};
  value = read;
  return {first + (end - text.c_str()), errc()};
}
inline from_chars_result from_chars(const char* first, const char* last, float& value) {
  double wide = 0;
  const from_chars_result result = from_chars(first, last, wide);
  if (result.ec == errc()) value = static_cast<float>(wide);
  return result;
}
}  // namespace std
#endif
