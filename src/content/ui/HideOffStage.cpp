/*
 * Compares the panel's rectangle with a stage centred on the canvas and shows or hides it through
 * a CanvasGroup, added in Awake if absent. The object itself stays active, so the check keeps
 * running while the panel is hidden.
 */
#include "content/ui/HideOffStage.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace game::ui {

void HideOffStage::Awake() {
  group_ = gameObject()->GetComponent<engine::CanvasGroup>();
  if (!group_) group_ = gameObject()->AddComponent<engine::CanvasGroup>();
  rect_ = gameObject()->GetComponent<engine::RectTransform>();
}

void HideOffStage::Check() {
  if (!group_ || !rect_) return;
  const engine::Vec2 canvas = engine::Canvas::size();
  const engine::Vec2 stage = engine::Canvas::kReferenceResolution;
  // A 1600-wide canvas puts a 1280-wide stage between 160 and 1440; a panel ending exactly at 160
  // counts as outside.
  const float left = (canvas.x - stage.x) / 2, right = left + stage.x;
  const float bottom = (canvas.y - stage.y) / 2, top = bottom + stage.y;
  const engine::Rect r = rect_->WorldRect();
  group_->SetShown(r.xMax() > left && r.x < right && r.yMax() > bottom && r.y < top);
}

}  // namespace game::ui
