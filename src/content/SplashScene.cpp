/*
 * Assembles the splash scene: preference set-up first, then a camera that clears to black, a
 * canvas with the full-screen picture and the title logo over it, and last the loader, which is
 * wired to what was built before it.
 */
#include "content/SplashScene.h"

#include "content/menu/MenuTextures.h"
#include "content/services/ServicesObject.h"
#include "content/ui/TitleLogo.h"
#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RawImage.h"
#include "frontend/SplashLoader.h"
#include "progress/PrefSetUpManager.h"

namespace game {

using namespace ui;
using namespace menu;

void BuildSplashScene() {
  engine::GameObject* setup = engine::GameObject::Create("PrefSetUp");
  setup->AddComponent<PrefSetUpManager>();

  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->AddComponent<engine::Camera>()->clearColor = Color::black;

  GameObject* canvas = Canvas("SplashCanvas", 0);
  GameObject* picture = Fill(canvas, "Splash");
  auto* bg = picture->AddComponent<engine::RawImage>();
  bg->SetTexture(SplashPicture());
  MakeTitleLogo(canvas, "Logo", kCentre, {0, 60}, 640);

  // The loader drives objects it does not create, so it is made once the picture exists and then
  // given the object EnsureServices returns.
  auto* loader = GameObject::Create("SplashLoader")->AddComponent<SplashLoader>();
  loader->bg = bg;
  loader->adsParents = EnsureServices();
}

}  // namespace game
