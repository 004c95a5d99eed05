#pragma once
// The on-screen steering wheel: a round picture the player turns with a finger, up to
// ±maximumSteeringAngle degrees (positive is clockwise, to the right). Released, it
// returns to the middle at wheelReleasedSpeed degrees a second. The angle accumulates the
// change of the finger's unsigned angle from screen-up around the wheel's centre, added
// on the right half and taken away on the left half. Keys and a controller's stick (the
// "Horizontal" axis) turn it as well while no finger holds it, so its picture always shows the
// steering and the car reaches full lock.
// A mouse has one pointer for the wheel and the pedals: let go by the mouse, the wheel keeps
// its angle for mouseKeepSeconds, and for as long as a pedal is held from then on (and
// pedalGraceSeconds after), so the player can turn, go to a pedal and drive the curve. A
// finger's wheel returns at once.
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace game {

class SteeringWheel : public engine::Component {
 public:
  static inline SteeringWheel* instance = nullptr;

  engine::Image* UI_Element = nullptr;
  engine::RectTransform* rectT = nullptr;
  engine::Vec2 centerPoint{0, 0};  // screen pixels, origin bottom-left, y up
  float maximumSteeringAngle = 200;
  float wheelReleasedSpeed = 200;
  float wheelAngle = 0;
  float wheelPrevAngle = 0;
  bool wheelBeingHeld = false;
  // Degrees a second at which keys or a controller's stick turn the wheel (full lock in half
  // a second).
  float keySteeringSpeed = 400;
  static constexpr float kAxisDeadZone = 0.02f;
  static constexpr int kMousePointer = 0;  // the pointer id of the mouse; fingers have 1 and up
  float mouseKeepSeconds = 1.0f;
  float pedalGraceSeconds = 0.5f;
  bool keepingAngle() const { return keeping_; }

  float GetAngle() const { return wheelAngle; }
  float GetClampedValue() const {
    return maximumSteeringAngle != 0 ? wheelAngle / maximumSteeringAngle : 0;
  }

  void PressEvent(const engine::PointerEventData& e);
  void DragEvent(const engine::PointerEventData& e);
  void ReleaseEvent(const engine::PointerEventData& e);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Start() override;
  void Update() override;

  // Pointer positions (origin top-left) in the wheel's screen space (origin bottom-left).
  static engine::Vec2 ToBottomLeft(engine::Vec2 screen);

 private:
  float FingerAngle(engine::Vec2 p) const;
  void ComputeCentre();
  void PivotAtCentre();
  void HandOver();
  void UpdateKeep();
  bool keeping_ = false;             // the mouse let go: the angle stays for now
  double keepUntil_ = 0;             // real time
  engine::Vec2 centreScreen_{0, 0};  // the screen size centerPoint was measured on
  float shownAngle_ = std::numeric_limits<float>::quiet_NaN();  // the turn last handed on
};

}  // namespace game
