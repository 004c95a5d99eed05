#include "content/ingame/LevelRunWatcher.h"

#include "content/LaunchOptions.h"
#include "level/GameManager.h"

namespace game {

void LevelRunWatcher::LateUpdate() {
  const GameManager* gm = GameManager::instance;
  if (!LaunchOptions::autopilot || !gm) return;
  if (gm->levelCompleted() || gm->levelFailed()) LaunchOptions::stopRequested = true;
}

}  // namespace game
