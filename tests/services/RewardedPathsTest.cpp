// Every way the game pays for a rewarded video, end to end on the desktop's own ad networks:
// a video watched to the end pays exactly once, a skipped one pays nothing.
#include <gtest/gtest.h>

#include "../level/LevelRig.h"
#include "ServicesRig.h"
#include "content/Scenes.h"
#include "engine/core/Time.h"
#include "frontend/Menu.h"
#include "popups/PopUpManager.h"
#include "progress/GameData.h"

namespace {

using engine::AdViewer;
using game::AdsReport;
using game::GameData;
using game::Menu;
using servicestest::AllPages;
using servicestest::AnswerWith;
using servicestest::ConfigLine;

// Length of a rewarded video in seconds. The waits below are derived from it, so they follow when
// it changes.
constexpr float kVideo = 15;

// Rewarded videos that began to play, from the run report.
int RewardedShown() {
  int n = 0;
  // The default array covers a run in which no ad has been recorded yet. Each comparison adds 1
  // for a rewarded ad and 0 for another kind.
  for (const auto& ad : engine::RunReport::fields().value("adsShown", nlohmann::json::array()))
    n += ad["kind"] == "rewarded";
  return n;
}

// Call it after a ServicesScope has been constructed, since that constructor resets the same
// settings. Half a second of loading is why the fixtures step one second before they ask for a
// video.
void UseLocalAds(AdViewer viewer) {
  engine::LocalAds::settings.viewer = viewer;
  engine::LocalAds::settings.fillRate = 1;
  engine::LocalAds::settings.loadSeconds = 0.5f;
  engine::LocalAds::settings.rewardedSeconds = kVideo;
}

// ---- The menu --------------------------------------------------------------------------------

struct MenuVideos : ::testing::TestWithParam<AdViewer> {
  // Declared before the host, so the host is destroyed first, while the networks and the
  // configuration transport are still in place.
  servicestest::ServicesScope scope;
  engine::Host host{1.0f / 20.0f};

  void SetUp() override {
    UseLocalAds(GetParam());
    AnswerWith(ConfigLine(AllPages("0")));
    game::RegisterScenes();
  }
  bool watched() const { return GetParam() == AdViewer::Watch; }

  Menu& OpenMenu() {
    // Non-fatal checks are used because GoogleTest's ASSERT macros need a function that returns
    // void, and this one returns the menu.
    EXPECT_TRUE(host.LoadScene("Menu"));
    host.StepSeconds(1);  // the services start and the networks fill
    EXPECT_NE(game::JAllCalls::instance, nullptr);
    return *Menu::instance;
  }
  // Past the end of one video (or its immediate close) and the loads that follow it.
  void AfterVideos(int n) { host.StepSeconds(n * (kVideo + 1.5f)); }
};

TEST_P(MenuVideos, TheNoCoinsPanelsVideoPaysTwoHundredOnce) {
  GameData::SetCoins(10);
  OpenMenu();
  game::PopUpManager::instance->OnWatchToGetCoins();
  // Waits for two videos although one was requested, so a second payment would have time to show:
  // the balance must stop at 210, not reach 410.
  AfterVideos(2);
  EXPECT_EQ(GameData::GetCoins(), watched() ? 210 : 10);
  EXPECT_EQ(AdsReport::rewardedFinished(), watched() ? 1 : 0);
  EXPECT_GE(RewardedShown(), 1) << "a video played either way";
}

TEST_P(MenuVideos, ALevelOpensWithOneVideo) {
  GameData::SetMode(1);
  Menu& m = OpenMenu();
  // The video call takes no level, so the click that selects level 6 has to come first.
  m.OnLevelClick(6);
  m.OnVideoForUnlock();
  AfterVideos(1);
  EXPECT_EQ(GameData::IsLevelUnlock(6, 1), watched());
  EXPECT_EQ(AdsReport::rewardedFinished(), watched() ? 1 : 0);
  EXPECT_GE(RewardedShown(), 1) << "a video played either way";
}

TEST_P(MenuVideos, AVehicleOpensAfterItsLastVideosAndCountsEachOnce) {
  constexpr int vehicle = 3;  // eight videos; six already watched
  GameData::SetAlreadyWatchVideo(vehicle, 6);
  Menu& m = OpenMenu();
  m.curretVehicleIndex = vehicle;
  m.CheckDetail();
  m.OnWatchToUnlockCar();
  AfterVideos(3);
  EXPECT_FALSE(GameData::IsVehicleUnlock(vehicle));
  EXPECT_EQ(AdsReport::rewardedFinished(), watched() ? 1 : 0) << "no video follows unasked";
  EXPECT_EQ(GameData::AlreadyWatchVideo(vehicle), watched() ? 7 : 6);
  EXPECT_EQ(RewardedShown(), 1);
  // Watched or closed early, the "LOADING PLEASE WAIT" message is gone again.
  EXPECT_FLOAT_EQ(game::PopUpManager::instance->transform().localScale().x, 0);
  m.OnWatchToUnlockCar();  // the player asks for the next one
  AfterVideos(2);
  EXPECT_EQ(GameData::IsVehicleUnlock(vehicle), watched());
  EXPECT_EQ(AdsReport::rewardedFinished(), watched() ? 2 : 0);
  EXPECT_EQ(GameData::AlreadyWatchVideo(vehicle), watched() ? 7 : 6) << "the last is not saved";
  EXPECT_EQ(RewardedShown(), 2);
}

// Each menu test runs once per viewer, and the generated suffix tells the two runs apart in the
// test output.
INSTANTIATE_TEST_SUITE_P(Viewers, MenuVideos, ::testing::Values(AdViewer::Watch, AdViewer::Skip),
                         [](const auto& info) {
                           return info.param == AdViewer::Watch ? "Watched" : "Skipped";
                         });

// ---- The level -----------------------------------------------------------------------------

struct LevelVideos : leveltest::LevelTest, ::testing::WithParamInterface<AdViewer> {
  servicestest::ServicesScope scope;

  void SetUp() override {
    UseLocalAds(GetParam());
    AnswerWith(ConfigLine(AllPages("0")));
  }
  bool watched() const { return GetParam() == AdViewer::Watch; }
  void StartServices() {
    // The services join a level that is already built, so Build must come before this call. The
    // second that follows lets the first ads load.
    host.Build([] { game::BuildServices(); });
    host.StepSeconds(1);
  }
  void AfterVideo() { host.StepSeconds(kVideo + 1.5f); }
};

TEST_P(LevelVideos, TheContinueOfferGivesSixtySecondsOnce) {
  Build();
  StartServices();
  Play();
  gm->levelTime = 3;
  // Steps just past the three seconds left on the level clock, so time runs out and the continue
  // offer opens.
  host.StepSeconds(3.1f);
  ASSERT_TRUE(gm->saveMePanel->activeSelf());
  gm->OnWatchToContinue();
  AfterVideo();
  EXPECT_EQ(gm->saveMePanel->activeSelf(), !watched());
  EXPECT_EQ(gm->rewardFor, watched() ? "" : "Time") << "a skipped video leaves the offer open";
  EXPECT_EQ(AdsReport::rewardedFinished(), watched() ? 1 : 0);
  EXPECT_GE(RewardedShown(), 1) << "a video played either way";
}

TEST_P(LevelVideos, TheTimedRewardsVideoPaysTwoHundredOnce) {
  GameData::SetCoins(0);
  Build();
  StartServices();
  gm->XCoinsClaim();
  AfterVideo();
  gm->XCoinsClaim();  // a second tap after the payment starts nothing
  AfterVideo();
  EXPECT_EQ(GameData::GetCoins(), watched() ? 200 : 0);
  EXPECT_EQ(AdsReport::rewardedFinished(), watched() ? 1 : 0);
  // Only a lower bound, since a viewer who skipped was not paid and the second tap may start
  // another video.
  EXPECT_GE(RewardedShown(), 1) << "a video played either way";
}

INSTANTIATE_TEST_SUITE_P(Viewers, LevelVideos, ::testing::Values(AdViewer::Watch, AdViewer::Skip),
                         [](const auto& info) {
                           return info.param == AdViewer::Watch ? "Watched" : "Skipped";
                         });

}  // namespace

namespace {

// A place ad on the local networks: it covers the game (time stands still), the report names
// its place, network and kind, and the game runs on when the viewer has closed it.
TEST(LocalPlaceAds, AnInterstitialPausesTheGameAndIsReported) {
  servicestest::ServicesScope scope;
  UseLocalAds(AdViewer::Watch);
  engine::LocalAds::settings.cardSeconds = 4;
  AnswerWith(ConfigLine(AllPages("c"), "0|0"));
  engine::Host host{1.0f / 20.0f};
  host.Build([] { game::BuildServices(); });
  host.StepSeconds(1);
  game::JAllCalls::instance->ShowAdAt("levelCom", 0, 0);
  host.Step(2);
  ASSERT_TRUE(engine::LocalAds::onScreen().active);
  EXPECT_EQ(engine::Time::timeScale, 0);
  const auto shown = engine::RunReport::fields()["adsShown"];
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]["place"], "levelCom");
  EXPECT_EQ(shown[0]["network"], "first");
  EXPECT_EQ(shown[0]["kind"], "interstitial");
  EXPECT_NEAR(shown[0]["at"].get<double>(), engine::Time::unscaledTime, 0.2) << "when it began";
  EXPECT_EQ(shown[0]["parkedBefore"], false);
  host.StepSeconds(4.1f);
  EXPECT_FALSE(engine::LocalAds::onScreen().active);
  EXPECT_EQ(engine::Time::timeScale, 1);
}

TEST(LocalPlaceAds, NothingFillsForANoFillViewer) {
  servicestest::ServicesScope scope;
  UseLocalAds(AdViewer::NoFill);
  AnswerWith(ConfigLine(AllPages("ad"), "0|0"));
  engine::Host host{1.0f / 20.0f};
  host.Build([] { game::BuildServices(); });
  host.StepSeconds(2);
  for (const char* at : {"levelCom", "loading", "gameWin"})
    game::JAllCalls::instance->ShowAdAt(at, 0, 0);
  game::JAllCalls::instance->GiveRewards();
  host.StepSeconds(2);
  EXPECT_FALSE(engine::LocalAds::onScreen().active);
  EXPECT_TRUE(engine::RunReport::fields()["adsShown"].empty());
}

}  // namespace
