#include "content/Scenes.h"

#include "content/ClickSound.h"
#include "content/LaunchOptions.h"
#include "content/MenuScene.h"
#include "content/SignInPageScene.h"
#include "content/SplashScene.h"
#include "content/ingame/InGameScene.h"
#include "content/services/ServicesObject.h"
#include "content/ui/UiKit.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/FocusNavigator.h"
#include "props/buttons.h"

namespace game {

namespace {

// Menus by keyboard and game controller: one navigator for the whole run, its frame in the
// interface's gold. A run that shows nothing and that the autopilot drives has no one to
// navigate for (it would look over every button a few times a second).
void EnsureFocusNavigation() {
  if (engine::FocusNavigator::instance) return;
  if (LaunchOptions::nothingShown && LaunchOptions::autopilot && !LaunchOptions::scripted) return;
  engine::FocusNavigator::frameColor = ui::colors::gold;
  engine::GameObject* o = engine::GameObject::Create("FocusNavigation");
  engine::DontDestroyOnLoad(o);
  o->AddComponent<engine::FocusNavigator>();
}

// Whichever scene a run starts in (--scene, --level), the services start with it; the splash
// builds them itself and keeps them for the whole run.
void StartServicesWithEveryScene() {
  for (const std::string& name : engine::SceneManager::Names()) {
    engine::SceneManager::Builder build = *engine::SceneManager::Get(name);
    const bool splash = name == "Splash";
    engine::SceneManager::Register(name, [build, splash] {
      EnsureFocusNavigation();
      if (!splash) EnsureServices();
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
