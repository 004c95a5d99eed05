#include "content/ingame/LevelRunWatcher.h"

#include "content/LaunchOptions.h"
#include "level/GameManager.h"

namespace game {

void LevelRunWatcher::LateUpdate() {
  const GameManager* gm = GameManager::instance;
  if (!LaunchOptions::autopilot || LaunchOptions::scripted || !gm) return;
  // Out of time the continue offer waits for a player: the pilot's run ends there too.
  if (gm->levelCompleted() || gm->levelFailed() || gm->saveMeOpen())
    LaunchOptions::stopRequested = true;
}

}  // namespace game
