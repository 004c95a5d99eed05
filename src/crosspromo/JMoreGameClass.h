#pragma once
// One promoted game of the maker, as the house-ad screens use it.
#include <string>

#include "crosspromo/AdsRecords.h"

namespace game {

struct JMoreGameClass {
  std::string gameId;  // the configuration's appId
  std::string comId;
  std::string marketUrl;          // the configuration's url
  std::string appExtraImageName;  // the configuration's extraImageName

  static JMoreGameClass From(const MoreGameDetail& d) {
    return {d.appId, d.comId, d.url, d.extraImageName};
  }
};

}  // namespace game
