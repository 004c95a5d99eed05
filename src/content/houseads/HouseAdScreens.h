#pragma once
// The house-ad screens on their own canvas (drawn over every other canvas) with their own
// camera: the small house ad, the big house ad, the exit page card with its info panel, the
// second exit page's four tiles, the more-games screen and the free-credit page.
//
// The full-screen ones (big ad, more games, free credit) are opaque panels over a dimmed
// backdrop that takes every click. The two exit cards go with a panel of the game (the
// menu's exit page, the unlock and success panels, the timed reward), so they stand in the
// side columns those centred panels leave free and take no clicks outside themselves.
namespace engine {
class GameObject;
}

namespace game {

struct HouseAdScreens {
  engine::GameObject* canvas = nullptr;
  engine::GameObject* camera = nullptr;
  engine::GameObject* freeCreditContent = nullptr;  // empty: the free-credit offers go here
};

// Builds everything under `display`, the house-ad display's object: adds JMoreGameList,
// BigAd2017 and SmallAd2017 to it where missing and fills their scene fields and those of
// its JAdsHandler (when it has one). Every screen starts hidden and the canvas disabled.
HouseAdScreens BuildHouseAdScreens(engine::GameObject* display);

}  // namespace game
