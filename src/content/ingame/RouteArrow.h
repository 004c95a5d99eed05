#pragma once
// The HUD's direction arrow, turned every frame to point where the car must go next along
// the level's way to the bay, as seen by the camera in use: up on the screen is straight on in
// the view. The triggers still show and hide it; the picture is the plain "ahead" arrow, turned.
#include <memory>

#include "content/level/RoutePath.h"
#include "engine/core/Component.h"
#include "engine/render/Texture.h"

namespace engine {
class RawImage;
class Transform;
}  // namespace engine

namespace game {

class RouteArrow : public engine::Component {
 public:
  static constexpr float kTurnRate = 10;  // how fast the shown turn follows, per second

  RoutePath way;
  engine::Transform* car = nullptr;
  std::shared_ptr<engine::Texture> ahead;

  // The turn shown, degrees clockwise (positive: to the right of the view).
  float shownTurn() const { return shown_; }
  // The turn toward the way's next point from `carAt` for a view looking along `view`.
  float TurnFor(engine::Vec3 carAt, engine::Vec3 view) const;

  void Start() override;
  void LateUpdate() override;

 private:
  engine::RawImage* image_ = nullptr;
  float shown_ = 0;
  bool placed_ = false;
};

}  // namespace game
