#pragma once
// Small builders for the menu's interface, laid out in the 1280 x 720 reference canvas
// (origin at the lower left, y up). Positions are anchored positions: the offset of the
// element's pivot from its anchor point in the parent.
#include <functional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace engine {
class Button;
class Image;
class RectTransform;
}  // namespace engine

namespace game::menu {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

// The palette.
namespace colors {
inline constexpr Color panel = Color::FromBytes(18, 32, 58, 225);
inline constexpr Color strip = Color::FromBytes(10, 20, 40, 200);
inline constexpr Color dim = Color::FromBytes(0, 0, 0, 170);
inline constexpr Color button = Color::FromBytes(245, 140, 30);
inline constexpr Color buttonBlue = Color::FromBytes(40, 120, 220);
inline constexpr Color buttonGreen = Color::FromBytes(50, 170, 80);
inline constexpr Color buttonGrey = Color::FromBytes(90, 100, 120);
inline constexpr Color text = Color::FromBytes(245, 245, 250);
inline constexpr Color dark = Color::FromBytes(30, 30, 40);
inline constexpr Color gold = Color::FromBytes(255, 200, 40);
}  // namespace colors

// Where an element hangs in its parent: anchor point and pivot, as fractions.
struct Hang {
  Vec2 anchor{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
};
namespace hang {
inline constexpr Hang centre{{0.5f, 0.5f}, {0.5f, 0.5f}};
inline constexpr Hang left{{0, 0.5f}, {0, 0.5f}};
inline constexpr Hang right{{1, 0.5f}, {1, 0.5f}};
inline constexpr Hang top{{0.5f, 1}, {0.5f, 1}};
inline constexpr Hang bottom{{0.5f, 0}, {0.5f, 0}};
inline constexpr Hang topLeft{{0, 1}, {0, 1}};
inline constexpr Hang topRight{{1, 1}, {1, 1}};
inline constexpr Hang bottomLeft{{0, 0}, {0, 0}};
inline constexpr Hang bottomRight{{1, 0}, {1, 0}};
}  // namespace hang

GameObject* MakeCanvas(const std::string& name, int sortingOrder);
// An element without a picture (a group that moves as one).
GameObject* Group(GameObject* parent, const std::string& name, Hang h, Vec2 size, Vec2 pos);
// An element filling its parent.
GameObject* Fill(GameObject* parent, const std::string& name);
engine::Image* Box(GameObject* parent, const std::string& name, Hang h, Vec2 size, Vec2 pos,
                   Color color);
engine::Text* Label(GameObject* parent, const std::string& name, const std::string& text,
                    int fontSize, Hang h, Vec2 size, Vec2 pos,
                    engine::TextAnchor align = engine::TextAnchor::MiddleCenter,
                    Color color = colors::text, bool bold = false);
// A coloured button with a centred caption.
engine::Button* MakeButton(GameObject* parent, const std::string& name, const std::string& caption,
                           Hang h, Vec2 size, Vec2 pos, Color color, std::function<void()> onClick,
                           int fontSize = 26);
// A strip across the whole width of the parent, at its top or bottom edge.
engine::Image* Strip(GameObject* parent, const std::string& name, bool atTop, float height, float y,
                     Color color);
// A full-screen dimmed layer (it takes every click) holding a centred box; inactive.
GameObject* Modal(GameObject* canvas, const std::string& name, Vec2 boxSize, GameObject** box);
// A horizontally filled bar on a dark track; returns the fill.
engine::Image* Bar(GameObject* parent, const std::string& name, Hang h, Vec2 size, Vec2 pos,
                   Color color);

}  // namespace game::menu
