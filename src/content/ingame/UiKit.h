#pragma once
// Small builders for the gameplay scene's interface, laid out in the 1280 x 720 reference
// canvas. An element is placed by an anchor point of its parent (0..1 on each axis), which
// is also its own pivot, and an offset from there: {0, 0} with (20, 20) sits 20 pixels in
// from the lower-left corner, {1, 1} with (-20, -20) 20 pixels in from the upper-right.
// Elements anchored to an edge stay on that edge when the window is wider or taller.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Text.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game::ui {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

inline constexpr Vec2 kCentre{0.5f, 0.5f}, kTop{0.5f, 1}, kBottom{0.5f, 0}, kLeft{0, 0.5f},
    kRight{1, 0.5f}, kTopLeft{0, 1}, kTopRight{1, 1}, kBottomLeft{0, 0}, kBottomRight{1, 0};

GameObject* Canvas(const std::string& name, int sortingOrder);
// A plain element (no picture).
GameObject* Element(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 offset,
                    Vec2 size);
// An element that fills its parent.
GameObject* Fill(GameObject* parent, const std::string& name);
engine::Image* Box(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 offset, Vec2 size,
                   Color color, std::shared_ptr<engine::Texture> picture = nullptr);
engine::Text* Label(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 offset,
                    Vec2 size, const std::string& text, int fontSize, Color color = Color::white,
                    engine::TextAnchor align = engine::TextAnchor::MiddleCenter);
// A coloured button with a centred caption; `onClick` runs on each click.
engine::Button* MakeButton(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 offset,
                           Vec2 size, const std::string& caption, Color color,
                           std::function<void()> onClick);
// A number shown twice: an outline copy a little offset behind the text.
std::pair<engine::Text*, engine::Text*> OutlinedNumber(GameObject* parent, const std::string& name,
                                                       Vec2 offset, int fontSize, Color color);

// The colours of the gameplay interface.
namespace colors {
inline constexpr Color panel = Color::FromBytes(20, 28, 44, 230);
inline constexpr Color dim = Color::FromBytes(0, 0, 0, 150);
inline constexpr Color accent = Color::FromBytes(255, 196, 30);
inline constexpr Color go = Color::FromBytes(60, 180, 80);
inline constexpr Color stop = Color::FromBytes(210, 60, 50);
inline constexpr Color neutral = Color::FromBytes(70, 110, 190);
inline constexpr Color hud = Color::FromBytes(0, 0, 0, 120);
}  // namespace colors

}  // namespace game::ui
