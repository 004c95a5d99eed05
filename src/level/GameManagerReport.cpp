// What the level has come to, and the run report's fields for it.
#include "engine/core/Time.h"
#include "engine/host/RunReport.h"
#include "level/GameManager.h"
#include "progress/GameData.h"

namespace game {

std::string GameManager::outcome() const {
  if (completed_) return "completed";
  if (failed_) return "failed";
  if (saveMeOpen()) return "continue offer";
  if (engine::Time::timeScale == 0 || (pausePanel && pausePanel->activeSelf())) return "paused";
  if (stopTimer) return "intro";
  return "playing";
}

void GameManager::PublishReport() {
  struct Field {
    const char* name;
    nlohmann::json value;
  };
  const Field fields[] = {
      {"level", GameData::GetLevel()},
      {"mode", GameData::GetMode()},
      {"vehicle", GameData::GetVehicleNo()},
      {"levelTime", levelTime},
      {"currentTime", currentTime},
      {"starCollected", GameData::starCollected()},
      {"score", lastScore_},
      {"coins", GameData::GetCoins()},
      {"outcome", outcome()},
  };
  const nlohmann::json& now = engine::RunReport::fields();
  for (const Field& f : fields)
    if (!now.contains(f.name) || now[f.name] != f.value) engine::RunReport::Set(f.name, f.value);
}

}  // namespace game
