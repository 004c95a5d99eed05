#pragma once
// A shared library opened the first time one of its functions is asked for, so a run that
// never calls it never pays for loading it (and everything it links). A library or function
// that cannot be found ends the program with one line saying which, as a missing library at
// start would have.
#include <mutex>

namespace engine {

class LibraryOnUse {
 public:
  explicit LibraryOnUse(const char* soname) : soname_(soname) {}
  LibraryOnUse(const LibraryOnUse&) = delete;
  LibraryOnUse& operator=(const LibraryOnUse&) = delete;

  void* Function(const char* name);  // thread-safe
  bool loaded() const { return handle_ != nullptr; }

 private:
  const char* soname_;
  std::once_flag opened_;
  void* handle_ = nullptr;
};

}  // namespace engine

// Defines the C function `name` of a library's header as a call of the library's own,
// looked up once. `params` and `args` are the header's parameter list and the call's.
#define ENGINE_CALL_ON_USE(library, ret, name, params, args)                             \
  extern "C" ret name params {                                                           \
    static const auto real = reinterpret_cast<decltype(&name)>(library.Function(#name)); \
    return real args;                                                                    \
  }
