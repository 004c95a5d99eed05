/*
 * Supplies the panel, picture slot and buttons that the house-ad screens are assembled from.
 */
#include "content/houseads/HouseAdUi.h"

#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Image.h"

namespace game::houseads {

namespace {
// One solid texture is made on first use and shared by every slot.
std::shared_ptr<engine::Texture> SlotPicture() {
  static const auto slot = engine::Texture::Solid("HouseAdSlot", kSlot);
  return slot;
}
}  // namespace

// The full-screen image comes first so that the edge and panel are drawn over it; the edge is 8
// larger, showing 4 on each side.
GameObject* DimmedPanel(GameObject* layer, Vec2 size) {
  layer->AddComponent<engine::Image>()->SetColor(kDim);
  Box(layer, "Edge", kCentre, {0, 0}, size + Vec2{8, 8}, kPanelEdge);
  return Box(layer, "Panel", kCentre, {0, 0}, size, colors::panel)->gameObject();
}

engine::Image* PictureSlot(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 offset,
                           Vec2 size) {
  // The tint stays white so that a picture put in later keeps its own colours; the slot colour
  // comes from the texture.
  engine::Image* slot = Box(parent, name, anchor, offset, size, Color::white, SlotPicture());
  slot->gameObject()->AddComponent<engine::Button>();
  return slot;
}

engine::Button* CloseButton(GameObject* panel, std::function<void()> onClick) {
  engine::Button* close = MakeButton(panel, "Close", kTopRight, {26, 26}, {60, 60}, "X",
                                     colors::grey, std::move(onClick), 30);
  close->gameObject()->AddComponent<engine::BackButton>();
  return close;
}

engine::Button* PressesButtonOf(GameObject* parent, const std::string& name, Vec2 anchor,
                                Vec2 offset, Vec2 size, const std::string& caption, Color color,
                                engine::Image* target) {
  return MakeButton(parent, name, anchor, offset, size, caption, color, [target] {
    // The target's button is looked up at press time, but the target itself must still exist then.
    if (auto* b = target->gameObject()->GetComponent<engine::Button>()) b->onClick.Invoke();
  });
}

}  // namespace game::houseads
