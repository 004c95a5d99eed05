#pragma once
// The interface of the gameplay scene, built onto the level controller's scene references:
// the in-level controls (InGameHud.cpp), the pause, continue, failed, rating and loading
// pages (InGamePanels.cpp) and the results with the timed reward and the lucky boxes
// (InGameResults.cpp).
namespace engine {
class GameObject;
}

namespace game {

class GameManager;

// What the driving controls need of the interface once it is built.
struct GearControls {
  engine::GameObject* knob = nullptr;
  engine::GameObject *pointD = nullptr, *pointR = nullptr, *pointP = nullptr, *pointBtw = nullptr;
  engine::GameObject *buttonD = nullptr, *buttonR = nullptr, *buttonP = nullptr;
  engine::GameObject* holder = nullptr;
};

// `starsInLevel`: how many stars the level holds, for the HUD's count.
GearControls BuildInGameHud(GameManager& gm, int starsInLevel = 0);
void BuildInGamePanels(GameManager& gm);
void BuildInGameResults(GameManager& gm);

}  // namespace game
