#pragma once
// One reward of the daily cycle, as a plain record: the preference it concerns, the amount as
// shown, the picture kind and whether it gives or unlocks something.
#include <string>

namespace game {

class DailyRewardVolume {
 public:
  enum class TypeOfAction { give = 0, unlock = 1 };

  std::string prefValue;
  std::string volume;
  int currentNType = 0;
  TypeOfAction rewardAction = TypeOfAction::give;
};

}  // namespace game
