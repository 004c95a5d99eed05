#pragma once
// A value between minValue and maxValue that the player sets by pressing or dragging along
// the slider's rectangle. Changes made by the player or by SetValue call onValueChanged.
// When given, fillRect (stretched from the start to the value) and handleRect (placed at the
// value) are children of the slider that it keeps in step with the value.
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class RectTransform;

class Slider : public Selectable {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Direction direction = Direction::LeftToRight;
  UIEvent<float> onValueChanged;
  RectTransform* fillRect = nullptr;
  RectTransform* handleRect = nullptr;

  // Always within the current range (and whole when wholeNumbers is on).
  float value() const { return Constrain(value_); }
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;
  void SetNormalizedValue(float t);
  void UpdateVisuals();

  void OnEnable() override { UpdateVisuals(); }
  void OnPointerDown(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;

 private:
  float Constrain(float v) const;
  bool Horizontal() const {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft;
  }
  bool Reversed() const {
    return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  }
  void SetFromPointer(Vec2 screen);

  float value_ = 0;
};

}  // namespace engine
