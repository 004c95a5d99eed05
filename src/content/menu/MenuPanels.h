#pragma once
// The panels of the menu scene. Each builder creates its panels where the menu's tweens
// expect them (off screen until their screen comes up) and fills the menu's fields.

namespace engine {
class GameObject;
}

namespace game {
class Menu;
}

namespace game::menu {

// The names of the two modes, by mode number, as the mode cards and level pages show them.
inline constexpr const char* kModeNames[] = {"", "PARKING LOT", "CITY ROADS"};

// Top counters, main-menu block, mode selection, settings and the bottom bar.
void BuildMainPanels(Menu& m, engine::GameObject* canvas);
// The garage's bars, arrows and shop strip.
void BuildGaragePanels(Menu& m, engine::GameObject* canvas);
// The level pages, their arrows and the bottom strip of level selection.
void BuildLevelPanels(Menu& m, engine::GameObject* canvas);
// Exit page, unlock offer, success panels and the loading screen, all hidden.
void BuildOverlayPanels(Menu& m, engine::GameObject* canvas);

}  // namespace game::menu
