#pragma once
// The game's icon (the emblem of content/ui/Emblem), drawn from shapes
// at any size with 4x4 supersampling so small icons stay crisp: the desktop's icons (the
// makeicon tool) and the window's own.
#include "engine/render/gl/PngFile.h"

namespace game {

// The application id the desktop knows the game by: the desktop entry, the icon, the
// AppStream metadata and the window's class.
inline constexpr const char* kAppId = "com.zelmorvane.parking";

engine::PngImage PaintAppIcon(int size);

}  // namespace game
