#include "Run.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <random>

#include "Windowed.h"
#include "content/ContentDir.h"
#include "content/LaunchOptions.h"
#include "content/SaveNoticeBanner.h"
#include "content/Scenes.h"
#include "content/sounds/Sounds.h"
#include "crosspromo/HouseAdsReport.h"
#include "crosspromo/PictureDownload.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/host/PerfReport.h"
#include "engine/host/RunReport.h"
#include "engine/host/ScriptRunner.h"
#include "engine/host/StartupTimeline.h"
#include "engine/input/Input.h"
#include "engine/platform/DataDir.h"
#include "engine/platform/DataDirLock.h"
#include "engine/platform/DesktopNotificationService.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/FolderMigration.h"
#include "engine/platform/FontFinder.h"
#include "engine/platform/Http.h"
#include "engine/platform/LocalAds.h"
#include "engine/platform/LocalAnalytics.h"
#include "engine/platform/LocalGamesService.h"
#include "engine/platform/Log.h"
#include "engine/platform/PictureCache.h"
#include "engine/platform/PrintableText.h"
#include "engine/platform/SettingsFile.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PictureDecoder.h"
#include "engine/scene/SceneManager.h"
#include "engine/window/WindowState.h"
#include "popups/DailyReward.h"
#include "progress/GameData.h"
#include "progress/PrefSetUpManager.h"
#include "replay/LevelReplay.h"
#include "replay/ReplayClock.h"
#include "replay/ReplayFile.h"
#include "services/JAds.h"
#include "services/JGameServices.h"

namespace {

// The desktop's own games service and analytics, kept in the data folder. Setting
// ZELMORVANE_SIGNIN_FAILS=1 makes every sign-in fail, to try the guest path.
void InstallLocalServices(const std::string& dir) {
  const char* fails = std::getenv("ZELMORVANE_SIGNIN_FAILS");
  engine::LocalGamesService::Settings games{engine::LocalGamesService::RecordsIn(dir),
                                            game::ContentPath("games-service.json")};
  games.signInFails = fails && std::string(fails) == "1";
  engine::GamesService::Install(std::make_shared<engine::LocalGamesService>(games));
  engine::AnalyticsService::Install(
      std::make_shared<engine::LocalAnalytics>(engine::LocalAnalytics::In(dir)));
}

// Held for the whole run: one game per data folder.
std::unique_ptr<engine::DataDirLock> dataDirLock;

// 0 when the data folder is ours, else the exit code (with one line said).
int ClaimDataDir(const Options& o, engine::GameFolders& folders) {
  folders = engine::DataDir::ResolveAll(o.dataDir);
  const std::string& dir = folders.data;
  engine::DataDirLock::Status status;
  std::string error;
  dataDirLock = engine::DataDirLock::Claim(dir, status, error);
  if (dataDirLock) return 0;
  const std::string shown = engine::PrintableText(dir);
  if (status == engine::DataDirLock::Status::kInUse) {
    std::fprintf(stderr,
                 "zelmorvane: another copy of the game is already using the data folder %s\n",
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

// The key bindings the player chose on the controls page.
void LoadKeyBindings() {
  std::string problems;
  engine::Input::bindings().FromJson(engine::SettingsFile::Get("keys"), problems);
  if (!problems.empty())
    engine::Log::Line("The settings file's key bindings were partly refused: " + problems);
}

void OpenStore(const engine::GameFolders& folders) {
  const std::string& dir = folders.data;
  engine::FolderMigration::MoveOldFiles(folders);
  engine::Log::OpenFile(engine::DataDir::LogPath(folders.state));
  engine::Log::FileLine("zelmorvane " + engine::DeviceInfo::appVersion() + " starting");
  engine::SettingsFile::Open(engine::DataDir::SettingsPath(folders.config));
  LoadKeyBindings();
  engine::PictureCache::SetFolder(folders.cache);
  engine::Prefs::Open(engine::DataDir::PrefsPath(dir));
  engine::WindowState::MoveFromPrefs();
  InstallLocalServices(dir);
  engine::LocalNotificationService::Install(std::make_shared<engine::DesktopNotificationService>(
      engine::DesktopNotificationService::FileIn(dir)));
}

// Without --frames a run lasts 600 frames, and an autopilot run until the level's outcome (at
// most an hour of game clock, should a level never end).
int FrameLimit(const Options& o) {
  if (o.frames >= 0) return o.frames;
  return o.autopilot || !o.replay.empty() ? static_cast<int>(3600.0f / o.dt) : 600;
}

// The actions of --script, when given.
std::optional<engine::ScriptRunner> script;

// A scripted run without --frames lasts until its last action has had half a second to act.
bool ScriptDone(const Options& o) {
  return script && o.frames < 0 && script->OverAt(engine::Time::unscaledTime);
}

int RunHeadless(const Options& o) {
  engine::Host host(o.dt, /*keepPrefs=*/true);
  if (!host.LoadScene(o.scene)) return 1;
  game::InstallSaveNotice();
  const int frames = script && o.frames < 0 ? std::numeric_limits<int>::max() : FrameLimit(o);
  engine::PerfReport perf;
  for (int i = 0; i < frames && !game::LaunchOptions::stopRequested && !ScriptDone(o); ++i) {
    if (script) script->RunDue(host, engine::Time::unscaledTime);
    engine::Http::WaitUntilAnswered();  // replies reach the same frame on every machine
    if (auto* pictures = host.engine().Find<engine::PictureDecoder>()) pictures->WaitUntilDecoded();
    const auto start = std::chrono::steady_clock::now();
    host.SetDt(game::ReplayClock::NextFrame(o.dt, /*paced=*/false));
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

// The desktop's own ads: a windowed run's player closes them; a headless run's viewer does
// what --ads-viewer says. The ads' time passes on the frame clock.
void SetUpLocalAds(const Options& o) {
  engine::LocalAdSettings& ads = engine::LocalAds::settings;
  if (!o.headless)
    ads.viewer = engine::AdViewer::Player;
  else if (o.adsViewer == "skip")
    ads.viewer = engine::AdViewer::Skip;
  else if (o.adsViewer == "nofill")
    ads.viewer = engine::AdViewer::NoFill;
  else
    ads.viewer = engine::AdViewer::Watch;
  if (o.adsFill >= 0) ads.fillRate = o.adsFill;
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

// --replay: the file is read and checked before anything is saved; its level, mode and
// vehicle are then chosen as --level would. Its refusal is one line, exit code 2.
int LoadReplayOption(Options& o) {
  if (o.replay.empty()) return 0;
  game::Result<game::Replay> read = game::ReadReplayFile(o.replay);
  std::optional<std::string> refused;
  if (!read)
    refused = read.error();
  else
    refused = game::ReplayMismatch(read.value(), o.replay);
  if (refused) {
    std::fprintf(stderr, "zelmorvane: %s\n", refused->c_str());
    return 2;
  }
  o.level = read.value().level;
  o.mode = read.value().mode;
  o.vehicle = read.value().vehicle;
  if (!o.sceneGiven) o.scene = "InGame";
  game::ReplaySession::toPlay = std::move(read).value();
  return 0;
}

// Where runs are kept, and how long a frame of this loop lasts at least.
void SetUpReplays(const Options& o, const std::string& dir) {
  game::ReplaySession::folder = dir.empty() ? "" : dir + "/replays";
  game::ReplaySession::recordPath = o.record;
  game::ReplaySession::frameUnit = o.headless ? o.dt : game::ReplayClock::kWindowUnit;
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
  game::RegisterScenes();
  if (const int refused = LoadReplayOption(o)) return refused;
  engine::FontFinder::SetFallbackFolder(game::ContentPath("fonts"));
  // Every check comes before anything is saved: a refused run changes nothing.
  if (!engine::SceneManager::Has(o.scene)) {
    std::fprintf(stderr, "zelmorvane: there is no scene called %s\n",
                 engine::PrintableText(o.scene).c_str());
    return 2;
  }
  if (!o.script.empty()) {
    std::string error;
    script = engine::ScriptRunner::Load(o.script, error);
    if (!script) {
      std::fprintf(stderr, "zelmorvane: %s\n", error.c_str());
      return 2;
    }
  }
  game::LaunchOptions::headless = o.headless;
  // A windowed run's sounds are made while the store and the window open.
  if (!o.headless) game::Sounds::SynthesiseInBackground();
  engine::GameFolders folders;
  if (const int refused = ClaimDataDir(o, folders)) return refused;
  OpenStore(folders);
  engine::StartupTimeline::Mark("store");
  // A first run is set up whatever scene it starts in, before the choice is stored over it.
  game::PrefSetUpManager::SetUpStore();
  StoreChoice(o);
  SeedRandom(o);
  SetUpReplays(o, folders.data);
  game::JAds::Load(game::ContentPath("services.json"), game::JAds::ChosenPath(o.services));
  SetUpLocalAds(o);
  game::LaunchOptions::autopilot = o.autopilot;
  game::LaunchOptions::scripted = script.has_value();
  game::LaunchOptions::nothingShown = o.headless && o.screenshot.empty();
  engine::ParticleSystem::tracksMotion = !game::LaunchOptions::nothingShown;
  if (game::LaunchOptions::nothingShown)
    game::PictureDownload::depth = engine::DecodeDepth::SizeOnly;
  game::ReportHouseAds();  // all false until the house ads' pictures arrive
  engine::StartupTimeline::Mark("settings");
  int code = 0;
  if (o.headless) {
    code = RunHeadless(o);
  } else {
    code = RunWindowed(o, script ? &*script : nullptr);
  }
  engine::RunReport::Set("startupMs", engine::StartupTimeline::ToJson());
  ReportRewards();
  if (script) engine::RunReport::Set("scriptMisses", script->misses());
  game::JGameServices::Report();
  if (!o.report.empty() && !engine::RunReport::WriteTo(o.report)) code = code ? code : 1;
  engine::LocalNotificationService::Install(nullptr);
  engine::Prefs::Close();
  engine::SettingsFile::Close();
  engine::PictureCache::SetFolder("");
  dataDirLock.reset();
  return code;
}
