#pragma once
// Shared pieces of the house-ad screens' layout.
#include <functional>
#include <memory>
#include <string>

#include "content/menu/MenuUi.h"
#include "engine/render/Texture.h"
#include "services/JAdsHandler.h"

namespace engine {
class Image;
}

namespace game::houseads {

using namespace menu;

inline constexpr Color kPanel = Color::FromBytes(20, 34, 62);
inline constexpr Color kPanelEdge = Color::FromBytes(255, 200, 40);
inline constexpr Color kSlot = Color::FromBytes(36, 52, 84);
inline constexpr Color kDim = Color::FromBytes(0, 0, 0, 180);

// A full-screen dimmed layer that takes every click, holding an opaque centred panel with a
// gold edge; returns the panel.
GameObject* DimmedPanel(GameObject* layer, Vec2 size);
// A picture slot with a button: shows the plain slot colour until a picture arrives.
engine::Image* PictureSlot(GameObject* parent, const std::string& name, Hang h, Vec2 size,
                           Vec2 pos);
// The round close button in a panel's top-right corner.
engine::Button* CloseButton(GameObject* panel, std::function<void()> onClick);
// A button that presses another element's button (a "get it" under a picture).
engine::Button* PressesButtonOf(GameObject* parent, const std::string& name,
                                const std::string& caption, Hang h, Vec2 size, Vec2 pos,
                                Color color, engine::Image* target, int fontSize = 24);

// A button action on the house-ad display, looked up when pressed (skipped without one).
template <class F> std::function<void()> OnDisplay(F call) {
  return [call] {
    if (JAdsHandler* display = JAdsHandler::instance) call(*display);
  };
}

}  // namespace game::houseads
