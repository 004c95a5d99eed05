// The main menu's panels: top counters, title block, mode selection, settings, bottom bar.
#include "content/controls/ControlsPage.h"
#include "content/menu/MenuPanels.h"
#include "content/menu/MenuTextures.h"
#include "content/ui/ControlsLayout.h"
#include "content/ui/Icons.h"
#include "content/ui/RenderScaleChoice.h"
#include "content/ui/SteeringSide.h"
#include "content/ui/TitleLogo.h"
#include "content/ui/UiKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "frontend/Menu.h"
#include "frontend/SoundOnOff.h"
#include "popups/SubscribeButton.h"
#include "progress/GameData.h"

namespace game::menu {

using namespace ui;

namespace {

using engine::TextAnchor;

void BuildTopPane(Menu& m, GameObject* canvas) {
  // Top-right corner, 80 high: at y 150 it waits above the screen.
  engine::Image* pane = Box(canvas, "TopPane", kTopRight, {0, 150}, {470, 80}, colors::strip);
  GameObject* p = pane->gameObject();
  Box(p, "CoinIcon", kLeft, {20, 0}, {44, 44}, Color::white)->SetSprite(CoinPicture());
  // The daily reward's flying coins use this label both as their target and as the counter they
  // run up, so its place in the pane decides where they land.
  m.coinsTxt = Label(p, "Coins", kLeft, {72, 0}, {150, 60}, "0", 30, colors::gold,
                     TextAnchor::MiddleLeft, true);
  Box(p, "StarIcon", kLeft, {225, 0}, {44, 44}, Color::white)->SetSprite(StarPicture());
  m.starsTxt = Label(p, "Stars", kLeft, {275, 0}, {130, 60}, "0/48", 30, colors::text,
                     TextAnchor::MiddleLeft, true);
  MakeButton(
      p, "FreeCoins", kRight, {-11, 0}, {58, 58}, "+", colors::green, [&m] { m.OnWatchToGet200(); },
      40);
  m.topPane = p;
}

void BuildTitle(Menu& m, GameObject* canvas) {
  // Right-hand block, 700 wide: from x 739 on it is past the right edge.
  engine::Image* block =
      Box(canvas, "Title", kRight, {739, 0}, {700, 520}, colors::panel.WithAlpha(0.35f));
  GameObject* t = block->gameObject();
  MakeTitleLogo(t, "Logo", kTop, {0, -14}, 640, true);
  engine::Button* play = MakeButton(
      t, "PlayButton", kCentre, {0, -10}, {320, 120}, "PLAY", colors::orange,
      [&m] {
        m.OnClick();
        m.OnPlayAtMenu();
      },
      52);
  // Starts with no width or height, so it can't be seen or pressed until something scales it up
  // through m.playBottonMenu.
  play->gameObject()->transform().SetLocalScale({0, 0, 1});
  m.playBottonMenu = play->gameObject();
  // The order here must match the branches on i in the handler below: 0 is the leaderboard, 1 the
  // achievements, 2 more games. Centres at -215, 0 and 215 with a width of 205 leave 10 between
  // the buttons.
  const char* captions[] = {"LEADERBOARD", "ACHIEVEMENTS", "MORE GAMES"};
  for (int i = 0; i < 3; ++i) {
    // i is captured by value, as the loop variable is gone by the time of a press; m is held by
    // reference, so the Menu must outlive these buttons.
    MakeButton(
        t, captions[i], kCentre, {-215.0f + 215.0f * static_cast<float>(i), -175}, {205, 64},
        captions[i], colors::blue,
        [&m, i] {
          m.OnClick();
          if (i == 0)
            m.OnLeaderBoard();
          else if (i == 1)
            m.OnAchievements();
          else
            m.OnMoreGame();
        },
        20);
  }
  m.title = t;
}

// One mode number names the card, picks its picture and goes to OnLevelSelPlay, so the three can't
// disagree. At x -200 and 200 the cards, 360 wide, leave 40 between them.
void BuildModeCard(Menu& m, GameObject* panel, int mode, const char* caption, float x) {
  engine::Button* card = MakeButton(
      panel, "Mode" + std::to_string(mode), kCentre, {x, -20}, {360, 300}, "", colors::blue,
      [&m, mode] { m.OnLevelSelPlay(mode); }, 26);
  GameObject* c = card->gameObject();
  GameObject* picture = Element(c, "Picture", kTop, {0, -20}, {320, 200});
  auto* raw = picture->AddComponent<engine::RawImage>();
  raw->SetTexture(ModePicture(mode));
  Label(c, "Name", kBottom, {0, 14}, {360, 60}, caption, 30, colors::text, TextAnchor::MiddleCenter,
        true);
}

void BuildModeSelection(Menu& m, GameObject* canvas) {
  // 900 wide on the right: from x 1024 on it is past the right edge.
  engine::Image* panel =
      Box(canvas, "ModeSelection", kRight, {1024, -10}, {900, 500}, colors::panel);
  GameObject* p = panel->gameObject();
  Title(p, "Heading", kTop, {0, -10}, {900, 70}, "SELECT MODE");
  BuildModeCard(m, p, 1, kModeNames[1], -200);
  BuildModeCard(m, p, 2, kModeNames[2], 200);
  MakeButton(
      p, "Back", kTopLeft, {20, -18}, {140, 54}, "BACK", colors::grey,
      [&m] {
        m.OnClick();
        m.TweenMenu();
      },
      22);
  engine::Button* next = MakeButton(
      p, "NextLevel", kTopRight, {-20, -18}, {200, 54}, "LEVEL 1", colors::green,
      [&m] { m.OnNextLevelShortcut(); }, 22);
  m.nextLevelShortcut = next->gameObject();
  // "LEVEL 1" is just the starting caption; with its text object in m.nextLevelCaption it can be
  // changed later without searching the button again.
  m.nextLevelCaption = next->gameObject()->GetComponentInChildren<engine::Text>(true);
  m.nextLevelShortcut->SetActive(false);  // offered after "Next" on the results
  m.modeObj = p;
}

void BuildSteeringChoice(GameObject* p) {
  Label(p, "SteeringLabel", kCentre, {-230, 62}, {220, 60}, "STEERING", 28, colors::text,
        TextAnchor::MiddleLeft, true);
  engine::Button* left = MakeButton(p, "WheelLeft", kCentre, {30, 62}, {190, 64}, "WHEEL LEFT",
                                    colors::grey, nullptr, 20);
  engine::Button* right = MakeButton(p, "WheelRight", kCentre, {235, 62}, {190, 64}, "WHEEL RIGHT",
                                     colors::grey, nullptr, 20);
  // The side is passed as a sign: -1 puts the wheel on the left, 1 on the right.
  left->onClick.AddListener([] { GameData::ChangeSteeringTo(-1); });
  right->onClick.AddListener([] { GameData::ChangeSteeringTo(1); });
  MarkSteeringSide(left, right);
}

void BuildSettings(Menu& m, GameObject* canvas) {
  // 780 wide on the left: at x -800 it is past the left edge.
  engine::Image* panel = Box(canvas, "Settings", kLeft, {-800, 0}, {780, 520}, colors::panel);
  GameObject* p = panel->gameObject();
  Title(p, "Heading", kTop, {0, -14}, {780, 70}, "SETTINGS");
  Label(p, "SoundLabel", kCentre, {-230, 135}, {220, 60}, "SOUND", 28, colors::text,
        TextAnchor::MiddleLeft, true);
  // The switch shows the speaker icon, crossed out while the sound is off.
  engine::Button* soundButton =
      MakeButton(p, "Sound", kCentre, {30, 135}, {110, 70}, "", colors::green, nullptr);
  const float iconSize = 56;
  engine::Image* speaker =
      AddIcon(soundButton->gameObject(), "Icon", Icon::SoundOn, kCentre, {0, 0}, iconSize);
  auto* sound = speaker->gameObject()->AddComponent<SoundOnOff>();
  // The icons are made for the size they take in real pixels: 56 units at a scale factor of 1.5
  // make 84 pixels. This is worked out once, so a later change of the scale factor doesn't renew
  // them here.
  const float pixels = iconSize * engine::Canvas::scaleFactor();
  sound->onTexture = IconPicture(Icon::SoundOn, pixels);
  sound->OffTexture = IconPicture(Icon::SoundOff, pixels);
  // Added here and not through MakeButton, since the handler needs `sound`, which can be made only
  // once the button and its icon exist.
  soundButton->onClick.AddListener([&m, sound] {
    m.OnClick();
    sound->SwitchSound();
  });
  BuildSteeringChoice(p);
  BuildControlsSizeChoice(p, "CONTROLS", {-230, -8}, {220, 60}, {-5, -8}, {140, 56}, 150, 20);
  BuildRenderScaleChoice(p, "RENDER SCALE", {-230, -74}, {220, 60}, {-26, -74}, {104, 56}, 113, 20);
  // One row: the keys page between the two documents.
  MakeButton(
      p, "Terms", kCentre, {-250, -138}, {230, 48}, "TERMS OF USE", colors::blue,
      [&m] { m.TermsOfUse(); }, 18);
  MakeButton(
      p, "Privacy", kCentre, {250, -138}, {230, 48}, "PRIVACY POLICY", colors::blue,
      [&m] { m.PrivacyPolicy(); }, 18);
  MakeButton(
      p, "KeysButton", kCentre, {0, -138}, {230, 48}, "KEYS & PAD", colors::blue,
      [&m] {
        m.OnClick();
        ControlsPage::Open();
      },
      20);
  // Its top is 30 + 64 = 94 above the panel's lower edge, and the row above begins at 260 - 138 -
  // 24 = 98, so raising it by more than 4 makes them overlap.
  MakeButton(
      p, "Close", kBottom, {0, 30}, {220, 64}, "CLOSE", colors::orange,
      [&m] { m.OnCloseSetting(); }, 26);
  m.SettingObj = p;
}

void BuildBottomPanel(Menu& m, GameObject* canvas) {
  // 110 high along the bottom: at y -200 it is below the screen.
  engine::Image* strip = Strip(canvas, "BottomPanel", false, 110, -200, colors::strip);
  GameObject* p = strip->gameObject();
  const Vec2 size{190, 70};
  // Buttons 190 wide at 20, 230 and 440 leave 20 between them, and the last ends at 630. The free
  // gift's cell begins at 650 in the bottom bar, so a longer row would run into it.
  MakeButton(
      p, "Settings", kLeft, {20, 0}, size, "SETTINGS", colors::blue, [&m] { m.OnSetting(); }, 22);
  MakeButton(
      p, "Share", kLeft, {230, 0}, size, "SHARE", colors::blue,
      [&m] {
        m.OnClick();
        m.OnShare();
      },
      22);
  m.freecredit_LS = MakeButton(
                        p, "FreeCredit", kLeft, {440, 0}, size, "FREE COINS", colors::green,
                        [&m] {
                          m.OnClick();
                          m.FreeCredit();
                        },
                        22)
                        ->gameObject();
  // Takes the same slot as the free-coins button, x 440 to 630, so the two cover each other while
  // both are active; m gets a handle on each.
  m.youtubeSubs_LS = MakeButton(
                         p, "Subscribe", kLeft, {440, 0}, size, "SUBSCRIBE", colors::green,
                         [&m] {
                           m.OnClick();
                           m.YouTubeScribeClick();
                         },
                         22)
                         ->gameObject();
  // Stops taking presses once the channel counts as subscribed.
  m.youtubeSubs_LS->AddComponent<SubscribeButton>();
  // On a canvas 1280 wide it starts at 1280 - 20 - 190 = 1070, clear of the free gift's cell,
  // which ends at 1050.
  MakeButton(
      p, "Exit", kRight, {-20, 0}, size, "EXIT", colors::grey, [&m] { m.ShowExitPage(); }, 22);
  m.bottomPanel = p;
}

}  // namespace

// Builds the panels in their waiting places off the screen and stores them in m, through which
// they can be moved into view. The press handlers keep a reference to m, so it must live as long
// as the canvas. Siblings built later are drawn over earlier ones where they overlap, so changing
// the order of these calls can change what is covered.
void BuildMainPanels(Menu& m, GameObject* canvas) {
  BuildTopPane(m, canvas);
  BuildTitle(m, canvas);
  BuildModeSelection(m, canvas);
  BuildSettings(m, canvas);
  BuildBottomPanel(m, canvas);
}

}  // namespace game::menu
