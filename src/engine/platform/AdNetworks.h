#pragma once
// Which ad networks this build talks to. A desktop run installs the local networks; a phone
// build installs its SDKs; tests install fakes. Null means the network is absent.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class MobileAdNetwork;
class VideoAdNetwork;

class AdNetworks {
 public:
  static MobileAdNetwork* first();
  static VideoAdNetwork* second();
  // Not owned; the caller keeps them alive while installed.
  static void Install(MobileAdNetwork* first, VideoAdNetwork* second);

  // Every ad that began to show: which network and what kind ("interstitial", "video",
  // "rewarded", "banner"), for the run report.
  struct Shown {
    std::string network;  // "first" or "second"
    std::string kind;
  };
  static void NoteShown(const std::string& network, const std::string& kind);
  // Called for each ad shown (the game adds the place it was asked for).
  static inline std::function<void(const Shown&)> onShown;
};

}  // namespace engine
