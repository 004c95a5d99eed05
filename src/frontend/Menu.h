#pragma once
// The controller of the menu scene. Every menu screen (main menu, mode selection, level
// selection, garage, settings, exit page) is a panel of this one scene that Menu slides on
// and off with tweens; `currentPage` says which screen is up. The garage, the level pages,
// the reward callbacks and the loading sequence are parts of the same class, each in its
// own source file (Menu*.cpp).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class CameraFlight;

class Menu : public engine::Component {
 public:
  using GameObject = engine::GameObject;

  Menu();

  static inline Menu* instance = nullptr;
  static inline int countSBig = 0;

  // ---- Scene-provided references -------------------------------------------------------
  CameraFlight* camAnim = nullptr;
  GameObject* topPane = nullptr;
  engine::Text* coinsTxt = nullptr;
  engine::Text* starsTxt = nullptr;
  GameObject* bottomPanel = nullptr;
  GameObject* title = nullptr;
  GameObject* playBottonMenu = nullptr;
  GameObject* modeObj = nullptr;
  // On mode selection after "Next" on the results: "LEVEL n", straight on to that level.
  GameObject* nextLevelShortcut = nullptr;
  engine::Text* nextLevelCaption = nullptr;
  GameObject* SettingObj = nullptr;
  GameObject* backButton = nullptr;
  GameObject* bottomStorePanel = nullptr;
  GameObject* topTaps = nullptr;
  GameObject* onButtonLeft = nullptr;
  GameObject* garageObj = nullptr;
  GameObject* nextVehicle = nullptr;
  GameObject* backVehicle = nullptr;
  GameObject* nextLevelSel = nullptr;
  GameObject* backLevelSel = nullptr;
  GameObject* backButtonSel = nullptr;
  GameObject* stepDown = nullptr;
  GameObject* ExitPage = nullptr;
  engine::Text* rateTxt_Exit = nullptr;
  engine::Text* FeedBackUsTxt_Exit = nullptr;
  GameObject* freecredit_LS = nullptr;
  GameObject* youtubeSubs_LS = nullptr;

  // Garage.
  GameObject* garageCam = nullptr;
  std::vector<GameObject*> cars;  // by vehicle number; entry 0 is never touched
  engine::Text* vehicleNameTxt = nullptr;
  engine::Text* priceText = nullptr;
  engine::Text* topSpeedTxt = nullptr;
  engine::Image* speedBar = nullptr;
  engine::Image* brakeBar = nullptr;
  engine::Image* handlingBar = nullptr;
  GameObject* parkNowBtn = nullptr;  // the garage's play button: only for an owned vehicle
  GameObject* vehicleBuyBtn = nullptr;
  GameObject* vehiclePurchasedSymbol = nullptr;
  GameObject* watchToUnlockCar = nullptr;
  engine::Text* watchToUnlockCarNText = nullptr;
  GameObject* vehicleUnlockPanel = nullptr;
  GameObject* onWatchSuccessForCarPanel = nullptr;
  GameObject* noCoinsPanel = nullptr;
  engine::Text* noCoinsTxt = nullptr;  // says what the vehicle costs and what the player has

  // Per-vehicle tables, index = vehicle number (0 is a placeholder). The scene fills the
  // garage's vehicles from the vehicle data, the one place their prices and video counts are
  // written; the tables go on past the garage's last vehicle with entries it never shows.
  std::vector<std::string> vehicleName;
  std::vector<int> price;
  std::vector<std::string> priceInString;
  std::vector<int> watchNTime;
  std::vector<float> speed, brake, handling, topSpeed;
  // Whether the vehicle data gave the garage its prices. Without them nothing is sold: a
  // vehicle the player does not own shows "NOT FOR SALE" and offers neither a purchase nor
  // videos, so no coins and no unlocks change on a guess.
  bool garageOnSale = false;
  static constexpr const char* kNotForSale = "NOT FOR SALE";

  // Where the page arrows of the garage and the level selection wait off the stage (canvas x
  // from their anchor): the builders place them there and the tweens send them back; 0 is on
  // the stage.
  static constexpr float kNextArrowAwayX = 820;
  static constexpr float kBackVehicleAwayX = -2448;
  static constexpr float kBackLevelAwayX = -1448;

  // Level selection.
  std::vector<GameObject*> Levelsets;    // pages 1 to kLevelPages; entry 0 is not used
  engine::Text* levelPageTxt = nullptr;  // the mode and the page shown
  std::vector<std::string> modeNames;    // by mode number
  GameObject* unLockPanel = nullptr;

  // Reward success panels.
  GameObject* succUnlockLevelPanelByVideo = nullptr;
  GameObject* succUnlockLevelPanelByShare = nullptr;
  GameObject* succ200CoinsPanelByVideo = nullptr;
  GameObject* succ200CoinsPanelByShare = nullptr;

  // Loading screen.
  GameObject* loadPanel = nullptr;
  engine::Text* percentageLoading = nullptr;
  engine::Image* loadingFillImage = nullptr;

  // What the exit page's quit button does to end the app (set by the scene).
  std::function<void()> quitApp;
  // Hands the renderer what the gameplay scene will draw, while the loading bar shows.
  std::function<void()> warmUpGameplay;

  // ---- Run-time state ------------------------------------------------------------------
  std::string currentPage;
  bool isModeSel = false;
  double lastClickTime = 0;
  std::string rateString = "What you think about the game?";
  engine::RoutineHandle rateRoutine;
  std::string rewardFor;
  int levelToUnlock = 0;
  int watchCount = 0;
  int watchCount_ = 0;
  int curretVehicleIndex = 1;
  int currentSet = 0;

  // ---- Hooks ---------------------------------------------------------------------------
  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

  // ---- Screens and navigation (Menu.cpp, MenuTweens.cpp) -------------------------------
  void OnPlayAtMenu();
  void OnSetting();
  void OnCloseSetting();
  void OnGarageBack();
  void OnQuit();
  void OnCloseExitPage();
  void ShowExitPage();
  void OnMoreGame();
  void OnLeaderBoard();
  void OnAchievements();
  void FreeCredit();
  void OnShare();
  void TermsOfUse();
  void PrivacyPolicy();
  void OnClose(GameObject* obj);
  void UpdateCurrency();
  bool IsClicable();
  // One step of a pager (the garage's vehicles, the level pages): the click sound and the
  // debounce, then `current` moves by `step` if it stays within 1 … `last`. True if it moved.
  bool PageStep(int& current, int step, int last);
  void OnClick();
  void SetAvailablityList();
  void ShowBanner();
  void HideBanner();
  void ShowGPlus();
  void HideGPlus();
  void SwitchTap(int tab);
  void OnClaimDailyReward();
  // Accepted and ignored.
  void CheckTap() {}
  void SendDataToGoogle() {}
  void OnCallBackSignWithGoogle() {}
  void OnCallBackSignWithFacebook() {}
  void CallBackInvite() {}

  void TweenM();
  void TweenMenu();
  void DeTweenMenu();
  void TweenTopPanel();
  void TweenModeSelection();
  bool OnModeSelection() const;
  void DeTweenModeSelection();
  void TweenGarage();
  void DeTweenGarage();
  void TweenSelection();
  void DeTweenSelection();
  void DeTweenOnlySelection();

  // ---- Garage (MenuGarage.cpp) ---------------------------------------------------------
  void CheckDetail();
  void OnNextVehicle();
  void OnPreVehicle();
  void OnPurchase();
  void OnVehicleUnlockPanelClose();
  void OnCloseNoCoinsPanel();
  void OnWatchToUnlockCar();
  void CloseSuccCarPanel();
  void ParentToGarageCam();
  void LoadRewardAgain();

  // ---- Mode and level selection (MenuLevels.cpp) ---------------------------------------
  void OnLevelSelPlay(int mode);
  void OnLevelSelBack();
  void OnNextLevelSel();
  void OnPreLevelSel();
  void OnLevelClick(int levelNo);
  void OnMenuPlay();
  void OnParkNow();
  void OnNextLevelShortcut();
  // Shows "LEVEL n" for the stored level when it is one of the mode's, unlocked.
  void OfferNextLevelShortcut();
  void SetLevelSet();
  void CheckCurrentSet();
  void ShowLevelPageCaption();
  void HideCurrentSet();

  // ---- Reward callbacks (MenuRewards.cpp) ----------------------------------------------
  void OnCallBackVideo();
  // A rewarded video ended unpaid: the waiting message goes, and the player is told why.
  void OnVideoClosedEarly();
  void CallBackOnYouTubeSubscripe();
  void OnWatchToGet200();
  void OnClaim();
  void OnVideoForUnlock();
  void OnShareToUnlock();
  void OnShareToGet200();
  void OnRateToGet200();
  void CallByRate();
  void CallByShare();
  void CallBackGet200CoinsByVideo();
  void CallBackUnlockLevelByVideo();
  void CallBackGet200CoinsByShare();
  void CallBackUnlockLevelByShare();
  void OnUnlockPanelClose();
  void OnCloseSuccUnlockLevelPanelByVide();
  void OnCloseSuccUnlockLevelPanelByShare();
  void OnSuccess200CoinsPanelCloseByVideo();
  void OnSuccess200CoinsPanelCloseByShare();
  void YouTubeScribeClick();

  // ---- Loading (MenuLoading.cpp) -------------------------------------------------------
  // The sequence that counts the loading bar up and loads "InGame"; the caller starts it.
  engine::Routine LoadGame();

  ENGINE_NAMED_METHODS(Menu, ENGINE_NAMED(Menu, TweenM), ENGINE_NAMED(Menu, TweenMenu),
                       ENGINE_NAMED(Menu, DeTweenMenu), ENGINE_NAMED(Menu, TweenTopPanel),
                       ENGINE_NAMED(Menu, TweenModeSelection),
                       ENGINE_NAMED(Menu, DeTweenModeSelection), ENGINE_NAMED(Menu, TweenGarage),
                       ENGINE_NAMED(Menu, DeTweenGarage), ENGINE_NAMED(Menu, TweenSelection),
                       ENGINE_NAMED(Menu, DeTweenSelection),
                       ENGINE_NAMED(Menu, DeTweenOnlySelection),
                       ENGINE_NAMED(Menu, ParentToGarageCam), ENGINE_NAMED(Menu, LoadRewardAgain),
                       ENGINE_NAMED(Menu, CheckDetail), ENGINE_NAMED(Menu, UpdateCurrency))

 private:
  // An ad at `place` after `min`-`max` seconds: a frame later the facade is asked for it.
  engine::Routine ShowAd(std::string place, float min, float max);
  engine::Routine TypeRateString();
  void CloseSettingOnTheWay();
  void CarVideoWatched();
  void ShowWatchCount(int i);
  void ReportState();
  void ForgetReport();

  // What --report last heard of the menu's state.
  struct Reported {
    bool valid = false;
    std::string page;
    bool modeSel = false;
    int coins = 0;
    int vehicle = 0;
  } reported_;
  bool leaving_ = false;
};

}  // namespace game
