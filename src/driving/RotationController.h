#pragma once
// Turns an object by aim input: left-right about the world up axis and up-down about its
// left axis, the shown angles closing 1/delayMouse of their gap to the targets each frame,
// with limits, an optional hand-shake noise scaled by a breath factor, and a decaying
// upward kick. At time scale 0 the shown angles and the noise stand still.
#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"

namespace game {

class RotationController : public engine::Component {
 public:
  engine::GameObject* ObjectToRotate = nullptr;  // unset: this object
  engine::Vec2 mouseDirection{0, 0};
  float sensitivityX = 15, sensitivityY = 15;
  float sensitivityXMult = 1, sensitivityYMult = 1;
  float minimumX = -360, maximumX = 360;
  float minimumY = -60, maximumY = 60;
  float clamXMin = 0, clamXMax = 0;
  float clamYMin = 0, clamYMax = 0;
  float delayMouse = 3;
  bool Noise = false;
  float noiseX = 0.1f, noiseY = 0.1f;
  float rotationX = 0, rotationY = 0;
  float rotationXtemp = 0, rotationYtemp = 0;
  float noisedeltaX = 0, noisedeltaY = 0;
  float breathHolderVal = 1, breathHolderValtarget = 1;
  float stunY = 0;
  engine::Quat originalRotation{1, 0, 0, 0};

  void Aim(engine::Vec2 direction) { mouseDirection = direction; }
  void Holdbreath(float target) { breathHolderValtarget = target; }
  void Stun(float kick) { stunY = kick; }

  void Start() override;
  void Update() override;

  float ClampX(float a) const;
  float ClampY(float a) const;

 private:
  engine::GameObject* Target() { return ObjectToRotate ? ObjectToRotate : gameObject(); }
};

}  // namespace game
