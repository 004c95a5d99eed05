#pragma once
// Replays in the gameplay scene. Every run a player plays is recorded; when its outcome is
// known the replay is kept as the session's last run, written to the data folder's replays/
// (last.zrpl, and best-m<mode>-l<level>.zrpl when it beats the kept best run of that level
// and mode), and to the --record file when one was given. A replay due to play (REPLAY on a
// result page, "Show me" with a kept best run, --replay) is played by the next build of the
// scene instead; while a level is played for real, a translucent ghost drives its best run.
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "replay/Replay.h"

namespace game {

class GameManager;

struct ReplaySession {
  static inline std::string folder;             // <data folder>/replays; empty: runs are not kept
  static inline std::string recordPath;         // --record FILE
  static inline float frameUnit = 1.0f / 60;    // every frame of the loop lasts a multiple of it
  static inline std::optional<Replay> toPlay;   // played by the next build of the level
  static inline std::optional<Replay> lastRun;  // the session's latest finished run
  static inline bool keepsPlayerRuns = true;    // off for the autopilot's runs
};

std::string LastRunPath();
std::string BestRunPath(int mode, int level);
// CRC-32 of the level file a mode and level play (0 when it cannot be read).
uint32_t LevelFileChecksum(int mode, int level);
// Why the replay cannot be played in this game, or nothing: its level file has changed since.
std::optional<std::string> ReplayMismatch(const Replay& replay, const std::string& name);
// The kept best run of a level and mode, when there is a sound one; a refused file is logged.
std::optional<Replay> KeptBestRun(int mode, int level);

// The pause page's ghost switch, kept in the settings ("Ghost", on by default).
bool GhostOn();
void SetGhostOn(bool on);
// Shows or hides the ghost of the scene, if there is one (the switch changed).
void ShowGhost(bool shown);

// First thing when the gameplay scene is built. `demo` is a pending "Show me": with a kept
// best run of this level that run plays instead (and `demo` is cleared). A replay due to
// play restores the game's generator and clock as its run's level found them, and is
// returned; otherwise the moment is noted for the recording.
const Replay* BeginLevelReplay(bool& demo);
// Once the scene is built: the replay's player, or the run's recorder and the ghost of the
// level's best run.
void AttachLevelReplay(GameManager& gm, engine::GameObject* car);
// REPLAY on a result page: plays the session's last run again; false when there is none.
bool PlayLastRun();
// The replay's scene is going: the clock and the chosen vehicle are the player's again.
void EndLevelReplay();
bool HasLastRun();

}  // namespace game
