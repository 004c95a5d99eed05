/*
 * Turns a read of an unset instance into a text entry while recording, or into an abort in a debug
 * build; a release build outside recording does nothing.
 */
#include "engine/core/ExpectedInstance.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {

bool recording = false;

std::vector<std::string>& Recorded() {
  static std::vector<std::string> recorded;
  return recorded;
}

}  // namespace

bool UnsetInstances::Stops() {
#ifdef NDEBUG
  return false;
#else
  return true;
#endif
}

void UnsetInstances::Report(const char* type, const CalledFrom& where) {
  if (recording) {
    std::string entry = std::string(type) + " at " + where.Place();
    // One entry per type and place, so a read repeated every frame adds nothing new.
    if (std::find(Recorded().begin(), Recorded().end(), entry) == Recorded().end())
      Recorded().push_back(std::move(entry));
    return;
  }
  if (Stops()) Stop(type, where);
}

void UnsetInstances::Stop(const char* type, const CalledFrom& where) {
  std::fprintf(stderr, "%s::instance read while unset at %s\n", type, where.Place().c_str());
  std::abort();
}

void UnsetInstances::StartRecording() { recording = true; }
// Entries stay readable after recording stops; Forget clears them.
void UnsetInstances::StopRecording() { recording = false; }
const std::vector<std::string>& UnsetInstances::recorded() { return Recorded(); }
void UnsetInstances::Forget() { Recorded().clear(); }

}  // namespace engine
