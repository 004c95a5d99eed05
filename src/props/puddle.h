#pragma once
// The puddle a burst zombie leaves: it grows from a fifth of its size, gives tyre trails to
// the wheels that roll into it in its first quarter second, and after five seconds fades out
// (at once when it is out of view, at the latest two seconds later).
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace game {

class puddle : public engine::Component {
 public:
  std::shared_ptr<engine::Material> tireTrailMat;  // the trail given to the wheels
  bool cleanup = false;

  void RemoveCollider();
  void startCleanup();

  void Awake() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider* other) override;

  ENGINE_NAMED_METHODS(puddle, ENGINE_NAMED(puddle, RemoveCollider),
                       ENGINE_NAMED(puddle, startCleanup))
};

}  // namespace game
