/*
 * Grows the puddle a little each frame until a timer sets cleanup, then only watches for it to
 * leave the view. Awake starts both timers by method name, so those names must stay in the
 * ENGINE_NAMED_METHODS list.
 */
#include "props/puddle.h"

#include "driving/wheel.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "props/OutOfView.h"

namespace game {

namespace {
bool IsWheel(const std::string& name) {
  return name == "colLB" || name == "colLF" || name == "colRB" || name == "colRF";
}
}  // namespace

void puddle::Awake() {
  transform().SetLocalScale(engine::Vec3(0.2f));
  Invoke("RemoveCollider", 0.25f);
  Invoke("startCleanup", 5);
}

void puddle::RemoveCollider() {
  if (auto* c = GetComponent<engine::Collider>()) c->SetEnabled(false);
}

void puddle::startCleanup() {
  engine::Destroy(gameObject(), 2);
  cleanup = true;
}

void puddle::Update() {
  if (cleanup) {
    if (OutOfView(transform().position())) engine::Destroy(gameObject());
    return;
  }
  // Closes a share of the gap to 1: a 0.02 s frame takes 0.06 of it, so 0.2 becomes 0.248.
  const float x = engine::Lerp(transform().localScale().x, 1, engine::Time::deltaTime * 3);
  transform().SetLocalScale(engine::Vec3(x));
}

void puddle::OnTriggerEnter(engine::Collider* other) {
  if (!other || !IsWheel(other->gameObject()->name())) return;
  if (auto* w = other->gameObject()->GetComponent<wheel>()) w->createTrailRenderer(tireTrailMat);
}

}  // namespace game
