#pragma once
// The analytics adapter: a handful of events for game code, the one remote-configuration
// default with a fetch at start, and the push-message callbacks. It talks only to
// engine::AnalyticsService. Failures are only logged.
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/NamedMethod.h"
#include "engine/platform/AnalyticsService.h"

namespace engine {
class Text;
}

namespace game {

class JAnalyticsManager : public engine::Component {
 public:
  static inline JAnalyticsManager* instance = nullptr;

  std::map<std::string, engine::AnalyticsValue> defaults;
  int errorCount = 0;
  int inAppFailureCount = 0;
  engine::Text* tokenText = nullptr;
  engine::Text* messgeText = nullptr;
  bool enableMessaging = true;  // not read

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void AnalyticEvent1();
  void AnalyticEventScore(int score);
  void AnalyticEventLevelUp(int levelUp);
  void AnalyticEventProgress(float progressVal);
  void AnalyticEventError(const std::string& error);
  void AnalyticEventClaimReward(const std::string& reward);

  void EnableMessaging();
  void SetRemoteDefaultValues();
  void OnTokenReceived(const std::string& token);
  void OnMessageReceived(const std::string& from);

  ENGINE_NAMED_METHODS(JAnalyticsManager, ENGINE_NAMED(JAnalyticsManager, EnableMessaging),
                       ENGINE_NAMED(JAnalyticsManager, SetRemoteDefaultValues))
};

}  // namespace game
