#include "content/houseads/HouseAdUi.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game::houseads {

namespace {
std::shared_ptr<engine::Texture> SlotPicture() {
  static const auto slot = engine::Texture::Solid("HouseAdSlot", kSlot);
  return slot;
}
}  // namespace

GameObject* DimmedPanel(GameObject* layer, Vec2 size) {
  layer->AddComponent<engine::Image>()->color = kDim;
  Box(layer, "Edge", hang::centre, size + Vec2{8, 8}, {0, 0}, kPanelEdge);
  return Box(layer, "Panel", hang::centre, size, {0, 0}, kPanel)->gameObject();
}

engine::Image* PictureSlot(GameObject* parent, const std::string& name, Hang h, Vec2 size,
                           Vec2 pos) {
  engine::Image* slot = Box(parent, name, h, size, pos, Color::white);
  slot->sprite = SlotPicture();
  slot->gameObject()->AddComponent<engine::Button>();
  return slot;
}

engine::Button* CloseButton(GameObject* panel, std::function<void()> onClick) {
  return MakeButton(panel, "Close", "X", hang::topRight, {60, 60}, {26, 26}, colors::buttonGrey,
                    std::move(onClick), 30);
}

engine::Button* PressesButtonOf(GameObject* parent, const std::string& name,
                                const std::string& caption, Hang h, Vec2 size, Vec2 pos,
                                Color color, engine::Image* target, int fontSize) {
  return MakeButton(
      parent, name, caption, h, size, pos, color,
      [target] {
        if (auto* b = target->gameObject()->GetComponent<engine::Button>()) b->onClick.Invoke();
      },
      fontSize);
}

}  // namespace game::houseads
