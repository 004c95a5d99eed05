#include "driving/SteeringWheel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"

namespace game {

using engine::Vec2;

namespace {
Vec2 ScreenSize() {
  return {static_cast<float>(engine::Screen::width), static_cast<float>(engine::Screen::height)};
}
}  // namespace

// The wheel on screen is the one the car reads: the two layouts each have one, and only
// the chosen side's is shown.
void SteeringWheel::Awake() { instance = this; }
void SteeringWheel::OnEnable() { instance = this; }

// A hidden wheel loses its finger without a release (the pointer's press goes with it), so
// it lets go here and returns to the middle when shown again.
void SteeringWheel::OnDisable() {
  wheelBeingHeld = false;
  keeping_ = false;
  HandOver();
}

void SteeringWheel::OnDestroy() { HandOver(); }

void SteeringWheel::HandOver() {
  if (instance != this) return;
  instance = nullptr;
  if (engine::Engine* e = engine::Engine::current())
    for (SteeringWheel* other : e->FindObjectsOfType<SteeringWheel>())
      if (other != this && other->isActiveAndEnabled()) instance = other;
}

Vec2 SteeringWheel::ToBottomLeft(Vec2 screen) {
  return {screen.x, static_cast<float>(engine::Screen::height) - screen.y};
}

void SteeringWheel::Start() {
  if (!UI_Element) UI_Element = GetComponent<engine::Image>();
  rectT = UI_Element ? UI_Element->rectTransform() : GetComponent<engine::RectTransform>();
  auto* events = GetComponent<engine::EventTrigger>();
  if (!events) events = gameObject()->AddComponent<engine::EventTrigger>();
  events->AddListener(engine::EventTriggerType::PointerDown,
                      [this](const auto& e) { PressEvent(e); });
  events->AddListener(engine::EventTriggerType::Drag, [this](const auto& e) { DragEvent(e); });
  events->AddListener(engine::EventTriggerType::PointerUp,
                      [this](const auto& e) { ReleaseEvent(e); });
  PivotAtCentre();
  ComputeCentre();
}

// The picture turns about its pivot: moved to its middle, with the picture left where it was,
// it turns in place instead of swinging round a corner.
void SteeringWheel::PivotAtCentre() {
  if (!rectT) return;
  const engine::Rect r = rectT->rect();
  const Vec2 shift = (Vec2{0.5f, 0.5f} - rectT->pivot()) * Vec2{r.width, r.height};
  const Vec2 scale{rectT->transform().localScale().x, rectT->transform().localScale().y};
  rectT->SetPivot({0.5f, 0.5f});
  rectT->SetAnchoredPosition(rectT->anchoredPosition() + shift * scale);
}

// The picture's bottom-left and top-right corners on screen; the centre between them.
void SteeringWheel::ComputeCentre() {
  if (!rectT) return;
  centreScreen_ = ScreenSize();
  const engine::Rect r = rectT->WorldRect();
  const Vec2 c0 = ToBottomLeft(engine::Canvas::CanvasToScreen({r.x, r.y}));
  const Vec2 c2 = ToBottomLeft(engine::Canvas::CanvasToScreen({r.x + r.width, r.y + r.height}));
  const float w = c2.x - c0.x, h = c2.y - c0.y;
  centerPoint = {c0.x + w * 0.5f, c2.y - h * 0.5f};
}

float SteeringWheel::FingerAngle(Vec2 p) const {
  const Vec2 d = p - centerPoint;
  const float length = glm::length(d);
  if (length < 1e-6f) return 0;
  return std::acos(engine::Clamp(d.y / length, -1, 1)) * engine::kRad2Deg;  // from screen-up (0, 1)
}

// The centre is measured again on every press: a desktop window can be resized, and the
// controls' size setting moves the wheel, so where it was is no guide.
void SteeringWheel::PressEvent(const engine::PointerEventData& e) {
  ComputeCentre();
  wheelBeingHeld = true;
  keeping_ = false;
  wheelPrevAngle = FingerAngle(ToBottomLeft(e.position));
}

void SteeringWheel::DragEvent(const engine::PointerEventData& e) {
  const Vec2 p = ToBottomLeft(e.position);
  const float a = FingerAngle(p);
  if (glm::distance(p, centerPoint) > 20) {
    wheelAngle += p.x > centerPoint.x ? a - wheelPrevAngle : wheelPrevAngle - a;
    wheelAngle = engine::Clamp(wheelAngle, -maximumSteeringAngle, maximumSteeringAngle);
  }
  wheelPrevAngle = a;
}

void SteeringWheel::ReleaseEvent(const engine::PointerEventData& e) {
  DragEvent(e);
  wheelBeingHeld = false;
  keeping_ = e.pointerId == kMousePointer;
  keepUntil_ = engine::Time::unscaledTime + mouseKeepSeconds;
}

// A pedal held (by the mouse, a key or a finger) stretches the keep; once neither the moment
// nor a pedal holds it, the wheel goes back to the middle as usual.
void SteeringWheel::UpdateKeep() {
  if (!keeping_) return;
  const double now = engine::Time::unscaledTime;
  if (std::abs(engine::Input::GetAxisRaw("Vertical")) > kAxisDeadZone)
    keepUntil_ = std::max(keepUntil_, now + pedalGraceSeconds);
  if (now >= keepUntil_) keeping_ = false;
}

// Keys and a controller's stick turn the wheel too, toward the lock their axis asks for;
// let go, it comes back to the middle as after a finger.
void SteeringWheel::Update() {
  const float dt = engine::Time::deltaTime;
  const float axis = engine::Input::GetAxis("Horizontal");
  UpdateKeep();
  if (!wheelBeingHeld && std::abs(axis) > kAxisDeadZone) {
    keeping_ = false;  // the keys or the stick take over
    wheelAngle =
        engine::MoveTowards(wheelAngle, axis * maximumSteeringAngle, keySteeringSpeed * dt);
  } else if (!wheelBeingHeld && !keeping_ && std::abs(wheelAngle) > 1e-6f) {
    const float d = wheelReleasedSpeed * dt;
    if (std::abs(d) > std::abs(wheelAngle))
      wheelAngle = 0;
    else
      wheelAngle = engine::MoveTowards(wheelAngle, 0, d);
  }
  // Only a turn that changed is handed on: the interface then draws the wheel again.
  if (rectT && wheelAngle != shownAngle_) {
    rectT->transform().SetLocalEulerAngles({0, 0, -wheelAngle});
    shownAngle_ = wheelAngle;
  }
}

}  // namespace game
