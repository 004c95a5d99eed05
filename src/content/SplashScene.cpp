#include "content/SplashScene.h"

#include "content/menu/MenuTextures.h"
#include "content/menu/MenuUi.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RawImage.h"
#include "frontend/SplashLoader.h"
#include "progress/PrefSetUpManager.h"

namespace game {

using namespace menu;
using engine::TextAnchor;

void BuildSplashScene() {
  engine::GameObject* setup = engine::GameObject::Create("PrefSetUp");
  setup->AddComponent<PrefSetUpManager>();

  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->AddComponent<engine::Camera>()->clearColor = Color::black;

  GameObject* canvas = MakeCanvas("SplashCanvas", 0);
  GameObject* picture = Fill(canvas, "Splash");
  auto* bg = picture->AddComponent<engine::RawImage>();
  bg->texture = SplashPicture();
  Label(canvas, "Title", "ZELMORVANE", 96, hang::top, {1000, 130}, {0, -110},
        TextAnchor::MiddleCenter, colors::gold, true);
  Label(canvas, "Subtitle", "CAR PARKING", 44, hang::top, {1000, 60}, {0, -230},
        TextAnchor::MiddleCenter, colors::text, true);

  auto* loader = GameObject::Create("SplashLoader")->AddComponent<SplashLoader>();
  loader->bg = bg;
}

}  // namespace game
