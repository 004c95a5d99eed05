#pragma once
// Where the lucky boxes stand: a small stage away from the level with its own camera. The
// camera looks at the boxes while the lucky-box panel is on screen and slides with it, so
// the boxes come in with the panel; the reward labels follow their boxes on screen, and so
// do clear tap areas that hand a tap on a box to it (as a click on the box itself would).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectHandle.h"

namespace engine {
class Camera;
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class GameManager;

class LuckyStage : public engine::Component {
 public:
  engine::Camera* view = nullptr;
  engine::GameObject* panel = nullptr;  // the lucky-box panel whose slide the view follows
  // The place of box i (the box itself removes itself once broken and cleared away) and the
  // reward label shown over it.
  std::vector<engine::GameObject*> slots, labels, tapAreas;
  engine::Image* fade = nullptr;  // the results' dark backdrop, put aside while the boxes show
  float viewWidth = 9;            // metres the view spans across at the boxes

  void LateUpdate() override;

  // Builds the stage, its boxes and labels into the level controller's references.
  static LuckyStage* Build(GameManager& gm, engine::GameObject* labelCanvas);
  // The tap on box `number` (1 to 3), while the box is there.
  void Tap(int number);

 private:
  void FollowBoxes();
  std::vector<engine::ObjectHandle> boxes_;  // the breakable boxes, which remove themselves
};

}  // namespace game
