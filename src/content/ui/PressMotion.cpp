/*
 * Eases a button into and out of its pressed pose: pointer events set held_, Update moves amount_
 * towards it at a steady rate, and Apply changes the transform by the difference from what it
 * applied last.
 */
#include "content/ui/PressMotion.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Selectable.h"

namespace game::ui {

void PressMotion::OnPointerDown(const engine::PointerEventData&) {
  const auto* control = GetComponent<engine::Selectable>();
  held_ = !control || control->IsInteractable();
}

// A hidden button comes back in its resting pose.
void PressMotion::OnDisable() {
  held_ = false;
  amount_ = 0;
  Apply(0);
}

void PressMotion::Update() {
  const float target = held_ ? 1.0f : 0.0f;
  if (amount_ == target) return;
  const float step = engine::Time::unscaledDeltaTime / kSeconds;
  amount_ = held_ ? std::min(1.0f, amount_ + step) : std::max(0.0f, amount_ - step);
  Apply(amount_);
}

void PressMotion::Apply(float amount) {
  const float eased = amount * (2 - amount);
  const float sink = -kSink * eased, scale = 1 - kShrink * eased;
  engine::Transform& t = transform();
  engine::Vec3 p = t.localPosition();
  // Takes out the old offset as it adds the new. At amount 0.5, eased is 0.75, so sink is -2.25
  // and scale 0.9625.
  p.y += sink - sunk_;
  engine::Vec3 s = t.localScale();
  s.x *= scale / scaled_;
  s.y *= scale / scaled_;
  if (sink != sunk_) t.SetLocalPosition(p);
  if (scale != scaled_) t.SetLocalScale(s);
  sunk_ = sink;
  scaled_ = scale;
}

}  // namespace game::ui
