#pragma once
// Runs the tweens of the scene: moves, rotations, scales of objects and animated values.
// Advances on the scaled clock after Update and the due routines. One running tween per
// kind and object: a new one replaces the old (whose completion then never fires).
// Tweens of an inactive object keep advancing; those of a destroyed object are dropped.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Subsystem.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenArgs.h"

namespace engine {

class TweenSystem : public Subsystem {
 public:
  // Starts a tween of `object` (the owner, for a value tween); ignored without an object.
  void Add(TweenKind kind, GameObject* object, TweenArgs args, float from = 0, float to = 0,
           std::function<void(float)> onUpdate = {});
  void Stop(GameObject* object);
  void Stop(GameObject* object, TweenKind kind);
  bool IsTweening(const GameObject* object) const;
  size_t runningCount() const;

  void AfterRoutines(float dt) override;
  void OnObjectDestroyed(GameObject* object) override;
  void OnComponentDestroyed(Component* component) override;
  void EndFrame() override { dying_ = nullptr; }

 private:
  struct Running {
    TweenKind kind;
    GameObject* object;
    GameObject* completeTarget;  // null once that object is gone
    EaseType ease;
    bool isLocal;
    bool started = false;
    bool dead = false;
    float delay;
    float duration;
    double clock = 0;     // game seconds since the tween was added
    TweenArgs target;     // per-axis target, read when the delay is over
    Vec3 from{0}, to{0};  // positions or scales; value tweens use x
    Quat fromRot{1, 0, 0, 0};
    Vec3 turnAxis{0, 1, 0};  // rotation from fromRot to the target about this axis...
    float turnAngle = 0;     // ...by this many radians
    Quat toRot{1, 0, 0, 0};
    std::function<void(float)> onUpdate;
  };

  void Begin(Running& r);
  void Apply(Running& r, float eased);
  void ApplyEnd(Running& r);
  void Advance(Running& r, float dt);
  static void Finish(Running& r);
  void Kill(GameObject* object, const TweenKind* kind);
  void Forget(GameObject* object);

  std::vector<Running> tweens_;
  std::vector<Running> incoming_;  // added while the tweens advance
  bool advancing_ = false;
  // The object being destroyed: its components' OnDisable and OnDestroy run after we hear
  // of it and may still start tweens on it.
  GameObject* dying_ = nullptr;
};

}  // namespace engine
