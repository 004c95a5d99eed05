#pragma once
// The sign-in scene's controller: the terms and privacy panel once ("Continue"), then sign in
// to the games service (which pays a one-time credit) or play as a guest. The splash opens this
// scene until the sign-in credit has been paid.
#include <functional>

#include "engine/core/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class SignInPage : public engine::Component {
 public:
  static inline SignInPage* instance = nullptr;

  engine::GameObject* privacyPage = nullptr;
  engine::GameObject* signInPage = nullptr;
  engine::GameObject* loadingObj = nullptr;
  // What the sign-in is doing ("Signing in...", a failure) and its button, held while it runs.
  engine::Text* statusTxt = nullptr;
  engine::Button* signInButton = nullptr;
  // Ends the app (the scene sets it; a test may record it).
  std::function<void()> quitApp;

  void Awake() override;
  void OnDestroy() override;

  void Continue();
  void onSigIn();
  void OnGuest();
  void OnCallBackSignWithGoogle();
  // Called by the facade: the sign-in has started / the games service refused it.
  void OnSigningIn();
  void OnSignInFailed();
  void Close();
  void TermsOfUse();
  void PrivacyPolicy();
};

}  // namespace game
