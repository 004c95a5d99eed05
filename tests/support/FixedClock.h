#pragma once
// For as long as a test holds them: the local clock stands at one moment (FixedClock), and the
// log writes nothing to the terminal (QuietLog).
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"

namespace testsupport {

class FixedClock {
 public:
  explicit FixedClock(const char* at) { engine::Clock::SetFixedNow(*engine::Clock::Parse(at)); }
  ~FixedClock() { engine::Clock::ClearFixedNow(); }
  FixedClock(const FixedClock&) = delete;
  FixedClock& operator=(const FixedClock&) = delete;
};

class QuietLog {
 public:
  QuietLog() { engine::Log::SetQuiet(true); }
  ~QuietLog() { engine::Log::SetQuiet(false); }
  QuietLog(const QuietLog&) = delete;
  QuietLog& operator=(const QuietLog&) = delete;
};

}  // namespace testsupport
