#pragma once
// A star of the level: taken once, it counts towards the level's stars.
#include "level/Pickup.h"

namespace game {

class CoinHandler : public Pickup {
 public:
  CoinHandler() : Pickup("StarSound") {}

 private:
  void PayOut() override;
};

}  // namespace game
