#pragma once
// Where in the code a helper was called from: a default argument of ENGINE_CALLED_FROM takes
// the caller's file and line. The builtins sit in the constructor's own default arguments, the
// one place where both GCC and clang read them at the outermost call. (Not
// std::source_location: clang 14, which the fuzz and sanitizer builds use, has no support for
// it with this standard library.)
#include <string>

namespace engine {

struct CalledFrom {
  const char* file;
  int line;

  // Implicit on purpose: a default argument `= {}` or ENGINE_CALLED_FROM takes the caller.
  CalledFrom(const char* f = __builtin_FILE(), int l = __builtin_LINE()) : file(f), line(l) {}

  // "src/…/File.cpp:line" (the path from the source folder on, when there is one).
  std::string Place() const {
    std::string at = std::string(file) + ":" + std::to_string(line);
    if (const size_t src = at.rfind("src/"); src != std::string::npos) at = at.substr(src);
    return at;
  }
};

}  // namespace engine

#define ENGINE_CALLED_FROM ::engine::CalledFrom()
