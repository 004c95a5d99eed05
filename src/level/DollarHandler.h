#pragma once
// A coin pickup of the level: taken once, it pays 10 coins.
#include "level/Pickup.h"

namespace game {

class DollarHandler : public Pickup {
 public:
  // Coins the pickups paid in this run of the level (the level controller zeroes it).
  static inline int coinsThisRun = 0;

  DollarHandler() : Pickup("CoinSound") {}

 private:
  void PayOut() override;
};

}  // namespace game
