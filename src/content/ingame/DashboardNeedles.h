#pragma once
// The driver's-seat gauges follow the car: the speedometer's needle shows the speed along the
// nose (either way), the rev counter's rises with the speed and with the accelerator, and
// falls back to idle when the pedal is let go. Both sweep from the lower left (rest) to the
// lower right (full scale) and move smoothly rather than jump.
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class GameManager;

class DashboardNeedles : public engine::Component {
 public:
  static constexpr float kRestDegrees = 120;  // the needle at zero, turned left of up
  static constexpr float kSweepDegrees = 240;
  static constexpr float kFullSpeed = 60;  // km/h at full scale: a parking lot's speeds
  static constexpr float kIdleRevs = 0.12f;
  static constexpr float kNeedleRate = 2.5f;  // share of the scale per second

  GameManager* gameManager = nullptr;
  engine::GameObject* speedNeedle = nullptr;
  engine::GameObject* revsNeedle = nullptr;

  void OnEnable() override;
  void Update() override;

  // Shares of the full scale, 0 to 1, as the needles show them now.
  float speedShown() const { return speed_; }
  float revsShown() const { return revs_; }
  // The needle's turn for a share of the scale.
  static float Degrees(float share);

 private:
  bool Read(float& speed, float& revs) const;
  void Show();
  float speed_ = 0;
  float revs_ = kIdleRevs;
};

}  // namespace game
