/*
 * Sets up the opening screen: preferences object, camera, full-screen picture with two titles, and
 * a loader. The loader receives the picture and the result of EnsureServices, which ties the
 * services to this first scene.
 */
#include "content/SplashScene.h"

#include "content/menu/MenuTextures.h"
#include "content/services/ServicesObject.h"
#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RawImage.h"
#include "frontend/SplashLoader.h"
#include "progress/PrefSetUpManager.h"

namespace game {

using namespace ui;
using namespace menu;
using engine::TextAnchor;

void BuildSplashScene() {
  // Created before the loader and the services, so the preferences object is already there when
  // they are made.
  engine::GameObject* setup = engine::GameObject::Create("PrefSetUp");
  setup->AddComponent<PrefSetUpManager>();

  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->AddComponent<engine::Camera>()->clearColor = Color::black;

  GameObject* canvas = Canvas("SplashCanvas", 0);
  GameObject* picture = Fill(canvas, "Splash");
  auto* bg = picture->AddComponent<engine::RawImage>();
  bg->SetTexture(SplashPicture());
  Label(canvas, "Title", kTop, {0, -110}, {1000, 130}, "ZELMORVANE", 96, colors::gold,
        TextAnchor::MiddleCenter, true);
  Label(canvas, "Subtitle", kTop, {0, -230}, {1000, 60}, "CAR PARKING", 44, colors::text,
        TextAnchor::MiddleCenter, true);

  // bg and adsParents are assigned after AddComponent returns, so the loader's constructor cannot
  // use them.
  auto* loader = GameObject::Create("SplashLoader")->AddComponent<SplashLoader>();
  loader->bg = bg;
  loader->adsParents = EnsureServices();
}

}  // namespace game
