#include "engine/platform/ToastLayer.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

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
float CardWidth(const std::string& text, int fontSize, float least) {
  const float width = static_cast<float>(text.size()) * static_cast<float>(fontSize) * 0.56f + 80;
  return std::clamp(width, least, 1180.0f);
}

void SetWidth(GameObject& card, float width) {
  RectTransform* rt = card.GetComponent<RectTransform>();
  rt->SetSizeDelta({width, rt->sizeDelta().y});
}

}  // namespace

void ToastLayer::Build() {
  GameObject* root = gameObject();
  toast_ = Card(root, "Toast", {0.5f, 1}, {400, 64}, {0, -kToastBandTop})->gameObject();
  toastLabel_ = Line(toast_, "Text", 26, {0.5f, 0.5f}, {1180, 64}, {0, 0}, false, Color::white);
  toast_->SetActive(false);
  notice_ = Card(root, "Notice", {0.5f, 1}, {640, 110}, {0, -24})->gameObject();
  noticeTitle_ = Line(notice_, "Title", 28, {0.5f, 1}, {1180, 44}, {0, -10}, true,
                      Color::FromBytes(255, 200, 40));
  noticeBody_ = Line(notice_, "Body", 22, {0.5f, 0}, {1180, 44}, {0, 12}, false, Color::white);
  notice_->SetActive(false);
}

void ToastLayer::Show(const std::string& text, float seconds) {
  if (waiting_.size() >= kMaxWaiting) waiting_.pop_front();  // the newest matter most
  waiting_.push_back({text, seconds});
  if (toastUntil_ < 0) PutUpNextToast();
}

void ToastLayer::ShowNotice(const std::string& title, const std::string& body, float seconds) {
  noticeTitle_->SetText(title);
  noticeBody_->SetText(body);
  const float width = std::max(CardWidth(title, 28, 640), CardWidth(body, 22, 640));
  SetWidth(*notice_, width);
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
  SetWidth(*toast_, CardWidth(next.text, 26, 260));
  SetToastVisible(true);
  toastUntil_ = Time::unscaledTime + next.seconds;
}

void ToastLayer::SetToastVisible(bool on) {
  toast_->SetActive(on);
  if (!on) {
    toastLabel_->SetText("");
    toastUntil_ = -1;
  }
}

void ToastLayer::Update() {
  if (toastUntil_ >= 0 && Time::unscaledTime >= toastUntil_) PutUpNextToast();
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
