/*
 * Builds a small room with three breakable crates and its own camera, and ties them to the
 * lucky-box panel. Build fills both the level controller's lists and the stage's own; LateUpdate
 * then decides from the panel's place whether camera, backdrop and tap areas are on, moves the
 * view and lets FollowBoxes bring the canvas items over the slots. A tap travels from a clear
 * button through Tap to the crate's exploder. The lists slots, labels, tapAreas and boxes_ share
 * one index, the box number less one.
 */
#include "content/ingame/LuckyStage.h"

#include <cmath>

#include "content/ingame/UiPictures.h"
#include "content/ingame/WorldKit.h"
#include "content/ingame/WorldPhysics.h"
#include "content/ui/UiKit.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "level/GameManager.h"
#include "props/exploder.h"

namespace game {

using engine::GameObject;
using engine::Vec3;

namespace {

constexpr Vec3 kStage{0, -300, 0};
constexpr float kCameraBack = 7.5f;

// A crate of eight blocks (the pieces it breaks into) in its slot, which the level controller
// shuffles, hides and moves as "the box".
GameObject* Crate(GameObject* holder, int number) {
  GameObject* slot = GameObject::Create("LuckySlot" + std::to_string(number), holder);
  slot->transform().SetLocalPosition({-2.6f + 2.6f * (number - 1), 1, 0});
  GameObject* box = GameObject::Create("LuckyBox" + std::to_string(number), slot);
  const world::Color tones[] = {world::Color::FromBytes(170, 110, 50),
                                world::Color::FromBytes(200, 140, 70)};
  int k = 0;
  for (float x : {-0.3f, 0.3f})
    for (float y : {-0.3f, 0.3f})
      for (float z : {-0.3f, 0.3f}) {
        // Pieces sit 0.6 apart with sides of 0.58, leaving a gap of 0.02; the 0.29 lowers each by
        // half its side. The tones run 0, 1, 1, 0, 0, 1, 1, 0, so pieces next to each other in
        // height or depth differ.
        world::Block(box, "Piece" + std::to_string(k), {x, y - 0.29f, z}, Vec3(0.58f),
                     tones[(k + k / 2) % 2]);
        ++k;
      }
  box->AddComponent<exploder>()->rewardNo = number;
  return slot;
}

// What box i holds: the first two are lucky, the third is empty.
GameObject* RewardLabel(GameObject* canvas, int number) {
  const bool lucky = number != 3;
  engine::Image* picture =
      ui::Box(canvas, "Reward" + std::to_string(number), ui::kBottomLeft, {0, 0}, {120, 120},
              lucky ? ui::colors::gold : ui::Color::FromBytes(120, 120, 130),
              lucky ? ui::StarPicture() : ui::CirclePicture());
  // The picture must let clicks through, since it follows the same box as the tap area and could
  // lie in its way.
  picture->raycastTarget = false;
  picture->rectTransform()->SetPivot({0.5f, 0.5f});
  ui::Label(picture->gameObject(), "Text", ui::kBottom, {0, -40}, {240, 44},
            lucky ? "LUCKY!" : "EMPTY", 34, lucky ? ui::colors::gold : ui::Color::white)
      ->SetBold(true);
  picture->gameObject()->SetActive(false);
  return picture->gameObject();
}

// A clear area over a box that takes the player's tap.
GameObject* TapArea(GameObject* canvas, int number, LuckyStage* stage) {
  engine::Image* area = ui::Box(canvas, "TapBox" + std::to_string(number), ui::kBottomLeft, {0, 0},
                                {150, 150}, ui::Color::clear);
  // With the pivot in the middle and the anchor at the bottom left, FollowBoxes can set a canvas
  // point directly as the position and the area centres on it.
  area->rectTransform()->SetPivot({0.5f, 0.5f});
  area->gameObject()->AddComponent<engine::Button>()->onClick.AddListener(
      [stage, number] { stage->Tap(number); });
  area->gameObject()->SetActive(false);
  return area->gameObject();
}

}  // namespace

LuckyStage* LuckyStage::Build(GameManager& gm, GameObject* labelCanvas) {
  GameObject* root = GameObject::Create("LuckyStage");
  root->transform().SetPosition(kStage);
  GameObject* eye = GameObject::Create("LuckyCamera", root);
  eye->SetTag("MainCamera");
  eye->transform().SetLocalPosition({0, 1.4f, -kCameraBack});
  auto* camera = eye->AddComponent<engine::Camera>();
  camera->depth = 10;
  camera->clearColor = engine::Color::FromBytes(24, 30, 48);
  camera->SetEnabled(false);
  auto* stage = root->AddComponent<LuckyStage>();
  stage->view = camera;
  stage->panel = gm.luckyPanel;
  if (gm.blackFadeCom) stage->fade = gm.blackFadeCom->GetComponent<engine::Image>();
  // A room for the boxes: a floor their pieces land on and a wall behind them.
  GameObject* floor = world::Block(root, "Floor", {0, -0.2f, 2}, {30, 0.2f, 16},
                                   world::Color::FromBytes(44, 52, 80));
  world::Solid(floor, {1, 1, 1});
  world::Block(root, "Wall", {0, -0.2f, 6}, {40, 16, 0.2f}, world::Color::FromBytes(30, 36, 60));
  GameObject* holder = GameObject::Create("Boxes", root);
  // Entry 0 stays empty so that the box number is the index in the controller's lists; the stage's
  // own lists have no such entry.
  gm.luckyBoxes = {nullptr};
  gm.rewardNo = {nullptr};
  gm.exploder = {nullptr};
  for (int i = 1; i <= 3; ++i) {
    GameObject* slot = Crate(holder, i);
    gm.luckyBoxes.push_back(slot);
    gm.exploder.push_back(slot->GetComponentInChildren<exploder>());
    gm.rewardNo.push_back(RewardLabel(labelCanvas, i));
    stage->slots.push_back(slot);
    stage->boxes_.push_back(gm.exploder.back()->gameObject());
    stage->tapAreas.push_back(TapArea(labelCanvas, i, stage));
    stage->labels.push_back(gm.rewardNo.back());
  }
  gm.middlePos = GameObject::Create("MiddlePos", holder);
  gm.middlePos->transform().SetLocalPosition({0, 1.4f, 0});
  return stage;
}

void LuckyStage::LateUpdate() {
  if (!view || !panel) return;
  // The panel's offset drives the view: at x 960 on a canvas 1920 wide, with a viewWidth of 9, the
  // camera stands at -4.5.
  const float x = panel->transform().localPosition().x;
  const float width = engine::Canvas::size().x;
  const auto* rt = panel->GetComponent<engine::RectTransform>();
  const engine::Rect r = rt ? rt->WorldRect() : engine::Rect{};
  // A panel parked just outside does not count: with a canvas 1920 wide, a left edge at 1920 is
  // off screen and one at 1919 is on.
  const bool onScreen = panel->activeInHierarchy() && r.xMax() > 0 && r.xMin() < width;
  view->SetEnabled(onScreen);
  if (fade) fade->SetEnabled(!onScreen);
  // The handle in boxes_ goes empty once the box has removed itself, which takes its tap area away
  // even while the slot remains.
  for (size_t i = 0; i < tapAreas.size(); ++i)
    tapAreas[i]->SetActive(onScreen && slots[i]->activeInHierarchy() && boxes_[i]);
  if (!onScreen) return;
  // The panel slid x pixels right: the boxes appear as far right, so the view moves left.
  view->transform().SetLocalPosition({-x / width * viewWidth, 1.4f, -kCameraBack});
  view->transform().LookAt(view->transform().position() + engine::Vec3{0, -0.05f, 1});
  // This comes last because it projects the slots through the view as just moved.
  FollowBoxes();
}

void LuckyStage::FollowBoxes() {
  for (size_t i = 0; i < slots.size(); ++i) {
    const Vec3 screen = view->WorldToScreenPoint(slots[i]->transform().position());
    // A slot behind the camera has no place on screen; its followers stay where they were.
    if (screen.z <= 0) continue;
    const engine::Vec2 at = engine::Canvas::ScreenToCanvas({screen.x, screen.y});
    for (GameObject* follower : {labels[i], tapAreas[i]})
      if (auto* rt = follower->GetComponent<engine::RectTransform>()) rt->SetAnchoredPosition(at);
  }
}

void LuckyStage::Tap(int number) {
  // A number of 0 wraps round to a huge index and fails the range check below, as does 4.
  const size_t i = static_cast<size_t>(number - 1);
  GameObject* kept = i < boxes_.size() ? boxes_[i].get() : nullptr;
  if (!kept) return;
  if (auto* box = kept->GetComponent<exploder>()) box->OnMouseDown();
}

}  // namespace game
