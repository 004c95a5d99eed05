#pragma once
// The outside services the gameplay scene talks to: the service facade, the ad controller,
// the house-ad display and the toast notifications. They live in the
// services framework, which installs an implementation in `instance` when it runs. Until it
// does (and in builds without it) `instance` is null and the level skips every such call,
// so nothing in a level depends on a service being there.
#include <string>

namespace game {

class LevelServices {
 public:
  static inline LevelServices* instance = nullptr;

  virtual ~LevelServices() = default;

  // Service facade.
  virtual void ShowAdAt(const std::string& at, float xval, float yval) = 0;
  virtual void ShowGPlus() = 0;
  virtual void HideGPlus() = 0;
  virtual void ShowCSmallBanner() = 0;
  virtual void SubmitScore(int totalScore) = 0;
  virtual void UnlockAchivments(int index) = 0;
  virtual void OnRate() = 0;
  virtual void ShowExitPage2() = 0;
  virtual void GiveRewards() = 0;
  virtual void HideAllFacade() = 0;
  virtual void Share() = 0;
  virtual void ShowMoreGames() = 0;
  virtual void ShowLeaderboard() = 0;
  virtual void ShowAchivements() = 0;
  virtual void ShowFreeCredit() = 0;
  virtual void OnYoutubeSubscribeClick() = 0;
  virtual bool IsSubscribeChannel() = 0;

  // Ad controller.
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;

  // House-ad display: hides every house ad on screen.
  virtual void HideAllHouseAds() = 0;

  // Notifications: a short on-screen message.
  virtual void ToastMessage(const std::string& text) = 0;

 protected:
  LevelServices() = default;
  LevelServices(const LevelServices&) = default;
  LevelServices& operator=(const LevelServices&) = default;
};

}  // namespace game
