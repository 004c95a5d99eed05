/*
 * Sets up a tagged camera and a canvas with a backdrop, a title and a button whose click loads the
 * "InGame" scene.
 */
#include "content/ingame/StandInMenu.h"

#include "content/ui/UiKit.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"

namespace game {

void BuildStandInMenu() {
  engine::GameObject* eye = engine::GameObject::Create("Main Camera");
  eye->SetTag("MainCamera");
  eye->AddComponent<engine::Camera>();
  engine::GameObject* canvas = ui::Canvas("MenuCanvas", 0);
  // Created before the title and the button, so that they are drawn over it.
  ui::Fill(canvas, "Backdrop")->AddComponent<engine::Image>()->SetColor(ui::colors::panel);
  ui::Label(canvas, "Title", ui::kCentre, {0, 140}, {900, 100}, "ZELMORVANE PARKING", 64,
            ui::colors::gold)
      ->SetBold(true);
  ui::MakeButton(canvas, "Play", ui::kCentre, {0, -20}, {320, 110}, "Play", ui::colors::green,
                 [] { engine::SceneManager::LoadScene("InGame"); });
}

}  // namespace game
