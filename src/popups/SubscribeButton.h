#pragma once
// A button that opens the maker's video channel for the subscription reward and stops taking
// presses once the subscription counts as done (saved, or announced by the free-credit event).
#include "engine/core/Component.h"

namespace game {

class SubscribeButton : public engine::Component {
 public:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void OnSubscribed();
  void SubscribeNow();
};

}  // namespace game
