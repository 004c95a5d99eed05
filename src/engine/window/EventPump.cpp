/*
 * Drains SDL's event queue and turns each event into calls on Input (keys, mouse buttons, pointer
 * position), on the EventSystem (presses on the interface) and on the ObjectPicker. The gamepad
 * sees each event first and can keep it from the rest. Mouse and touch positions are both turned
 * into screen pixels before they are passed on. The mouse is pointer 0 and fingers count from 1,
 * so their presses stay apart.
 */
#include "engine/window/EventPump.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/window/ObjectPicker.h"
#include "engine/window/Window.h"

namespace engine {

namespace {
constexpr int kMousePointer = 0;

int ButtonIndex(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return -1;
  }
}
}  // namespace

bool EventPump::Poll(Engine& engine) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) Handle(e, engine);
  // A quit does not end the loop early: the rest of the queue is still handled first.
  return !quit_;
}

// Scales by drawable size over window size: in a window 800 units wide with a Screen::width of
// 1600, x 100 becomes 200. With no window, or one of zero size, the position passes through
// unscaled.
Vec2 EventPump::FromWindow(int x, int y) const {
  Vec2 p{static_cast<float>(x), static_cast<float>(y)};
  if (!window_) return p;
  const int w = window_->unitWidth(), h = window_->unitHeight();
  // Window units differ from drawable pixels on high-density screens.
  if (w > 0 && h > 0)
    p *= Vec2{static_cast<float>(Screen::width) / static_cast<float>(w),
              static_cast<float>(Screen::height) / static_cast<float>(h)};
  return p;
}

// SDL gives touches as fractions of the window, so x 0.25 on a 1600 pixel wide screen is 400.
Vec2 EventPump::FromTouch(float x, float y) const {
  return {x * static_cast<float>(Screen::width), y * static_cast<float>(Screen::height)};
}

void EventPump::Handle(const SDL_Event& e, Engine& engine) {
  engine.MakeCurrent();
  if (gamepad_.Handle(e)) return;
  switch (e.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      Key(e);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
      Mouse(e, engine);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      Finger(e, engine);
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && window_) window_->UpdateScreenSize();
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Focus(true, engine);
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Focus(false, engine);
      break;
    default:
      break;
  }
}

void EventPump::Key(const SDL_Event& e) {
  // A held key's automatic repeats are dropped, so Input gets one press per real press.
  if (e.key.repeat) return;
  // The scancode names the key by its place on the keyboard, whatever the layout; keys SDL has no
  // name for are skipped.
  const char* name = SDL_GetScancodeName(e.key.keysym.scancode);
  if (!name || !*name) return;
  if (e.type == SDL_KEYUP) {
    Input::ReleaseKeyNamed(name);
    return;
  }
  Input::PressKeyNamed(name);
  if (window_ && Input::bindings().KeyFromName(name) == engine::Key::F11)
    window_->ToggleFullscreen();
}

void EventPump::Mouse(const SDL_Event& e, Engine& engine) {
  if (e.type == SDL_MOUSEMOTION) {
    if (e.motion.which == SDL_TOUCH_MOUSEID) return;  // the finger events carry it
    const Vec2 p = FromWindow(e.motion.x, e.motion.y);
    Input::MovePointer(p);
    engine.Get<EventSystem>().PointerMove(p, kMousePointer);
    return;
  }
  // SDL also makes mouse buttons out of touches; letting them in would press twice for one finger.
  if (e.button.which == SDL_TOUCH_MOUSEID) return;
  const int button = ButtonIndex(e.button.button);
  if (button < 0) return;
  const Vec2 p = FromWindow(e.button.x, e.button.y);
  if (e.type == SDL_MOUSEBUTTONDOWN) {
    Input::PressMouseButton(button, p);
    // Right and middle buttons go to Input alone; just the left one presses the interface and
    // objects.
    if (button != 0) return;
    engine.Get<EventSystem>().PointerDown(p, kMousePointer);
    ObjectPicker::Press(engine, p);
  } else {
    Input::ReleaseMouseButton(button, p);
    if (button == 0) engine.Get<EventSystem>().PointerUp(p, kMousePointer);
  }
}

// With fingers 1 and 2 down, lifting the first frees 1 for the next finger while the other keeps
// 2. An unknown finger gets -1 unless `allocate` is on.
int EventPump::PointerFor(long long fingerId, bool allocate) {
  if (auto it = fingers_.find(fingerId); it != fingers_.end()) return it->second;
  if (!allocate) return -1;
  int id = 1;  // the lowest free one, so ids stay small
  while (
      std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& f) { return f.second == id; }))
    ++id;
  fingers_[fingerId] = id;
  return id;
}

void EventPump::Finger(const SDL_Event& e, Engine& engine) {
  const Vec2 p = FromTouch(e.tfinger.x, e.tfinger.y);
  const long long finger = static_cast<long long>(e.tfinger.fingerId);
  EventSystem& events = engine.Get<EventSystem>();
  if (e.type == SDL_FINGERDOWN) {
    const int id = PointerFor(finger, true);
    // The new finger is already in the map, so a size of 1 means it is the first one down. It
    // alone presses mouse button 0; later ones move the pointer.
    if (fingers_.size() == 1)
      Input::PressMouseButton(0, p);
    else
      Input::MovePointer(p);
    events.PointerDown(p, id);
    ObjectPicker::Press(engine, p);
    return;
  }
  const int id = PointerFor(finger, false);
  // A move or lift of a finger whose press was not recorded here is ignored.
  if (id < 0) return;
  if (e.type == SDL_FINGERMOTION) {
    Input::MovePointer(p);
    events.PointerMove(p, id);
    return;
  }
  // Erased before the test, so that the last finger up finds the map empty and lets go of button
  // 0, whichever finger pressed it.
  fingers_.erase(finger);
  if (fingers_.empty()) Input::ReleaseMouseButton(0, p);
  events.PointerUp(p, id);
}

void EventPump::Focus(bool focused, Engine& engine) {
  if (!focused) {
    // Keys released while another window had focus never reach us; let them go now.
    for (int k = 0; k < kKeyCount; ++k) Input::ReleaseKey(static_cast<engine::Key>(k));
    for (int b = 0; b < Input::kMouseButtons; ++b)
      Input::ReleaseMouseButton(b, Input::pointerPosition);
  }
  // On losing focus this comes after the releases, so its receivers find the keys and buttons
  // already let go.
  engine.SendApplicationFocus(focused);
}

}  // namespace engine
