/*
 * Decides, for each build of the gameplay scene, whether a queued replay plays or a live run is
 * recorded, and keeps the finished runs. BeginLevelReplay comes first and either restores the
 * recorded start or notes the present one; AttachLevelReplay then adds the player, or the recorder
 * and ghost; EndLevelReplay undoes what the replay borrowed. ReplaySession carries the queued and
 * last runs between scenes, while the variables here hold the state of the present one.
 */
#include "replay/LevelReplay.h"

#include <cstdio>
#include <filesystem>

#include "content/LaunchOptions.h"
#include "content/level/LevelLoader.h"
#include "content/ui/UiKit.h"
#include "content/vehicles/CarBuilder.h"
#include "content/vehicles/VehicleData.h"
#include "driving/vehicleController.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/host/RunReport.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Log.h"
#include "engine/platform/PrintableText.h"
#include "engine/platform/SmallFile.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/GameManager.h"
#include "progress/GameData.h"
#include "replay/Ghost.h"
#include "replay/ReplayFile.h"
#include "replay/ReplayPlayer.h"
#include "replay/ReplayRecorder.h"

namespace game {

using engine::Time;

namespace {

// What the scene's build noted for the run about to be played.
struct LevelStart {
  engine::Random::Snapshot random{};
  double clock = 0, fixedClock = 0;
};
// Written by BeginLevelReplay when no replay is due and read later by RunHeader. The gap matters:
// by the time the recorder exists, building the scene may have moved the generator on.
LevelStart levelStart;

// The replay the scene is playing, while it plays.
std::optional<Replay> playing;
// Game-clock seconds the replay's level started before the scene was built; given back to the
// clock when the replay's scene goes. And the vehicle the player had chosen.
double clockLent = 0;
// -1 means no replay has borrowed the choice, so there is nothing to give back.
int chosenVehicle = -1;

// Modes other than 2 share the level files of mode 1.
int FileMode(int mode) { return mode == 2 ? 2 : 1; }

bool Write(const std::string& path, const Replay& replay) {
  std::string error;
  if (WriteReplayFile(path, replay, error)) return true;
  engine::Log::Line("replay: " + error);
  return false;
}

void Keep(const Replay& run) {
  // Comes before the early return below, so the session can show the run again even when nothing
  // is kept in the folder.
  ReplaySession::lastRun = run;
  if (!ReplaySession::recordPath.empty()) Write(ReplaySession::recordPath, run);
  if (ReplaySession::folder.empty() || !ReplaySession::keepsPlayerRuns) return;
  // A failure here is not reported on its own; the write that follows fails too and logs its
  // reason.
  std::error_code ignored;
  std::filesystem::create_directories(ReplaySession::folder, ignored);
  Write(LastRunPath(), run);
  const std::optional<Replay> best = KeptBestRun(run.mode, run.level);
  // KeptBestRun also gives nothing for a file it refuses, so a damaged best run, or one from a
  // changed level, is replaced by the next run whatever its score. A tie leaves the old file in
  // place.
  if (!best || BetterRun(run, *best)) Write(BestRunPath(run.mode, run.level), run);
}

// The header of the run about to be recorded.
Replay RunHeader(int vehicle) {
  Replay r;
  r.gameVersion = engine::DeviceInfo::appVersion();
  r.mode = GameData::GetMode();
  r.level = GameData::GetLevel();
  r.vehicle = vehicle;
  r.levelChecksum = LevelFileChecksum(r.mode, r.level);
  // Seed, generator state and clocks come from the moment noted before the scene was built, not
  // from now, because playback restores them at that same early point.
  r.seed = levelStart.random.seed;
  for (int i = 0; i < 4; ++i) r.randomState[i] = levelStart.random.s[i];
  r.clock = levelStart.clock;
  r.fixedClock = levelStart.fixedClock;
  r.fixedStep = Time::fixedDeltaTime;
  r.frameUnit = ReplaySession::frameUnit;
  return r;
}

void Record(vehicleController* car) {
  auto* recorder = engine::GameObject::Create("ReplayRecorder")->AddComponent<ReplayRecorder>();
  // The header is filled in when recording starts, so the mode, level and vehicle are those the
  // run began with.
  recorder->replay = RunHeader(GameData::GetVehicleNo());
  recorder->Watch(car);
  recorder->onFinished = [](const Replay& run) { Keep(run); };
}

void AddGhost() {
  if (!GhostOn()) return;
  const std::optional<Replay> best = KeptBestRun(GameData::GetMode(), GameData::GetLevel());
  // The kept best may be a failed run, since Keep stores the better of whatever was played; such a
  // run gets no ghost.
  if (!best || best->outcome != ReplayOutcome::Completed) return;
  const VehicleList* vehicles = ShippedVehicles();
  const VehicleData* found = vehicles ? vehicles->Find(best->vehicle) : nullptr;
  // A vehicle that cannot be looked up still gets a model, built from its number alone.
  BuildGhost(*best, found ? *found : StandardCar(best->vehicle));
  engine::RunReport::Set("ghost", true);
}

void ReportEnding(const ReplayPlayer& player) {
  engine::RunReport::Set("replayOutcome", ReplayOutcomeName(player.replay.outcome));
  engine::RunReport::Set("replayScore", player.replay.score);
  engine::RunReport::Set("replayMatches", player.matches());
  // Playback is checked against the recording: a different ending shows that the game no longer
  // repeats the run.
  if (!player.matches())
    engine::Log::Line(std::string("replay: the run came to ") +
                      ReplayOutcomeName(player.outcome()) + " with " +
                      std::to_string(player.score()) + ", not as recorded");
  // With nobody watching, the end of the replay is also the end of the program's work, so the loop
  // is asked to stop.
  if (LaunchOptions::headless) LaunchOptions::stopRequested = true;
}

// Over the playing replay: what it is, slow motion, and how to leave it. A clear shield over
// the level's controls keeps the viewer's taps from the run: the replay presses what its run
// pressed.
engine::GameObject* PlaybackOverlay(GameManager& gm) {
  engine::GameObject* canvas = ui::Canvas("ReplayOverlay", 6);
  ui::Fill(canvas, "Shield")->AddComponent<engine::Image>()->SetColor(ui::Color::clear);
  // 600 wide in the middle, clear of the two buttons in the same row at the right.
  engine::Image* strip = ui::Box(canvas, "Strip", ui::kTop, {0, -200}, {600, 60}, ui::colors::hud);
  // The strip is only a label, so it stays out of the way of taps.
  strip->raycastTarget = false;
  ui::Label(strip->gameObject(), "Text", ui::kCentre, {0, 0}, {600, 60}, "REPLAY   (Back: skip)",
            28, ui::colors::gold)
      ->SetBold(true);
  ui::MakeButton(canvas, "SlowMotion", ui::kTopRight, {-120, -200}, {200, 60}, "Slow motion",
                 ui::colors::blue, [&gm] { gm.OnSlowMotion(); });
  ui::MakeButton(canvas, "Skip", ui::kTopRight, {-120, -270}, {200, 60}, "Skip", ui::colors::grey,
                 [&gm] { gm.OnSkipReplay(); });
  return canvas;
}

void Play(GameManager& gm, vehicleController* car) {
  auto* player = engine::GameObject::Create("ReplayPlayer")->AddComponent<ReplayPlayer>();
  player->replay = std::move(*playing);
  // Moving the replay out leaves the optional still holding an emptied one. Without the reset, the
  // next AttachLevelReplay could take a live run for a replay.
  playing.reset();
  player->Drive(car);
  gm.WatchReplay();
  // Headless, nobody watches: no overlay (its buttons would only be looked over every frame).
  engine::GameObject* overlay = LaunchOptions::headless ? nullptr : PlaybackOverlay(gm);
  // The overlay is captured by value and is null when headless, hence the test inside.
  player->onEnded = [overlay](const ReplayPlayer& ended) {
    if (overlay) overlay->SetActive(false);  // the run's page takes over
    ReportEnding(ended);
  };
}

}  // namespace

std::string LastRunPath() { return ReplaySession::folder + "/last.zrpl"; }

std::string BestRunPath(int mode, int level) {
  char name[64];
  // Mode 1, level 7 gives "/best-m1-l07.zrpl"; the level is padded to two digits.
  std::snprintf(name, sizeof name, "/best-m%d-l%02d.zrpl", mode, level);
  return ReplaySession::folder + name;
}

uint32_t LevelFileChecksum(int mode, int level) {
  std::string text;
  engine::SmallFileError error;
  // Files over 4 MiB count as unreadable here and give 0, like missing ones.
  if (!engine::ReadSmallFile(LevelPath(FileMode(mode), level), 4u << 20, text, error)) return 0;
  return Crc32({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

std::optional<std::string> ReplayMismatch(const Replay& replay, const std::string& name) {
  // The checksum is taken afresh from the level file on disk, so an edit to the level after the
  // recording refuses the replay.
  if (LevelFileChecksum(replay.mode, replay.level) != replay.levelChecksum)
    return "replay " + engine::PrintableText(name) + " was recorded on level " +
           std::to_string(replay.level) + " of mode " + std::to_string(replay.mode) +
           " as it was then: the level has changed since";
  const VehicleList* vehicles = ShippedVehicles();
  // Without a vehicle list there is nothing to check against, and the replay is let through.
  if (vehicles && !vehicles->Find(replay.vehicle))
    return "replay " + engine::PrintableText(name) + " drives vehicle " +
           std::to_string(replay.vehicle) + ", which this game does not have";
  return std::nullopt;
}

// A missing file is the ordinary case and passes silently; one that cannot be decoded or no longer
// fits the game is logged. Both give nothing, so callers need no error path.
std::optional<Replay> KeptBestRun(int mode, int level) {
  if (ReplaySession::folder.empty()) return std::nullopt;
  const std::string path = BestRunPath(mode, level);
  std::error_code missing;
  if (!std::filesystem::exists(path, missing)) return std::nullopt;
  Result<Replay> read = ReadReplayFile(path);
  if (!read) {
    engine::Log::Line(read.error());
    return std::nullopt;
  }
  if (auto why = ReplayMismatch(read.value(), path)) {
    engine::Log::Line(*why);
    return std::nullopt;
  }
  // The header has the last word over the file name: a replay copied to another level's path is
  // not used for that level.
  if (read.value().mode != mode || read.value().level != level) return std::nullopt;
  return std::move(read).value();
}

// Any stored text other than "Off" counts as on.
bool GhostOn() { return engine::Prefs::GetString("Ghost", "On") != "Off"; }
void SetGhostOn(bool on) { engine::Prefs::SetString("Ghost", on ? "On" : "Off"); }

void ShowGhost(bool shown) {
  if (Ghost* ghost = engine::FindObjectOfType<Ghost>(true)) ghost->gameObject()->SetActive(shown);
}

const Replay* BeginLevelReplay(bool& demo) {
  // A replay already queued goes ahead of the demo. When no completed best run exists, `demo`
  // stays set and the caller can still run its own demonstration.
  if (demo && !ReplaySession::toPlay) {
    std::optional<Replay> best = KeptBestRun(GameData::GetMode(), GameData::GetLevel());
    if (best && best->outcome == ReplayOutcome::Completed) ReplaySession::toPlay = std::move(best);
  }
  if (!ReplaySession::toPlay) {
    // Drops a replay left from an earlier build, so that AttachLevelReplay sees a live run.
    playing.reset();
    levelStart = {engine::Random::Save(), Time::time, Time::fixedTime};
    return nullptr;
  }
  demo = false;
  playing = std::move(ReplaySession::toPlay);
  // A moved-from optional still counts as full; without this the next build would try to play an
  // empty replay.
  ReplaySession::toPlay.reset();
  engine::Random::Restore({{playing->randomState[0], playing->randomState[1],
                            playing->randomState[2], playing->randomState[3]},
                           playing->seed});
  // With the game at 100 s and a replay from 12 s, 88 s are lent. If the replay runs for 30 s the
  // clock reads 42, and EndLevelReplay brings it to 130, as if it had never jumped.
  clockLent = Time::time - playing->clock;
  Time::time = playing->clock;
  Time::fixedTime = playing->fixedClock;
  Time::sceneLoadTime = playing->clock;
  // Noted before the switch below, or the player's own choice would be lost.
  chosenVehicle = GameData::GetVehicleNo();
  if (chosenVehicle != playing->vehicle) GameData::SetVehicleNo(playing->vehicle);
  // The pointer leads into `playing` and holds only until AttachLevelReplay moves the replay to
  // its player.
  return &*playing;
}

void AttachLevelReplay(GameManager& gm, engine::GameObject* carObject) {
  vehicleController* car = carObject ? carObject->GetComponent<vehicleController>() : nullptr;
  if (playing) {
    Play(gm, car);
    return;
  }
  // Set afresh for each live run before its recorder exists; Keep reads it when the run finishes.
  ReplaySession::keepsPlayerRuns = !LaunchOptions::autopilot;
  // A demonstration is neither recorded nor given a ghost.
  if (gm.isDemo) return;
  Record(car);
  AddGhost();
}

// The replay's scene is going: the clock gets back the time it lent, and the player's own
// vehicle is chosen again.
void EndLevelReplay() {
  Time::time += clockLent;
  Time::fixedTime += clockLent;
  // Cleared together with the vehicle below, so a call with no replay behind it, or a second call,
  // changes nothing.
  clockLent = 0;
  if (chosenVehicle >= 0 && GameData::GetVehicleNo() != chosenVehicle)
    GameData::SetVehicleNo(chosenVehicle);
  chosenVehicle = -1;
}

bool HasLastRun() { return ReplaySession::lastRun.has_value(); }

// The run being replayed, or else the session's last.
bool PlayLastRun() {
  GameManager* gm = GameManager::instance;
  if (!gm) return false;
  // While a replay is shown, its player holds the run, which need not be the session's last: it
  // may have come from a file or the kept best.
  if (const ReplayPlayer* shown = ReplayPlayer::instance)
    ReplaySession::toPlay = shown->replay;
  else if (ReplaySession::lastRun)
    ReplaySession::toPlay = ReplaySession::lastRun;
  else
    return false;
  // The replay is queued before this call, so that a scene build started by it would find the
  // replay waiting.
  if (gm->OnReplay()) return true;
  ReplaySession::toPlay.reset();  // not from this page: nothing is due to play
  return false;
}

}  // namespace game
