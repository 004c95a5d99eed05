/*
 * Start stores the pose to turn from. Each Update adds aim and noise to target angles, eases the
 * shown angles toward them, limits the result and rebuilds the rotation from originalRotation, so
 * no drift gathers in the transform. Aim, Holdbreath and Stun only store values for the next
 * Update.
 */
#include "driving/RotationController.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void RotationController::Start() {
  engine::GameObject* target = Target();
  if (auto* body = target->GetComponent<engine::Rigidbody>()) body->SetFreezeRotation(true);
  originalRotation = target->transform().localRotation();
}

float RotationController::ClampX(float a) const {
  if (a < clamXMin) a = clamXMin;
  if (a > clamXMax) a = clamXMax;
  return engine::Clamp(a, minimumX, maximumX);
}

float RotationController::ClampY(float a) const {
  if (a < clamYMin) a = -360;
  if (a > clamYMax) a = 360;
  return engine::Clamp(a, minimumY, maximumY);
}

void RotationController::Update() {
  const float s = engine::Time::timeScale;
  // Loses a twentieth each call, whatever the time scale: a kick of 20 becomes 19, then 18.05.
  stunY += (0 - stunY) / 20;
  if (Noise) {
    const float r1 = static_cast<float>(engine::Random::Range(-10, 10));
    const float r2 = static_cast<float>(engine::Random::Range(-10, 10));
    const float t = static_cast<float>(engine::Time::time);
    noisedeltaX += s * ((noiseX * std::cos(t) * r1 / 5 - noisedeltaX) / 100);
    noisedeltaY += s * ((noiseY * std::sin(t) * r2 / 5 - noisedeltaY) / 100);
  } else {
    noisedeltaX = noisedeltaY = 0;
  }
  rotationXtemp +=
      mouseDirection.x * sensitivityX * sensitivityXMult + noisedeltaX * breathHolderVal;
  rotationYtemp +=
      mouseDirection.y * sensitivityY * sensitivityYMult + noisedeltaY * breathHolderVal;
  const float delay = delayMouse > 0 ? delayMouse : 1;  // no smoothing rather than no angle
  rotationX += (rotationXtemp - rotationX) / delay * s;
  rotationY += (rotationYtemp - rotationY) / delay * s;
  // Angle and target restart together; were only the angle reset, the smoothing would swing it
  // back toward the old target.
  if (rotationX >= 360 || rotationX <= -360) rotationX = rotationXtemp = 0;
  rotationX = ClampX(rotationX);
  rotationY = ClampY(rotationY);
  // The target is limited too, or aim pushed past the limit would pile up and have to be undone
  // first.
  rotationYtemp = ClampY(rotationYtemp);
  const engine::Quat yaw = engine::AngleAxis(rotationX, {0, 1, 0});
  // The kick joins after the limits, so it can lift the view beyond maximumY for a while.
  const engine::Quat pitch = engine::AngleAxis(rotationY + stunY, {-1, 0, 0});
  Target()->transform().SetLocalRotation(originalRotation * yaw * pitch);
  breathHolderVal += (breathHolderValtarget - breathHolderVal) / 10;
}

}  // namespace game
