// Level selection: four pages of four level buttons, the page arrows and the bottom strip.
#include "content/level/LevelLoader.h"
#include "content/level/LevelTitles.h"
#include "content/menu/LevelCardPicture.h"
#include "content/menu/MenuPanels.h"
#include "content/menu/MenuTextures.h"
#include "content/ui/HideOffStage.h"
#include "content/ui/Icons.h"
#include "content/ui/UiKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "frontend/LevelButtons.h"
#include "frontend/Menu.h"
#include "progress/GameData.h"

namespace game::menu {

using namespace ui;

namespace {

using engine::TextAnchor;

// The pictures every level button shows: the mode's picture (by mode number) and one star
// shared by every star of every button, so the menu paints it once.
struct ButtonPictures {
  std::vector<std::shared_ptr<engine::Texture>> modes;
  std::shared_ptr<engine::Texture> star;
};

// An opaque plate under the picture: the card reads the same over any backdrop.
constexpr Color kPlate = Color::FromBytes(16, 26, 48);
constexpr Vec2 kCard{166, 250};

void BuildLevelButton(Menu& m, GameObject* page, int levelNo, float x,
                      const ButtonPictures& shared) {
  GameObject* b = Element(page, "Level" + std::to_string(levelNo), kCentre, {x, 0}, kCard);
  Box(b, "Edge", kCentre, {0, 0}, kCard, kPlate)->raycastTarget = false;
  // The picture of the level itself (LevelCardPicture paints it once the page shows), the
  // mode's picture until then.
  GameObject* shot = Element(b, "Picture", kTop, {0, -4}, {kCard.x - 8, kCard.x - 8});
  auto* picture = shot->AddComponent<engine::RawImage>();
  picture->raycastTarget = false;
  const int mode = GameData::GetMode();
  if (mode >= 0 && static_cast<size_t>(mode) < shared.modes.size())
    picture->SetTexture(shared.modes[static_cast<size_t>(mode)]);
  auto* painter = b->AddComponent<LevelCardPicture>();
  painter->levelNo = levelNo;
  painter->picture = picture;
  b->AddComponent<engine::Image>()->SetColor(Color::clear);  // the whole card takes the press
  b->AddComponent<engine::Button>()->onClick.AddListener(
      [&m, levelNo] { m.OnLevelClick(levelNo); });

  // The plate: the level's number and, under it, its name in the chosen mode, large enough
  // to read in a small window.
  engine::Image* plate = Box(b, "Plate", kBottom, {0, 0}, {kCard.x, 84}, kPlate);
  Label(plate->gameObject(), "Number", kTop, {0, -2}, {kCard.x - 8, 32},
        "LEVEL " + std::to_string(levelNo), 26, colors::gold, TextAnchor::MiddleCenter, true);
  engine::Text* name = Label(plate->gameObject(), "Name", kBottom, {0, 2}, {kCard.x - 8, 50}, "",
                             21, colors::text, TextAnchor::MiddleCenter, true);
  auto* buttons = b->AddComponent<LevelButtons>();
  buttons->levelNo = levelNo;
  buttons->modeImages = shared.modes;
  buttons->imageToChange = picture;
  buttons->nameTxt = name;
  buttons->modeNames = {""};
  for (int mode = 1; mode <= kModeCount; ++mode)
    buttons->modeNames.push_back(LevelTitle(mode, levelNo));
  for (int i = 0; i < 3; ++i) {
    const Vec2 at{-46.0f + 46.0f * static_cast<float>(i), -10};
    Box(b, "EmptyStar", kTop, at, {40, 40}, Color::FromBytes(40, 40, 50, 200))
        ->SetSprite(shared.star);
    engine::Image* star = Box(b, "Star", kTop, at, {40, 40}, Color::white);
    star->SetSprite(shared.star);
    buttons->stars.push_back(star->gameObject());
  }
  engine::Image* lock = Box(b, "Lock", kCentre, {0, 0}, kCard, colors::dim);
  Label(lock->gameObject(), "Caption", kCentre, {0, -10}, {kCard.x, 60}, "LOCKED", 28, colors::text,
        TextAnchor::MiddleCenter, true);
  AddIcon(lock->gameObject(), "LockIcon", Icon::Lock, kCentre, {0, 45}, 56);
  buttons->lockObj = lock->gameObject();
}

GameObject* Arrow(GameObject* canvas, const std::string& name, bool right, float x,
                  std::function<void()> onClick) {
  GameObject* holder = Element(canvas, name, right ? kRight : kLeft, {x, 30}, {150, 130});
  MakeButton(holder, "Button", kCentre, {0, 0}, {100, 100}, right ? ">" : "<", colors::orange,
             std::move(onClick), 60);
  return holder;
}

}  // namespace

void BuildLevelPanels(Menu& m, GameObject* canvas) {
  const ButtonPictures pictures{{nullptr, ModePicture(1), ModePicture(2)}, StarPicture()};
  m.Levelsets = {nullptr};
  for (int page = 1; page <= kLevelPages; ++page) {
    // 700 wide and centred: at x -1000 or 1000 it is off either edge.
    GameObject* p =
        Element(canvas, "LevelPage" + std::to_string(page), kCentre, {1000, 40}, {700, 300});
    p->AddComponent<HideOffStage>();  // parked pages never show beside a wide stage
    for (int i = 0; i < kLevelsPerPage; ++i)
      BuildLevelButton(m, p, (page - 1) * kLevelsPerPage + i + 1,
                       -261.0f + 174.0f * static_cast<float>(i), pictures);
    m.Levelsets.push_back(p);
  }
  m.nextLevelSel =
      Arrow(canvas, "NextLevelPage", true, Menu::kNextArrowAwayX, [&m] { m.OnNextLevelSel(); });
  m.backLevelSel =
      Arrow(canvas, "BackLevelPage", false, Menu::kBackLevelAwayX, [&m] { m.OnPreLevelSel(); });

  // Bottom strip and back button, 100 high: at y -200 they are below the screen.
  engine::Image* strip = Strip(canvas, "LevelStrip", false, 100, -200, colors::strip);
  m.levelPageTxt = Title(strip->gameObject(), "Heading", kCentre, {0, 0}, {760, 90}, "", 36);
  m.modeNames = {"", kModeNames[1], kModeNames[2]};
  m.stepDown = strip->gameObject();
  GameObject* back = Element(canvas, "LevelBack", kBottomLeft, {0, -200}, {220, 100});
  MakeButton(
      back, "Button", kCentre, {0, 0}, {180, 64}, "BACK", colors::grey,
      [&m] { m.OnLevelSelBack(); }, 26);
  m.backButtonSel = back;
}

}  // namespace game::menu
