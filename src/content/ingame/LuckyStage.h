#pragma once
// Where the lucky boxes stand: a small stage away from the level with its own camera. The
// camera looks at the boxes while the lucky-box panel is on screen and slides with it, so
// the boxes come in with the panel; the reward labels follow their boxes on screen.
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Camera;
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class GameManager;
class exploder;

class LuckyStage : public engine::Component {
 public:
  engine::Camera* view = nullptr;
  engine::GameObject* panel = nullptr;  // the lucky-box panel whose slide the view follows
  // Box i (its breakable component) and the reward label shown over it. A box is let go once
  // it starts to clear its pieces away, as it soon removes itself.
  std::vector<exploder*> boxes;
  std::vector<engine::GameObject*> labels;
  engine::Image* fade = nullptr;  // the results' dark backdrop, put aside while the boxes show
  float viewWidth = 9;  // metres the view spans across at the boxes

  void LateUpdate() override;

  // Builds the stage, its boxes and labels into the level controller's references.
  static LuckyStage* Build(GameManager& gm, engine::GameObject* labelCanvas);

 private:
  void LetGoOfClearedBoxes();
  void FollowBoxes();
};

}  // namespace game
