#include "content/SignInPageScene.h"

#include "content/menu/MenuUi.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"

namespace game {

using namespace menu;
using engine::TextAnchor;

void BuildSignInPageScene() {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->AddComponent<engine::Camera>()->clearColor = Color::FromBytes(20, 40, 75);

  GameObject* canvas = MakeCanvas("SignInCanvas", 0);
  engine::Image* box = Box(canvas, "Box", hang::centre, {720, 420}, {0, 0}, colors::panel);
  GameObject* b = box->gameObject();
  Label(b, "Title", "ZELMORVANE", 64, hang::top, {720, 100}, {0, -30}, TextAnchor::MiddleCenter,
        colors::gold, true);
  Label(b, "Hint", "Sign in to keep your progress everywhere", 26, hang::centre, {680, 50},
        {0, 30});
  MakeButton(
      b, "PlayAsGuest", "Play as guest", hang::bottom, {340, 84}, {0, 50}, colors::button,
      [] { engine::SceneManager::LoadScene("Menu"); }, 34);
}

}  // namespace game
