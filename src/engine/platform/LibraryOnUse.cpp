/*
 * Looks functions up by name in a shared library that is loaded at the first lookup and then stays
 * open.
 */
#include "engine/platform/LibraryOnUse.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace engine {

void* LibraryOnUse::Function(const char* name) {
  std::call_once(opened_, [this] {
    // RTLD_NOW makes unresolved symbols fail here rather than in a later call.
    handle_ = dlopen(soname_, RTLD_NOW | RTLD_GLOBAL);
    if (handle_) return;
    std::fprintf(stderr, "zelmorvane: cannot load %s: %s\n", soname_, dlerror());
    std::exit(1);
  });
  void* function = dlsym(handle_, name);
  if (function) return function;
  std::fprintf(stderr, "zelmorvane: %s has no function %s\n", soname_, name);
  std::exit(1);
}

}  // namespace engine
