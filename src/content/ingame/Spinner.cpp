/*
 * Works out height and angle afresh from the running time, around the local position saved in
 * Start, so no drift builds up.
 */
#include "content/ingame/Spinner.h"

#include <cmath>

#include "engine/core/Time.h"

namespace game {

void Spinner::Start() { rest_ = transform().localPosition(); }

void Spinner::Update() {
  const float t = static_cast<float>(engine::Time::time);
  transform().SetLocalPosition(rest_ + engine::Vec3{0, bob * std::sin(t * 2.5f), 0});
  transform().SetLocalEulerAngles({0, std::fmod(t * degreesPerSecond, 360.0f), 0});
}

}  // namespace game
