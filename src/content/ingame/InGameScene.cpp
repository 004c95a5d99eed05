/*
 * Assembles the gameplay scene from the saved mode, level and vehicle number. The level file is
 * loaded first; if that fails, an error page is shown and nothing else is built. Otherwise one
 * GameManager is created and passed from builder to builder, each storing in it the objects that
 * later steps look up. That makes the order matter: layouts, cars and HUD must exist before the
 * cameras, and the cars before the replay and autopilot. Registration ties the scene to its name
 * and supplies a menu if there is none.
 */
#include "content/ingame/InGameScene.h"

#include <string>

#include "content/LaunchOptions.h"
#include "content/PopUpPanel.h"
#include "content/autopilot/AutopilotSetup.h"
#include "content/ingame/InGameDriving.h"
#include "content/ingame/InGameTemplates.h"
#include "content/ingame/InGameUi.h"
#include "content/ingame/LevelLayout.h"
#include "content/ingame/LevelRunWatcher.h"
#include "content/ingame/RouteArrow.h"
#include "content/ingame/SceneSets.h"
#include "content/ingame/StandInMenu.h"
#include "content/ingame/WorldKit.h"
#include "content/level/LevelLoader.h"
#include "content/level/RoutePath.h"
#include "content/props/PropLayout.h"
#include "content/ui/UiKit.h"
#include "content/vehicles/CarBuilder.h"
#include "content/vehicles/VehicleData.h"
#include "driving/cam.h"
#include "engine/audio/AudioSource.h"
#include "engine/host/RunReport.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "level/GameManager.h"
#include "level/SceneLinks.h"
#include "progress/GameData.h"
#include "replay/LevelReplay.h"

namespace game {

namespace {

// Puts each source on a child object of its own. The loop flag also decides playOnAwake, so a
// looping sound starts with the scene and a one-shot waits to be played.
engine::AudioSource* Sound(engine::GameObject* parent, const std::string& name,
                           const std::string& clip, bool loop) {
  auto* source = engine::GameObject::Create(name, parent)->AddComponent<engine::AudioSource>();
  source->clip = GameClip(clip);
  source->playOnAwake = loop;
  source->SetLoop(loop);
  return source;
}

// The engine note is the one looping source, so it runs from the start and is kept silent by its
// volume alone.
GameManager* Controller() {
  engine::GameObject* o = engine::GameObject::Create("GameManager");
  auto* gm = o->AddComponent<GameManager>();
  gm->acceleration = Sound(o, "Acceleration", "rev", true);
  gm->acceleration->SetVolume(0);  // the accelerator ramps it up
  gm->brakeSource = Sound(o, "Brake", "brake", false);
  gm->crashSound = Sound(o, "Crash", "crash", false);
  gm->startCarSound = Sound(o, "StartCar", "idle", false)->gameObject();
  // A template name, not an object: it must match the one registered by RegisterInGameTemplates.
  gm->fireEffectPref = "ParkEffect";
  o->AddComponent<LevelRunWatcher>();
  return gm;
}

// The file of the chosen level: any mode other than 2 plays in the parking lot.
Result<LevelData> ChosenLevel(int mode, int level) { return LoadLevel(mode == 2 ? 2 : 1, level); }

// A level that cannot be built is not started: the player reads why and goes back.
void LevelError(const std::string& error) {
  // The failure goes to the log and the run report before any page is built. Under the autopilot a
  // stop is requested as well, as the page otherwise waits for a press on Menu.
  engine::Log::Line("the level cannot start: " + error);
  engine::RunReport::Set("outcome", "refused");
  engine::RunReport::Set("levelError", error);
  if (LaunchOptions::autopilot) LaunchOptions::stopRequested = true;
  // The first few problems fit the page; the log has them all.
  std::string shown;
  // Copies whole lines with their breaks, three at most. With "a\nb" the loop takes "a\n" and the
  // rest, "b", is added after it; with five lines the first three are followed by "...".
  size_t lines = 0, from = 0;
  for (size_t at; lines < 3 && (at = error.find('\n', from)) != std::string::npos; from = at + 1) {
    shown += error.substr(from, at - from + 1);
    ++lines;
  }
  if (lines < 3)
    shown += error.substr(from);
  else
    shown += "...";
  // The gameplay camera is never built on this path, so the page brings its own.
  engine::GameObject* eye = engine::GameObject::Create("Main Camera");
  eye->SetTag("MainCamera");
  eye->AddComponent<engine::Camera>();
  engine::GameObject* canvas = ui::Canvas("LevelError", 0);
  ui::Fill(canvas, "Backdrop")->AddComponent<engine::Image>()->SetColor(ui::colors::panel);
  ui::Label(canvas, "Title", ui::kCentre, {0, 150}, {1000, 80}, "THIS LEVEL CANNOT START", 50,
            ui::colors::red)
      ->SetBold(true);
  ui::Label(canvas, "Why", ui::kCentre, {0, 40}, {1200, 120}, shown, 22);
  ui::MakeButton(canvas, "Menu", ui::kCentre, {0, -120}, {300, 90}, "Menu", ui::colors::blue,
                 [] { engine::SceneManager::LoadScene("Menu"); });
}

// Grows the list just enough and fills the gap with nulls: index 3 in an empty list gives four
// entries, 0 to 2 null. Readers must expect those nulls, and the index must not be negative.
template <class T>
void PutAt(std::vector<T*>& list, int index, T* value) {
  if (static_cast<int>(list.size()) <= index) list.resize(static_cast<size_t>(index) + 1, nullptr);
  list[static_cast<size_t>(index)] = value;
}

// The mode's surroundings and the chosen level's layout and start marker, at the list places
// the level controller looks them up by.
LevelLayout Layouts(GameManager& gm, const LevelData& data, int mode, int level) {
  if (mode == 2) {
    gm.mainSetOnRoad = BuildRoadSet(data);
  } else {
    gm.mode2Obj = {BuildLotSurroundings(data)};
  }
  const LevelLayout layout = BuildLevelLayout(data, "Level" + std::to_string(level));
  // Layout root and start marker go in at the same index, the level number. Cameras reads the
  // marker back from there, so this has to run first.
  PutAt(mode == 2 ? gm.levelsOnRoad : gm.Levels, level, layout.root);
  PutAt(mode == 2 ? gm.ACarPos : gm.carPos, level, layout.startMarker);
  // A layout may come without bay lines; the field is then left as it was.
  if (layout.bayLines) gm.bayLines = layout.bayLines->GetComponent<engine::MeshRenderer>();
  gm.bayColour = world::colors::bay;
  // The arrow shows from the start (turned along the route), or the first zone's picture.
  if (!data.directions.empty())
    gm.startDirection = data.directions.front().arrow;
  else if (!RoutePath::Of(data).empty())
    gm.startDirection = 0;
  gm.levelCountdown = data.countdown;
  return layout;
}

// A demonstration drive says so, over the controls the route works.
void DemoBanner() {
  // Order 5 keeps the banner under the pause page and the results, whose canvases use 10 and 20.
  engine::GameObject* canvas = ui::Canvas("DemoBanner", 5);
  engine::Image* strip =
      ui::Box(canvas, "Strip", ui::kTop, {0, -200}, {760, 60}, ui::colors::hud);  // below the arrow
  strip->raycastTarget = false;
  ui::Label(strip->gameObject(), "Text", ui::kCentre, {0, 0}, {760, 60},
            "DEMONSTRATION: watch how this level is done", 28, ui::colors::gold)
      ->SetBold(true);
}

// The gameplay camera behind the chosen car at its start, and the intro flight ending there.
void Cameras(GameManager& gm, const LevelData& data, int mode, int level) {
  // Indexed without a check, relying on Layouts having stored this level's marker in the list of
  // the same mode.
  const engine::GameObject* marker =
      (mode == 2 ? gm.ACarPos : gm.carPos)[static_cast<size_t>(level)];
  const int v = GameData::GetVehicleNo();
  // A vehicle number outside the list gives a null car; the cameras are still built, but the route
  // arrow is left out.
  engine::GameObject* car =
      v >= 0 && static_cast<size_t>(v) < gm.car.size() ? gm.car[static_cast<size_t>(v)] : nullptr;
  engine::GameObject* eye = BuildGameplayCamera(car, marker);
  if (auto* follow = eye->GetComponent<cam>()) {
    // Turns centre and size into two corners: a centre of 10 and a size of 40 on one axis give -10
    // and 30.
    follow->levelMin = data.ground.centre - data.ground.size * 0.5f;
    follow->levelMax = data.ground.centre + data.ground.size * 0.5f;
  }
  BuildIntroCamera(data.intro, car, eye->transform());
  // The image comes from the GameManager, so the HUD has to be built before this.
  if (gm.directionImage && car) {
    auto* arrow = gm.directionImage->gameObject()->AddComponent<RouteArrow>();
    arrow->way = RoutePath::Of(data);
    arrow->car = &car->transform();
    if (!gm.dImage.empty()) arrow->ahead = gm.dImage.front();
  }
}

}  // namespace

// Runs each time the "InGame" scene is loaded. The replay is begun before mode and level are read,
// so any change it makes to them counts here.
void BuildInGameScene() {
  bool demo = GameManager::TakeDemoRequest();
  const bool replaying = BeginLevelReplay(demo) != nullptr;
  const int mode = GameData::GetMode();
  const int level = GameData::GetLevel();
  // Checked before the controller is made, so a refused level leaves no GameManager behind.
  const Result<LevelData> file = ChosenLevel(mode, level);
  if (!file) {
    LevelError(file.error());
    return;
  }
  GameManager* gm = Controller();
  const LevelLayout layout = Layouts(*gm, file.value(), mode, level);
  gm->car = BuildPlayerCars();
  // The HUD is told how many stars the level has and returns the gear controls, which
  // BuildDrivingControls needs further down.
  const GearControls gears = BuildInGameHud(*gm, static_cast<int>(file.value().stars.size()));
  BuildInGamePanels(*gm);
  BuildInGameResults(*gm);
  BuildDrivingControls(*gm, gears);
  BuildPopUp();
  Cameras(*gm, file.value(), mode, level);
  LightLevel(file.value().lighting);
  AimPropsAt(links::Entry(gm->car, GameData::GetVehicleNo()));
  gm->isDemo = demo;
  if (gm->isDemo) DemoBanner();
  AttachLevelReplay(*gm, links::Entry(gm->car, GameData::GetVehicleNo()));
  // A replay keeps the launch option's autopilot from being added, so the two don't both drive. A
  // demonstration gets the autopilot whether or not the option is set.
  if ((LaunchOptions::autopilot && !replaying) || gm->isDemo) {
    const int v = GameData::GetVehicleNo();
    engine::GameObject* car = links::Entry(gm->car, v);
    const VehicleList* vehicles = ShippedVehicles();
    // Without a vehicle list the autopilot is given a null entry for the car's data.
    AddAutopilot(file.value(), layout.traffic, car, vehicles ? vehicles->Find(v) : nullptr);
  }
}

void RegisterInGameScene() {
  RegisterInGameTemplates();
  RegisterScenePropTemplates();
  engine::SceneManager::Register("InGame", BuildInGameScene);
  if (!engine::SceneManager::Has("Menu")) engine::SceneManager::Register("Menu", BuildStandInMenu);
}

}  // namespace game
