#include "Run.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "Windowed.h"

#include "content/ContentDir.h"
#include "content/LaunchOptions.h"
#include "content/Scenes.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/host/PerfReport.h"
#include "engine/host/RunReport.h"
#include "engine/platform/DataDir.h"
#include "engine/platform/LocalAnalytics.h"
#include "engine/platform/LocalGamesService.h"
#include "engine/platform/DesktopNotificationService.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "popups/DailyReward.h"
#include "progress/GameData.h"
#include "services/JAds.h"

namespace {

// The desktop's own games service and analytics, kept in the data folder. Setting
// ZELMORVANE_SIGNIN_FAILS=1 makes every sign-in fail, to try the guest path.
void InstallLocalServices(const std::string& dir) {
  const char* fails = std::getenv("ZELMORVANE_SIGNIN_FAILS");
  engine::LocalGamesService::Settings games{engine::LocalGamesService::RecordsIn(dir),
                                            game::ContentPath("games-service.json")};
  games.signInFails = fails && std::string(fails) == "1";
  engine::GamesService::Install(std::make_shared<engine::LocalGamesService>(games));
  engine::AnalyticsService::Install(std::make_shared<engine::LocalAnalytics>(engine::LocalAnalytics::In(dir)));
}

bool OpenStore(const Options& o) {
  const std::string dir = engine::DataDir::Resolve(o.dataDir);
  if (dir.empty()) {
    std::fprintf(stderr, "zelmorvane: cannot use the data folder\n");
    return false;
  }
  engine::Log::OpenFile(dir + "/zelmorvane.log");
  engine::Log::FileLine("zelmorvane " + engine::DeviceInfo::appVersion() + " starting");
  engine::Prefs::Open(dir + "/prefs.sqlite");
  InstallLocalServices(dir);
  engine::LocalNotificationService::Install(std::make_shared<engine::DesktopNotificationService>(
      engine::DesktopNotificationService::FileIn(dir)));
  return true;
}

int RunHeadless(const Options& o) {
  engine::Host host(o.dt, /*keepPrefs=*/true);
  if (!host.LoadScene(o.scene)) return 1;
  const int frames = o.frames < 0 ? 600 : o.frames;
  engine::PerfReport perf;
  for (int i = 0; i < frames && !game::LaunchOptions::stopRequested; ++i) {
    const auto start = std::chrono::steady_clock::now();
    host.Step();
    perf.AddFrame(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(),
        0);  // nothing is drawn
  }
  engine::RunReport::Set("perf", perf.ToJson());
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

// The daily reward's day and the reminders still waiting in the data folder.
void ReportRewards() {
  engine::RunReport::Set("gameDay", game::DailyReward::GetDay());
  const auto* notifications = engine::LocalNotificationService::Installed();
  engine::RunReport::Set("notificationsScheduled",
                         notifications ? notifications->Pending().size() : 0);
}

}  // namespace

int RunGame(const Options& original) {
  Options o = original;
  if (o.level && !o.sceneGiven) o.scene = "InGame";
  if (!OpenStore(o)) return 1;
  StoreChoice(o);
  game::JAds::Load(game::ContentPath("services.json"), game::JAds::ChosenPath(o.services));
  game::LaunchOptions::autopilot = o.autopilot;
  game::LaunchOptions::headless = o.headless;
  game::LaunchOptions::nothingShown = o.headless && o.screenshot.empty();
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
  ReportRewards();
  if (!o.report.empty() && !engine::RunReport::WriteTo(o.report)) code = code ? code : 1;
  engine::LocalNotificationService::Install(nullptr);
  engine::Prefs::Close();
  return code;
}
