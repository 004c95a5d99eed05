/*
 * Lends its two networks to the global slots as raw pointers, so they must be withdrawn before the
 * members free them.
 */
#include "content/services/AdNetworkOwner.h"

#include "engine/platform/AdNetworks.h"

namespace game {

void AdNetworkOwner::Awake() {
  if (engine::AdNetworks::first() || engine::AdNetworks::second()) return;
  first_ = std::make_unique<engine::LocalMobileAdNetwork>();
  second_ = std::make_unique<engine::LocalVideoAdNetwork>();
  engine::AdNetworks::Install(first_.get(), second_.get());
}

void AdNetworkOwner::OnDestroy() {
  // An owner that installed nothing has a null first_ and leaves the slots alone.
  if (first_ && engine::AdNetworks::first() == first_.get())
    engine::AdNetworks::Install(nullptr, nullptr);
}

}  // namespace game
