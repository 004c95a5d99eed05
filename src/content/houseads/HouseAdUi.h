#pragma once
// Shared pieces of the house-ad screens' layout.
#include <functional>
#include <string>

#include "content/ui/UiKit.h"
#include "services/JAdsHandler.h"

namespace game::houseads {

using namespace ui;

inline constexpr Color kPanelEdge = colors::gold;
inline constexpr Color kSlot = Color::FromBytes(36, 52, 84);
inline constexpr Color kDim = Color::FromBytes(0, 0, 0, 180);

// A full-screen dimmed layer that takes every click, holding an opaque centred panel with a
// gold edge; returns the panel.
GameObject* DimmedPanel(GameObject* layer, Vec2 size);
// A picture slot with a button: shows the plain slot colour until a picture arrives.
engine::Image* PictureSlot(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 offset,
                           Vec2 size);
// The round close button in a panel's top-right corner.
engine::Button* CloseButton(GameObject* panel, std::function<void()> onClick);
// A button that presses another element's button (a "get it" under a picture).
engine::Button* PressesButtonOf(GameObject* parent, const std::string& name, Vec2 anchor,
                                Vec2 offset, Vec2 size, const std::string& caption, Color color,
                                engine::Image* target);

// A button action on the house-ad display, looked up when pressed (skipped without one).
template <class F>
std::function<void()> OnDisplay(F call) {
  return [call] {
    if (JAdsHandler* display = JAdsHandler::instance) call(*display);
  };
}

}  // namespace game::houseads
