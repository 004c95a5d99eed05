#include "content/Scenes.h"

#include "content/ClickSound.h"
#include "content/MenuScene.h"
#include "content/SignInPageScene.h"
#include "content/SplashScene.h"
#include "content/ingame/InGameScene.h"
#include "content/LaunchOptions.h"
#include "content/services/ServicesObject.h"
#include "engine/scene/SceneManager.h"
#include "props/buttons.h"

namespace game {

namespace {

// Whichever scene a run starts in (--scene, --level), the services start with it; the splash
// builds them itself and keeps them for the whole run.
void StartServicesWithEveryScene() {
  for (const std::string& name : engine::SceneManager::Names()) {
    if (name == "Splash") continue;
    engine::SceneManager::Builder build = *engine::SceneManager::Get(name);
    engine::SceneManager::Register(name, [build] {
      EnsureServices();
      build();
    });
  }
}

}  // namespace

void RegisterScenes() {
  engine::SceneManager::Register("Splash", BuildSplashScene);
  engine::SceneManager::Register("SignInPage", BuildSignInPageScene);
  engine::SceneManager::Register("Menu", BuildMenuScene);
  RegisterClickSound();
  RegisterInGameScene();  // last: it only stands in for the scenes nobody else registered
  engine::SceneManager::SetBuildOrder({"Splash", "SignInPage", "Menu", "InGame"});
  buttons::quitApp = [] { LaunchOptions::stopRequested = true; };
  StartServicesWithEveryScene();
}

}  // namespace game
