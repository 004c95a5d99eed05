// The network banner sits in a strip at the top of the screen. Every screen that can show it
// (the pause page and what opens from it, the failed and results pages, the rating prompt, the
// lucky boxes, the loading bars of the level and of the menu) keeps its headings, texts and
// buttons out of that strip: through the real scenes, with the banner shown when they ask.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "ScreenContent.h"
#include "content/Scenes.h"
#include "driving/PathCamera.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/host/RunReport.h"
#include "engine/input/Input.h"
#include "engine/platform/LocalAdStage.h"
#include "engine/platform/LocalAds.h"
#include "engine/platform/LocalGamesService.h"
#include "engine/platform/Log.h"
#include "engine/render/Screen.h"
#include "frontend/Menu.h"
#include "level/GameManager.h"
#include "level/LevelRig.h"
#include "progress/GameData.h"
#include "services/JAllCalls.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::GameObject;
using engine::Host;
using engine::LocalAds;
using game::GameManager;

// The services as far as the banner and the games service's screens go.
class BannerServices : public leveltest::FakeServices {
 public:
  explicit BannerServices(const fs::path& dir)
      : games({(dir / "games.json").string(),
               std::string(ZELMORVANE_SOURCE_DIR) + "/data/games-service.json", 1.0, false}) {}
  void ShowBanner() override { LocalAds::SetBanner(true); }
  void HideBanner() override { LocalAds::SetBanner(false); }
  void ShowLeaderboard() override { games.ShowLeaderboardUI(); }
  void ShowAchivements() override { games.ShowAchievementsUI(); }
  engine::LocalGamesService games;
};

struct BannerStripTest : ::testing::Test {
  testsupport::TempFolder folder{"zelmorvane-banner"};
  const fs::path& dir = folder;
  std::unique_ptr<BannerServices> services;
  Host host{1.0f / 50.0f};

  BannerStripTest() {
    engine::Log::SetQuiet(true);
    engine::Screen::Reset();
    engine::Input::Reset();
    engine::Audio::Reset();
    engine::RunReport::Clear();
    LocalAds::Reset();
    game::GameData::ResetRunValues();
    GameManager::noOfRateTimeAsk = 0;
    game::Menu::countSBig = 0;
    services = std::make_unique<BannerServices>(dir);
    game::JAllCalls::instance = services.get();
    game::RegisterScenes();
  }
  ~BannerStripTest() override {
    game::JAllCalls::instance = nullptr;
    engine::Time::timeScale = 1;
    LocalAds::Reset();
  }

  GameObject* Find(const std::string& path) { return host.engine().Find(path); }

  // The texts and buttons under the banner, on the screen as it is now; `heading` (a path) is
  // among them, so the screen is really there.
  void ExpectClearOfTheBanner(const std::string& screen, const std::string& heading) {
    SCOPED_TRACE(screen);
    ASSERT_TRUE(LocalAds::bannerVisible()) << "the banner is not up here";
    GameObject* banner = Find("LocalAdStage/AdBanner");
    ASSERT_NE(banner, nullptr);
    ASSERT_TRUE(banner->activeInHierarchy());
    const engine::Rect strip = banner->GetComponent<engine::RectTransform>()->WorldRect();
    bool headingShown = false;
    for (const auto& shown :
         testsupport::ShownContent(host.engine(), engine::LocalAdStage::kSortingOrder)) {
      headingShown = headingShown || shown.path == heading;
      EXPECT_FALSE(testsupport::Overlap(testsupport::Shrunk(shown.rect), strip))
          << shown.path << " lies under the banner (its top at "
          << engine::Canvas::size().y - shown.rect.yMax() << " from the top)";
    }
    EXPECT_TRUE(headingShown) << heading << " is not on the screen";
  }

  GameManager& StartLevel() {
    EXPECT_TRUE(host.LoadScene("InGame"));
    host.Step();
    GameManager* gm = GameManager::instance;
    EXPECT_NE(gm, nullptr);
    if (auto* flight = host.engine().FindObjectOfType<game::PathCamera>()) flight->StartGame();
    host.StepSeconds(0.5f);
    return *gm;
  }
  void Click(const std::string& path) {
    GameObject* o = Find(path);
    ASSERT_NE(o, nullptr) << path;
    ASSERT_TRUE(host.ClickUI(o)) << path;
    host.Step();
  }
};

TEST_F(BannerStripTest, ThePausePageAndWhatOpensFromItStayClearOfTheBanner) {
  StartLevel();
  Click("InGameHud/PauseButton");
  host.StepSeconds(0.6f);  // the banner comes 0.45 s after the pause, in real time
  ExpectClearOfTheBanner("pause page", "InGamePages/PausePanel/Box/Title");
  Click("InGamePages/PausePanel/Box/Leaderboard");
  ExpectClearOfTheBanner("leaderboard", "GamesServiceCanvas/GamesServicePage/Card/Title");
  Click("GamesServiceCanvas/GamesServicePage/Card/Close");
  Click("InGamePages/PausePanel/Box/Achievements");
  ExpectClearOfTheBanner("achievements", "GamesServiceCanvas/GamesServicePage/Card/Title");
  Click("GamesServiceCanvas/GamesServicePage/Card/Close");
  Click("InGamePages/PausePanel/Box/KeysButton");
  ExpectClearOfTheBanner("controls page", "ControlsPage/Dim/Box/Heading");
}

TEST_F(BannerStripTest, TheResultsTheRatingPromptAndTheLuckyBoxesStayClearOfTheBanner) {
  GameManager& gm = StartLevel();
  gm.OnLevelCompleted();
  host.StepSeconds(12);  // the count-up, the stars, the buttons and the banner after them
  ExpectClearOfTheBanner("results page", "InGameResults/LevelCompleted/Middle/LevelCleared");
  gm.AskForRate();
  host.Step();
  ExpectClearOfTheBanner("rating prompt over the results", "InGameRating/RatePanel/Box/Title");
  gm.rateNormalPanel->SetActive(false);
  host.Step();
  gm.CheckForLuckyPanelElseLoadMenu();
  host.StepSeconds(1.5f);
  ExpectClearOfTheBanner("lucky boxes", "InGameResults/LuckyPanel/Title");
}

TEST_F(BannerStripTest, TheFailedPageAndTheLoadingBarsStayClearOfTheBanner) {
  GameManager& gm = StartLevel();
  gm.LevelFailedByCrash();
  host.StepSeconds(5);  // the hold on the hit, the page and the banner after it
  ExpectClearOfTheBanner("failed page", "InGamePages/LevelFailed/Box/Title");
  gm.LoadLevelAgain();
  host.StepSeconds(1.2f);
  ExpectClearOfTheBanner("the level's loading bar", "LoadingCanvas/LoadingPanel/Title");

  ASSERT_TRUE(host.LoadScene("Menu"));
  host.StepSeconds(4.2f);
  game::Menu& menu = *game::Menu::instance;
  menu.OnParkNow();
  host.StepSeconds(1.6f);
  ExpectClearOfTheBanner("the menu's loading bar", "OverlayCanvas/Loading/Title");
}

}  // namespace
