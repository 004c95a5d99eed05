#include "content/Scenes.h"

#include "content/SplashScene.h"
#include "engine/scene/SceneManager.h"

namespace game {

void RegisterScenes() {
  engine::SceneManager::Register("Splash", BuildSplashScene);
}

}  // namespace game
