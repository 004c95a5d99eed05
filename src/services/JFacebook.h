#pragma once
// The social adapter (share sheet, social sign-in). This is its outline: the facade reaches it
// through `instance`; sharing is built on it later.
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Texture.h"

namespace game {

class JFacebook : public engine::Component {
 public:
  static inline JFacebook* instance = nullptr;

  void Awake() override { instance = this; }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }

  void OnInit() {}
  void SignIn() {}
  void SignOut() {}
  void LoadUserData() {}
  void LoadFriendsInfo(int /*limit*/) {}
  std::shared_ptr<engine::Texture> UserProfileImage() { return nullptr; }
  void OnShareNative() {}
};

}  // namespace game
