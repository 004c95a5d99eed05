#pragma once
// What the run report tells about ads: where the house-ad configuration came from
// ("houseAdConfig"), every ad shown ("adsShown": place, network, kind) and the rewarded
// videos watched to the end ("rewardedFinished").
#include <string>

namespace game {

class AdsReport {
 public:
  // Writes the empty fields and starts listening to the networks.
  static void Begin();
  static void ConfigFrom(const std::string& source);
  static void RewardedFinished();
  static int rewardedFinished();

  // While one lives, ads that start showing are counted for this place (the outermost wins).
  class Place {
   public:
    explicit Place(const std::string& at);
    ~Place();
    Place(const Place&) = delete;
    Place& operator=(const Place&) = delete;

   private:
    bool owner_;
  };
};

}  // namespace game
