#pragma once
// The second ad network on the desktop: placements "display" (a card), "video" (a skippable
// video) and "rewardedVideo" (the rewarded video), each loading again after it was shown.
#include <map>
#include <memory>
#include <string>

#include "engine/platform/VideoAdNetwork.h"

namespace engine {

class LocalVideoAdNetwork : public VideoAdNetwork {
 public:
  LocalVideoAdNetwork();
  ~LocalVideoAdNetwork() override;

  bool IsSupported() const override { return true; }
  void Initialize(const std::string& gameId) override;
  bool IsInitialized() const override { return initialized_; }
  bool IsReady(const std::string& placement = "") const override;
  void Show(const std::string& placement, std::function<void(AdShowResult)> done) override;

 private:
  struct Placement;
  void LoadPlacement(const std::string& name);
  bool initialized_ = false;
  std::map<std::string, std::shared_ptr<Placement>> placements_;
};

}  // namespace engine
