#pragma once
// The gameplay scene played as a player plays it, with what a replay needs: clicks on the
// scene reach its objects as in the window, every frame lasts one frame unit of the replay,
// and the level begins as a player begins it (a key skips the intro flight).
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

using game::ReplaySession;
using game::ReplayTap;

// What a click on the scene hits, as the window finds it: trigger colliders take clicks too.
inline GameObject* HitByRay(const Ray& ray, float maxDistance) {
  RaycastHit hit;
  if (!Physics::Raycast(ray, &hit, maxDistance, Physics::kDefaultRaycastLayers,
                        QueryTriggerInteraction::Collide) ||
      !hit.collider)
    return nullptr;
  return hit.collider->gameObject();
}

struct ReplayRig : DrivingTest {
  ReplayRig() {
    ObjectPicker::SetRaycast(HitByRay);
    ReplaySession::frameUnit = host.dt();
    ReplaySession::lastRun.reset();
    ReplaySession::toPlay.reset();
  }
  ~ReplayRig() override {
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

}  // namespace leveltest
