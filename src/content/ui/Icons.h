#pragma once
// The game's icon atlas: every icon painted by code from a few shapes (distances to circles,
// rounded boxes, polygons), at the screen pixels it is shown at, so it is as sharp in a
// 720 x 405 window as at 2560 x 1440. Sizes are rounded up to a few steps (each at most a
// third above the last), and each icon is painted once per step and kept. The pictures go
// into the interface's one texture atlas with the texts and panels, so icons cost no draw
// call of their own.
//
// Icons are white (tinted by their image's colour, like a caption) except the coin, the
// star and the emblem, which carry their own colours.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Texture.h"

namespace engine {
class Image;
}

namespace game::ui {

enum class Icon {
  Gear,
  Share,
  SoundOn,
  SoundOff,
  Pause,
  Camera,
  Leaderboard,
  Achievements,
  MoreGames,
  Back,
  Lock,
  Coin,
  Star,
  Video,
  Home,
  Retry,
  Next,
  Headlights,
  Replay,
  Emblem,  // the game's emblem (Emblem.h), for the title logo
};
inline constexpr int kIconCount = static_cast<int>(Icon::Emblem) + 1;
const char* IconName(Icon icon);
// Whether the icon carries its own colours (not tinted).
bool IconIsColoured(Icon icon);

// The size step a picture shown `pixels` high is painted at.
int IconStep(float pixels);
// The icon painted `pixels` square (after rounding up to a step).
std::shared_ptr<engine::Texture> IconPicture(Icon icon, float pixels);

// Whether `t` is one of the icon pictures, and which.
bool IsIconPicture(const engine::Texture& t);

// The icon a button carries, judged by its name or caption (buttons read by shape: settings,
// share, pause, camera, back, home, retry, next, videos, coins and the service screens).
std::optional<Icon> IconForButton(const std::string& name, const std::string& caption);

// Keeps the icon its image shows (whoever set it: a sound switch swaps its two) painted for
// the size the image is drawn at; it paints again when the window's size changes.
class IconImage : public engine::Component {
 public:
  void Start() override { Refresh(); }
  void Update() override { Refresh(); }

 private:
  void Refresh();
};

// An icon on `parent`: an image of `size` reference pixels showing `icon`, tinted `tint`.
engine::Image* AddIcon(engine::GameObject* parent, const std::string& name, Icon icon,
                       engine::Vec2 anchor, engine::Vec2 offset, float size,
                       engine::Color tint = engine::Color::white);

}  // namespace game::ui
