#pragma once
// The house-ad configuration of this run: the one-line text of the maker's server (or the
// default copy shipped with the game) parsed into records that the ad orchestrator, the
// house-ad screens and the notification scheduler read.
//
// Text format: items separated by "#", each "label:value" (the value is everything after the
// first colon; the label is ignored), meaning given by position 0..18. Game details are
// "|"-separated label:value sub-items, game lists "!"-separated details, text lists ";".
#include <string>
#include <string_view>
#include <vector>

#include "crosspromo/AdsRecords.h"
#include "engine/core/Component.h"

namespace game {

class AdsDataHelper : public engine::Component {
 public:
  static inline AdsDataHelper* instance = nullptr;

  // Raw item texts.
  std::string strFull, strAdspages, strAdstiming, strExitgame, strFeaturegame, strBigAdGame,
      strMoreGames, strRateGame, strBanner, strCBanner, strRewardedVideo, strNotification, strShare,
      strVisitordetail, strInAppDetail, strVersionBaseDisable;

  int sno = 0;
  std::string comId, appId, url;
  bool showRate = true;
  bool showShare = false;
  bool showBanner = false;
  bool showCBanner = false;
  bool showRewardedVideo = false;
  bool showNotification = false;
  MoreGameDetail exitGame, featureGame, bigAdGame;
  std::vector<MoreGameDetail> moreGameList;
  AdsPages adsPages;
  Adstiming adsTiming;
  VisitorDetail visitorDetail;
  InAppDetail inAppDetail;
  VersionToDisable versionToDisable;

  void Awake() override { instance = this; }
  void OnDestroy() override;

  // Parses the configuration text; `appVersion` is the running version for the version switch.
  void Initialize(const std::string& text);
  void Initialize(const std::string& text, const std::string& appVersion);

  // The value formats, exposed for the screens and for tests.
  static std::string ValueOf(std::string_view item);  // text after the first ':', or all
  static std::vector<std::string> Split(std::string_view text, char separator);
  static bool ParseFlag(std::string_view value);  // exactly "Yes" or "yes"
  static int ParseInt(std::string_view value);    // 0 when not an integer
  static MoreGameDetail ParseGameDetail(std::string_view value);

 private:
  void StoreItems(const std::string& text);
  void ParseGames();
  void SetFlags();
  void ParseLists();
  void ApplyVersionSwitch(const std::string& appVersion);
};

}  // namespace game
