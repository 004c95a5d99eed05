#pragma once
// Leaves a sliding panel out of the picture (and away from the pointer) while it lies wholly
// outside the stage: the centred 1280 x 720 area the slides are laid out for. On a 16:9
// window the stage is the window and nothing changes; on a wider one a panel parked beside
// the stage (a level page waiting at x 1000, the results box before it slides in) would
// otherwise show at the window's edges.
#include "engine/core/Component.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace game::ui {

class HideOffStage : public engine::Component {
 public:
  void Awake() override;
  void Start() override { Check(); }
  void LateUpdate() override { Check(); }  // after the frame's tweens, before drawing

 private:
  void Check();

  engine::CanvasGroup* group_ = nullptr;
  engine::RectTransform* rect_ = nullptr;
};

}  // namespace game::ui
