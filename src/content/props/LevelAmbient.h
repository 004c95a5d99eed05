#pragma once
// The ambient light of one level (dusk is darker and bluer): set while the level's scene
// lasts, and the light that was there before comes back when the scene goes, so the menu
// after a dusk level is lit as usual.
#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace game {

class LevelAmbient : public engine::Component {
 public:
  engine::Color color{0.4f, 0.4f, 0.45f, 1};

  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Color before_;
};

}  // namespace game
