#include "content/Scenes.h"

#include "content/ClickSound.h"
#include "content/MenuScene.h"
#include "content/SignInPageScene.h"
#include "content/SplashScene.h"
#include "content/ingame/InGameScene.h"
#include "engine/scene/SceneManager.h"

namespace game {

void RegisterScenes() {
  engine::SceneManager::Register("Splash", BuildSplashScene);
  engine::SceneManager::Register("SignInPage", BuildSignInPageScene);
  engine::SceneManager::Register("Menu", BuildMenuScene);
  RegisterClickSound();
  RegisterInGameScene();  // last: it only stands in for the scenes nobody else registered
}

}  // namespace game
