/*
 * Builds two hidden cards, one for toasts and one for notices, and runs them on unscaled time.
 * Show queues a toast and puts it up at once if the slot is free; Update replaces it when its time
 * is up and checks its place again at intervals. Placing collects the rectangles that must stay
 * visible from the canvases below, then searches a grid for the cheapest clear spot. A notice
 * skips the queue and overwrites the one showing. A negative deadline marks an empty slot.
 */
#include "engine/platform/ToastLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/LocalAds.h"
#include "engine/platform/MobileAdNetwork.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDrawOrder.h"

namespace engine {
namespace {

// A dark, opaque card that lets the pointer through: a toast never blocks a button under it.
Image* Card(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 size, Vec2 pos) {
  GameObject* o = GameObject::Create(name, parent);
  RectTransform::Place(*o, anchor, size, pos);
  auto* image = o->AddComponent<Image>();
  image->SetColor(Color::FromBytes(28, 28, 34, 255));
  image->raycastTarget = false;
  return image;
}

Text* Line(GameObject* parent, const std::string& name, int fontSize, Vec2 anchor, Vec2 size,
           Vec2 pos, bool bold, Color color) {
  GameObject* o = GameObject::Create(name, parent);
  RectTransform::Place(*o, anchor, size, pos);
  auto* t = o->AddComponent<Text>();
  t->SetFontSize(fontSize);
  t->SetAlignment(TextAnchor::MiddleCenter);
  t->SetBold(bold);
  t->SetColor(color);
  t->raycastTarget = false;
  return t;
}

// About the width the game font needs for `text` at `fontSize`, plus room at the sides.
float CardWidth(const std::string& text, int fontSize, float least, float most) {
  // The length is in bytes, so text outside ASCII gets a wider card than it needs. Twenty bytes at
  // size 26 give 20 * 26 * 0.56 + 80 = 371.2.
  const float width = static_cast<float>(text.size()) * static_cast<float>(fontSize) * 0.56f + 80;
  return std::clamp(width, least, most);
}

bool Overlap(const Rect& a, const Rect& b) {
  // The comparisons are strict, so rectangles that only share an edge do not overlap.
  return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.xMin() >= outer.xMin() && inner.yMin() >= outer.yMin() &&
         inner.xMax() <= outer.xMax() && inner.yMax() <= outer.yMax();
}

// The buttons and headings a player may need under the toasts now: what a picture drawn later
// hides whole (opaque), or keeps the pointer from (a pop-up's backdrop), is not among them.
std::vector<Rect> Keepouts(const Engine& engine, int belowOrder) {
  struct Drawn {
    Rect rect;
    bool keep, opaque;
  };
  // Kept in drawing order, since the pass below takes a later entry to be drawn on top of an
  // earlier one.
  std::vector<Drawn> drawn;
  std::vector<GameObject*> objects;
  for (Canvas* canvas : UIDrawOrder::Canvases(engine)) {
    // This also leaves out the toast's own canvas. Otherwise its opaque card could count as hiding
    // a button beneath it, and the toast would stay on top of that button.
    if (canvas->sortingOrder() >= belowOrder) continue;
    objects.clear();
    UIDrawOrder::Collect(*canvas, objects);
    for (GameObject* o : objects) {
      const auto* rt = o->GetComponent<RectTransform>();
      if (!rt) continue;
      const Rect r = rt->WorldRect();
      if (r.width <= 0 || r.height <= 0) continue;
      const auto* text = o->GetComponent<Text>();
      const auto* button = o->GetComponent<Button>();
      const auto* image = o->GetComponent<Image>();
      const bool heading = text && text->enabled() && !text->text().empty() &&
                           text->color().a > 0.05f && text->fontSize() >= ToastLayer::kHeadingSize;
      // A picture that takes the pointer counts even when it is see-through, because nothing under
      // it can be pressed. Other pictures must be nearly solid and of the simple type.
      const bool opaque = image && image->enabled() &&
                          (image->raycastTarget ||
                           (image->color().a > 0.98f && image->type() == Image::Type::Simple));
      if (heading || (button && button->enabled()) || opaque)
        drawn.push_back({r, heading || (button && button->enabled()), opaque});
    }
  }
  std::vector<Rect> out;
  for (size_t i = 0; i < drawn.size(); ++i) {
    if (!drawn[i].keep) continue;
    bool covered = false;
    // The search starts after i, so a button's own picture does not hide it. One picture must
    // cover the whole rectangle; two that cover half each do not count.
    for (size_t j = i + 1; j < drawn.size() && !covered; ++j)
      covered = drawn[j].opaque && Inside(drawn[i].rect, drawn[j].rect);
    if (!covered) out.push_back(drawn[i].rect);
  }
  return out;
}

// The toast's rectangle with its top edge `top` down from the top of the canvas and its
// middle `x` right of the canvas's.
Rect ToastAt(float top, float x, Vec2 size) {
  const Vec2 canvas = Canvas::size();
  // Rectangles grow upward from the bottom left. On a 1280 by 720 canvas, a 400 by 64 toast at top
  // 146 and x 0 gets x = 440 and y = 720 - 146 - 64 = 510.
  return {canvas.x / 2 + x - size.x / 2, canvas.y - top - size.y, size.x, size.y};
}

bool Clear(const Rect& toast, const std::vector<Rect>& keepouts) {
  for (const Rect& k : keepouts)
    if (Overlap(toast, k)) return false;
  return true;
}

void SetWidth(GameObject& card, float width) {
  RectTransform* rt = card.GetComponent<RectTransform>();
  rt->SetSizeDelta({width, rt->sizeDelta().y});
}

// A long toast wraps onto a second line inside its card.
void SetLabelWidth(Text& label, float width) {
  RectTransform* rt = label.GetComponent<RectTransform>();
  rt->SetSizeDelta({width - 24, rt->sizeDelta().y});
}

}  // namespace

void ToastLayer::Build() {
  GameObject* root = gameObject();
  // The anchor is the middle of the canvas's top edge and y points up, so a distance down is
  // stored negated; toastTop and PlaceToast turn the sign back.
  toast_ = Card(root, "Toast", {0.5f, 1}, {400, kToastHeight}, {0, -kToastBandTop})->gameObject();
  toastLabel_ = Line(toast_, "Text", 26, {0.5f, 0.5f}, {kMaxToastWidth, kToastHeight}, {0, 0},
                     false, Color::white);
  toastLabel_->SetResizeTextForBestFit(true);
  toast_->SetActive(false);
  notice_ = Card(root, "Notice", {0.5f, 1}, {640, 110}, {0, -24})->gameObject();
  noticeTitle_ = Line(notice_, "Title", 28, {0.5f, 1}, {1180, 44}, {0, -10}, true,
                      Color::FromBytes(255, 200, 40));
  noticeBody_ = Line(notice_, "Body", 22, {0.5f, 0}, {1180, 44}, {0, 12}, false, Color::white);
  notice_->SetActive(false);
}

void ToastLayer::Show(const std::string& text, float seconds) {
  // The toast on screen has already left the queue, so what is dropped is the oldest one still
  // waiting.
  if (waiting_.size() >= kMaxWaiting) waiting_.pop_front();  // the newest matter most
  waiting_.push_back({text, seconds});
  if (toastUntil_ < 0) PutUpNextToast();
}

void ToastLayer::ShowNotice(const std::string& title, const std::string& body, float seconds) {
  noticeTitle_->SetText(title);
  noticeBody_->SetText(body);
  const float width = std::max(CardWidth(title, 28, 640, 1180), CardWidth(body, 22, 640, 1180));
  SetWidth(*notice_, width);
  // Under the banner's strip when the banner is up, so its title is read.
  notice_->GetComponent<RectTransform>()->SetAnchoredPosition(
      {0, LocalAds::bannerVisible() ? -(kBannerSize.y + 8) : -24});
  notice_->SetActive(true);
  noticeUntil_ = Time::unscaledTime + seconds;
}

void ToastLayer::PutUpNextToast() {
  if (waiting_.empty()) {
    SetToastVisible(false);
    return;
  }
  const Waiting next = waiting_.front();
  waiting_.pop_front();
  toastLabel_->SetText(next.text);
  const float width = CardWidth(next.text, 26, 260, kMaxToastWidth);
  SetWidth(*toast_, width);
  SetLabelWidth(*toastLabel_, width);
  SetToastVisible(true);
  toastUntil_ = Time::unscaledTime + next.seconds;
  // This comes after the width is set, because the search reads the card's size. Passing true
  // forces a search, so a new toast returns to the band if it can instead of staying where the
  // last one was moved.
  PlaceToast(true);
}

// The toasts' own band, in the middle, when nothing there must stay seen; else the clear place
// nearest to it, in the middle of the screen or, dearer, in its right or left half; else the
// band after all.
void ToastLayer::PlaceToast(bool always) {
  nextLook_ = Time::unscaledTime + kLookEvery;
  Engine* engine = gameObject()->engine();
  if (!engine) return;
  RectTransform* rt = toast_->GetComponent<RectTransform>();
  const Vec2 size = rt->sizeDelta();
  std::vector<Rect> keepouts = Keepouts(*engine, kSortingOrder);
  // The notice sits on this layer's own canvas, which Keepouts skips, so it is added by hand.
  if (notice_->activeSelf())
    keepouts.push_back(notice_->GetComponent<RectTransform>()->WorldRect());
  const Vec2 now = rt->anchoredPosition();
  // A toast that is still clear stays where it is, even if the band has become free, so it does
  // not jump about while being read.
  if (!always && Clear(ToastAt(-now.y, now.x, size), keepouts)) return;
  const Vec2 canvas = Canvas::size();
  // The furthest the toast's middle may shift and still leave one step to the canvas edge. With a
  // canvas 1000 wide and a toast 560 wide this is 500 - 280 - 8 = 212, which replaces the quarter
  // width of 250.
  const float side = std::max(0.0f, canvas.x / 2 - size.x / 2 - kPlaceStep);
  const struct {
    float x, cost;
  } columns[] = {{0, 0},
                 {std::min(canvas.x / 4, side), kSideCost},
                 {-std::min(canvas.x / 4, side), kSideCost}};
  Vec2 best{0, kToastBandTop};
  float bestCost = -1;
  // Starts the grid so that it lands exactly on the band: 74 / 8 rounds down to 9 steps, and 146 -
  // 72 = 74 is the first top tried.
  const float first =
      kToastBandTop - std::floor((kToastBandTop - kLowestTop) / kPlaceStep) * kPlaceStep;
  for (float top = first; top <= canvas.y - size.y - kPlaceStep; top += kPlaceStep)
    for (const auto& column : columns) {
      const float cost = std::abs(top - kToastBandTop) + column.cost;
      // A middle place 192 lower costs 192 and beats a side place level with the band at 200; one
      // 208 lower loses to it. On a tie the first one tried wins: the higher place, then right
      // before left.
      if ((bestCost < 0 || cost < bestCost) && Clear(ToastAt(top, column.x, size), keepouts)) {
        best = {column.x, top};
        bestCost = cost;
      }
    }
  rt->SetAnchoredPosition({best.x, -best.y});
}

float ToastLayer::toastTop() const {
  return -toast_->GetComponent<RectTransform>()->anchoredPosition().y;
}

void ToastLayer::SetToastVisible(bool on) {
  toast_->SetActive(on);
  if (!on) {
    toastLabel_->SetText("");
    // Show reads this as a free slot; without it a later toast would be queued and not put up at
    // once.
    toastUntil_ = -1;
  }
}

void ToastLayer::Update() {
  if (toastUntil_ >= 0 && Time::unscaledTime >= toastUntil_) PutUpNextToast();
  // A toast put up just above has already been placed and has set nextLook_, so it is not searched
  // for twice in one frame.
  if (toastUntil_ >= 0 && Time::unscaledTime >= nextLook_) PlaceToast(false);
  if (noticeUntil_ >= 0 && Time::unscaledTime >= noticeUntil_) {
    notice_->SetActive(false);
    noticeUntil_ = -1;
  }
}

std::string ToastLayer::toastText() const {
  return toast_ && toast_->activeSelf() ? toastLabel_->text() : std::string();
}

std::string ToastLayer::noticeTitle() const {
  return notice_ && notice_->activeSelf() ? noticeTitle_->text() : std::string();
}

std::string ToastLayer::noticeBody() const {
  return notice_ && notice_->activeSelf() ? noticeBody_->text() : std::string();
}

}  // namespace engine
