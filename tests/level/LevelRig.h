#pragma once
// A bare gameplay controller with just the scene references the level logic touches, for the
// tests of the countdown, outcome, results and rewards. Sound templates record when they
// were created; FakeServices records every call the level makes to the services.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/level/LevelLoader.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/host/RunReport.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "level/GameManager.h"
#include "progress/GameData.h"
#include "services/JAllCalls.h"
#include "services/JNotification.h"

namespace leveltest {

using namespace engine;
using game::GameData;
using game::GameManager;

// Creation times of the sound and effect templates, by template name.
inline std::vector<std::pair<std::string, double>>& Spawned() {
  static std::vector<std::pair<std::string, double>> spawned;
  return spawned;
}

inline int SpawnCount(const std::string& name) {
  int n = 0;
  for (const auto& [what, at] : Spawned()) n += what == name;
  return n;
}

inline std::vector<double> SpawnTimes(const std::string& name) {
  std::vector<double> times;
  for (const auto& [what, at] : Spawned())
    if (what == name) times.push_back(at);
  return times;
}

// The click keeps the game's own template: other suites count its instances.
inline void RegisterRecordingTemplates() {
  for (const char* name : {"BeapSound", "StarSound", "CoinSound", "ExplodeSound", "FireEffect"}) {
    Resources::Register(name, [name](GameObject* parent) {
      Spawned().push_back({name, Time::time});
      GameObject* o = GameObject::Create(name, parent);
      Destroy(o, 2);
      return o;
    });
  }
}

// Stands in for the service facade (and the toast adapter) and records what the level asks.
class FakeServices : public game::JAllCalls {
 public:
  std::vector<std::string> calls;
  std::vector<int> achievements;
  std::vector<std::string> toasts;

  struct Toasts : game::JNotification {
    std::vector<std::string>* into = nullptr;
    void ToastMessage(const std::string& text) override { into->push_back(text); }
  } notification;

  // Installs this facade and its toast adapter.
  void Install() {
    notification.into = &toasts;
    game::JAllCalls::instance = this;
    game::JNotification::instance = &notification;
  }
  static void Uninstall() {
    game::JAllCalls::instance = nullptr;
    game::JNotification::instance = nullptr;
  }

  void ShowAdAt(const std::string& at, float, float) override { calls.push_back("ShowAdAt " + at); }
  void ShowGPlus() override { calls.push_back("ShowGPlus"); }
  void HideGPlus() override { calls.push_back("HideGPlus"); }
  void ShowCSmallBanner() override { calls.push_back("ShowCSmallBanner"); }
  void SubmitScore(int total) override { calls.push_back("SubmitScore " + std::to_string(total)); }
  void UnlockAchivments(int index) override { achievements.push_back(index); }
  void OnRate() override { calls.push_back("OnRate"); }
  void ShowExitPage2() override { calls.push_back("ShowExitPage2"); }
  void GiveRewards() override { calls.push_back("GiveRewards"); }
  void HideAll() override { calls.push_back("HideAllFacade"); }
  void Share() override { calls.push_back("Share"); }
  void ShowMoreGames() override { calls.push_back("ShowMoreGames"); }
  void ShowLeaderboard() override { calls.push_back("ShowLeaderboard"); }
  void ShowAchivements() override { calls.push_back("ShowAchivements"); }
  void ShowFreeCredit() override { calls.push_back("ShowFreeCredit"); }
  void OnYoutubeSubscribeClick() override { calls.push_back("OnYoutubeSubscribeClick"); }
  void ShowBanner() override { calls.push_back("ShowBanner"); }
  void HideBanner() override { calls.push_back("HideBanner"); }

  void Clear() {
    calls.clear();
    achievements.clear();
    toasts.clear();
  }

  int Count(const std::string& call) const {
    int n = 0;
    for (const auto& c : calls) n += c == call;
    return n;
  }
};

// Every test starts from a fresh store, fresh run values and no services.
struct LevelTest : ::testing::Test {
  Host host{1.0f / 50.0f};
  GameManager* gm = nullptr;
  Text* timer = nullptr;
  Image* gauge = nullptr;
  std::vector<GameObject*> stars;

  LevelTest() {
    Log::SetQuiet(true);
    Input::Reset();
    Audio::Reset();
    AudioListener::SetVolume(1);
    RunReport::Clear();
    GameData::ResetRunValues();
    GameManager::noOfRateTimeAsk = 0;
    FakeServices::Uninstall();
    Random::Seed(7);
    Spawned().clear();
    RegisterRecordingTemplates();
  }
  ~LevelTest() override {
    FakeServices::Uninstall();
    Time::timeScale = 1;
  }

  static GameObject* Panel(const std::string& name, bool active = false) {
    GameObject* o = GameObject::Create(name);
    o->SetActive(active);
    return o;
  }
  static Text* MakeText(const std::string& name) {
    return GameObject::Create(name)->AddComponent<Text>();
  }

  // The stored level's countdown, as its file states it (the scene sets it in the game).
  static float StoredLevelCountdown() {
    const auto data = game::LoadLevel(GameData::GetMode() == 2 ? 2 : 1, GameData::GetLevel());
    return data.ok() ? data.value().countdown : 220;
  }

  // Builds the controller for the stored level, mode and vehicle and lets it start.
  void Build() {
    host.Build([this] {
      gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
      gm->levelCountdown = StoredLevelCountdown();
      timer = MakeText("Timer");
      gm->timerText = timer;
      gm->pausePanel = Panel("PausePanel");
      gm->saveMePanel = Panel("SaveMePanel");
      gm->levelFailedObj = Panel("LevelFailed");
      gm->retryFailedBtn = Panel("RetryFailed");
      gm->LevelCompletedPanel = Panel("LevelCompleted");
      gm->rateNormalPanel = Panel("RatePanel");
      gm->luckyPanel = Panel("LuckyPanel", true);
      gm->minutesRewards = Panel("MinutesRewards", true);
      gm->minutesRewards->transform().SetLocalScale({0, 0, 0});
      gm->dirveHandObj = Panel("DriveHand");
      gm->ParkhandObj = Panel("ParkHand");
      gm->steeringLeft = Panel("SteeringLeft");
      gm->steeringRight = Panel("SteeringRight");
      gm->loadingPanel = Panel("Loading");
      gm->fireEffectPref = "FireEffect";
      GameObject* gaugeObj = Panel("Gauge");
      gauge = gaugeObj->AddComponent<Image>();
      gm->parkingImage = gauge;
      stars.clear();
      for (int i = 0; i < 3; ++i) stars.push_back(Panel("Star" + std::to_string(i)));
      gm->stars = stars;
      gm->scoreTxt = MakeText("Score");
      gm->levelbestTxt = MakeText("Best");
      gm->totalTxt = MakeText("Total");
      gm->textForBetterThenNExtTime = MakeText("BetterLuck");
      BuildLuckyBoxes();
    });
    host.Step();
  }

  void BuildLuckyBoxes() {
    GameObject* holder = GameObject::Create("Boxes");
    gm->luckyBoxes = {nullptr};
    gm->rewardNo = {nullptr};
    for (int i = 1; i <= 3; ++i) {
      GameObject* box = GameObject::Create("Box" + std::to_string(i), holder);
      box->transform().SetLocalPosition({-300.0f + 300.0f * (i - 1), 0, 0});
      gm->luckyBoxes.push_back(box);
      GameObject* reward = Panel("Reward" + std::to_string(i));
      reward->AddComponent<Text>();
      gm->rewardNo.push_back(reward);
    }
    gm->middlePos = GameObject::Create("Middle");
  }

  // StartGame, as the intro camera calls it when its flight ends.
  void Play() {
    gm->StartGame();
    host.Step();
  }

  // Leaves the scene (as a scene load does) so the next Build starts afresh.
  void Unload() {
    SceneManager::Register("Empty", [] {});
    host.LoadScene("Empty");
  }
};

}  // namespace leveltest
