#pragma once
// A picture (or a plain colour block when there is no sprite) tinted by `color`.
// A Filled image shows only `fillAmount` of itself: a Horizontal fill grows from the left
// (fillOrigin 0) or the right (1); Vertical from the bottom (0) or the top (1); Radial360
// sweeps round the centre starting at the bottom (0), right (1), top (2) or left (3),
// clockwise unless fillClockwise is off.
// A shaped image is drawn as a rounded rectangle (see Shape); the renderer draws the corners,
// the edge and the shadow at the screen's own pixels, so they stay sharp at every size.
#include <memory>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  Image() { SetDrawRole(DrawRole::Image); }
  enum class Type { Simple, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };

  const std::shared_ptr<Texture>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Texture> sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    UiChanges::Look(*this);
  }
  Type type() const { return type_; }
  void SetType(Type t) { Set(type_, t); }
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod m) { Set(fillMethod_, m); }
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin) { Set(fillOrigin_, origin); }
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool on) { Set(fillClockwise_, on); }
  // Fit the sprite inside the rectangle without stretching.
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool on) { Set(preserveAspect_, on); }

  // Corners rounded by `radius` reference units (0: square), with `edge` a light rim one screen
  // pixel wide, and with `shadow` over 0 a soft drop shadow reaching that far below. A control
  // that tints a shaped image and is not interactable also drains its colour.
  struct Shape {
    float radius = 0;
    float shadow = 0;
    bool edge = false;
    bool any() const { return radius > 0 || shadow > 0 || edge; }
    friend bool operator==(const Shape&, const Shape&) = default;
  };
  const Shape& shape() const { return shape_; }
  void SetShape(const Shape& s) { Set(shape_, s); }

  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount) {
    Set(fillAmount_, amount < 0 ? 0.0f : (amount > 1 ? 1.0f : amount));
  }

 private:
  std::shared_ptr<Texture> sprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  bool preserveAspect_ = false;
  float fillAmount_ = 1;
  Shape shape_;
};

}  // namespace engine
