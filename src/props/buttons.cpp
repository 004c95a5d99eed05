/*
 * Loads scenes in the cycle 1, 2, 0 from a shared counter, and quits through the app's function if
 * one is set.
 */
#include "props/buttons.h"

#include "engine/scene/SceneManager.h"

namespace game {

void buttons::pressNextLevel() {
  if (++levelN > 2) levelN = 0;
  engine::SceneManager::LoadScene(levelN);
}

void buttons::pressExit() {
  if (quitApp) quitApp();
}

}  // namespace game
