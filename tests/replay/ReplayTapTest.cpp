// The presses that change a run besides the car's input record are part of its replay: a tap
// that bursts a crate, the intro flight skipped by a key, the camera button. Played again, the
// replay presses the same things at the same moments, the same crate bursts, and the run comes
// to the same outcome, score and final placement, to the bit.
#include "driving/cam.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/window/ObjectPicker.h"
#include "level/DrivingRig.h"
#include "props/exploder.h"
#include "replay/LevelReplay.h"
#include "replay/ReplayPlayer.h"

namespace leveltest {
namespace {

using game::ReplaySession;
using game::ReplayTap;

// What a click on the scene hits, as the window finds it: trigger colliders take clicks too.
GameObject* HitByRay(const Ray& ray, float maxDistance) {
  RaycastHit hit;
  if (!Physics::Raycast(ray, &hit, maxDistance, Physics::kDefaultRaycastLayers,
                        QueryTriggerInteraction::Collide) ||
      !hit.collider)
    return nullptr;
  return hit.collider->gameObject();
}

struct ReplayTapTest : DrivingTest {
  ReplayTapTest() {
    ObjectPicker::SetRaycast(HitByRay);
    ReplaySession::frameUnit = host.dt();
    ReplaySession::lastRun.reset();
    ReplaySession::toPlay.reset();
  }
  ~ReplayTapTest() override {
    ObjectPicker::SetRaycast(nullptr);
    ReplaySession::frameUnit = 1.0f / 60;
    ReplaySession::lastRun.reset();
    ReplaySession::toPlay.reset();
  }

  // The level begins as a player begins it: a key skips the intro flight.
  void StartByKey() {
    ASSERT_TRUE(host.LoadScene("InGame"));
    host.Step(30);
    host.TapKey(Key::Enter);
    host.Step();
    gm = GameManager::instance;
    ASSERT_NE(gm, nullptr);
    ASSERT_TRUE(gm->flow().countdownStarted());
    gears = FindObjectOfType<game::GearManager>();
    car = FindObjectOfType<game::vehicleController>();
    ASSERT_NE(car, nullptr);
    ASSERT_TRUE(host.ClickUI(host.engine().Find("InGameHud/GearSelector/ButtonD")));
    host.StepSeconds(0.5f);
  }

  // A crate or barrel in view, unburst, that a click at `pixel` hits.
  game::exploder* PropInView(Vec2& pixel) {
    const Camera* eye = Camera::main();
    if (!eye) return nullptr;
    for (game::exploder* prop : host.engine().FindObjectsOfType<game::exploder>()) {
      if (prop->IsLuckyBox() || prop->isExplode) continue;
      for (float up : {0.3f, 0.6f, 0.9f}) {
        const Vec3 at = eye->WorldToScreenPoint(prop->transform().position() + Vec3{0, up, 0});
        const Vec2 p{at.x, at.y};
        if (at.z <= 0 || !Host::InWindow(p) || host.engine().Get<EventSystem>().IsPointerOverUI(p))
          continue;
        if (HitByRay(eye->ScreenPointToRay(p), eye->farClipPlane) == prop->gameObject()) {
          pixel = p;
          return prop;
        }
      }
    }
    return nullptr;
  }

  // The crates and barrels still whole.
  int WholeProps() {
    int whole = 0;
    for (game::exploder* prop : host.engine().FindObjectsOfType<game::exploder>(true))
      whole += !prop->IsLuckyBox() && !prop->isExplode && !prop->gameObject()->destroyed();
    return whole;
  }

  // The replay of the run just finished, played to its end.
  const game::ReplayPlayer* PlayItAgain() {
    EXPECT_TRUE(game::PlayLastRun());
    const bool ended = host.StepUntil(
        [] { return game::ReplayPlayer::instance && game::ReplayPlayer::instance->ended(); }, 4000);
    EXPECT_TRUE(ended);
    return ended ? game::ReplayPlayer::instance : nullptr;
  }
};

TEST_F(ReplayTapTest, ACrateBurstByATapBurstsAgainInTheReplayAndTheRunPlaysBackToTheBit) {
  StartByKey();
  const int whole = WholeProps();
  Vec2 pixel;
  game::exploder* crate = PropInView(pixel);
  ASSERT_NE(crate, nullptr) << "a crate of level 1 is in view at the start";
  const game::ObjectPath path = game::PathOf(*crate->gameObject());
  host.Step(20);
  // The tap comes between frames, as the window delivers it.
  ASSERT_EQ(ObjectPicker::Press(host.engine(), pixel), crate->gameObject());
  EXPECT_TRUE(crate->isExplode);
  host.Step(10);
  ASSERT_NE(FindObjectOfType<game::cam>(), nullptr);
  gm->OnSwitchCamera();  // the high view, and back behind the car
  host.Step(30);
  gm->OnSwitchCamera();
  gm->OnSwitchCamera();
  DriveIntoBay();
  ASSERT_TRUE(host.ClickUI(host.engine().Find("InGameHud/GearSelector/ButtonP")));
  host.StepSeconds(4.2f);
  ASSERT_TRUE(gm->levelCompleted());
  EXPECT_EQ(WholeProps(), whole - 1);

  ASSERT_TRUE(ReplaySession::lastRun);
  const game::Replay run = *ReplaySession::lastRun;
  std::string gates;
  for (const ReplayTap& tap : run.taps) gates += tap.gate;
  EXPECT_EQ(gates, "SDOCCCP");  // skip, drive, the crate, the camera three times, park
  const auto tapped = std::find_if(run.taps.begin(), run.taps.end(),
                                   [](const ReplayTap& t) { return t.gate == ReplayTap::kObject; });
  ASSERT_NE(tapped, run.taps.end());
  EXPECT_EQ(tapped->object, path);
  EXPECT_TRUE(tapped->afterFrame);

  const game::ReplayPlayer* replay = PlayItAgain();
  ASSERT_NE(replay, nullptr);
  EXPECT_TRUE(replay->matches());
  EXPECT_EQ(replay->outcome(), game::ReplayOutcome::Completed);
  EXPECT_EQ(replay->score(), run.score);
  EXPECT_EQ(WholeProps(), whole - 1) << "the same crate burst";
}

// The replay's own presses drive it: the viewer's keys skip nothing and shift nothing, and a
// click on the scene reaches neither the controls nor the props.
TEST_F(ReplayTapTest, TheViewersKeysAndClicksDoNotChangeTheReplayedRun) {
  StartByKey();
  host.StepSeconds(1);
  DriveIntoBay();
  ASSERT_TRUE(host.ClickUI(host.engine().Find("InGameHud/GearSelector/ButtonP")));
  host.StepSeconds(4.2f);
  ASSERT_TRUE(gm->levelCompleted());

  ASSERT_TRUE(game::PlayLastRun());
  ASSERT_TRUE(host.StepUntil([] { return game::ReplayPlayer::instance != nullptr; }, 600));
  host.Step(5);
  host.TapKey(Key::Enter);   // would skip the flight
  host.TapKey(Key::Alpha2);  // would shift into R
  Vec2 pixel;
  if (PropInView(pixel)) {
    EXPECT_EQ(ObjectPicker::Press(host.engine(), pixel), nullptr);
  }
  EXPECT_FALSE(host.ClickUI(host.engine().Find("InGameHud/GearSelector/ButtonR")));
  ASSERT_TRUE(host.StepUntil([] { return game::ReplayPlayer::instance->ended(); }, 4000));
  EXPECT_TRUE(game::ReplayPlayer::instance->matches());
}

}  // namespace
}  // namespace leveltest
