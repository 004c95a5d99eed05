// Every call by name the game makes is answered, every scene reference the level uses is
// wired, and every instance the game counts on is set where it is read: the test walks every
// scene the game builds
// (the splash, the sign-in page, the menu, every level of both modes through its pause, crash,
// continue offer, results and the way back to the menu) and then reads the record of calls
// by name that no component listed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/LaunchOptions.h"
#include "content/Scenes.h"
#include "driving/PathCamera.h"
#include "engine/core/ExpectedInstance.h"
#include "engine/core/NamedCalls.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/platform/LocalAds.h"
#include "engine/platform/Log.h"
#include "engine/platform/OpenUrl.h"
#include "level/GameManager.h"
#include "level/SceneLinks.h"
#include "progress/GameData.h"
#include "props/exploder.h"

namespace {

using engine::NamedCalls;
using game::GameData;
using game::GameManager;

std::string Listed(const std::vector<std::string>& names) {
  std::string all;
  for (const std::string& n : names) all += "\n  " + n;
  return all;
}

struct NamedCallsWalk : ::testing::Test {
  engine::Host host{1.0f / 30.0f};

  NamedCallsWalk() {
    engine::Log::SetQuiet(true);
    engine::Input::Reset();
    engine::OpenUrl::StartRecording();
    GameData::ResetRunValues();
    game::RegisterScenes();
    NamedCalls::Forget();
    game::links::Forget();
    engine::UnsetInstances::Forget();
  }
  ~NamedCallsWalk() override {
    engine::OpenUrl::StopRecording();
    engine::Time::timeScale = 1;
  }

  // The player closes a full-screen ad (which holds the game's time) as soon as it shows.
  void CloseAds() {
    if (engine::LocalAds::onScreen().active) engine::LocalAds::Close();
  }

  GameManager* Level(int mode, int level) {
    CloseAds();
    GameData::SetMode(mode);
    GameData::SetLevel(level);
    EXPECT_TRUE(host.LoadScene("InGame"));
    host.Step();
    GameManager* gm = GameManager::instance;
    EXPECT_NE(gm, nullptr) << "mode " << mode << " level " << level;
    // The intro flight ends as the player's tap would end it.
    if (auto* flight = engine::FindObjectOfType<game::PathCamera>())
      flight->StartGame();
    else if (gm)
      gm->StartGame();
    host.StepSeconds(1);
    return gm;
  }

  // The player taps lucky box `n`.
  static void TapLuckyBox(int n) {
    for (game::exploder* box : engine::Engine::current()->FindObjectsOfType<game::exploder>())
      if (box->rewardNo == n) return box->OnMouseDown();
    ADD_FAILURE() << "no lucky box " << n;
  }

  // One level through every page it has.
  void WalkLevel(int mode, int level) {
    GameManager* gm = Level(mode, level);
    if (!gm) return;
    gm->OnPauseBtn();
    host.StepSeconds(0.5f);
    gm->OnHidePause();
    gm->LevelFailedByCrash();
    host.StepSeconds(5);  // the crash hold, the failed page, its late retry button
    EXPECT_EQ(gm->outcome(), "failed") << mode << "/" << level;

    gm = Level(mode, level);
    gm->levelTime = 1;
    CloseAds();
    host.StepSeconds(3);  // the continue offer
    EXPECT_EQ(gm->outcome(), "continue offer") << mode << "/" << level;
    gm->OnCloseSaveMe();
    host.StepSeconds(4);

    gm = Level(mode, level);
    GameData::starCollected() = 3;
    gm->OnLevelCompleted();
    host.StepSeconds(14);  // count-ups, stars, buttons, banners and ads
    EXPECT_EQ(gm->outcome(), "completed") << mode << "/" << level;
    gm->OnPlayCom();
    host.StepSeconds(3);  // on to the timed reward, the rating prompt, the lucky boxes or the menu
    using State = game::LevelFlow::State;
    if (gm->flow().state() == State::completed) {  // the timed reward waits for the player
      gm->OnClaim10Min();
      host.StepSeconds(3);
    }
    if (gm->flow().state() == State::luckyBoxes) {
      TapLuckyBox(1);
      host.StepSeconds(2);
      gm->OnLucky();
    }
    if (gm->flow().state() != State::leaving) gm->OnCloseRateNormal();
    EXPECT_EQ(game::LevelFlow::Name(gm->flow().state()), "leaving") << mode << "/" << level;
    for (int i = 0; i < 20; ++i) {  // the loading bar (a frame a percent, and its ad) and the menu
      CloseAds();
      host.StepSeconds(0.5f);
    }
    EXPECT_EQ(host.engine().activeSceneName(), "Menu") << mode << "/" << level;
  }
};

TEST_F(NamedCallsWalk, TheSplashSignInAndMenuScenes) {
  for (const char* scene : {"Splash", "SignInPage", "Menu"}) {
    ASSERT_TRUE(host.LoadScene(scene)) << scene;
    host.StepSeconds(6);  // the splash goes on by itself
  }
  EXPECT_EQ(host.engine().activeSceneName(), "Menu");
  EXPECT_TRUE(NamedCalls::missing().empty()) << "unanswered:" << Listed(NamedCalls::missing());
  EXPECT_TRUE(engine::UnsetInstances::recorded().empty())
      << "read unset:" << Listed(engine::UnsetInstances::recorded());
}

class EveryLevel : public NamedCallsWalk, public ::testing::WithParamInterface<int> {};

TEST_P(EveryLevel, EveryCallByNameIsAnswered) {
  const int mode = GetParam();
  for (int level = 1; level <= game::kLevelsPerMode; ++level) WalkLevel(mode, level);
  EXPECT_TRUE(NamedCalls::missing().empty()) << "unanswered:" << Listed(NamedCalls::missing());
  // Every scene reference the level reached for was wired by the builders.
  EXPECT_TRUE(game::links::Missing().empty()) << "left empty:" << Listed(game::links::Missing());
  // Every instance the level's components count on was there when they read it.
  EXPECT_TRUE(engine::UnsetInstances::recorded().empty())
      << "read unset:" << Listed(engine::UnsetInstances::recorded());
}

INSTANTIATE_TEST_SUITE_P(Modes, EveryLevel, ::testing::Range(1, game::kModeCount + 1),
                         [](const auto& info) { return "Mode" + std::to_string(info.param); });

TEST(NamedCalls, AnUnknownNameIsNotedOnceAndDoesNothing) {
  engine::Host host;
  NamedCalls::Forget();
  engine::GameObject* o = engine::GameObject::Create("Holder");
  o->SendMessage("NoSuchMethod", engine::SendMessageOptions::DontRequireReceiver);
  o->SendMessage("NoSuchMethod", engine::SendMessageOptions::DontRequireReceiver);
  EXPECT_EQ(NamedCalls::missing(), (std::vector<std::string>{"Holder.NoSuchMethod"}));
  EXPECT_TRUE(NamedCalls::FirstTime("ShowUnknownRule"));
  EXPECT_FALSE(NamedCalls::FirstTime("ShowUnknownRule"));
  NamedCalls::Forget();
}

}  // namespace
