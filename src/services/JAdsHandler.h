#pragma once
// The house-ad display: shows and hides the maker's own ad screens (small and big house ad,
// the two exit pages, the more-games screen, the free-credit page) on one ads canvas with its
// own camera. The screens' content belongs to the house-ad screen classes; this class only
// switches them.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Canvas;
class GameObject;
}  // namespace engine

namespace game {

class BigAd2017;
class SmallAd2017;
class JMoreGameList;
class JGameServices;
class JNotification;

// What the display asks of the house-ad screens (BigAd2017, SmallAd2017, JMoreGameList).
// The screen classes wire these when they are created (through their own `instance`); an
// empty hook reads as "cannot show" or does nothing.
struct HouseAdScreenHooks {
  std::function<bool()> smallAdCanShow;
  std::function<void()> smallAdDeTween;
  std::function<void(float x, float y)> smallAdMoveTo;
  std::function<bool()> bigAdCanShow;
  std::function<bool()> bigAdCanClickable;
  std::function<void()> bigAdShow;
  std::function<void()> bigAdInitialize;
  std::function<bool()> moreGameIsExitPicReady;
  std::function<bool()> moreGameIsMoreGameReady;
  std::function<void()> moreGameInitialize;
};

class JAdsHandler : public engine::Component {
 public:
  static inline JAdsHandler* instance = nullptr;
  static inline HouseAdScreenHooks screens;

  engine::Canvas* canvas_Ads = nullptr;
  engine::GameObject* camera_Ads = nullptr;
  BigAd2017* _bigAd2017 = nullptr;
  SmallAd2017* _smallAd2017 = nullptr;
  JMoreGameList* _moreGame2017 = nullptr;
  engine::GameObject* adsParent = nullptr;
  engine::GameObject* gameServices = nullptr;
  engine::GameObject* notifcation = nullptr;
  engine::GameObject* analyticsManager = nullptr;
  engine::GameObject* exitPage = nullptr;
  engine::GameObject* exitpage2 = nullptr;
  engine::GameObject* bigAd = nullptr;
  engine::GameObject* smallAd = nullptr;
  engine::GameObject* freeCreditPage = nullptr;
  std::vector<engine::GameObject*> moreGameContent;
  std::vector<engine::GameObject*> exitPageInfoContent;
  // The small house ad's picture, moved by ChangePositionOfCBanner.
  engine::GameObject* smallAdPicture = nullptr;
  bool isShowing = false;
  std::string JPlusState;
  std::string closeUrl;
  int noOfTimeClose = 0;

  void Awake() override;
  void OnDestroy() override;

  void ShowCBannerAds();
  void ShowCBigAds();
  void ShowExitPage();
  void ShowExitPage2();
  void ShowMoreGame();
  void ShowFreeCredit();
  void HideAll();
  void HideBanner();
  void HideMoreGame();
  void OnCloseBigAd();
  void OpenAppStore();
  void OpenUrl(const std::string& url);
  void OnShowInfoExitPage();
  void SetInfoContentVisibilityTo(bool visible);
  void ChangePositionOfCBanner(const std::string& type);
  void ResetIsShowing() { isShowing = false; }

  // The screens' initialisation once the configuration has arrived.
  void InitializeScreens();

  ENGINE_NAMED_METHODS(JAdsHandler, ENGINE_NAMED(JAdsHandler, ResetIsShowing),
                       ENGINE_NAMED(JAdsHandler, HideAll), ENGINE_NAMED(JAdsHandler, OnCloseBigAd),
                       ENGINE_NAMED(JAdsHandler, OpenAppStore),
                       ENGINE_NAMED(JAdsHandler, OnShowInfoExitPage))

 private:
  void HideAllToShow();
  void ShowOnCanvas(engine::GameObject* screen, bool markShowing);
};

}  // namespace game
