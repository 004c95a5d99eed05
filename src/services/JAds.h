#pragma once
// Identifiers and addresses of the services: ad-network ids, the second network's game id,
// games-service ids, legal, store, channel and social pages, the house-ad server. They are
// configuration, read from data/services.json (or the file that --services or
// $ZELMORVANE_SERVICES names), never compiled in. Values are never written to the log.
#include <array>
#include <string>
#include <vector>

namespace game {

class JAds {
 public:
  static inline std::string termsOfUseUrl, privacyPolicyUrl, imagePathUrl;
  static inline std::string moreGameUrlAndroid, moreGameUrlIOS;
  static inline std::string videoAndroidId, videoIOSId;
  static inline std::string xmlUrlAndroid;
  static inline std::string googleAndroidAppId, googleAndroidInterestitialId,
      googleAndroidRewardedVideoId, googleAndroidvideoId, googleAndroidBannerId;
  static inline std::string youTubeSubUrl, facebookPage;
  // Six of the channel's video pages, for the free-credit page's watch-a-video offer.
  static inline std::array<std::string, 6> youTubeVideoUrl;
  static inline std::string appId;
  // The package identifier of this app in the store, for the rating link.
  static inline std::string packageId;
  static inline std::string googleLeaderBoardAndroidID;
  // One per achievement index the level results pass (0 to 7); an empty id is an index no
  // player can earn, and the service leaves it out.
  static inline std::array<std::string, 8> googleAchievementIDs;
  static inline std::string iOSLeaderBoardAndroidID;
  static inline std::array<std::string, 5> iOSAchievementIDs;
  static inline std::string googleIOSAppId, googleIOSBannerId, googleIOSInterestitialId,
      googleIOSRewardedVideoId, googleIOSInterestitialVideoId;

  // Reads the shipped file, then lays `chosenPath` over it when not empty. Each problem is
  // one line naming the file and the field; what cannot be read keeps the shipped value.
  // False when any problem was found.
  static bool Load(const std::string& shippedPath, const std::string& chosenPath);
  // Reads one file over the current values; false (with its lines) on any problem.
  static bool ReadFile(const std::string& path);
  // The --services value when not empty, else $ZELMORVANE_SERVICES, else empty.
  static std::string ChosenPath(const std::string& option);
  // Every value empty again (tests).
  static void Clear();
  // Names of every field the file may hold.
  static std::vector<std::string> FieldNames();
};

}  // namespace game
