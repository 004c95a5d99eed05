#include "Run.h"

#include <cstdio>
#include <random>

#include "Windowed.h"

#include "content/LaunchOptions.h"
#include "content/Scenes.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/host/RunReport.h"
#include "engine/platform/DataDir.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "progress/GameData.h"

namespace {

bool OpenStore(const Options& o) {
  const std::string dir = engine::DataDir::Resolve(o.dataDir);
  if (dir.empty()) {
    std::fprintf(stderr, "zelmorvane: cannot use the data folder\n");
    return false;
  }
  engine::Log::OpenFile(dir + "/zelmorvane.log");
  engine::Log::FileLine("zelmorvane " + engine::DeviceInfo::appVersion() + " starting");
  engine::Prefs::Open(dir + "/prefs.sqlite");
  return true;
}

int RunHeadless(const Options& o) {
  engine::Host host(o.dt, /*keepPrefs=*/true);
  if (!host.LoadScene(o.scene)) return 1;
  const int frames = o.frames < 0 ? 600 : o.frames;
  for (int i = 0; i < frames && !game::LaunchOptions::stopRequested; ++i) host.Step();
  engine::RunReport::Set("scene", host.engine().activeSceneName());
  engine::RunReport::Set("frames", host.frames());
  engine::RunReport::Set("time", engine::Time::time);
  if (!o.screenshot.empty() && !SaveOffscreenScreenshot(host.engine(), o.screenshot)) return 1;
  // A level whose file was refused did not run: a script must not read that as success.
  const auto& fields = engine::RunReport::fields();
  if (fields.contains("outcome") && fields["outcome"] == "refused") return 1;
  return 0;
}

// --level, --mode and --vehicle choose what the gameplay scene plays, as the menu would.
void StoreChoice(const Options& o) {
  if (o.level) game::GameData::SetLevel(o.level);
  if (o.mode) game::GameData::SetMode(o.mode);
  if (o.vehicle) game::GameData::SetVehicleNo(o.vehicle);
}

// One generator for the whole run; the report names its seed so any run can be repeated.
void SeedRandom(const Options& o) {
  const uint32_t seed = o.seed ? *o.seed : std::random_device{}();
  engine::Random::Seed(seed);
  engine::RunReport::Set("seed", static_cast<int64_t>(seed));
}

}  // namespace

int RunGame(const Options& original) {
  Options o = original;
  if (o.level && !o.sceneGiven) o.scene = "InGame";
  if (!OpenStore(o)) return 1;
  StoreChoice(o);
  SeedRandom(o);
  game::LaunchOptions::autopilot = o.autopilot;
  game::LaunchOptions::headless = o.headless;
  game::RegisterScenes();
  if (!engine::SceneManager::Has(o.scene)) {
    std::fprintf(stderr, "zelmorvane: there is no scene called %s\n", o.scene.c_str());
    return 2;
  }
  int code = 0;
  if (o.headless) {
    code = RunHeadless(o);
  } else {
    code = RunWindowed(o);
  }
  if (!o.report.empty() && !engine::RunReport::WriteTo(o.report)) code = code ? code : 1;
  engine::Prefs::Close();
  return code;
}
