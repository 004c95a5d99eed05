#pragma once
// The HUD's count of what this run has picked up: stars (of the level's stars) and coins. It
// writes its texts only when a count changes.
#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace game {

class RunCounters : public engine::Component {
 public:
  engine::Text* starsText = nullptr;
  engine::Text* coinsText = nullptr;
  int starsInLevel = 0;

  void Start() override { Refresh(); }
  void Update() override { Refresh(); }

 private:
  void Refresh();
  int shownStars_ = -1;
  int shownCoins_ = -1;
};

}  // namespace game
