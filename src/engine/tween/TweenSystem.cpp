/*
 * Steps the live tweens in AfterRoutines and writes the results to transforms or value callbacks.
 * Add queues a Running record; Advance calls Begin once the delay is over, Apply for the steps on
 * the way, then ApplyEnd and Finish. Stopping, replacing and destroying only set the dead flag.
 * Dead records leave the list after the loop, so references into it hold while callbacks run.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

// Frame times are floats summed into a double clock; this much short of a boundary counts
// as reaching it, so sixty frames of 1/60 s end a one-second tween on the sixtieth frame.
constexpr double kSlack = 1e-5;

// A null `kind` matches all kinds; Stop without a kind relies on this.
bool Matches(const GameObject* a, const GameObject* b, const TweenKind* kind, TweenKind k) {
  return a == b && (!kind || *kind == k);
}

}  // namespace

void TweenSystem::Add(TweenKind kind, GameObject* object, TweenArgs args, float from, float to,
                      std::function<void(float)> onUpdate) {
  if (!object) return;
  // The old tween of this kind ends now, not when the new one's delay is over.
  Kill(object, &kind);
  Running r{};
  r.kind = kind;
  r.object = object;
  r.completeTarget = args.oncompletetarget ? args.oncompletetarget : object;
  r.ease = EaseFromName(args.easetype);
  r.isLocal = args.isLocal;
  r.delay = std::max(0.0f, args.delay);
  // A zero duration goes straight to ApplyEnd on the first step after the delay.
  r.duration = std::max(0.0f, args.time);
  r.from = Vec3{from, 0, 0};
  r.to = Vec3{to, 0, 0};
  r.onUpdate = std::move(onUpdate);
  // Moved last, because the lines above still read args.
  r.target = std::move(args);
  (advancing_ ? incoming_ : tweens_).push_back(std::move(r));
}

void TweenSystem::Kill(GameObject* object, const TweenKind* kind) {
  for (auto* list : {&tweens_, &incoming_})
    for (Running& r : *list)
      if (Matches(r.object, object, kind, r.kind)) r.dead = true;
}

void TweenSystem::Stop(GameObject* object) { Kill(object, nullptr); }
void TweenSystem::Stop(GameObject* object, TweenKind kind) { Kill(object, &kind); }

// A tween still waiting out its delay counts too.
bool TweenSystem::IsTweening(const GameObject* object) const {
  auto live = [object](const Running& r) { return !r.dead && r.object == object; };
  return object && (std::any_of(tweens_.begin(), tweens_.end(), live) ||
                    std::any_of(incoming_.begin(), incoming_.end(), live));
}

size_t TweenSystem::runningCount() const {
  auto live = [](const Running& r) { return !r.dead; };
  return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(), live) +
                             std::count_if(incoming_.begin(), incoming_.end(), live));
}

void TweenSystem::OnObjectDestroyed(GameObject* object) {
  dying_ = object;
  Forget(object);
}

void TweenSystem::OnComponentDestroyed(Component* component) {
  // A second sweep, for tweens started after OnObjectDestroyed has cleared the object. A component
  // removed from a living object does not match dying_, so that object's tweens go on.
  if (dying_ && component->gameObject() == dying_) Forget(dying_);
}

void TweenSystem::Forget(GameObject* object) {
  for (auto* list : {&tweens_, &incoming_})
    for (Running& r : *list) {
      if (r.object == object) r.dead = true;
      // Another object's tween keeps running: Finish then skips the message but still calls
      // onComplete.
      if (r.completeTarget == object) r.completeTarget = nullptr;
    }
}

void TweenSystem::AfterRoutines(float dt) {
  // Callbacks may add tweens meanwhile: those wait in incoming_ so tweens_ never moves
  // under the loop, and take their first step next frame.
  advancing_ = true;
  // The flag is read at each index, so a tween stopped by an earlier callback in this pass is not
  // stepped.
  for (size_t i = 0; i < tweens_.size(); ++i)
    if (!tweens_[i].dead) Advance(tweens_[i], dt);
  advancing_ = false;
  std::erase_if(tweens_, [](const Running& r) { return r.dead; });
  for (Running& r : incoming_)
    if (!r.dead) tweens_.push_back(std::move(r));
  incoming_.clear();
}

void TweenSystem::Advance(Running& r, float dt) {
  r.clock += dt;
  if (r.clock < r.delay - kSlack) return;
  if (!r.started) Begin(r);
  // With a delay of 0.5 and a time of 2, a clock of 1.5 gives run 1 and linear progress 0.5.
  const double run = r.clock - r.delay;
  if (run < r.duration - kSlack) {
    Apply(r, Ease(r.ease, static_cast<float>(run / r.duration)));
    return;
  }
  ApplyEnd(r);
  if (!r.dead) Finish(r);  // a value callback may have stopped or replaced it
}

void TweenSystem::Begin(Running& r) {
  r.started = true;
  Transform& t = r.object->transform();
  switch (r.kind) {
    case TweenKind::Move:
      r.from = r.isLocal ? t.localPosition() : t.position();
      r.to = r.target.Resolve(r.from);
      break;
    case TweenKind::Scale:
      r.from = t.localScale();
      r.to = r.target.Resolve(r.from);
      break;
    case TweenKind::Rotate: {
      r.fromRot = r.isLocal ? t.localRotation() : t.rotation();
      if (r.target.rotation)
        r.toRot = glm::normalize(*r.target.rotation);
      else
        r.toRot = Euler(r.target.Resolve(r.isLocal ? t.localEulerAngles() : t.eulerAngles()));
      // The shortest turn, kept as axis and angle so any eased amount (also overshoot) works.
      Quat turn = glm::normalize(glm::inverse(r.fromRot) * r.toRot);
      // A quaternion and its negative are the same rotation, and w >= 0 picks the shorter way. A
      // 270 degree turn has w = cos 135 = -0.707; negated, half is 45 degrees and the turn 90 the
      // other way.
      if (turn.w < 0) turn = -turn;
      // Rounding can leave w just above 1, where acos gives NaN.
      const float half = std::acos(std::min(turn.w, 1.0f));
      const float s = std::sin(half);
      // With almost no turn the division by s would blow up, so the angle stays 0 and the default
      // axis serves.
      r.turnAngle = s > 1e-6f ? 2 * half : 0;
      if (s > 1e-6f) r.turnAxis = Vec3{turn.x, turn.y, turn.z} / s;
      break;
    }
    case TweenKind::Value:
      break;
  }
}

void TweenSystem::Apply(Running& r, float eased) {
  Transform& t = r.object->transform();
  switch (r.kind) {
    case TweenKind::Move: {
      const Vec3 p = r.from + (r.to - r.from) * eased;
      r.isLocal ? t.SetLocalPosition(p) : t.SetPosition(p);
      break;
    }
    case TweenKind::Scale:
      t.SetLocalScale(r.from + (r.to - r.from) * eased);
      break;
    case TweenKind::Rotate: {
      // The turn goes on the right because Begin computed it as inverse(fromRot) * toRot, so an
      // eased 1 lands on toRot.
      const Quat q = r.fromRot * glm::angleAxis(r.turnAngle * eased, r.turnAxis);
      r.isLocal ? t.SetLocalRotation(q) : t.SetRotation(q);
      break;
    }
    case TweenKind::Value:
      if (r.onUpdate) r.onUpdate(r.from.x + (r.to.x - r.from.x) * eased);
      break;
  }
}

// Writes the stored target itself instead of an eased 1, so no rounding error remains at the end.
void TweenSystem::ApplyEnd(Running& r) {
  Transform& t = r.object->transform();
  switch (r.kind) {
    case TweenKind::Move:
      r.isLocal ? t.SetLocalPosition(r.to) : t.SetPosition(r.to);
      break;
    case TweenKind::Scale:
      t.SetLocalScale(r.to);
      break;
    case TweenKind::Rotate:
      r.isLocal ? t.SetLocalRotation(r.toRot) : t.SetRotation(r.toRot);
      break;
    case TweenKind::Value:
      if (r.onUpdate) r.onUpdate(r.to.x);
      break;
  }
}

void TweenSystem::Finish(Running& r) {
  r.dead = true;  // first, so a tween started by the completion is not seen as a replacement
  GameObject* target = r.completeTarget;
  // Taken into locals so that the record is not read again once outside code runs.
  const std::string method = std::move(r.target.oncomplete);
  const std::function<void()> call = std::move(r.target.onComplete);
  if (!method.empty() && target)
    target->SendMessage(method, SendMessageOptions::DontRequireReceiver);
  if (call) call();
}

}  // namespace engine
