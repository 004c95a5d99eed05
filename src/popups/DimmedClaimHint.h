#pragma once
// On a daily-reward claim button: a press while the button is dimmed (a day that is not yet
// due) asks the daily reward to tell the player why nothing happens. A dimmed button still
// takes the pointer, so this hears the press the button itself ignores.
#include "engine/core/Component.h"
#include "engine/ui/IPointerHandler.h"

namespace game {

class DailyReward;

class DimmedClaimHint : public engine::Component, public engine::IPointerHandler {
 public:
  DailyReward* reward = nullptr;
  int day = 0;

  void OnPointerClick(const engine::PointerEventData& e) override;
};

}  // namespace game
