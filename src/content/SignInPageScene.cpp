#include "content/SignInPageScene.h"

#include "content/ui/UiKit.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"

namespace game {

using namespace ui;
using engine::TextAnchor;

void BuildSignInPageScene() {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->AddComponent<engine::Camera>()->clearColor = Color::FromBytes(20, 40, 75);

  GameObject* canvas = Canvas("SignInCanvas", 0);
  engine::Image* box = Box(canvas, "Box", kCentre, {0, 0}, {720, 420}, colors::panel);
  GameObject* b = box->gameObject();
  Label(b, "Title", kTop, {0, -30}, {720, 100}, "ZELMORVANE", 64, colors::gold,
        TextAnchor::MiddleCenter, true);
  Label(b, "Hint", kCentre, {0, 30}, {680, 50}, "Sign in to keep your progress everywhere", 26);
  MakeButton(
      b, "PlayAsGuest", kBottom, {0, 50}, {340, 84}, "Play as guest", colors::orange,
      [] { engine::SceneManager::LoadScene("Menu"); }, 34);
}

}  // namespace game
