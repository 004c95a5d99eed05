// The main menu's panels: top counters, title block, mode selection, settings, bottom bar.
#include "content/menu/MenuPanels.h"
#include "content/menu/MenuTextures.h"
#include "content/menu/MenuUi.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "frontend/Menu.h"
#include "frontend/SoundOnOff.h"
#include "progress/GameData.h"

namespace game::menu {

namespace {

using engine::TextAnchor;

void BuildTopPane(Menu& m, GameObject* canvas) {
  // Top-right corner, 80 high: at y 150 it waits above the screen.
  engine::Image* pane = Box(canvas, "TopPane", hang::topRight, {470, 80}, {0, 150}, colors::strip);
  GameObject* p = pane->gameObject();
  Box(p, "CoinIcon", hang::left, {44, 44}, {20, 0}, Color::white)->sprite = CoinPicture();
  m.coinsTxt = Label(p, "Coins", "0", 30, hang::left, {150, 60}, {72, 0}, TextAnchor::MiddleLeft,
                     colors::gold, true);
  Box(p, "StarIcon", hang::left, {44, 44}, {225, 0}, Color::white)->sprite = StarPicture();
  m.starsTxt = Label(p, "Stars", "0/48", 30, hang::left, {130, 60}, {275, 0},
                     TextAnchor::MiddleLeft, colors::text, true);
  MakeButton(
      p, "FreeCoins", "+", hang::right, {58, 58}, {-11, 0}, colors::buttonGreen,
      [&m] { m.OnWatchToGet200(); }, 40);
  m.topPane = p;
}

void BuildTitle(Menu& m, GameObject* canvas) {
  // Right-hand block, 700 wide: from x 739 on it is past the right edge.
  engine::Image* block =
      Box(canvas, "Title", hang::right, {700, 520}, {739, 0}, colors::panel.WithAlpha(0.35f));
  GameObject* t = block->gameObject();
  Label(t, "GameName", "ZELMORVANE", 72, hang::top, {700, 100}, {0, -30}, TextAnchor::MiddleCenter,
        colors::gold, true);
  Label(t, "Subtitle", "CAR PARKING", 34, hang::top, {700, 50}, {0, -125});
  engine::Button* play = MakeButton(
      t, "PlayButton", "PLAY", hang::centre, {320, 120}, {0, -10}, colors::button,
      [&m] {
        m.OnClick();
        m.OnPlayAtMenu();
      },
      52);
  play->gameObject()->transform().SetLocalScale({0, 0, 1});
  m.playBottonMenu = play->gameObject();
  const char* captions[] = {"LEADERBOARD", "ACHIEVEMENTS", "MORE GAMES"};
  for (int i = 0; i < 3; ++i) {
    MakeButton(
        t, captions[i], captions[i], hang::centre, {205, 64},
        {-215.0f + 215.0f * static_cast<float>(i), -175}, colors::buttonBlue,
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

void BuildModeCard(Menu& m, GameObject* panel, int mode, const char* caption, float x) {
  engine::Button* card =
      MakeButton(panel, "Mode" + std::to_string(mode), "", hang::centre, {360, 300}, {x, -20},
                 colors::buttonBlue, [&m, mode] { m.OnLevelSelPlay(mode); });
  GameObject* c = card->gameObject();
  GameObject* picture = Group(c, "Picture", hang::top, {320, 200}, {0, -20});
  auto* raw = picture->AddComponent<engine::RawImage>();
  raw->texture = ModePicture(mode);
  Label(c, "Name", caption, 30, hang::bottom, {360, 60}, {0, 14}, TextAnchor::MiddleCenter,
        colors::text, true);
}

void BuildModeSelection(Menu& m, GameObject* canvas) {
  // 900 wide on the right: from x 1024 on it is past the right edge.
  engine::Image* panel =
      Box(canvas, "ModeSelection", hang::right, {900, 500}, {1024, -10}, colors::panel);
  GameObject* p = panel->gameObject();
  Label(p, "Heading", "SELECT MODE", 40, hang::top, {900, 70}, {0, -10}, TextAnchor::MiddleCenter,
        colors::gold, true);
  BuildModeCard(m, p, 1, "PARKING LOT", -200);
  BuildModeCard(m, p, 2, "CITY ROADS", 200);
  MakeButton(
      p, "Back", "BACK", hang::topLeft, {140, 54}, {20, -18}, colors::buttonGrey,
      [&m] {
        m.OnClick();
        m.TweenMenu();
      },
      22);
  m.modeObj = p;
}

void BuildSteeringChoice(GameObject* p) {
  Label(p, "SteeringLabel", "STEERING", 28, hang::centre, {220, 60}, {-230, 30},
        TextAnchor::MiddleLeft, colors::text, true);
  engine::Button* left = MakeButton(p, "WheelLeft", "WHEEL LEFT", hang::centre, {190, 64}, {30, 30},
                                    colors::buttonGrey, nullptr, 20);
  engine::Button* right = MakeButton(p, "WheelRight", "WHEEL RIGHT", hang::centre, {190, 64},
                                     {235, 30}, colors::buttonGrey, nullptr, 20);
  auto* leftFace = left->gameObject()->GetComponent<engine::Image>();
  auto* rightFace = right->gameObject()->GetComponent<engine::Image>();
  auto show = [leftFace, rightFace] {
    const bool wheelLeft = GameData::SteeringPos() == -1;
    leftFace->color = wheelLeft ? colors::button : colors::buttonGrey;
    rightFace->color = wheelLeft ? colors::buttonGrey : colors::button;
  };
  show();
  left->onClick.AddListener([show] {
    GameData::ChangeSteeringTo(-1);
    show();
  });
  right->onClick.AddListener([show] {
    GameData::ChangeSteeringTo(1);
    show();
  });
}

void BuildSettings(Menu& m, GameObject* canvas) {
  // 780 wide on the left: at x -800 it is past the left edge.
  engine::Image* panel = Box(canvas, "Settings", hang::left, {780, 520}, {-800, 0}, colors::panel);
  GameObject* p = panel->gameObject();
  Label(p, "Heading", "SETTINGS", 42, hang::top, {780, 70}, {0, -14}, TextAnchor::MiddleCenter,
        colors::gold, true);
  Label(p, "SoundLabel", "SOUND", 28, hang::centre, {220, 60}, {-230, 120}, TextAnchor::MiddleLeft,
        colors::text, true);
  engine::Image* soundFace = Box(p, "Sound", hang::centre, {110, 80}, {30, 120}, Color::white);
  auto* sound = soundFace->gameObject()->AddComponent<SoundOnOff>();
  sound->onTexture = SpeakerPicture(true);
  sound->OffTexture = SpeakerPicture(false);
  soundFace->gameObject()->AddComponent<engine::Button>()->onClick.AddListener([&m, sound] {
    m.OnClick();
    sound->SwitchSound();
  });
  BuildSteeringChoice(p);
  MakeButton(
      p, "Terms", "TERMS OF USE", hang::centre, {260, 56}, {-140, -90}, colors::buttonBlue,
      [&m] { m.TermsOfUse(); }, 20);
  MakeButton(
      p, "Privacy", "PRIVACY POLICY", hang::centre, {260, 56}, {140, -90}, colors::buttonBlue,
      [&m] { m.PrivacyPolicy(); }, 20);
  MakeButton(p, "Close", "CLOSE", hang::bottom, {220, 64}, {0, 30}, colors::button,
             [&m] { m.OnCloseSetting(); });
  m.SettingObj = p;
}

void BuildBottomPanel(Menu& m, GameObject* canvas) {
  // 110 high along the bottom: at y -200 it is below the screen.
  engine::Image* strip = Strip(canvas, "BottomPanel", false, 110, -200, colors::strip);
  GameObject* p = strip->gameObject();
  const Vec2 size{190, 70};
  MakeButton(
      p, "Settings", "SETTINGS", hang::left, size, {20, 0}, colors::buttonBlue,
      [&m] { m.OnSetting(); }, 22);
  MakeButton(
      p, "Share", "SHARE", hang::left, size, {230, 0}, colors::buttonBlue,
      [&m] {
        m.OnClick();
        m.OnShare();
      },
      22);
  m.freecredit_LS =
      MakeButton(
          p, "FreeCredit", "FREE COINS", hang::left, size, {440, 0}, colors::buttonGreen,
          [&m] {
            m.OnClick();
            m.FreeCredit();
          },
          22)
          ->gameObject();
  m.youtubeSubs_LS =
      MakeButton(
          p, "Subscribe", "SUBSCRIBE", hang::left, size, {440, 0}, colors::buttonGreen,
          [&m] {
            m.OnClick();
            m.YouTubeScribeClick();
          },
          22)
          ->gameObject();
  MakeButton(
      p, "Exit", "EXIT", hang::right, size, {-20, 0}, colors::buttonGrey,
      [&m] { m.ShowExitPage(); }, 22);
  m.bottomPanel = p;
}

}  // namespace

void BuildMainPanels(Menu& m, GameObject* canvas) {
  BuildTopPane(m, canvas);
  BuildTitle(m, canvas);
  BuildModeSelection(m, canvas);
  BuildSettings(m, canvas);
  BuildBottomPanel(m, canvas);
}

}  // namespace game::menu
