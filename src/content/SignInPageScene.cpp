/*
 * Builds the sign-in scene: a camera, a canvas with a backdrop, and three centred boxes that one
 * SignInPage controls. Each helper returns its box's object for the page to keep, and the buttons
 * call back into the page. Only the privacy box starts active; the sign-in and loading boxes wait
 * hidden.
 */
#include "content/SignInPageScene.h"

#include "content/LaunchOptions.h"
#include "content/ui/UiKit.h"
#include "engine/platform/CanQuit.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "popups/SignInPage.h"

namespace game {

using namespace ui;
using engine::TextAnchor;

namespace {

GameObject* BuildPrivacyPanel(GameObject* canvas, SignInPage* page) {
  engine::Image* box = Box(canvas, "PrivacyPage", kCentre, {0, 0}, {760, 460}, colors::panel);
  GameObject* b = box->gameObject();
  Title(b, "Title", kTop, {0, -28}, {720, 70}, "Before you play");
  Label(b, "Text", kCentre, {0, 50}, {680, 120},
        "Please read our Terms of Use and Privacy Policy.\nBy tapping Continue you accept them.",
        26, colors::text, TextAnchor::MiddleCenter);
  // The two links span -320 to -20 and 20 to 320, which leaves 40 between them and fits the 760
  // wide box.
  MakeButton(
      b, "TermsOfUse", kCentre, {-170, -50}, {300, 64}, "Terms of Use", colors::grey,
      [page] { page->TermsOfUse(); }, 26);
  MakeButton(
      b, "PrivacyPolicy", kCentre, {170, -50}, {300, 64}, "Privacy Policy", colors::grey,
      [page] { page->PrivacyPolicy(); }, 26);
  MakeButton(
      b, "Continue", kBottom, {0, 36}, {340, 84}, "Continue", colors::green,
      [page] { page->Continue(); }, 34);
  return b;
}

GameObject* BuildSignInPanel(GameObject* canvas, SignInPage* page) {
  engine::Image* box = Box(canvas, "SignInPanel", kCentre, {0, 0}, {760, 460}, colors::panel);
  GameObject* b = box->gameObject();
  Title(b, "Title", kTop, {0, -28}, {720, 80}, "ZELMORVANE PARKING", 52);
  Label(b, "Hint", kCentre, {0, 60}, {680, 90},
        "Sign in for 250 free coins, the leaderboard and achievements", 26);
  // The page keeps this button and the status label below, so it can change both after the scene
  // is built.
  page->signInButton = MakeButton(
      b, "SignIn", kCentre, {0, -30}, {420, 84}, "Sign in", colors::blue,
      [page] { page->onSigIn(); }, 34);
  page->statusTxt = Label(b, "Status", kCentre, {0, -100}, {680, 44}, "", 26, colors::gold);
  MakeButton(
      b, "PlayAsGuest", kBottom, {0, 36}, {340, 72}, "Play as guest", colors::orange,
      [page] { page->OnGuest(); }, 30);
  // Hidden at first because it has the same centre and size as the privacy box and would overlap
  // it.
  b->SetActive(false);
  return b;
}

GameObject* BuildLoading(GameObject* canvas) {
  engine::Image* box = Box(canvas, "Loading", kCentre, {0, 0}, {420, 120}, colors::panel);
  Label(box->gameObject(), "Text", kCentre, {0, 0}, {400, 100}, "Loading...", 36, colors::gold);
  box->gameObject()->SetActive(false);
  return box->gameObject();
}

}  // namespace

void BuildSignInPageScene() {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->AddComponent<engine::Camera>()->clearColor = Color::FromBytes(20, 40, 75);

  GameObject* canvas = Canvas("SignInCanvas", 0);
  Box(canvas, "Backdrop", kCentre, {0, 0}, {4000, 4000}, Color::FromBytes(22, 44, 82));
  auto* page = canvas->AddComponent<SignInPage>();
  // The page has to exist before the panels, since their button callbacks capture its pointer.
  page->privacyPage = BuildPrivacyPanel(canvas, page);
  page->signInPage = BuildSignInPanel(canvas, page);
  page->loadingObj = BuildLoading(canvas);
  // Set whether or not the Quit button is built; calling it only raises the stop flag.
  page->quitApp = [] { LaunchOptions::stopRequested = true; };
  // Where the platform cannot quit, the button is left out entirely and not just disabled.
  if (engine::kCanQuit)
    MakeButton(
        canvas, "Close", kTopRight, {-24, -24}, {140, 56}, "Quit", colors::red,
        [page] { page->Close(); }, 26);
}

}  // namespace game
