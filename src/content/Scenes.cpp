#include "content/Scenes.h"

#include "content/SplashScene.h"
#include "content/ingame/InGameScene.h"
#include "engine/scene/SceneManager.h"

namespace game {

void RegisterScenes() {
  engine::SceneManager::Register("Splash", BuildSplashScene);
  RegisterInGameScene();  // last: it only stands in for the scenes nobody else registered
}

}  // namespace game
