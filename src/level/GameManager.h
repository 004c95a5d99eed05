#pragma once
// The controller of the gameplay scene: starts the chosen level with the chosen car, runs the
// countdown and the in-level controls, pause and the back key, decides the outcome (parking
// check, crash, time-out), shows the results and the end-of-level rewards, and leaves the
// scene through a loading bar. Other components of the scene reach it through `instance`.
//
// The class is split over several sources by concern: GameManager.cpp (start, countdown,
// controls), GameManagerLeaving.cpp (pause, back key, loading, ads), GameManagerParking.cpp
// (bay, crash, level failed), GameManagerResults.cpp (score and results screen),
// GameManagerRewards.cpp (continue, timed reward, lucky boxes), GameManagerServices.cpp
// (service buttons), GameManagerDriving.cpp (the calls into the car and its camera) and
// GameManagerReport.cpp (the outcome and the run report).
// The driving components call it through `instance` (the intro camera's StartGame, the gear
// selector's park and hint calls, the camera's `inview` overlay, which LevelHooks holds); a
// car gets its crash detectors through LevelHooks::attachHitDetector, which it installs.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "driving/LevelHooks.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/Texture.h"
#include "level/LevelFlow.h"

namespace engine {
class AudioSource;
class Image;
class MeshRenderer;
class RawImage;
class Text;
}  // namespace engine

namespace game {

class cam;
class vehicleController;
class exploder;

class GameManager : public engine::Component, public LevelHooks {
 public:
  using GameObject = engine::GameObject;

  static inline GameManager* instance = nullptr;
  static inline int noOfRateTimeAsk = 0;

  // ---- Scene references: level start, countdown and controls ----
  std::vector<GameObject*> Levels, levelsOnRoad, carPos, ACarPos, car, mode2Obj, extraLevelObj;
  GameObject* mainSetOnRoad = nullptr;
  std::vector<engine::Image*> InGameContent;
  GameObject* steeringLeft = nullptr;
  GameObject* steeringRight = nullptr;
  GameObject* accelLeft = nullptr;
  GameObject* breakLeft = nullptr;
  GameObject* accelRight = nullptr;
  GameObject* breakRight = nullptr;
  engine::RawImage* directionImage = nullptr;
  std::vector<std::shared_ptr<engine::Texture>> dImage;
  engine::Text* timerText = nullptr;
  GameObject* pausePanel = nullptr;
  GameObject* dirveHandObj = nullptr;
  GameObject* startCarSound = nullptr;
  engine::AudioSource* acceleration = nullptr;
  engine::AudioSource* brakeSource = nullptr;
  GameObject* loadingPanel = nullptr;
  engine::Text* percentageLoading = nullptr;
  engine::Image* loadingFillImage = nullptr;

  // ---- Run-time state ----
  cam* _VehicleCam = nullptr;
  vehicleController* _vehicleController = nullptr;
  int currentSteerSetting = -1;
  float _startTime = 0;
  float levelTime = 60;
  float levelCountdown = 220;  // the chosen level's countdown (seconds), from its level file
  float currentTime = 0;
  engine::RoutineHandle beapCouritne;
  bool isStartedBeap = false;
  std::string rewardFor;
  engine::RoutineHandle accelRoutine;

  // ---- Parking and outcome ----
  bool isFront = false, isback = false, isMiddle = false, isStay = false;
  engine::Image* parkingImage = nullptr;
  engine::RoutineHandle parkingRoutine;
  GameObject* ParkhandObj = nullptr;
  std::string fireEffectPref;  // object template created at the car when it parks
  engine::AudioSource* crashSound = nullptr;
  GameObject* levelFailedObj = nullptr;
  GameObject* retryFailedBtn = nullptr;

  // ---- Results ----
  GameObject* LevelCompletedPanel = nullptr;
  GameObject* blackFadeCom = nullptr;
  GameObject* levelcleared = nullptr;
  GameObject* gamewin = nullptr;
  GameObject* ratebyWin = nullptr;
  GameObject* middleContent = nullptr;
  GameObject* bottomContent = nullptr;
  engine::Text* scoreTxt = nullptr;
  engine::Text* scoreBorderTxt = nullptr;
  engine::Text* levelbestTxt = nullptr;
  engine::Text* levelbestborderTxt = nullptr;
  engine::Text* totalTxt = nullptr;
  engine::Text* totalborderTxt = nullptr;
  std::vector<GameObject*> stars, buttons;
  // What each star of the results was for, under it, and how the score was made.
  std::vector<engine::Text*> starReasons;
  engine::Text* scoreRuleTxt = nullptr;
  GameObject* minutesRewards = nullptr;
  GameObject* rateNormalPanel = nullptr;
  GameObject* luckyPanel = nullptr;
  int animatedScore = 0, animatedBestScore = 0, animatedTotalScore = 0;
  bool canShowLuckyPanel = false;

  // ---- End-of-level rewards ----
  GameObject* saveMePanel = nullptr;
  GameObject* coinsAnimationPack = nullptr;
  std::vector<GameObject*> luckyBoxes;      // entries 1 to 3; entry 0 unused
  std::vector<GameObject*> rewardNo;        // indexed like luckyBoxes
  std::vector<::game::exploder*> exploder;  // indexed like luckyBoxes
  int luckyNo = 0;
  GameObject* middlePos = nullptr;
  std::vector<GameObject*> luckyBtns, unluckyBtns;
  engine::Text* textForBetterThenNExtTime = nullptr;
  GameObject* titeLuckyPanel = nullptr;
  GameObject* bottomTextLuckyPanel = nullptr;

  // ---- Guidance: the arrow at the start, the bay's colour, why park did nothing ----
  int startDirection = -1;                    // arrow picture shown when play begins; -1: none
  engine::MeshRenderer* bayLines = nullptr;   // the bay's painted lines
  engine::Color bayColour{1, 0.8f, 0.1f, 1};  // ... while the car is not fully inside
  engine::Color bayInsideColour{0.2f, 0.9f, 0.35f, 1};
  GameObject* parkHintObj = nullptr;           // says why shifting into P did not park ...
  engine::Text* parkHintText = nullptr;        // ... in this text
  engine::Text* failedReasonText = nullptr;    // the level-failed page's reason
  engine::Text* guideLinesText = nullptr;      // the pause page's guide-lines switch caption
  std::vector<int> luckyCoins{0, 100, 50, 0};  // what each lucky box pays, indexed like luckyBoxes

  // ---- Demonstration drive ("Show me") ----
  // Set by "Show me": the next load of the level is driven by its route and stores nothing.
  static inline bool demoRequested = false;
  bool isDemo = false;  // this load is a demonstration drive
  // A demonstration or a replay (a recorded run played again, and its page) pays and stores
  // nothing.
  bool storesNothing() const { return isDemo || flow_.replay(); }

  // ---- Replays (the flow's replay places) ----
  // The scene was built to play a recorded run back: the flow follows it as a replay.
  void WatchReplay();
  // The replay's slow-motion button, and the back key or Skip that hurries it to its end.
  void OnSlowMotion();
  void OnSkipReplay();
  // REPLAY on a result page: the scene is left to be built again for the replay; false when
  // the page is not one that offers it (or the scene is already being left).
  bool OnReplay();

  // ---- Service buttons ----
  GameObject* youtubeSubs_LS = nullptr;
  GameObject* freecredit_LS = nullptr;

  // ---- Where the level is (LevelFlow holds the one state and its transitions) ----
  // A result page is showing: the continue offer, level failed or completed.
  bool isPageThere() const { return flow_.pageShowing(); }
  // The countdown has not been started yet (the intro flight).
  bool stopTimer() const { return !flow_.countdownStarted(); }
  const LevelFlow& flow() const { return flow_; }
  bool levelCompleted() const { return flow_.outcome() == "completed"; }
  bool levelFailed() const { return flow_.outcome() == "failed"; }
  bool saveMeOpen() const { return flow_.settled() == LevelFlow::State::continueOffer; }
  // One of "intro", "playing", "paused", "completed", "failed", "continue offer".
  std::string outcome() const { return std::string(flow_.outcome()); }
  int lastScore() const { return lastScore_; }
  // A crash was held on screen (the hit object marked) before the failed page opened.
  bool crashShown() const { return crashShown_; }
  bool crashHolding() const { return flow_.settled() == LevelFlow::State::crashed; }
  static constexpr float kCrashHoldSeconds = 1.0f;

  // The timer's text for seconds left.
  static std::string TimerText(float secondsLeft);
  // Score of a completed level: whole elapsed seconds × stars × 20.
  static int ScoreFor(float elapsedSeconds, int stars);
  // The caption under star `index` (0-2) of the results, and the score's sum in words.
  static std::string StarReason(int index, int starsCollected, int mode);
  static std::string ScoreRule(float elapsedSeconds, int stars);
  // New local positions of boxes 1, 2, 3 for a shuffle draw r (1 to 6), as indexes 0-2 of
  // the old positions p1, p2, p3.
  static std::array<int, 3> LuckyOrder(int r);

  // ---- Engine hooks ----
  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

  // ---- Level start and play ----
  void StartGame() override;
  bool TakesPlayerControls() const override { return !flow_.replayPlaying(); }
  void SetCar();
  void SetTimer();
  void StartTimer();
  void ShowDirection(int d);
  void ShowOrHideDriveHand(bool val) override;
  void HideAllInGameContent();
  void ShowAllInGameContent();
  void DisableAAndB();
  void EnableLeftControls();
  void EnableRightControl();
  void BeamFiveSecond();
  void OnClick();
  void OnSteeringChange(int changeBy);
  void OnGuideLinesChange();  // the pause page's switch for the reverse guide lines
  void ShowGuideLinesSetting();
  void OnSwitchCamera();  // the camera button
  // Told of every press of the camera button before the view changes (a recording of the
  // run: what is in view decides which debris and puddles are cleared away).
  static inline std::function<void()> onCameraButton;
  void Accelerat();
  void OnReleaseAccel();
  void OnBrake();

  // ---- Pause, back key, leaving, ads ----
  void OnPauseBtn();
  void OnHidePause();
  void OnHomePause();
  void OnRetryPause();
  void LoadMenu();
  void LoadLevelAgain();
  void ShowAd(const std::string& at, float xval, float yval);
  void ShowBanner();
  void HideBanner();
  void ShowGPlus();
  void HideGPlus();
  void ShowCBannerAd();

  // ---- Parking and outcome ----
  void OnPark(const std::string& currentCol);
  void OnNotPark(const std::string& currentCol);
  void OnParkGear() override;
  void HideHandForPark() override;
  void StopParking();
  void LoadEffect();
  // `hit`: what the car touched, marked during the crash hold (none: nothing is marked).
  void LevelFailedByCrash(GameObject* hit = nullptr);
  void ShowLevelFailed();
  void ShowRetryLFButton();
  void OnRetryFail();
  void OnHomeFail();

  // ---- Results ----
  void OnLevelCompleted();
  void UnLockNextLevel();
  void SetScore();
  void TweenLevelCompleted();
  void DeTweenLevelCompleted();
  void SubmitScoreToLead();
  void UnLockAch();
  void OnPlayCom();
  void OnRetryCom();
  void OnHomeCom();
  void AskForRate();
  void CheckForLuckyPanelElseLoadMenu();
  void OnRateByWin();
  void OnRateNormal();
  void OnNeverRate();
  void OnCloseRateNormal();

  // ---- End-of-level rewards ----
  void OnSaveMe();
  void OnUseCoinsToContinue();
  void OnWatchToContinue();
  void OnCloseSaveMe();
  void SaveFor20Sec();
  void OnCallBackVideo();
  void OnClaim10Min();
  void XCoinsClaim();
  void SwipeTheLuckyBoxes();
  void ShowRewards(int currentNo);
  void OnLucky();
  void OnUnlucky();
  void OnUnlockyClaim() {}

  // ---- Demonstration drive ----
  void OnShowMePause();
  void OnShowMeFail();
  // Takes the pending "Show me" request: true once after either "Show me" button.
  static bool TakeDemoRequest();

  // ---- Service buttons ----
  void OnShare();
  void OnMoreGame();
  void OnLeaderBoard();
  void OnAchievements();
  void FreeCredit();
  void YouTubeScribeClick();
  void CallBackOnYouTubeSubscripe();
  void SetAvailablityList();

  ENGINE_NAMED_METHODS(GameManager, ENGINE_NAMED(GameManager, StartGame),
                       ENGINE_NAMED(GameManager, ShowBanner), ENGINE_NAMED(GameManager, HideBanner),
                       ENGINE_NAMED(GameManager, ShowCBannerAd),
                       ENGINE_NAMED(GameManager, ShowRetryLFButton),
                       ENGINE_NAMED(GameManager, OnParkGear),
                       ENGINE_NAMED(GameManager, HideHandForPark),
                       ENGINE_NAMED(GameManager, OnLevelCompleted),
                       ENGINE_NAMED(GameManager, CheckForLuckyPanelElseLoadMenu),
                       ENGINE_NAMED(GameManager, OnCallBackVideo),
                       ENGINE_NAMED(GameManager, CallBackOnYouTubeSubscripe),
                       ENGINE_NAMED(GameManager, SetAvailablityList))

 private:
  // Countdown and beep.
  void CountdownStep();
  engine::Routine BeapNow();
  // Accelerator sound ramp: `steps` changes of `delta`, 0.01 s apart.
  engine::Routine AccelRamp(float delta, int steps);
  void StartAccelRamp(float delta);
  // Pause, back key and leaving.
  void BackKeyCheck();
  engine::Routine BannerAfterRealtime(float seconds);
  engine::Routine ShowAdRoutine(std::string at, float xval, float yval);
  engine::Routine LoadMenuRoutine();
  engine::Routine LoadLevelAgainRoutine();
  engine::Routine LoadingBar();
  void ApplySoundSetting();
  void HideAllHouseAds();
  // Parking and failure.
  engine::Routine CheckForParking();
  engine::Routine CrashHold();
  void OpenFailedPage();
  void SetGauge(bool visible, float fill);
  // Results.
  engine::Routine CountUp(engine::Text* text, engine::Text* border, int target, int limit);
  engine::Routine TotalCountUpAndRest();
  void SlideResultsIn();
  void ExplainScore(float elapsedSeconds, int stars, int mode);
  void HomeFromPage();
  // Rewards.
  engine::Routine AnimateCoins();
  engine::Routine ShowLuckyReward();
  void ContinuePlay();
  void StopBeap();
  void PayLuckyBox(int box);
  // The driving components (GameManagerDriving.cpp).
  void FindDriving();
  void CarEnableIdleSound();
  void CameraSwitch();
  engine::Vec3 CarPosition();
  std::optional<engine::Vec3> CameraPosition();  // the gameplay camera's, if there is one
  static int CurrentGear();
  // Guidance (GameManagerGuidance.cpp).
  void ShowBayInside(bool inside);
  void ShowParkHint();
  engine::Routine HideParkHintLater();
  void EndDemo();
  // The run report.
  void PublishReport();
  // What the report says of the level, as last written.
  struct ReportedState {
    int level, mode, vehicle;
    float levelTime, currentTime;
    int starCollected, score, coins;
    std::string outcome;
    bool crashShown;
    bool operator==(const ReportedState&) const = default;
  };
  void Publish(const ReportedState& state);
  std::optional<ReportedState> reported_;
  unsigned long reportedRevision_ = 0;

  // Takes a step of the level's flow; false when the step does not apply where the level is.
  bool Go(LevelFlow::Event event) { return flow_.Go(event); }
  bool Allows(LevelFlow::Event event) const {
    return LevelFlow::Next(flow_.place(), event).has_value();
  }
  bool leaving() const { return flow_.state() == LevelFlow::State::leaving; }

  LevelFlow flow_;
  bool resultsActed_ = false;      // a results button was pressed
  bool timedRewardActed_ = false;  // the timed reward was paid or claimed
  bool luckyActed_ = false;        // a lucky-box button was pressed
  bool timeRanOut_ = false;        // the failure is a declined continue offer
  engine::RoutineHandle parkHintRoutine_;
  bool crashShown_ = false;  // the failed page followed a crash hold
  int lastScore_ = 0;
};

}  // namespace game
