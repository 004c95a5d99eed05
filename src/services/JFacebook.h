#pragma once
// The social adapter. Only sharing exists in this game: the share sheet with the game's store
// page and a line of invitation. Sign-in and friends of the social network are not offered.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Texture.h"

namespace game {

class JFacebook : public engine::Component {
 public:
  static inline JFacebook* instance = nullptr;
  static constexpr const char* kShareLine =
      "Try this awesome game,  I am Enjoying a lot playing this game with friends ";

  std::shared_ptr<engine::Texture> icon;
  std::shared_ptr<engine::Texture> UserProfileImage;  // never loaded
  std::string title = "Hello";
  std::string message = "Play with me";
  std::string status = "Ready";
  std::string lastResponse;
  bool IsAuntificated = false;
  bool IsUserInfoLoaded = false;
  bool IsFrindsInfoLoaded = false;

  void Awake() override { instance = this; }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }

  // The game's store page followed by the invitation line.
  static std::string ShareText();
  void OnShareNative();
  void PostMsg() { OnShareNative(); }
  void OnInit() {}
  void SignIn() {}
  void SignOut() {}
  void LoadUserData() {}
  void LoadFriendsInfo(int /*limit*/) {}
  void GetFriendsList() {}
  void PostWithAuthCheck() {}
};

}  // namespace game
