#pragma once
// A whole prop (a crate, a barrel, a bin) that is swapped for its breakable copy the first
// time anything enters its trigger: the copy appears in its place and bursts at once.
#include <string>

#include "engine/core/Component.h"

namespace game {

class swapToExploder : public engine::Component {
 public:
  std::string exploderObj;  // object template of the breakable copy

  void OnTriggerEnter(engine::Collider* other) override;

 private:
  bool swapped_ = false;  // two colliders entering in one step swap it once
};

}  // namespace game
