#pragma once
// The ad orchestrator: fetches the house-ad configuration when it starts, starts the ad
// networks and the other services, and decides whether, which and how often an ad shows at a
// named place of the game, by the rule code the configuration gives that place.
#include <string>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "services/JAdsSettings.h"

namespace engine {
class GameObject;
}

namespace game {

class AdsDataHelper;

class JAdController : public engine::Component {
 public:
  static inline JAdController* instance = nullptr;
  // Set when the configuration lists the running app version: no place, loading or direct ads.
  static inline bool IsAdsdisable = false;

  JAdsSettings settings;
  std::string initializeType = "0";  // "-1" switches place, loading and direct ads off
  AdsDataHelper* adsHelper = nullptr;
  std::string imagePathUrl;
  std::string defaultServerData;  // the configuration shipped with the game
  float lowestAndroidVersion = 5;
  std::string shouldShowApl;  // "true" enables the rule "apl"
  int currentIVRCount = 1;
  double previousTime = 0;
  double previousTimec = 0;
  double previousTimeu = 0;

  // Where the configuration in use came from: "server" or "default" ("" before it arrived).
  std::string configSource;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void ShowAd(const std::string& at);
  void ShowLoadingAds();
  void ShowDirectAds();
  void ShowRewardedAdGoolge();
  void GiveRewards();
  void CreateBanner();
  void ShowBanner();
  void HideBanner();
  void AddPushWoosh();

  // The place rules, invoked by the code the configuration gives a place.
  void Show0() {}
  void Showc();
  void Showmv();
  void Showu();
  void Showivr();
  void Showui();
  void Showad();
  void Showapl();

  // True when ads may start on a system with this description (split at "/", "Android OS"
  // version above lowestAndroidVersion; anything without a number passes).
  bool SystemVersionCheck(const std::string& operatingSystem) const;
  // A usable configuration reply: at least the items up to the timing, no control characters.
  static bool LooksLikeConfiguration(const std::string& reply);

  ENGINE_NAMED_METHODS(JAdController, ENGINE_NAMED(JAdController, Show0),
                       ENGINE_NAMED(JAdController, Showc), ENGINE_NAMED(JAdController, Showmv),
                       ENGINE_NAMED(JAdController, Showu), ENGINE_NAMED(JAdController, Showivr),
                       ENGINE_NAMED(JAdController, Showui), ENGINE_NAMED(JAdController, Showad),
                       ENGINE_NAMED(JAdController, Showapl),
                       ENGINE_NAMED(JAdController, CreateBanner))

 private:
  void ShowByRule(const std::string& rule);
  engine::Routine StartSequence();
  engine::Routine BannerAfterDelay();
  void UseConfiguration(const std::string& text);
  void StartServices();
  bool Blocked() const;
  // True when `interval` seconds have passed since `last`; then `last` becomes now.
  static bool IntervalPassed(double& last, int interval);
  bool haveReply_ = false;
  std::string reply_;
};

}  // namespace game
