/*
 * Keeps the player's choice in Prefs and reads it back on every call, so no copy here can go
 * stale. The one piece of state held is a counter that starts at zero each run and also grows when
 * the same choice is set again.
 */
#include "engine/render/RenderScale.h"

#include "engine/prefs/Prefs.h"

namespace engine {

namespace {
constexpr const char* kKey = "RenderScale";
unsigned changeCount = 0;
}  // namespace

RenderScaleChoice RenderScale::Setting() {
  const int v = Prefs::GetInt(kKey, static_cast<int>(RenderScaleChoice::Auto));
  // The range check comes before the cast, so a stored 4 or -1 reads as Auto.
  return v >= 0 && v < static_cast<int>(kChoices.size()) ? static_cast<RenderScaleChoice>(v)
                                                         : RenderScaleChoice::Auto;
}

void RenderScale::SetSetting(RenderScaleChoice choice) {
  Prefs::SetInt(kKey, static_cast<int>(choice));
  ++changeCount;
}

unsigned RenderScale::changes() { return changeCount; }

const char* RenderScale::Name(RenderScaleChoice choice) {
  switch (choice) {
    case RenderScaleChoice::Full:
      return "100 %";
    case RenderScaleChoice::ThreeQuarters:
      return "75 %";
    case RenderScaleChoice::Half:
      return "50 %";
    case RenderScaleChoice::Auto:
      break;
  }
  return "Auto";
}

float RenderScale::Fixed(RenderScaleChoice choice) {
  switch (choice) {
    case RenderScaleChoice::Full:
      return kSteps[0];
    case RenderScaleChoice::ThreeQuarters:
      return kSteps[1];
    case RenderScaleChoice::Half:
      return kSteps[2];
    case RenderScaleChoice::Auto:
      break;
  }
  return 0;
}

}  // namespace engine
