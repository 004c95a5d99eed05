#pragma once
// Puts a level card's own picture (the level from above, LevelPicture) on the card once its
// page is on the screen, for the mode chosen: a picture is painted the first time it is seen,
// at most one a frame, so opening the menu costs nothing and no frame pays for a page.
#include "engine/core/Component.h"

namespace engine {
class RawImage;
}

namespace game::menu {

class LevelCardPicture : public engine::Component {
 public:
  int levelNo = 1;
  engine::RawImage* picture = nullptr;

  void LateUpdate() override;

 private:
  static inline long long paintedFrame_ = -1;  // the frame that painted last
};

}  // namespace game::menu
