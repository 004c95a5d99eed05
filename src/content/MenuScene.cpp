/*
 * Assembles the menu around one Menu component, created first so the backdrop, garage tables and
 * panels can all be attached to it. Ordinary panels share a canvas of order 0; overlays and the
 * daily reward go on a second one of order 10. Quitting and picture warm-up are handed over as
 * callbacks for later.
 */
#include "content/MenuScene.h"

#include "content/LaunchOptions.h"
#include "content/PopUpPanel.h"
#include "content/ingame/UiPictures.h"
#include "content/menu/MenuBackdrop.h"
#include "content/menu/MenuPanels.h"
#include "content/menu/RewardPanels.h"
#include "content/ui/UiKit.h"
#include "content/vehicles/GarageVehicles.h"
#include "engine/render/RenderWarmUp.h"
#include "frontend/Menu.h"
#include "progress/GameData.h"

namespace game {

namespace {

// The gameplay interface's painted pictures (made once and shared with the level scene).
void WarmUpGameplayPictures() {
  using namespace ui;
  for (const auto& t : {SteeringWheelPicture(), StarPicture(), HandPicture(), PedalPicture(true),
                        PedalPicture(false), RingPicture(), CirclePicture()})
    engine::RenderWarmUp::Add(t);
  for (const auto& t : DirectionPictures()) engine::RenderWarmUp::Add(t);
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
  FillGarageTables(*m);

  engine::GameObject* canvas = ui::Canvas("MenuCanvas", 0);
  menu::BuildLevelPanels(*m, canvas);
  menu::BuildMainPanels(*m, canvas);
  menu::BuildGaragePanels(*m, canvas);
  engine::GameObject* overlay = ui::Canvas("OverlayCanvas", 10);
  menu::BuildOverlayPanels(*m, overlay);
  // This function never assigns bottomPanel, so it has to come from the panel builders above; keep
  // this call after them.
  menu::BuildFreeGift(m->bottomPanel);
  menu::BuildDailyRewardPanel(overlay);
  BuildPopUp();
  // Quitting only raises the shared flag; the callback itself ends nothing.
  m->quitApp = [] { LaunchOptions::stopRequested = true; };
  m->warmUpGameplay = WarmUpGameplayPictures;
}

}  // namespace game
