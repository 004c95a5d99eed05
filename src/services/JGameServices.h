#pragma once
// The games-service adapter (sign-in, leaderboard, achievements). This is its outline: the
// facade reaches it through `instance`; the service itself is built on it later.
#include "engine/core/Component.h"

namespace game {

class JGameServices : public engine::Component {
 public:
  static inline JGameServices* instance = nullptr;

  void Awake() override { instance = this; }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }

  void SignIn() {}
  bool IsConnected() { return false; }
  void SignOut() {}
  void ShowLeaderBoard() {}
  void ShowAchivements() {}
  void ResetAllAchivements() {}
  void ShowGPlus() {}
  void HideGplus() {}
  void SubmitScore(int /*score*/) {}
  void UnlockAchivements(int /*n*/) {}
  void SetGPlus(float /*x*/, float /*y*/) {}
};

}  // namespace game
