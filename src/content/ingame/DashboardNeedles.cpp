#include "content/ingame/DashboardNeedles.h"

#include <cmath>

#include "driving/vehicleController.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"
#include "level/GameManager.h"

namespace game {
namespace {

constexpr float kKilometresPerHour = 3.6f;
constexpr float kRevsPerSpeed = 0.55f;  // revs gained by the time the car is at full scale
constexpr float kRevsFromPedal = 0.3f;  // revs the accelerator adds on its own

}  // namespace

float DashboardNeedles::Degrees(float share) {
  return kRestDegrees - kSweepDegrees * engine::Clamp01(share);
}

// Opened again after a while away (another view), the needles start from where the car is.
void DashboardNeedles::OnEnable() {
  float speed = 0, revs = kIdleRevs;
  if (Read(speed, revs)) {
    speed_ = speed;
    revs_ = revs;
  }
  Show();
}

void DashboardNeedles::Update() {
  float speed = 0, revs = kIdleRevs;
  Read(speed, revs);
  const float step = kNeedleRate * engine::Time::deltaTime;
  speed_ = engine::MoveTowards(speed_, speed, step);
  revs_ = engine::MoveTowards(revs_, revs, step);
  Show();
}

bool DashboardNeedles::Read(float& speed, float& revs) const {
  const vehicleController* car = gameManager ? gameManager->_vehicleController : nullptr;
  if (!car) return false;
  speed = engine::Clamp01(std::abs(car->zVel) * kKilometresPerHour / kFullSpeed);
  revs = engine::Clamp01(kIdleRevs + kRevsPerSpeed * speed + kRevsFromPedal * car->input.throttle);
  return true;
}

void DashboardNeedles::Show() {
  if (speedNeedle) speedNeedle->transform().SetLocalEulerAngles({0, 0, Degrees(speed_)});
  if (revsNeedle) revsNeedle->transform().SetLocalEulerAngles({0, 0, Degrees(revs_)});
}

}  // namespace game
