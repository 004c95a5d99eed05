#pragma once
// The free-credit page: subscribe to the channel, sign in, or watch one of the channel's videos
// for coins. Like the facade's social actions it pays when the player comes back to the app and
// judges by the time spent away. Other components (the subscribe buttons) listen to
// OnSubscribed, which the facade raises when a subscription is paid.
#include <array>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Button;
}

namespace game {

// An event without arguments; listeners are keyed by their owner so they can leave again.
class SubscribedEvent {
 public:
  void Add(const void* owner, std::function<void()> listener);
  void Remove(const void* owner);
  void Raise();
  size_t size();

 private:
  std::mutex mutex_;
  std::vector<std::pair<const void*, std::function<void()>>> listeners_;
};

class JFreeCredit : public engine::Component {
 public:
  static inline JFreeCredit* instance = nullptr;
  static inline SubscribedEvent OnSubscribed;

  engine::Button* subscribeYT = nullptr;
  engine::Button* signInG = nullptr;
  engine::Button* signInF = nullptr;
  engine::Button* watchBtn = nullptr;  // not read
  std::array<std::string, 6> youTubeVideoUrl;
  std::string freeCreditType;
  float nativeOutTime = 0;
  int subscriptionCount = 0;

  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool hasFocus) override;

  void CheckCreditStuff();
  void OnYoutubeSubscribeBy();
  void WatchYouTubeVideo();
  static void SubscribeSuccessfully();
};

}  // namespace game
