// The gameplay scene's interface as the player uses it: real buttons clicked through the UI
// event system, at the reference screen size.
#include "LevelRig.h"

#include "driving/PathCamera.h"

#include "content/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace leveltest {
namespace {

struct InGameInterfaceTest : ::testing::Test {
  Host host{1.0f / 50.0f};
  GameManager* gm = nullptr;

  InGameInterfaceTest() {
    Log::SetQuiet(true);
    Input::Reset();
    GameData::ResetRunValues();
    game::LevelServices::instance = nullptr;
    game::RegisterScenes();
  }
  ~InGameInterfaceTest() override { Time::timeScale = 1; }

  void Load() {
    ASSERT_TRUE(host.LoadScene("InGame"));
    host.Step();
    gm = GameManager::instance;
    ASSERT_NE(gm, nullptr);
  }
  GameObject* Find(const std::string& path) { return host.engine().Find(path); }
  // The intro flight ends as a tap ends it: the level starts.
  void EndIntro() {
    if (auto* flight = FindObjectOfType<game::PathCamera>()) flight->StartGame();
    host.Step();
  }
};

TEST_F(InGameInterfaceTest, ThePauseButtonPausesAndResumeGoesOn) {
  Load();
  EndIntro();
  host.Step();
  ASSERT_TRUE(host.ClickUI(Find("InGameHud/PauseButton")));
  EXPECT_TRUE(gm->pausePanel->activeSelf());
  EXPECT_EQ(gm->outcome(), "paused");
  ASSERT_TRUE(host.ClickUI(Find("InGamePages/PausePanel/Box/WheelRight")));
  EXPECT_EQ(GameData::SteeringPos(), 1);
  ASSERT_TRUE(host.ClickUI(Find("InGamePages/PausePanel/Box/Resume")));
  EXPECT_FALSE(gm->pausePanel->activeSelf());
  EXPECT_TRUE(gm->steeringRight->activeSelf());
  EXPECT_FALSE(gm->steeringLeft->activeSelf());
  EXPECT_EQ(gm->outcome(), "playing");
}

TEST_F(InGameInterfaceTest, ThePedalsOfTheLayoutInUseWriteTheAxisWhileHeld) {
  Load();
  EndIntro();
  host.Step();
  const Vec2 accel = Host::ScreenCentreOf(gm->accelRight);
  host.PointerDown(accel);
  host.Step();
  EXPECT_EQ(Input::GetAxis("Vertical"), 1);
  host.PointerUp(accel);
  host.Step();
  EXPECT_EQ(Input::GetAxis("Vertical"), 0);
  // The other layout's pedals take no touch.
  host.PointerDown(Host::ScreenCentreOf(gm->breakLeft));
  host.Step();
  EXPECT_EQ(Input::GetAxis("Vertical"), 0);
  host.PointerUp(Host::ScreenCentreOf(gm->breakLeft));
}

TEST_F(InGameInterfaceTest, HidingTheControlsReleasesAHeldPedal) {
  Load();
  EndIntro();
  host.Step();
  host.PointerDown(Host::ScreenCentreOf(gm->breakRight));
  host.Step();
  EXPECT_EQ(Input::GetAxis("Vertical"), -1);
  gm->HideAllInGameContent();
  EXPECT_EQ(Input::GetAxis("Vertical"), 0);
}

TEST_F(InGameInterfaceTest, TheControlsStayHiddenDuringTheIntro) {
  Load();
  EXPECT_FALSE(host.ClickUI(Find("InGameHud/PauseButton")));
  EXPECT_FALSE(gm->steeringLeft->activeSelf());
  EXPECT_FALSE(gm->parkingImage->gameObject()->activeSelf());
  EXPECT_TRUE(gm->dirveHandObj->activeSelf());
}

TEST_F(InGameInterfaceTest, EveryPageFitsTheReferenceScreen) {
  Load();
  for (GameObject* page : {gm->pausePanel, gm->saveMePanel, gm->levelFailedObj, gm->rateNormalPanel}) {
    page->SetActive(true);
    for (auto* button : page->GetComponentsInChildren<engine::Button>()) {
      const Rect r = button->GetComponent<RectTransform>()->WorldRect();
      EXPECT_GE(r.xMin(), 0) << button->name();
      EXPECT_GE(r.yMin(), 0) << button->name();
      EXPECT_LE(r.xMax(), 1280) << button->name();
      EXPECT_LE(r.yMax(), 720) << button->name();
    }
    page->SetActive(false);
  }
}

}  // namespace
}  // namespace leveltest
