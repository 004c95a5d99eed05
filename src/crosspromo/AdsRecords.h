#pragma once
// The records of the house-ad configuration: plain data, filled by AdsDataHelper.
#include <string>
#include <vector>

namespace game {

// One promoted game of the maker.
struct MoreGameDetail {
  std::string comId;
  std::string appId;           // the game's id; also the stem of its picture names
  std::string url;             // store address opened when its picture is tapped
  std::string extraImageName;  // suffix of its picture names
  bool showAds = false;
};

// One rule code per place of the game; each field name is the place name.
struct AdsPages {
  std::string menu, settings, levelSel, upgrade, store, loading, modeSel, levelCom, levelFail,
      gameWin, paused, other;
};

// Minimum seconds between interstitials and between videos.
struct Adstiming {
  int interstitial = 120;
  int video = 30;
};

struct VisitorDetail {
  std::string ipAddress, countryCode, country, city, whole;
};

struct InAppDetail {
  std::vector<std::string> items;
};

struct VersionToDisable {
  std::vector<std::string> ver;
};

}  // namespace game
