#pragma once
// A free coin gift of the menu that comes back every period of its timer (a SubTimer on the
// same object, which shows "next reward in" while it counts). When the timer is due the gift's
// claim button replaces the countdown; a claim pays once, starts the next period and puts the
// countdown back.
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class FreeCoinsGift : public engine::Component {
 public:
  engine::GameObject* claimObj = nullptr;    // shown while the gift can be claimed
  engine::GameObject* waitingObj = nullptr;  // the countdown, shown otherwise
  int coins = 100;

  bool isReady = false;

  void Start() override;
  void GainSomethingByTime();
  void OnClaimGift();

  ENGINE_NAMED_METHODS(FreeCoinsGift, ENGINE_NAMED(FreeCoinsGift, GainSomethingByTime),
                       ENGINE_NAMED(FreeCoinsGift, OnClaimGift))

 private:
  void Show(bool ready);
};

}  // namespace game
