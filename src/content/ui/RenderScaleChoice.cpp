/*
 * Builds a caption and one button for each entry of RenderScale::kChoices, then wires them so that
 * a press stores its choice and recolours the whole row. The faces are gathered in the order of
 * kChoices, and that shared index ties button, choice and colour together.
 */
#include "content/ui/RenderScaleChoice.h"

#include <vector>

#include "content/ui/UiKit.h"
#include "engine/render/RenderScale.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game::ui {

namespace {

std::string ButtonName(engine::RenderScaleChoice choice) {
  const float fixed = engine::RenderScale::Fixed(choice);
  // Adding 0.5 before the cast rounds to the nearest percent, so 0.75 gives RenderScale75. Zero or
  // less is named Auto.
  return fixed > 0 ? "RenderScale" + std::to_string(static_cast<int>(fixed * 100 + 0.5f))
                   : "RenderScaleAuto";
}

}  // namespace

void BuildRenderScaleChoice(engine::GameObject* parent, const std::string& caption,
                            engine::Vec2 captionAt, engine::Vec2 captionSize, engine::Vec2 first,
                            engine::Vec2 buttonSize, float step, int fontSize) {
  using engine::RenderScale;
  Label(parent, "RenderScaleCaption", kCentre, captionAt, captionSize, caption, fontSize + 4,
        colors::text, engine::TextAnchor::MiddleLeft, true);
  std::vector<engine::Image*> faces;
  float x = 0;
  for (const engine::RenderScaleChoice choice : RenderScale::kChoices) {
    engine::Button* b =
        MakeButton(parent, ButtonName(choice), kCentre, first + engine::Vec2{x, 0}, buttonSize,
                   RenderScale::Name(choice), colors::grey, nullptr, fontSize);
    faces.push_back(b->gameObject()->GetComponent<engine::Image>());
    x += step;
  }
  // Captures the faces by value, as the listeners outlive this function's vector.
  auto show = [faces] {
    for (size_t i = 0; i < faces.size(); ++i)
      faces[i]->SetColor(RenderScale::kChoices[i] == RenderScale::Setting() ? colors::orange
                                                                            : colors::grey);
  };
  show();
  for (size_t i = 0; i < faces.size(); ++i)
    faces[i]->GetComponent<engine::Button>()->onClick.AddListener([i, show] {
      RenderScale::SetSetting(RenderScale::kChoices[i]);
      show();
    });
}

}  // namespace game::ui
