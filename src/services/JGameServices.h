#pragma once
// The games-service adapter: player sign-in, the one leaderboard of total score and the
// achievements. The facade is its only caller; a successful sign-in goes back to the facade's
// CallBackSignInGoogle. It talks only to engine::GamesService, so a phone build swaps the
// service, not this adapter.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/NamedMethod.h"
#include "engine/routine/Routine.h"

namespace game {

class JGameServices : public engine::Component {
 public:
  static inline JGameServices* instance = nullptr;

  bool isInitialize = false;
  std::string PlusUrl;

  void Awake() override { instance = this; }
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  bool IsConnected();
  void Initialize();
  void SignIn();
  void SubmitScore(int score);
  void UnlockAchivements(int Ach_Index);
  void ShowLeaderBoard();
  void ShowAchivements();
  // Not offered by this game's service.
  void SignOut() {}
  void ResetAllAchivements() {}
  void SetGPlus(float /*x*/, float /*y*/) {}
  void ShowGPlus() {}
  void HideGplus() {}
  void SignInInteractivity() {}

  // The indexes (1 to 5 and 7) of the achievements this player has unlocked, for the run report.
  static std::vector<int> UnlockedIndexes();
  // "signedIn" and "achievements" in the run report.
  static void Report();

  ENGINE_NAMED_METHODS(JGameServices, ENGINE_NAMED(JGameServices, SignIn))

 private:
  engine::Routine SignInAfterRealtime(float seconds);
};

}  // namespace game
