#pragma once
// The second ad network as the game sees it: placements ("display", "video",
// "rewardedVideo") that are ready or not, and a show that reports how it ended.
#include <functional>
#include <string>

namespace engine {

enum class AdShowResult { Finished, Skipped, Failed };

class VideoAdNetwork {
 public:
  virtual ~VideoAdNetwork() = default;
  virtual bool IsSupported() const = 0;
  virtual void Initialize(const std::string& gameId) = 0;
  virtual bool IsInitialized() const = 0;
  // An empty placement asks about the default placement.
  virtual bool IsReady(const std::string& placement = "") const = 0;
  virtual void Show(const std::string& placement, std::function<void(AdShowResult)> done) = 0;
};

}  // namespace engine
