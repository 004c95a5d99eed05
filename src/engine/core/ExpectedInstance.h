#pragma once
// A class-level `instance` read where the game guarantees it is set: a scene's own controller
// read by a component that only that scene holds (the level controller by the direction
// triggers, the intro flight, the camera switcher and the lucky boxes; the coin counter by the
// pedestrians). The caller still skips its call when it is unset, as every call between
// components does, so a release build behaves as it always did. A debug build stops there,
// naming the class and the place, so a wiring fault is not hidden behind a quiet skip. The
// test program records such reads instead, and the walk over every scene checks the record.
#include <string>
#include <vector>

#include "engine/core/CalledFrom.h"

namespace engine {

class UnsetInstances {
 public:
  // `type`'s instance was read unset at `where`: recorded while recording; otherwise a debug
  // build reports it on stderr and aborts, and a release build lets the caller skip.
  static void Report(const char* type, const CalledFrom& where);
  // Whether a read that is not recorded stops the program (debug builds).
  static bool Stops();
  // Says which instance was unset where, on stderr, and aborts.
  [[noreturn]] static void Stop(const char* type, const CalledFrom& where);

  static void StartRecording();
  static void StopRecording();
  // "Type at src/…:line" of every unset read since the last Forget, each once.
  static const std::vector<std::string>& recorded();
  static void Forget();
};

template <class T>
T* Expected(T* instance, const char* type, const CalledFrom where = ENGINE_CALLED_FROM) {
  if (!instance) UnsetInstances::Report(type, where);
  return instance;
}

}  // namespace engine
