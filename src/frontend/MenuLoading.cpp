// Menu: the loading screen on the way to the gameplay scene.
#include "engine/platform/Log.h"
#include "engine/render/RenderWarmUp.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/Menu.h"
#include "frontend/PanelTween.h"

namespace game {

engine::Routine Menu::LoadGame() {
  ShowGPlus();
  // The bar shows for seconds with little to draw: time to make the level's drawing ready.
  engine::RenderWarmUp::Request();
  if (warmUpGameplay && engine::RenderWarmUp::active()) warmUpGameplay();
  if (percentageLoading) percentageLoading->SetText("0%");
  co_await engine::WaitForSeconds{0.45f};
  StartRoutine(ShowAd("loading", 0, 0));
  co_await engine::WaitForSeconds{1};
  ShowBanner();
  for (int i = 0; i <= 100; ++i) {
    if (percentageLoading) percentageLoading->SetText(std::to_string(i) + "%");
    if (loadingFillImage) loadingFillImage->SetFillAmount(static_cast<float>(i) / 100.0f);
    co_await engine::WaitForSeconds{0.01f};
  }
  HideBanner();
  if (!engine::SceneManager::Has("InGame")) {
    // This build has no gameplay scene: say so and give the garage back.
    engine::Log::Line("the gameplay scene \"InGame\" is not part of this build");
    panel::SetActive(loadPanel, false);
    co_return;
  }
  ForgetReport();
  engine::SceneManager::LoadScene("InGame");
}

}  // namespace game
