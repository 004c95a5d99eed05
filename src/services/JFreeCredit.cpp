/*
 * Pays coins when the player returns from a channel or video page opened here. Opening a page
 * stores the action and the time; regaining focus measures the time away, pays or asks for another
 * try, then forgets the action. Listeners to a subscription are kept in a list guarded by a mutex.
 */
#include "services/JFreeCredit.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/OpenUrl.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "progress/GameData.h"
#include "services/JAds.h"
#include "services/JAllCalls.h"

namespace game {
namespace {

constexpr float kLeastSecondsAway = 3.0f;
constexpr float kLeastSecondsWatching = 20.0f;

// Real time, as the facade measures it: a paused game must not shorten the time away.
float Now() { return static_cast<float>(engine::Time::unscaledTime); }

void Toast(const std::string& text) {
  if (JAllCalls::instance) JAllCalls::instance->ToastMessage(text);
}

void AddCoins(int coins) {
  GameData::AddCoins(coins);
  JAllCalls::RefreshCoinsOnScreens();
}

}  // namespace

void SubscribedEvent::Add(const void* owner, std::function<void()> listener) {
  std::lock_guard lock(mutex_);
  listeners_.emplace_back(owner, std::move(listener));
}

void SubscribedEvent::Remove(const void* owner) {
  std::lock_guard lock(mutex_);
  // Removes every listener registered under this owner, however often it was added.
  std::erase_if(listeners_, [owner](const auto& l) { return l.first == owner; });
}

void SubscribedEvent::Raise() {
  std::vector<std::function<void()>> calls;
  {
    std::lock_guard lock(mutex_);
    // The listeners are copied under the lock and called after its release, so a listener may
    // itself call Add or Remove. One removed during the round is still called in it.
    for (const auto& l : listeners_) calls.push_back(l.second);
  }
  for (auto& call : calls) call();
}

size_t SubscribedEvent::size() {
  std::lock_guard lock(mutex_);
  return listeners_.size();
}

void JFreeCredit::Start() {
  instance = this;
  // Addresses already set on the component win; the JAds list replaces them only when the first
  // entry is empty.
  if (youTubeVideoUrl[0].empty()) youTubeVideoUrl = JAds::youTubeVideoUrl;
  CheckCreditStuff();
}

// The page is shown again and again; what was paid since (a sign-in) is locked each time.
void JFreeCredit::OnEnable() { CheckCreditStuff(); }

void JFreeCredit::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void JFreeCredit::CheckCreditStuff() {
  // Buttons are only ever locked here, not unlocked.
  if (signInF && JAllCalls::IsSignInFacebookCreditGet()) signInF->SetInteractable(false);
  if (signInG && JAllCalls::IsSignInGoogleCreditGet()) signInG->SetInteractable(false);
  if (subscribeYT && JAllCalls::IsSubscribeChannel()) subscribeYT->SetInteractable(false);
}

void JFreeCredit::OnYoutubeSubscribeBy() {
  freeCreditType = "YouTubeBy";
  nativeOutTime = Now();
  engine::OpenUrl::Open(JAds::youTubeSubUrl);
}

void JFreeCredit::WatchYouTubeVideo() {
  freeCreditType = "YouTubeVideo";
  nativeOutTime = Now();
  engine::OpenUrl::Open(
      youTubeVideoUrl[engine::Random::Range(0, static_cast<int>(youTubeVideoUrl.size()))]);
}

// The facade calls this before it sets the subscription flag and pays, so listeners run with the
// channel still unsubscribed.
void JFreeCredit::SubscribeSuccessfully() { OnSubscribed.Raise(); }

void JFreeCredit::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus) return;
  const float now = Now();
  const float away = now - nativeOutTime;
  if (freeCreditType == "YouTubeBy") {
    // Only the first early return is refused: back after 2 seconds with the count at 0 means
    // another try, while a second return after 2 seconds goes on to the payment.
    if (away < kLeastSecondsAway && subscriptionCount == 0) {
      ++subscriptionCount;
      Toast("Must subscribe to channel, Try Again");
      freeCreditType.clear();
      CheckCreditStuff();
      return;
    }
    nativeOutTime = now;
    {
      engine::PrefsBatch credit;  // the one-time flag and its coins go together
      JAllCalls::SetIsSubscribeChannelTo("true");
      AddCoins(1000);
    }
    Toast("You just rewarded 1,000 coins for subscribing our channel");
  } else if (freeCreditType == "YouTubeVideo") {
    if (away >= kLeastSecondsWatching) {
      nativeOutTime = now;
      Toast("You just rewarded 50 coins for subscribing our channel");
      AddCoins(50);
    } else {
      Toast("Must watch a video, Try again");
    }
  }
  // Without this, a later focus gain would settle the same trip again.
  freeCreditType.clear();
  CheckCreditStuff();
}

}  // namespace game
