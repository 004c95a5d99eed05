#include "Run.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "Windowed.h"

#include "content/LaunchOptions.h"
#include "content/SaveNoticeBanner.h"
#include "content/Scenes.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/host/RunReport.h"
#include "engine/platform/DataDir.h"
#include "engine/platform/DataDirLock.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Log.h"
#include "engine/platform/PrintableText.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "progress/GameData.h"

namespace {

// Held for the whole run: one game per data folder.
std::unique_ptr<engine::DataDirLock> dataDirLock;

// 0 when the data folder is ours, else the exit code (with one line said).
int ClaimDataDir(const Options& o, std::string& dir) {
  dir = engine::DataDir::Resolve(o.dataDir);
  engine::DataDirLock::Status status;
  std::string error;
  dataDirLock = engine::DataDirLock::Claim(dir, status, error);
  if (dataDirLock) return 0;
  const std::string shown = engine::PrintableText(dir);
  if (status == engine::DataDirLock::Status::kInUse) {
    std::fprintf(stderr, "zelmorvane: another copy of the game is already using the data folder %s\n",
                 shown.c_str());
    return 1;
  }
  // A folder the player named must work; the default one may fail, and play goes on unsaved.
  if (!o.dataDir.empty() || std::getenv("ZELMORVANE_DATA_DIR")) {
    std::fprintf(stderr, "zelmorvane: cannot use the data folder %s: %s\n", shown.c_str(),
                 error.c_str());
    return 2;
  }
  engine::Log::Line("The data folder " + dir + " cannot be used (" + error +
                    "); progress will not be saved.");
  return 0;
}

void OpenStore(const std::string& dir) {
  engine::Log::OpenFile(dir + "/zelmorvane.log");
  engine::Log::FileLine("zelmorvane " + engine::DeviceInfo::appVersion() + " starting");
  engine::Prefs::Open(dir + "/prefs.sqlite");
}

int RunHeadless(const Options& o) {
  engine::Host host(o.dt, /*keepPrefs=*/true);
  if (!host.LoadScene(o.scene)) return 1;
  game::InstallSaveNotice();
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

}  // namespace

int RunGame(const Options& original) {
  Options o = original;
  if (o.level && !o.sceneGiven) o.scene = "InGame";
  game::RegisterScenes();
  // Every check comes before anything is saved: a refused run changes nothing.
  if (!engine::SceneManager::Has(o.scene)) {
    std::fprintf(stderr, "zelmorvane: there is no scene called %s\n",
                 engine::PrintableText(o.scene).c_str());
    return 2;
  }
  std::string dir;
  if (const int refused = ClaimDataDir(o, dir)) return refused;
  OpenStore(dir);
  StoreChoice(o);
  game::LaunchOptions::autopilot = o.autopilot;
  game::LaunchOptions::headless = o.headless;
  int code = 0;
  if (o.headless) {
    code = RunHeadless(o);
  } else {
    code = RunWindowed(o);
  }
  if (!o.report.empty() && !engine::RunReport::WriteTo(o.report)) code = code ? code : 1;
  engine::Prefs::Close();
  dataDirLock.reset();
  return code;
}
