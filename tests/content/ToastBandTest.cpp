// A toast never lands on a button or a heading: on every screen of the real scenes (the menu's
// pages and pop-ups, the level's controls and pages, the games service's and the controls
// pages) a long and a short toast are put up, and where each shows covers neither. Where the
// toasts' own band is clear, they keep to it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ScreenContent.h"
#include "content/Scenes.h"
#include "driving/PathCamera.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/host/RunReport.h"
#include "engine/input/Input.h"
#include "engine/platform/GamesServiceScreen.h"
#include "engine/platform/LocalGamesService.h"
#include "engine/platform/Log.h"
#include "engine/platform/ToastLayer.h"
#include "engine/render/Screen.h"
#include "frontend/Menu.h"
#include "level/GameManager.h"
#include "level/LevelRig.h"
#include "progress/GameData.h"

namespace {

namespace fs = std::filesystem;
using engine::GameObject;
using engine::Host;
using game::GameManager;
using game::Menu;

// Each test walks one scene through a list of screens, and puts the toasts up on each. The host
// and the services are members, so they exist before the constructor's body clears the global
// state around them.
struct ToastBandTest : ::testing::Test {
  leveltest::FakeServices services;
  Host host{1.0f / 50.0f};

  ToastBandTest() {
    engine::Log::SetQuiet(true);
    engine::Screen::Reset();
    engine::Input::Reset();
    engine::Audio::Reset();
    engine::RunReport::Clear();
    game::GameData::ResetRunValues();
    // These counts are static and outlive a scene, so without the reset a test would start from
    // what an earlier one left.
    GameManager::noOfRateTimeAsk = 0;
    Menu::countSBig = 0;
    services.Install();
    game::RegisterScenes();
  }
  ~ToastBandTest() override {
    fs::remove(records);
    leveltest::FakeServices::Uninstall();
    // The time scale is global too, so whatever the last page left it at must not reach the next
    // test.
    engine::Time::timeScale = 1;
  }

  // One stop of a walk: `go` leads here from the stop before it, and `name` labels the failures.
  struct Screen {
    const char* name;
    std::function<void()> go;
    bool bandClear = false;  // a short toast finds the middle of its band clear and keeps to it
  };

  void Wait(float seconds) { host.StepSeconds(seconds); }
  GameObject* Find(const std::string& path) { return host.engine().Find(path); }

  // Puts up a toast over the screen as it is and checks where it lands.
  void ExpectToastsClearOn(const Screen& screen) {
    SCOPED_TRACE(screen.name);
    for (const char* text : {"Signing in...",
                             "Screenshot saved to /home/player/Pictures/Zelmorvane Parking "
                             "2027-01-04 20-15-07.png"}) {
      // The toast is asked to last 0.1 s, about 5 frames at 50 a second, and the 0.2 s wait at the
      // end of the loop outlasts it. The second text therefore starts with no toast up.
      engine::ToastLayer::Get().Show(text, 0.1f);
      host.Step();
      GameObject* toast = Find("ToastCanvas/Toast");
      ASSERT_TRUE(toast && toast->activeInHierarchy());
      const engine::Rect at = toast->GetComponent<engine::RectTransform>()->WorldRect();
      const engine::Vec2 canvas = engine::Canvas::size();
      // Canvas y grows upward, so this difference is the gap between the canvas's top and the
      // toast's: with a canvas 1000 high and yMax at 900 it is 100.
      EXPECT_GE(canvas.y - at.yMax(), engine::ToastLayer::kLowestTop - 0.5f) << text;
      EXPECT_GE(at.yMin(), 0) << text;
      // The length picks out the short text, which has 13 characters; the long one may leave the
      // band even where the band is clear.
      if (screen.bandClear && std::string(text).size() < 20) {
        EXPECT_NEAR(engine::ToastLayer::Get().toastTop(), engine::ToastLayer::kToastBandTop, 0.5f);
      }
      // Only canvases sorted below the toast layer are listed, so the toast is not compared with
      // itself.
      for (const auto& shown :
           testsupport::ShownContent(host.engine(), engine::ToastLayer::kSortingOrder)) {
        GameObject* o = Find(shown.path);
        const auto* words = o ? o->GetComponent<engine::Text>() : nullptr;
        const bool heading = words && words->fontSize() >= engine::ToastLayer::kHeadingSize;
        const bool button = o && o->GetComponent<engine::Button>();
        // Smaller text that is not a button may be covered; a button counts whatever the size of
        // its words.
        if (!heading && !button) continue;
        // The element is shrunk by half a unit on each side, so touching edges pass: with a
        // button's top at 200 and the toast's bottom at 199.7, the button counts as ending at
        // 199.5.
        EXPECT_FALSE(testsupport::Overlap(testsupport::Shrunk(shown.rect), at))
            << "\"" << text << "\" covers " << shown.path
            << (button ? " (a button)" : " (a heading)");
      }
      Wait(0.2f);
      EXPECT_EQ(engine::ToastLayer::Get().toastText(), "");
    }
  }

  // Ends the intro flight at once, if there is one, so the walks start from a level in play.
  void StartLevel() {
    ASSERT_TRUE(host.LoadScene("InGame"));
    host.Step();
    ASSERT_NE(GameManager::instance, nullptr);
    if (auto* flight = host.engine().FindObjectOfType<game::PathCamera>()) flight->StartGame();
    Wait(0.5f);
  }
  // Reads the instance anew on each call, so it may be used only once StartLevel has loaded a
  // level.
  GameManager& gm() { return *GameManager::instance; }
  engine::LocalGamesService& Games() {
    // Made on first use and then kept, so only a walk that opens the leaderboard sets up a service
    // with the records file.
    if (!games)
      games = std::make_unique<engine::LocalGamesService>(engine::LocalGamesService::Settings{
          records.string(), std::string(ZELMORVANE_SOURCE_DIR) + "/data/games-service.json", 1.0,
          false});
    return *games;
  }
  // The process id keeps test processes running side by side out of each other's records.
  fs::path records =
      fs::temp_directory_path() / ("zelmorvane-toasts-" + std::to_string(::getpid()) + ".json");
  std::unique_ptr<engine::LocalGamesService> games;
  // Goes through the interface as a press would, where the walks' direct calls to handlers do not;
  // the extra frame lets the page respond before the next step looks for it.
  void Click(const std::string& path) {
    GameObject* o = Find(path);
    ASSERT_NE(o, nullptr) << path;
    ASSERT_TRUE(host.ClickUI(o)) << path;
    host.Step();
  }
};

// The screens form one continuous walk: each step closes what the one before it opened, so they
// can't be reordered or run alone.
TEST_F(ToastBandTest, TheMenusPagesAndPopUps) {
  ASSERT_TRUE(host.LoadScene("Menu"));
  host.Step();
  ExpectToastsClearOn({"opening flight", [] {}});
  Wait(4.5f);
  Menu& m = *Menu::instance;
  const std::vector<Screen> screens = {
      {"main menu", [] {}},
      {"settings",
       [&] {
         m.OnSetting();
         Wait(1.2f);
       }},
      {"controls page",
       [&] {
         Click("MenuCanvas/Settings/KeysButton");
         Wait(0.2f);
       }},
      {"mode selection",
       [&] {
         // The controls page lies over the settings, so it is closed first, then the settings, and
         // only then is play pressed.
         Click("ControlsPage/Dim/Box/Back");
         m.OnCloseSetting();
         Wait(1.2f);
         m.OnPlayAtMenu();
         Wait(0.8f);
       }},
      {"level selection",
       [&] {
         m.OnLevelSelPlay(1);
         Wait(1.7f);
       }},
      {"a locked level's unlock offer",
       [&] {
         m.OnLevelClick(5);
         Wait(1);
       }},
      {"garage",
       [&] {
         m.OnUnlockPanelClose();
         Wait(1);
         m.OnLevelClick(1);
         Wait(1.7f);
       }},
      {"a vehicle to buy",
       [&] {
         m.OnNextVehicle();
         Wait(1);
       }},
      {"not enough coins",
       [&] {
         // Acts on the vehicle the previous step moved to; the next step closes the panel this
         // opens.
         m.OnPurchase();
         Wait(1);
       }},
      {"exit page",
       [&] {
         m.OnCloseNoCoinsPanel();
         Wait(1);
         m.OnQuit();
         Wait(1);
       }},
  };
  for (const Screen& screen : screens) {
    screen.go();
    ExpectToastsClearOn(screen);
  }
}

TEST_F(ToastBandTest, TheSignInPage) {
  ASSERT_TRUE(host.LoadScene("SignInPage"));
  Wait(1);
  ExpectToastsClearOn({"sign-in page", [] {}});
}

TEST_F(ToastBandTest, TheLevelsControlsAndPages) {
  StartLevel();
  const std::vector<Screen> screens = {
      {"driving", [] {}, true},
      {"pause page",
       [&] {
         Click("InGameHud/PauseButton");
         Wait(0.6f);
       }},
      {"leaderboard",
       [&] {
         engine::GamesServiceScreen::Get().ShowLeaderboard(Games());
         host.Step();
       }},
      {"controls page",
       [&] {
         // The leaderboard has a canvas of its own above the pause page and must be closed before
         // the button beneath can be pressed.
         Click("GamesServiceCanvas/GamesServicePage/Card/Close");
         Click("InGamePages/PausePanel/Box/KeysButton");
         Wait(0.2f);
       }},
      {"continue offer",
       [&] {
         Click("ControlsPage/Dim/Box/Back");
         Click("InGamePages/PausePanel/Box/Resume");
         // Set after resuming, so the clock is running again: 3 s left runs out within the 4 s
         // wait, and the offer comes up.
         gm().levelTime = 3;
         Wait(4);
       }},
      {"failed page",
       [&] {
         // Turning the offer down is what leads on to the failed page.
         gm().OnCloseSaveMe();
         Wait(4);
       }},
  };
  for (const Screen& screen : screens) {
    screen.go();
    ExpectToastsClearOn(screen);
  }
}

TEST_F(ToastBandTest, TheLevelsResultsAndRewards) {
  StartLevel();
  const std::vector<Screen> screens = {
      {"results page",
       [&] {
         gm().OnLevelCompleted();
         Wait(12);
       }},
      {"rating prompt",
       [&] {
         // Opened directly over the results page, without depending on when the game itself would
         // ask.
         gm().AskForRate();
         host.Step();
       }},
      {"timed reward",
       [&] {
         gm().rateNormalPanel->SetActive(false);
         // Moved back before OnPlayCom chooses the next page, so that the timed reward is already
         // due.
         game::GameData::startTime() = -100;
         gm().OnPlayCom();
         Wait(1);
       }},
      {"lucky boxes",
       [&] {
         // The reward is shrunk to nothing instead of claimed, so it is out of the way when the
         // lucky boxes are asked for.
         gm().minutesRewards->transform().SetLocalScale({0, 0, 0});
         gm().CheckForLuckyPanelElseLoadMenu();
         Wait(1.5f);
       }},
      {"loading",
       [&] {
         gm().LoadMenu();
         Wait(1);
       }},
  };
  for (const Screen& screen : screens) {
    screen.go();
    ExpectToastsClearOn(screen);
  }
}

}  // namespace
