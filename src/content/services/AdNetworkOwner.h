#pragma once
// Keeps the desktop's own ad networks for as long as the services live, installed as the
// first and second network (unless a test installed others before).
#include <memory>

#include "engine/core/Component.h"
#include "engine/platform/LocalMobileAdNetwork.h"
#include "engine/platform/LocalVideoAdNetwork.h"

namespace game {

class AdNetworkOwner : public engine::Component {
 public:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::unique_ptr<engine::LocalMobileAdNetwork> first_;
  std::unique_ptr<engine::LocalVideoAdNetwork> second_;
};

}  // namespace game
