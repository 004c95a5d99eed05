#pragma once
// A picture (or a plain colour block when there is no sprite) tinted by `color`.
// A Filled image shows only `fillAmount` of itself: a Horizontal fill grows from the left
// (fillOrigin 0) or the right (1); Vertical from the bottom (0) or the top (1); Radial360
// sweeps round the centre starting at the bottom (0), right (1), top (2) or left (3),
// clockwise unless fillClockwise is off.
#include <memory>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  Image() { SetDrawRole(DrawRole::Image); }
  enum class Type { Simple, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };

  std::shared_ptr<Texture> sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;  // fit the sprite inside the rectangle without stretching

  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount) { fillAmount_ = amount < 0 ? 0 : (amount > 1 ? 1 : amount); }

 private:
  float fillAmount_ = 1;
};

}  // namespace engine
