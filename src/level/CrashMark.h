#pragma once
// Marks what the car hit: its surfaces flash red for a while, then look as before and the mark
// goes. Put on the hit object by the level controller when a crash fails the level.
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {
struct Material;
}

namespace game {

class CrashMark : public engine::Component {
 public:
  static constexpr float kFlashesPerSecond = 4;
  float seconds = 1.5f;  // how long it flashes

  // Marks `hit` (or, when it has no surfaces of its own, the object it belongs to); returns the
  // mark, or null when there is nothing to mark.
  static CrashMark* Mark(engine::GameObject* hit);

  bool lit() const { return lit_; }

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Show(bool on);
  struct Surface {
    engine::Material* material;
    engine::Color emission;
  };
  std::vector<Surface> surfaces_;
  float age_ = 0;
  bool lit_ = false;
};

}  // namespace game
