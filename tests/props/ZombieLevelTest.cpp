// The shipped levels carry the scenery props: zombies in at least two, every kind of prop in
// some level, and a run with zombies repeats exactly for the same seed.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "content/LaunchOptions.h"
#include "content/Scenes.h"
#include "content/level/LevelLoader.h"
#include "driving/wheel.h"
#include "engine/core/Random.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/render/Light.h"
#include "engine/scene/SceneManager.h"
#include "progress/GameData.h"
#include "props/houseLights.h"
#include "props/zombie.h"
#include "services/JAllCalls.h"

namespace {

using game::GameData;

// Reads every shipped level and collects which props it carries, then plays whole levels through
// the InGame scene and looks at zombies, wheel trails and ambient light. Mode, level, vehicle,
// autopilot and seed are program-wide values, so a test sets the ones it needs before it loads the
// scene. Runs are compared as text, and the autopilot is switched off again after each driven run.
TEST(ShippedLevels, CarryZombiesInTwoLevelsAndEveryKindOfPropSomewhere) {
  int withZombies = 0;
  std::set<std::string> kinds;
  for (int mode = 1; mode <= game::kModeCount; ++mode)
    for (int level = 1; level <= game::kLevelsPerMode; ++level) {
      const auto result = game::LoadLevel(mode, level);
      // Stops at the first level that fails to load, with its error, since value() is read right
      // after.
      ASSERT_TRUE(result.ok()) << result.error();
      const game::LevelData& l = result.value();
      // Adds one per level, however many zombie groups the level has.
      withZombies += !l.zombies.empty();
      for (const auto& z : l.zombies)
        for (auto k : z.kinds) kinds.insert(k == game::BaddieKind::Zombie ? "zombie" : "skeleton");
      // The key joins the swap flag and the kind's number: a swappable breakable of kind 1 gives
      // "swap 1", a plain one "1". Both forms of each kind must turn up somewhere.
      for (const auto& b : l.breakables)
        kinds.insert(std::string(b.swap ? "swap " : "") + std::to_string(static_cast<int>(b.kind)));
      for (const auto& p : l.particles)
        kinds.insert(p.kind == game::ParticleKind::Fire ? "fire" : "snow");
      if (!l.puddles.empty()) kinds.insert("puddle");
      if (!l.signs.empty()) kinds.insert("sign");
      if (l.lighting == game::Lighting::Dusk) kinds.insert("dusk");
    }
  EXPECT_GE(withZombies, 2);
  for (const char* kind : {"zombie", "skeleton", "0", "1", "2", "swap 0", "swap 1", "swap 2",
                           "fire", "snow", "puddle", "sign", "dusk"})
    EXPECT_TRUE(kinds.count(kind)) << kind;
}

// Where every zombie of the level is and what it does after `frames` frames of the autopilot.
std::string ZombieRun(uint32_t seed, int frames, int* houses = nullptr) {
  engine::Host host(1.0f / 60.0f);
  engine::Log::SetQuiet(true);
  engine::Input::Reset();
  GameData::ResetRunValues();
  game::JAllCalls::instance = nullptr;
  GameData::SetMode(2);
  GameData::SetLevel(12);
  GameData::SetVehicleNo(1);
  game::LaunchOptions::autopilot = true;
  game::LaunchOptions::stopRequested = false;
  // Seeded after the values are reset and before the scene loads, so random numbers drawn while
  // loading already belong to the repeatable run.
  engine::Random::Seed(seed);
  game::RegisterScenes();
  EXPECT_TRUE(host.LoadScene("InGame"));
  host.Step(frames);
  std::ostringstream out;
  for (game::zombie* z : host.engine().FindObjectsOfType<game::zombie>(true)) {
    const engine::Vec3 p = z->transform().position();
    // The stream prints six significant digits, so 12.34567 becomes 12.3457 and smaller
    // differences in position do not show in the comparison.
    out << z->gameObject()->name() << " " << z->behaviour << " " << p.x << " " << p.y << " " << p.z
        << " " << z->gameObject()->activeSelf() << "\n";
  }
  // Counted while the host still lives, and only when the caller passes somewhere to put the
  // number.
  if (houses)
    *houses = static_cast<int>(host.engine().FindObjectsOfType<game::houseLights>().size());
  game::LaunchOptions::autopilot = false;
  return out.str();
}

TEST(ZombieLevel, TheSameSeedPlaysTheSameZombiesAndAnotherSeedOthers) {
  int houses = 0;
  // Seven seconds in, the zombies have risen and come for the car.
  const std::string first = ZombieRun(11, 420, &houses);
  // Each zombie writes one line, so counting line ends counts zombies.
  EXPECT_EQ(std::count(first.begin(), first.end(), '\n'), 5) << first;
  EXPECT_NE(first.find("stalking"), std::string::npos) << first;
  EXPECT_GT(houses, 4);  // the road set's houses switch their lights
  // Both calls build a new host and start over. Equal text means nothing left behind by the first
  // run changes the second; the run with seed 12 then shows that the seed really has an effect.
  EXPECT_EQ(ZombieRun(11, 420), first);
  EXPECT_NE(ZombieRun(12, 420), first);
}

// Level 3 of the lot has a puddle on its way: the car's wheels leave wet trails behind it.
TEST(ShippedLevels, ThePuddleOnTheWayGivesTheWheelsTrails) {
  engine::Host host(1.0f / 60.0f);
  engine::Log::SetQuiet(true);
  engine::Input::Reset();
  GameData::ResetRunValues();
  game::JAllCalls::instance = nullptr;
  GameData::SetMode(1);
  GameData::SetLevel(3);
  GameData::SetVehicleNo(1);
  game::LaunchOptions::autopilot = true;
  game::LaunchOptions::stopRequested = false;
  game::RegisterScenes();
  ASSERT_TRUE(host.LoadScene("InGame"));
  // Steps until any wheel has a trail, for at most 3600 frames, a minute of play. Giving up
  // returns false, so a car that misses the puddle fails the test instead of hanging it.
  const bool trails = host.StepUntil(
      [&] {
        for (game::wheel* w : host.engine().FindObjectsOfType<game::wheel>())
          if (w->hasTrail) return true;
        return false;
      },
      60 * 60);
  game::LaunchOptions::autopilot = false;
  EXPECT_TRUE(trails);
}

TEST(ZombieLevel, ADuskLevelDarkensTheAmbientLightOnlyWhileItLasts) {
  // Read before the dusk level loads, as the value that must come back later.
  const engine::Color day = engine::Light::ambient;
  {
    engine::Host host(1.0f / 60.0f);
    engine::Log::SetQuiet(true);
    game::JAllCalls::instance = nullptr;
    GameData::SetMode(2);
    GameData::SetLevel(12);
    GameData::SetVehicleNo(1);
    game::RegisterScenes();
    ASSERT_TRUE(host.LoadScene("InGame"));
    host.Step();
    EXPECT_LT(engine::Light::ambient.r, day.r);
    // Loading a scene with nothing in it ends the dusk level without setting any light of its own,
    // so the ambient colour found afterwards is what the level left behind. It is compared
    // exactly: the old value has to return, not one close to it.
    engine::SceneManager::Register("Empty", [] {});
    ASSERT_TRUE(host.LoadScene("Empty"));
    EXPECT_EQ(engine::Light::ambient.r, day.r);
    EXPECT_EQ(engine::Light::ambient.b, day.b);
  }
}

}  // namespace
