#include "content/MenuScene.h"

#include "content/LaunchOptions.h"
#include "content/PopUpPanel.h"
#include "content/menu/MenuBackdrop.h"
#include "content/menu/MenuPanels.h"
#include "content/ui/UiKit.h"
#include "frontend/Menu.h"
#include "frontend/VehicleCatalog.h"
#include "progress/GameData.h"

namespace game {

namespace {

// The garage's performance tables come from the vehicle list.
void FillVehicleTables(Menu& m) {
  const auto& vehicles = VehicleCatalog::All();
  m.speed = {0};
  m.brake = {0};
  m.handling = {0};
  m.topSpeed = {0};
  for (const VehicleInfo& v : vehicles) {
    m.speed.push_back(v.speed);
    m.brake.push_back(v.brake);
    m.handling.push_back(v.handling);
    m.topSpeed.push_back(v.topSpeed);
  }
}

}  // namespace

void BuildMenuScene() {
  engine::GameObject* root = engine::GameObject::Create("Menu");
  Menu* m = root->AddComponent<Menu>();
  // Back from a completed level the menu opens on mode selection without the opening flight.
  const menu::Backdrop backdrop = menu::BuildMenuBackdrop(GameData::GetComeFrom() == "Com");
  m->camAnim = backdrop.camAnim;
  m->garageCam = backdrop.garageCam;
  m->cars = backdrop.cars;
  FillVehicleTables(*m);

  engine::GameObject* canvas = ui::Canvas("MenuCanvas", 0);
  menu::BuildLevelPanels(*m, canvas);
  menu::BuildMainPanels(*m, canvas);
  menu::BuildGaragePanels(*m, canvas);
  menu::BuildOverlayPanels(*m, ui::Canvas("OverlayCanvas", 10));
  BuildPopUp();
  m->quitApp = [] { LaunchOptions::stopRequested = true; };
}

}  // namespace game
