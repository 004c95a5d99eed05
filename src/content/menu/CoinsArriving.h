#pragma once
// Coins that fly from where they were won to the top bar's balance, which counts up as they
// arrive: a claim shows its coins arriving instead of a number that jumps.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"

namespace engine {
class Text;
}

namespace game::menu {

class CoinsArriving : public engine::Component {
 public:
  static constexpr int kCoins = 6;
  static constexpr float kFlight = 0.7f, kStagger = 0.07f;

  engine::Text* counter = nullptr;  // the balance that counts up

  // `from` and `to` in canvas units from the bottom left; the counter runs before -> after.
  void Fly(engine::Vec2 from, engine::Vec2 to, int before, int after);
  bool flying() const { return elapsed_ >= 0; }
  void Update() override;

 private:
  void Land();
  std::vector<engine::GameObject*> coins_;
  engine::Vec2 from_{}, to_{};
  int before_ = 0, after_ = 0;
  float elapsed_ = -1;
};

}  // namespace game::menu
