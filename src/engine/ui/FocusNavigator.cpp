#include "engine/ui/FocusNavigator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

FocusNavigator* FocusNavigator::instance = nullptr;

namespace {

constexpr int kNavigationPointer = 90;  // the pointer id of the navigator's presses
constexpr int kFrameOrder = 30000;      // over every canvas of the game

template <class T>
bool Under(const GameObject* object) {
  for (const GameObject* o = object; o; o = o->parent())
    if (o->GetComponent<T>()) return true;
  return false;
}

Rect RectOf(const Button* b) {
  const auto* rt = b->GetComponent<RectTransform>();
  return rt ? rt->WorldRect() : Rect{};
}

bool CanReach(const Button* b, const EventSystem& events) {
  const Rect r = RectOf(b);
  if (r.width <= 0 || r.height <= 0 || Under<FocusIgnore>(b->gameObject())) return false;
  const Vec2 at = Canvas::CanvasToScreen(r.center());
  if (at.x < 0 || at.y < 0 || at.x >= static_cast<float>(Screen::width) ||
      at.y >= static_cast<float>(Screen::height))
    return false;
  for (GameObject* o = events.RaycastTopmost(at); o; o = o->parent())
    if (o == b->gameObject()) return true;
  return false;
}

// Rows from the top (centres within one band of kRowBand reference pixels share a row), left
// to right in a row.
constexpr float kRowBand = 24;
bool ReadingOrder(const Button* a, const Button* b) {
  const Vec2 ca = RectOf(a).center(), cb = RectOf(b).center();
  const float rowA = std::floor(ca.y / kRowBand), rowB = std::floor(cb.y / kRowBand);
  if (rowA != rowB) return rowA > rowB;
  return ca.x < cb.x;
}

}  // namespace

void FocusNavigator::Awake() {
  instance = this;
  BuildFrame();
}

void FocusNavigator::OnDestroy() {
  if (instance == this) instance = nullptr;
  Input::SetMenuFocus(false);
}

std::vector<Button*> FocusNavigator::Reachable() const {
  std::vector<Button*> out;
  Engine* engine = Engine::current();
  if (!engine) return out;
  const EventSystem& events = engine->Get<EventSystem>();
  for (Button* b : engine->FindObjectsOfType<Button>())
    if (b->IsInteractable() && CanReach(b, events)) out.push_back(b);
  std::sort(out.begin(), out.end(), ReadingOrder);
  return out;
}

void FocusNavigator::Remember(Button* button) {
  std::erase(history_, button);
  history_.push_back(button);
  if (history_.size() > 16) history_.erase(history_.begin());
}

void FocusNavigator::Focus(Button* button) {
  const auto reachable = Reachable();
  if (std::find(reachable.begin(), reachable.end(), button) == reachable.end()) return;
  focused_ = button;
  Remember(button);
  shown_ = true;
  PlaceFrame(reachable);
}

// A chosen button that is no longer reachable gives way to one chosen before, else to the
// screen's first useful button. Pointers in the history are only compared, never followed:
// the buttons they named may be gone.
void FocusNavigator::Choose(const std::vector<Button*>& reachable) {
  const auto has = [&](Button* b) {
    return std::find(reachable.begin(), reachable.end(), b) != reachable.end();
  };
  if (focused_ && has(focused_)) return;
  focused_ = nullptr;
  for (auto it = history_.rbegin(); it != history_.rend(); ++it)
    if (has(*it)) {
      focused_ = *it;
      return;
    }
  if (reachable.empty()) return;
  for (Button* b : reachable)
    if (b->GetComponent<FocusFirst>()) {
      focused_ = b;
      break;
    }
  if (!focused_) {
    focused_ = reachable.front();
    for (Button* b : reachable) {
      const Rect r = RectOf(b), best = RectOf(focused_);
      if (r.width * r.height > best.width * best.height * 1.05f) focused_ = b;
    }
  }
  Remember(focused_);
}

FocusNavigator::Move FocusNavigator::ReadMove() {
  const bool shift = Input::GetKey(Key::LeftShift) || Input::GetKey(Key::RightShift);
  if (Input::GetKeyDown(Key::Tab)) return shift ? Move::Previous : Move::Next;
  Move held = Move::None;
  bool fresh = false;
  const struct {
    Key key;
    const char* axis;
    float sign;
    Move move;
  } directions[] = {{Key::Up, "Stick Y", 1, Move::Up},
                    {Key::Down, "Stick Y", -1, Move::Down},
                    {Key::Left, "Stick X", -1, Move::Left},
                    {Key::Right, "Stick X", 1, Move::Right}};
  for (const auto& d : directions) {
    const bool pushed = Input::GetAxis(d.axis) * d.sign >= kStickPush;
    if (Input::GetKey(d.key) || pushed) {
      held = d.move;
      fresh = fresh || Input::GetKeyDown(d.key);
    }
  }
  return Repeated(held, fresh);
}

// A direction moves once when pushed, then again while held: after kRepeatDelay, every
// kRepeatEvery (on the real clock: the pause page stops the game clock).
FocusNavigator::Move FocusNavigator::Repeated(Move held, bool fresh) {
  if (held == Move::None) {
    heldMove_ = Move::None;
    return Move::None;
  }
  if (fresh || held != heldMove_) {
    heldMove_ = held;
    heldFor_ = 0;
    nextRepeat_ = kRepeatDelay;
    return held;
  }
  heldFor_ += Time::unscaledDeltaTime;
  if (heldFor_ < nextRepeat_) return Move::None;
  nextRepeat_ += kRepeatEvery;
  return held;
}

void FocusNavigator::Step(Move move, const std::vector<Button*>& reachable) {
  if (!focused_ || reachable.empty()) return;
  if (move == Move::Next || move == Move::Previous) {
    auto it = std::find(reachable.begin(), reachable.end(), focused_);
    const long n = static_cast<long>(reachable.size());
    long i = it - reachable.begin();
    i = (i + (move == Move::Next ? 1 : n - 1)) % n;
    focused_ = reachable[static_cast<size_t>(i)];
    Remember(focused_);
    return;
  }
  const Vec2 dir = move == Move::Up     ? Vec2{0, 1}
                   : move == Move::Down ? Vec2{0, -1}
                   : move == Move::Left ? Vec2{-1, 0}
                                        : Vec2{1, 0};
  const Vec2 from = RectOf(focused_).center();
  Button* best = nullptr;
  float bestScore = 0;
  for (Button* b : reachable) {
    if (b == focused_) continue;
    const Vec2 d = RectOf(b).center() - from;
    const float along = d.x * dir.x + d.y * dir.y;
    if (along <= 1) continue;  // not that way
    const float across = std::abs(d.x * dir.y - d.y * dir.x);
    const float score = along + 2 * across;  // straight ahead beats nearer but aside
    if (!best || score < bestScore) {
      best = b;
      bestScore = score;
    }
  }
  if (!best) return;
  focused_ = best;
  Remember(best);
}

// The same press and release a click gives, so every handler on the button hears it.
void FocusNavigator::Press() {
  Engine* engine = Engine::current();
  if (!engine || !focused_) return;
  const Vec2 at = Canvas::CanvasToScreen(RectOf(focused_).center());
  EventSystem& events = engine->Get<EventSystem>();
  events.PointerDown(at, kNavigationPointer);
  events.PointerUp(at, kNavigationPointer);
}

// Before the scenes' own Update: a pop-up's way back takes Escape first.
void FocusNavigator::Update() {
  if (Input::GetKeyDown(Key::Escape) && PressBackButton()) Input::ConsumeKeyDown(Key::Escape);
}

bool FocusNavigator::PressBackButton() {
  for (Button* b : Reachable()) {
    if (!b->GetComponent<BackButton>()) continue;
    focused_ = b;
    Remember(b);
    Press();
    return true;
  }
  return false;
}

void FocusNavigator::LateUpdate() {
  if (Input::GetMouseButtonDown(0)) shown_ = false;
  const Move move = ReadMove();
  const bool press = Input::GetKeyDown(Key::Enter) || Input::GetKeyDown(Key::Space);
  const bool navigating = move != Move::None || press || Input::GetKeyDown(Key::Escape);
  // The buttons are looked over every frame while the player navigates or the frame is up;
  // else a few times a second, so a controller's A and B know whether a menu is up.
  if (!shown_ && !navigating && ++idleFrames_ < kIdleLookEvery) {
    PlaceFrame({});
    return;
  }
  idleFrames_ = 0;
  const auto reachable = Reachable();
  Input::SetMenuFocus(!reachable.empty());
  Choose(reachable);
  if (reachable.empty()) shown_ = false;  // driving: the frame comes back with the menus' keys
  if (focused_ && (move != Move::None || press)) {
    // The first key only shows where the focus is; later ones move it.
    if (shown_ && move != Move::None) Step(move, reachable);
    shown_ = true;
    if (press) Press();
  }
  PlaceFrame(reachable);
}

void FocusNavigator::BuildFrame() {
  frame_ = GameObject::Create("FocusFrame", gameObject());
  frame_->AddComponent<Canvas>()->SetSortingOrder(kFrameOrder);
  RectTransform::Ensure(*frame_);
  for (Image*& bar : bars_) {
    GameObject* o = GameObject::Create("Bar", frame_);
    RectTransform& rt = RectTransform::Ensure(*o);
    rt.SetAnchors({0, 0}, {0, 0});
    rt.SetPivot({0, 0});
    bar = o->AddComponent<Image>();
    bar->raycastTarget = false;
    bar->SetColor(frameColor);
  }
  frame_->SetActive(false);
}

void FocusNavigator::PlaceFrame(const std::vector<Button*>& reachable) {
  if (!frame_) return;
  const bool visible = shown_ && focused_ &&
                       std::find(reachable.begin(), reachable.end(), focused_) != reachable.end();
  if (frame_->activeSelf() != visible) frame_->SetActive(visible);
  if (!visible) return;
  const float w = kFrameWidth;
  const Rect r = RectOf(focused_);
  const Rect edges[4] = {{r.x - w, r.yMax(), r.width + 2 * w, w},
                         {r.x - w, r.y - w, r.width + 2 * w, w},
                         {r.x - w, r.y, w, r.height},
                         {r.xMax(), r.y, w, r.height}};
  for (int i = 0; i < 4; ++i) {
    RectTransform* rt = bars_[i]->GetComponent<RectTransform>();
    rt->SetAnchoredPosition(edges[i].min());
    rt->SetSizeDelta(edges[i].size());
    bars_[i]->SetColor(frameColor);
  }
}

}  // namespace engine
