#include "content/ui/ControlsLayout.h"

#include <algorithm>
#include <cmath>

#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game::ui {

namespace {
constexpr const char* kKey = "ControlsSize";
constexpr float kWheel = 300;  // the wheel's height in the reference layout
constexpr float kReach = 490;  // how far the gear selector reaches in from the right edge
unsigned changes = 0;          // of the setting, so layouts look it up only when it changed
}  // namespace

ControlsSize ControlsSizeSetting() {
  const int v = engine::Prefs::GetInt(kKey, static_cast<int>(ControlsSize::Medium));
  return v >= 0 && v <= 2 ? static_cast<ControlsSize>(v) : ControlsSize::Medium;
}

void SetControlsSizeSetting(ControlsSize size) {
  engine::Prefs::SetInt(kKey, static_cast<int>(size));
  ++changes;
}

const char* ControlsSizeName(ControlsSize size) {
  switch (size) {
    case ControlsSize::Small:
      return "SMALL";
    case ControlsSize::Large:
      return "LARGE";
    case ControlsSize::Medium:
      break;
  }
  return "MEDIUM";
}

// The wheel takes about 36 % of a 720-pixel window's height, 43 % of a 405-pixel one and
// 28 % of a 1440-pixel one; small and large are a fifth less and more.
float ControlsScale(int width, int height, ControlsSize size) {
  const float h = static_cast<float>(std::max(height, 1));
  const float share = std::clamp(0.36f - 0.08f * std::log2(h / 720.0f), 0.2f, 0.46f);
  const float choice = size == ControlsSize::Small ? 0.8f : size == ControlsSize::Large ? 1.2f : 1;
  const float perUnit = std::min(static_cast<float>(width) / engine::Canvas::kReferenceResolution.x,
                                 h / engine::Canvas::kReferenceResolution.y);
  if (perUnit <= 0) return 1;
  // Neither corner's controls reach past 40 % of the width, so the middle fifth stays clear.
  const float canvasWidth = static_cast<float>(width) / perUnit;
  const float widest = 0.4f * canvasWidth / kReach;
  return std::clamp(h * share * choice / (kWheel * perUnit), 0.4f, std::min(1.4f, widest));
}

// A control is remembered by where its corner on the anchor's side lies, so a control that
// later moves its pivot (a steering wheel turns about its middle) stays in its place.
void BuildControlsSizeChoice(engine::GameObject* parent, const std::string& caption,
                             engine::Vec2 captionAt, engine::Vec2 captionSize, engine::Vec2 first,
                             engine::Vec2 buttonSize, float step, int fontSize) {
  Label(parent, "ControlsCaption", kCentre, captionAt, captionSize, caption, fontSize + 4,
        colors::text, engine::TextAnchor::MiddleLeft, true);
  std::vector<engine::Image*> faces;
  for (int i = 0; i < 3; ++i) {
    const auto size = static_cast<ControlsSize>(i);
    const std::string name = std::string("Controls") + (i == 0   ? "Small"
                                                        : i == 1 ? "Medium"
                                                                 : "Large");
    engine::Button* b =
        MakeButton(parent, name, kCentre, first + engine::Vec2{step * static_cast<float>(i), 0},
                   buttonSize, ControlsSizeName(size), colors::grey, nullptr, fontSize);
    faces.push_back(b->gameObject()->GetComponent<engine::Image>());
  }
  auto show = [faces] {
    for (size_t i = 0; i < faces.size(); ++i)
      faces[i]->SetColor(static_cast<int>(i) == static_cast<int>(ControlsSizeSetting())
                             ? colors::orange
                             : colors::grey);
  };
  show();
  for (int i = 0; i < 3; ++i)
    faces[static_cast<size_t>(i)]->GetComponent<engine::Button>()->onClick.AddListener([i, show] {
      SetControlsSizeSetting(static_cast<ControlsSize>(i));
      show();
    });
}

void ControlsLayout::Add(engine::GameObject* control) {
  if (!control) return;
  const engine::RectTransform& rt = engine::RectTransform::Ensure(*control);
  const engine::Vec2 scale{control->transform().localScale()};
  const engine::Vec2 corner =
      rt.anchoredPosition() - (rt.pivot() - rt.anchorMin()) * rt.rect().size() * scale;
  controls_.push_back({control, corner / scale});
  Place(controls_.back(),
        ControlsScale(engine::Screen::width, engine::Screen::height, ControlsSizeSetting()));
}

void ControlsLayout::Place(const Control& c, float s) {
  engine::RectTransform& rt = engine::RectTransform::Ensure(*c.object);
  rt.SetAnchoredPosition(c.corner * s + (rt.pivot() - rt.anchorMin()) * rt.rect().size() * s);
  c.object->transform().SetLocalScale({s, s, 1});
}

void ControlsLayout::Apply(bool always) {
  const Seen now{engine::Screen::width, engine::Screen::height, changes};
  if (!always && now == seen_) return;
  seen_ = now;
  const float s = ControlsScale(now.width, now.height, ControlsSizeSetting());
  scale_ = s;
  for (const Control& c : controls_) Place(c, s);
}

}  // namespace game::ui
