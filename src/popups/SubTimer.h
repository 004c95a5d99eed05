#pragma once
// A countdown to a reward that becomes free at a wall-clock time. The due time lives in the
// preference store under `prefString` (in the clock's one text form), so it outlives the app.
// Every `updateDelay` seconds of real time the timer writes its labels; once the due time has
// passed it sends "GainSomethingByTime" to the other components of its object and, when
// `shouldContinuToNextTime` is set, starts the next period itself. "StartNextTime" starts a
// new period, "FinishTime" makes the timer due a second from now.
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace game {

class SubTimer : public engine::Component {
 public:
  using lootWord = std::function<std::string()>;

  // ---- Configuration ------------------------------------------------------------------
  std::string prefString;
  std::string dicKeyType;
  std::vector<std::string> keys;
  std::string text;
  std::string emptyText;
  bool useTextSystem = false;
  float updateDelay = 0;
  bool shouldContinuToNextTime = false;
  int hoursToGo = 0;
  int minuteToGo = 30;
  int secondsToGo = 0;
  std::vector<engine::Text*> timeText;
  std::vector<engine::Text*> timeTextMesh;
  engine::Text* timeTextGui = nullptr;
  engine::Text* timeTextUI = nullptr;
  bool isDone = true;      // not read
  bool isbyValue = false;  // not read

  // ---- Run-time state -----------------------------------------------------------------
  bool initialized = false;
  float lastTime = 0;

  void Awake() override;
  void Update() override;

  void Initialize();
  void StartNextTime();
  void FinishTime();
  void UpdateLabel();
  void UpdateStuff();

  // The word registered under `name`, or emptyText when this timer offers none.
  std::string WordFor(const std::string& name);

  ENGINE_NAMED_METHODS(SubTimer, ENGINE_NAMED(SubTimer, StartNextTime),
                       ENGINE_NAMED(SubTimer, FinishTime), ENGINE_NAMED(SubTimer, UpdateLabel))

 private:
  // The due time under `prefString` cannot be read: the label update that asked is dropped.
  struct UnreadableDueTime : std::runtime_error {
    using std::runtime_error::runtime_error;
  };
  std::string RemainingTimeWord();
  void StoreDueIn(long long seconds);
  long long PeriodSeconds() const;
  void WriteLabels(const std::string& label);

  std::map<std::string, lootWord> lootWords;
};

}  // namespace game
