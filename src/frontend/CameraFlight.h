#pragma once
// The menu camera's animation: named flights ("Menu", "Garage") to fixed viewpoints in the
// world. A trigger starts the named flight from wherever the camera is; while enabled the
// flight drives the camera's world placement every frame, and at its end holds the
// viewpoint. Disabled, it leaves the camera alone (the garage parks it with tweens).
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"

namespace game {

class CameraFlight : public engine::Component {
 public:
  struct Flight {
    std::string trigger;
    engine::Vec3 position{0, 0, 0};
    engine::Vec3 eulerAngles{0, 0, 0};
    float seconds = 1;
  };
  std::vector<Flight> flights;

  // Starts the flight of that name at the next frame; an unknown name is ignored.
  void SetTrigger(std::string_view trigger);
  // The flight that runs or last ran, or empty.
  const std::string& state() const { return state_; }
  bool flying() const { return flying_; }

  void Update() override;

 private:
  const Flight* FlightNamed(std::string_view trigger) const;

  std::string pending_;
  std::string state_;
  bool flying_ = false;
  bool holding_ = false;
  float elapsed_ = 0;
  engine::Vec3 fromPosition_{0, 0, 0};
  engine::Quat fromRotation_{1, 0, 0, 0};
};

}  // namespace game
