#pragma once
// The builders of every scene's interface (menu, splash, sign-in, gameplay), laid out in the
// 1280 x 720 reference canvas (origin at the lower left, y up). An element is placed by an
// anchor point of its parent (0..1 on each axis), which is also its own pivot, and an offset
// from there: kBottomLeft with (20, 20) sits 20 pixels in from the lower-left corner,
// kTopRight with (-20, -20) 20 pixels in from the upper-right. Elements anchored to an edge
// stay on that edge when the window is wider or taller.
#include <functional>
#include <memory>
#include <string>
#include <utility>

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

// The one palette of the interface.
namespace colors {
inline constexpr Color panel = Color::FromBytes(20, 32, 56);  // dialogs are opaque
inline constexpr Color strip = Color::FromBytes(10, 20, 40, 210);
inline constexpr Color dim = Color::FromBytes(0, 0, 0, 170);
inline constexpr Color hud = Color::FromBytes(0, 0, 0, 120);
inline constexpr Color text = Color::FromBytes(245, 245, 250);
inline constexpr Color dark = Color::FromBytes(30, 30, 40);
inline constexpr Color gold = Color::FromBytes(255, 200, 40);
inline constexpr Color orange = Color::FromBytes(245, 140, 30);
inline constexpr Color blue = Color::FromBytes(40, 120, 220);
inline constexpr Color green = Color::FromBytes(50, 170, 80);
inline constexpr Color red = Color::FromBytes(210, 60, 50);
inline constexpr Color grey = Color::FromBytes(90, 100, 120);
}  // namespace colors

// The size of every title (panel headings, page names).
inline constexpr int kTitleSize = 42;

GameObject* Canvas(const std::string& name, int sortingOrder);
// A plain element (no picture).
GameObject* Element(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 offset,
                    Vec2 size);
// An element that fills its parent.
GameObject* Fill(GameObject* parent, const std::string& name);
engine::Image* Box(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 offset, Vec2 size,
                   Color color, std::shared_ptr<engine::Texture> picture = nullptr);
// Text that shrinks to stay inside its rectangle.
engine::Text* Label(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 offset,
                    Vec2 size, const std::string& text, int fontSize, Color color = colors::text,
                    engine::TextAnchor align = engine::TextAnchor::MiddleCenter, bool bold = false);
// A heading: bold, gold, centred, the same weight everywhere.
engine::Text* Title(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 offset,
                    Vec2 size, const std::string& text, int fontSize = kTitleSize);
// A coloured button with a centred one-line caption (dark on light faces, white on dark
// ones); `onClick` runs on each click. A font size of 0 follows the button's height.
engine::Button* MakeButton(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 offset,
                           Vec2 size, const std::string& caption, Color color,
                           std::function<void()> onClick, int fontSize = 0);
// The caption colour that reads on a face of `face`.
Color CaptionColor(Color face);
// A strip across the whole width of the parent, at its top or bottom edge.
engine::Image* Strip(GameObject* parent, const std::string& name, bool atTop, float height, float y,
                     Color color);
// A full-screen dimmed layer that takes every pointer event, holding a centred opaque box;
// inactive. Shown, it is raised above its siblings, so the newest dialog is on top.
GameObject* Modal(GameObject* canvas, const std::string& name, Vec2 boxSize, GameObject** box);
// A horizontally filled bar on a dark track (the one loading-bar look); returns the fill.
engine::Image* Bar(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 offset, Vec2 size,
                   Color color = colors::orange);
// The one loading screen of the game: an opaque page with its title, a bar and the percentage
// under it; inactive. `fill` and `percentage` are what the loading sequence moves.
struct LoadingScreen {
  GameObject* page = nullptr;
  engine::Image* fill = nullptr;
  engine::Text* percentage = nullptr;
};
LoadingScreen MakeLoadingScreen(GameObject* canvas, const std::string& name);
// A number shown twice: an outline copy a little offset behind the text.
std::pair<engine::Text*, engine::Text*> OutlinedNumber(GameObject* parent, const std::string& name,
                                                       Vec2 offset, int fontSize, Color color);

}  // namespace game::ui
