/*
 * Takes the player from the privacy panel to the sign-in panel and on to the "Menu" scene. onSigIn
 * only hands the request to the facade; OnSigningIn and OnSignInFailed then lock and free the
 * button. Guest play leaves through the same method as a finished sign-in.
 */
#include "popups/SignInPage.h"

#include "engine/platform/OpenUrl.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/JAds.h"
#include "services/JAllCalls.h"

namespace game {

void SignInPage::Awake() {
  instance = this;
  // Only the exact text "true" skips the privacy panel; a missing key reads as empty and leaves
  // the panels as the scene set them.
  if (engine::Prefs::GetString("IsPrivacyAccept", "") == "true") Continue();
}

void SignInPage::OnDestroy() {
  // A newer page may have taken over `instance` in its Awake, so only the current holder clears
  // it.
  if (instance == this) instance = nullptr;
}

void SignInPage::Continue() {
  engine::Prefs::SetString("IsPrivacyAccept", "true");
  if (privacyPage) privacyPage->SetActive(false);
  if (signInPage) signInPage->SetActive(true);
}

void SignInPage::onSigIn() {
  // The facade answers at once ("Signing in...") and again when the service has answered.
  if (JAllCalls* facade = JAllCalls::instance) facade->SignInGoogle();
}

void SignInPage::OnGuest() { OnCallBackSignWithGoogle(); }

void SignInPage::OnSigningIn() {
  if (statusTxt) statusTxt->SetText("Signing in...");
  if (signInButton) signInButton->SetInteractable(false);  // one attempt at a time
}

void SignInPage::OnSignInFailed() {
  if (statusTxt) statusTxt->SetText("Sign-in failed. Try again, or play as guest.");
  if (signInButton) signInButton->SetInteractable(true);
}

void SignInPage::OnCallBackSignWithGoogle() {
  if (loadingObj) loadingObj->SetActive(true);
  if (signInPage) signInPage->SetActive(false);
  engine::SceneManager::LoadScene("Menu");
}

void SignInPage::Close() {
  if (quitApp) quitApp();
}

void SignInPage::TermsOfUse() { engine::OpenUrl::Open(JAds::termsOfUseUrl); }
void SignInPage::PrivacyPolicy() { engine::OpenUrl::Open(JAds::privacyPolicyUrl); }

}  // namespace game
