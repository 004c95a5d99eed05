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
#include "engine/platform/MobileAdNetwork.h"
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

// How far down from the top a screen that can show the network banner starts its content:
// the banner's strip and a margin.
inline constexpr float kBelowBanner = engine::kBannerSize.y + 16;

// The one palette of the interface. Night-blue surfaces sit behind everything, so the bright
// 3D scene and the few warm colours are what the eye finds first; each colour has one job.
namespace colors {
// Dialogs and pages: a deep night blue, opaque, so text over the 3D scene always reads.
inline constexpr Color panel = Color::FromBytes(20, 32, 56);
// Bars along an edge (top counters, bottom menu bar): the panel blue, a little see-through,
// so the scene still shows behind them.
inline constexpr Color strip = Color::FromBytes(10, 20, 40, 210);
// The layer behind a dialog: dark enough to push the rest back, light enough to keep place.
inline constexpr Color dim = Color::FromBytes(0, 0, 0, 170);
// Backs of the driving counters over the scene: a light smoke that keeps the car visible.
inline constexpr Color hud = Color::FromBytes(0, 0, 0, 120);
// Text on dark surfaces: near-white with a hint of blue, softer than pure white.
inline constexpr Color text = Color::FromBytes(245, 245, 250);
// Text on light faces (gold, the white of a card) and the empty part of a bar.
inline constexpr Color dark = Color::FromBytes(30, 30, 40);
// Rewards and headings: coins, stars and titles share the one warm gold of the logo.
inline constexpr Color gold = Color::FromBytes(255, 200, 40);
// The main action of a screen (PLAY, Close of settings, loading bars): the one orange.
inline constexpr Color orange = Color::FromBytes(245, 140, 30);
// Ordinary actions and navigation, the blue of the parking sign.
inline constexpr Color blue = Color::FromBytes(40, 120, 220);
// Going on and getting something: Resume, Claim, Continue, the D gear.
inline constexpr Color green = Color::FromBytes(50, 170, 80);
// Stopping, closing and danger: Close, Never, the R gear, a crash.
inline constexpr Color red = Color::FromBytes(210, 60, 50);
// Quiet choices (Back, Exit, No) and choices not taken: a blue-grey that never competes.
inline constexpr Color grey = Color::FromBytes(90, 100, 120);
// The frame round the button that keyboard or gamepad focus is on: a pale gold, lighter than
// every face colour above, so it reads on blue, green, orange and grey alike.
inline constexpr Color focus = Color::FromBytes(255, 232, 130);
// The light rim of panels and buttons and the drop shadow under them are worked out from the
// face colour by the renderer (see engine::Image::Shape); a switched-off button is drained of
// its colour there too, so "off" reads the same on every face.
}  // namespace colors

// The one type scale: every size of text the interface uses, each step about 1.15 to 1.25
// times the one below, so sizes read as a few clear levels rather than many near-equal ones. A size
// asked of Label, Title or MakeButton is drawn at the largest step not above it.
namespace type {
inline constexpr int kSmall = 16;    // fine print: versions, notes under cards
inline constexpr int kBody = 20;     // running text and small buttons
inline constexpr int kLabel = 24;    // names of things, ordinary buttons
inline constexpr int kButton = 28;   // large buttons, counters
inline constexpr int kLead = 34;     // subtitles, big counters
inline constexpr int kHeading = 42;  // panel headings, page names
inline constexpr int kAction = 48;   // the one main action of a screen (PLAY)
inline constexpr int kBig = 56;      // page titles such as LOADING
inline constexpr int kScore = 64;    // the score of a finished level
inline constexpr int kDisplay = 72;  // the game's name
inline constexpr int kSteps[] = {kSmall,   kBody,   kLabel, kButton, kLead,
                                 kHeading, kAction, kBig,   kScore,  kDisplay};
// The step a size is drawn at (sizes below the scale are kept as asked).
int Step(int size);
}  // namespace type

// The size of every title (panel headings, page names).
inline constexpr int kTitleSize = type::kHeading;

// The corners and shadows of the kit: panels are rounder and cast a longer shadow than the
// buttons on them.
namespace shape {
inline constexpr float kPanelRadius = 18, kPanelShadow = 14;
inline constexpr float kButtonRadius = 14, kButtonShadow = 7;
}  // namespace shape

GameObject* Canvas(const std::string& name, int sortingOrder);
// A plain element (no picture).
GameObject* Element(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 offset,
                    Vec2 size);
// An element that fills its parent.
GameObject* Fill(GameObject* parent, const std::string& name);
// A coloured box without a picture is a rounded panel (a light rim, and a drop shadow when it
// is opaque and large enough to carry one); with a picture it is the picture, square. A box
// showing an icon (IconPicture) keeps it painted for the size it is drawn at.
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
// ones); `onClick` runs on each click. A font size of 0 follows the button's height. The
// face is rounded, with a light rim and a drop shadow; pressed it darkens and sinks
// (PressMotion), switched off it turns grey. Buttons whose name says what they do (see
// Icons.h) carry that icon, left of the caption or alone on a face without one.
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
