/*
 * Drives one engine frame by frame with a fixed frame time and feeds it input. Pointer calls go
 * both to Input, for code that polls, and to the engine's EventSystem, for the interface. Clocks,
 * input, ads and preferences are shared by the process, so constructing a Host resets them for any
 * other Host too, except preferences when keepPrefs is set.
 */
#include "engine/host/Host.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/LocalAds.h"
#include "engine/platform/LocalNotificationService.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Host::Host(float dt, bool keepPrefs) : dt_(dt) {
  Time::Reset();
  Input::Reset();
  LocalAds::Reset();
  if (!keepPrefs) Prefs::OpenInMemory();
  engine_.MakeCurrent();
}

Host::~Host() = default;

void Host::Build(const std::function<void()>& build) {
  // Another Host may have made its own engine current since this one was constructed.
  engine_.MakeCurrent();
  Engine::BuildScope scope(engine_);
  build();
}

void Host::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    engine_.Frame(dt_);
    ++frames_;
    // Notifications fall due on the wall clock, whatever scene is up.
    LocalNotificationService::PollInstalled(Time::unscaledTime);
  }
}

void Host::StepSeconds(float seconds) {
  // Rounds to the nearest whole frame, with at least one: at 1/60 s, 0.1 s gives 6 frames and 0 s
  // still gives 1.
  const int frames = static_cast<int>(seconds / dt_ + 0.5f);
  Step(frames < 1 ? 1 : frames);
}

bool Host::StepUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    // Checked before each step, so a condition that already holds costs no frame; the check after
    // the loop covers the last frame.
    if (done()) return true;
    Step();
  }
  return done();
}

void Host::SetAxis(const std::string& axis, float value) { Input::SetVirtualAxis(axis, value); }
void Host::PressKey(Key key) { Input::PressKey(key); }
void Host::ReleaseKey(Key key) { Input::ReleaseKey(key); }

void Host::TapKey(Key key) {
  Input::PressKey(key);
  Step();
  // Released only after the step, so that frame runs with the key down.
  Input::ReleaseKey(key);
}

void Host::PointerDown(Vec2 screen, int pointerId) {
  Input::PressMouseButton(0, screen);
  engine_.Get<EventSystem>().PointerDown(screen, pointerId);
}

void Host::PointerMove(Vec2 screen, int pointerId) {
  Input::MovePointer(screen);
  engine_.Get<EventSystem>().PointerMove(screen, pointerId);
}

void Host::PointerUp(Vec2 screen, int pointerId) {
  Input::ReleaseMouseButton(0, screen);
  engine_.Get<EventSystem>().PointerUp(screen, pointerId);
}

void Host::Click(Vec2 screen) {
  PointerDown(screen);
  PointerUp(screen);
  Step();
}

Vec2 Host::ScreenCentreOf(GameObject* element) {
  auto* rt = element ? element->GetComponent<RectTransform>() : nullptr;
  // This point lies outside the window, so IsReachable turns down a null element or one without a
  // RectTransform.
  if (!rt) return {-1, -1};
  const Rect r = rt->WorldRect();
  return Canvas::CanvasToScreen({r.x + r.width / 2, r.y + r.height / 2});
}

bool Host::IsReachable(GameObject* element) {
  if (!element || !element->activeInHierarchy()) return false;
  const Vec2 at = ScreenCentreOf(element);
  if (!InWindow(at)) return false;
  GameObject* top = engine_.Get<EventSystem>().RaycastTopmost(at);
  // The hit may be a child, such as a label on a button, so the climb accepts any hit at or below
  // the element.
  for (GameObject* o = top; o; o = o->parent())
    if (o == element) return true;
  return false;
}

bool Host::InWindow(Vec2 at) {
  return at.x >= 0 && at.y >= 0 && at.x < static_cast<float>(Screen::width) &&
         at.y < static_cast<float>(Screen::height);
}

bool Host::ClickUI(GameObject* element) {
  if (!IsReachable(element)) return false;
  Click(ScreenCentreOf(element));
  return true;
}

}  // namespace engine
