#include "content/ingame/InGameScene.h"

#include "content/ingame/InGameTemplates.h"
#include "content/ingame/InGameUi.h"
#include "content/ingame/LevelRunWatcher.h"
#include "content/ingame/StandInMenu.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneManager.h"
#include "level/GameManager.h"

namespace game {

namespace {

engine::AudioSource* Sound(engine::GameObject* parent, const std::string& name,
                           const std::string& clip, bool loop) {
  auto* source = engine::GameObject::Create(name, parent)->AddComponent<engine::AudioSource>();
  source->clip = GameClip(clip);
  source->playOnAwake = loop;
  source->SetLoop(loop);
  return source;
}

GameManager* Controller() {
  engine::GameObject* o = engine::GameObject::Create("GameManager");
  auto* gm = o->AddComponent<GameManager>();
  gm->acceleration = Sound(o, "Acceleration", "rev", true);
  gm->acceleration->SetVolume(0);  // the accelerator ramps it up
  gm->brakeSource = Sound(o, "Brake", "brake", false);
  gm->crashSound = Sound(o, "Crash", "crash", false);
  gm->startCarSound = Sound(o, "StartCar", "idle", false)->gameObject();
  gm->fireEffectPref = "ParkEffect";
  o->AddComponent<LevelRunWatcher>();
  return gm;
}

}  // namespace

void BuildInGameScene() {
  GameManager* gm = Controller();
  BuildInGameHud(*gm);
  BuildInGamePanels(*gm);
  BuildInGameResults(*gm);
}

void RegisterInGameScene() {
  RegisterInGameTemplates();
  engine::SceneManager::Register("InGame", BuildInGameScene);
  if (!engine::SceneManager::Has("Menu")) engine::SceneManager::Register("Menu", BuildStandInMenu);
}

}  // namespace game
