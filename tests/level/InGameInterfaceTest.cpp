// The gameplay scene's interface as the player uses it: real buttons clicked through the UI
// event system, at the reference screen size.
#include "LevelRig.h"
#include "content/Scenes.h"
#include "content/ingame/LuckyStage.h"
#include "content/ui/UiKit.h"
#include "driving/PathCamera.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace leveltest {
namespace {

struct InGameInterfaceTest : ::testing::Test {
  Host host{1.0f / 50.0f};
  GameManager* gm = nullptr;

  // Static state outlives a test, so the constructor puts it back and clears the two instance
  // pointers before a scene is loaded.
  InGameInterfaceTest() {
    Log::SetQuiet(true);
    Input::Reset();
    GameData::ResetRunValues();
    game::JAllCalls::instance = nullptr;
    game::JNotification::instance = nullptr;
    game::RegisterScenes();
  }
  // Restores the time scale and the screen size even when a fatal assertion ends a test early,
  // since both are static and would carry over into the next test.
  ~InGameInterfaceTest() override {
    Time::timeScale = 1;
    Screen::Reset();
  }

  // Returns void because gtest's ASSERT macros need it. gm is read again on each load, as a reload
  // brings a new GameManager.
  void Load() {
    ASSERT_TRUE(host.LoadScene("InGame"));
    host.Step();
    gm = GameManager::instance;
    ASSERT_NE(gm, nullptr);
  }
  GameObject* Find(const std::string& path) { return host.engine().Find(path); }
  // The intro flight ends as a tap ends it: the level starts.
  void EndIntro() {
    // With no flight in the scene only the step runs.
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
  // Looks the button up by name on each call, so the colour read is the one after the latest
  // click.
  auto face = [&](const char* side) {
    return Find(std::string("InGamePages/PausePanel/Box/") + side)
        ->GetComponent<engine::Image>()
        ->color();
  };
  ASSERT_TRUE(host.ClickUI(Find("InGamePages/PausePanel/Box/WheelRight")));
  EXPECT_EQ(GameData::SteeringPos(), 1);
  // The wheel is behind the page: the chosen side's button shows the choice.
  EXPECT_EQ(face("WheelRight"), game::ui::colors::orange);
  EXPECT_EQ(face("WheelLeft"), game::ui::colors::grey);
  ASSERT_TRUE(host.ClickUI(Find("InGamePages/PausePanel/Box/WheelLeft")));
  EXPECT_EQ(face("WheelLeft"), game::ui::colors::orange);
  EXPECT_EQ(face("WheelRight"), game::ui::colors::grey);
  // The check before left the wheel on the left, so the right is chosen again for the HUD to show
  // it after Resume.
  ASSERT_TRUE(host.ClickUI(Find("InGamePages/PausePanel/Box/WheelRight")));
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
  // Neither a release nor a step comes in between: hiding the controls has to bring the axis from
  // -1 to 0 within the call.
  EXPECT_EQ(Input::GetAxis("Vertical"), 0);
}

TEST_F(InGameInterfaceTest, TheControlsStayHiddenDuringTheIntro) {
  Load();
  // EndIntro is left out of this test, so the flight is still on and the press must find no button
  // to take it.
  EXPECT_FALSE(host.ClickUI(Find("InGameHud/PauseButton")));
  EXPECT_FALSE(gm->steeringLeft->activeSelf());
  EXPECT_FALSE(gm->parkingImage->gameObject()->activeSelf());
  EXPECT_TRUE(gm->dirveHandObj->activeSelf());
}

// The rating prompt opens over the results page (after quick "Next" presses): its buttons take
// the player's presses, not the results page's dim.
TEST_F(InGameInterfaceTest, TheRatingPromptOverTheResultsCanBeAnswered) {
  Load();
  EndIntro();
  // The results page is switched on directly, which puts it on screen without a level having to be
  // driven.
  gm->LevelCompletedPanel->SetActive(true);
  gm->AskForRate();
  host.Step();
  // activeInHierarchy also needs the parents to be active, so this holds only if the prompt is
  // really on show.
  ASSERT_TRUE(gm->rateNormalPanel->activeInHierarchy());
  ASSERT_TRUE(host.ClickUI(Find("InGameRating/RatePanel/Box/Later")));
  EXPECT_FALSE(gm->rateNormalPanel->activeSelf());
}

TEST_F(InGameInterfaceTest, EveryControlAndPageFitsTheScreenAtEveryShape) {
  const Vec2 screens[] = {{1280, 720}, {1920, 1080}, {1024, 768}, {2560, 1080}, {800, 1280}};
  for (const Vec2 screen : screens) {
    // The size is set before Load, so that the scene starts with it. The shapes run from 800 by
    // 1280, a ratio of about 0.63, to 2560 by 1080, about 2.37.
    Screen::width = static_cast<int>(screen.x);
    Screen::height = static_cast<int>(screen.y);
    Load();
    EndIntro();
    // The buttons are measured against the canvas rectangle, not against the screen's pixel size.
    const Rect canvas = Canvas::rect();
    for (GameObject* page : {Find("InGameHud"), gm->pausePanel, gm->saveMePanel, gm->levelFailedObj,
                             gm->rateNormalPanel}) {
      page->SetActive(true);
      for (auto* button : page->GetComponentsInChildren<engine::Button>()) {
        const Rect r = button->GetComponent<RectTransform>()->WorldRect();
        EXPECT_TRUE(r.xMin() >= 0 && r.yMin() >= 0 && r.xMax() <= canvas.xMax() &&
                    r.yMax() <= canvas.yMax())
            << button->name() << " at " << screen.x << "x" << screen.y;
      }
      // Each page is closed again before the next one is measured, while the HUD stays on
      // throughout.
      if (page != Find("InGameHud")) page->SetActive(false);
    }
    EXPECT_FALSE(FindObjectOfType<game::LuckyStage>()->view->enabled())
        << screen.x << "x" << screen.y;
  }
  Screen::Reset();
}

}  // namespace
}  // namespace leveltest
