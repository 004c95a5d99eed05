// What the level has come to, and the run report's fields for it.
#include "engine/core/Time.h"
#include "engine/host/RunReport.h"
#include "level/GameManager.h"
#include "progress/GameData.h"

namespace game {

// Called every frame: when nothing it reports changed and nobody touched the report since,
// there is nothing to write (the fields are made into JSON only when something did).
void GameManager::PublishReport() {
  const ReportedState state{GameData::GetLevel(),
                            GameData::GetMode(),
                            GameData::GetVehicleNo(),
                            levelTime,
                            currentTime,
                            GameData::starCollected(),
                            lastScore_,
                            GameData::GetCoins(),
                            outcome(),
                            crashShown_};
  if (reported_ && *reported_ == state && engine::RunReport::revision() == reportedRevision_)
    return;
  Publish(state);
  reported_ = state;
  reportedRevision_ = engine::RunReport::revision();
}

void GameManager::Publish(const ReportedState& state) {
  struct Field {
    const char* name;
    nlohmann::json value;
  };
  const Field fields[] = {
      {"level", state.level},
      {"mode", state.mode},
      {"vehicle", state.vehicle},
      {"levelTime", state.levelTime},
      {"currentTime", state.currentTime},
      {"starCollected", state.starCollected},
      {"score", state.score},
      {"coins", state.coins},
      {"outcome", state.outcome},
  };
  const nlohmann::json& now = engine::RunReport::fields();
  for (const Field& f : fields)
    if (!now.contains(f.name) || now[f.name] != f.value) engine::RunReport::Set(f.name, f.value);
  // A failed run says whether the crash was held on screen before its page.
  if (levelFailed() && (!now.contains("crashShown") || now["crashShown"] != state.crashShown))
    engine::RunReport::Set("crashShown", state.crashShown);
}

}  // namespace game
