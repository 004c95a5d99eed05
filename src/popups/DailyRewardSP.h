#pragma once
// One day's card of the daily-reward panel: its day caption, its amount and the picture of its
// reward kind.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Animator;
class RawImage;
class Text;
}  // namespace engine

namespace game {

class DailyRewardSP : public engine::Component {
 public:
  engine::Text* dayTxt = nullptr;
  engine::Text* volumeTxt = nullptr;
  std::vector<engine::RawImage*> imageType;  // one per reward kind
  engine::Animator* anim = nullptr;
  engine::GameObject* claimedObj = nullptr;
  engine::GameObject* unClaimedObj = nullptr;

  void SetReward(int day, const std::string& volume, int currentNType);
};

}  // namespace game
