/*
 * Moves the player from the privacy panel to the sign-in panel and on to the menu scene.
 * Acceptance is stored as a preference, so later visits go straight to sign-in. Guests share the
 * path that a completed sign-in takes.
 */
#include "popups/SignInPage.h"

#include "engine/platform/OpenUrl.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "services/JAds.h"
#include "services/JAllCalls.h"

namespace game {

void SignInPage::Awake() {
  instance = this;
  // Continue also stores the acceptance again, which leaves the value unchanged.
  if (engine::Prefs::GetString("IsPrivacyAccept", "") == "true") Continue();
}

void SignInPage::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void SignInPage::Continue() {
  engine::Prefs::SetString("IsPrivacyAccept", "true");
  if (privacyPage) privacyPage->SetActive(false);
  if (signInPage) signInPage->SetActive(true);
}

void SignInPage::onSigIn() {
  // A failed sign-in answers nothing: the page stays and the player may try again.
  if (JAllCalls* facade = JAllCalls::instance) facade->SignInGoogle();
}

void SignInPage::OnGuest() { OnCallBackSignWithGoogle(); }

void SignInPage::OnCallBackSignWithGoogle() {
  // The loading object goes up before the scene load is requested.
  if (loadingObj) loadingObj->SetActive(true);
  if (signInPage) signInPage->SetActive(false);
  engine::SceneManager::LoadScene("Menu");
}

void SignInPage::Close() {
  // Calling an empty std::function would throw, so an unset handler makes this a no-op.
  if (quitApp) quitApp();
}

void SignInPage::TermsOfUse() { engine::OpenUrl::Open(JAds::termsOfUseUrl); }
void SignInPage::PrivacyPolicy() { engine::OpenUrl::Open(JAds::privacyPolicyUrl); }

}  // namespace game
