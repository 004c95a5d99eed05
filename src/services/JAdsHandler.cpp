/*
 * Switches the house-ad screens on and off. Except for the free-credit page, a Show method first
 * asks the configuration and the screen's hook, then clears the other screens with HideAllToShow
 * and brings its own up through ShowOnCanvas. HideAll takes the screens down again. Objects,
 * canvas and hooks may be absent: null pointers and empty hooks are skipped.
 */
#include "services/JAdsHandler.h"

#include "crosspromo/AdsDataHelper.h"
#include "engine/core/GameObject.h"
#include "engine/platform/OpenUrl.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "services/JAdController.h"
#include "services/JAds.h"

namespace game {
namespace {

void SetActive(engine::GameObject* o, bool active) {
  if (o) o->SetActive(active);
}

void SetAllActive(const std::vector<engine::GameObject*>& objects, bool active) {
  for (engine::GameObject* o : objects) SetActive(o, active);
}

// An empty hook counts as no, so a screen whose hook was not set does not show; calling an empty
// std::function would throw.
bool Ask(const std::function<bool()>& hook) { return hook && hook(); }
void Run(const std::function<void()>& hook) {
  if (hook) hook();
}

AdsDataHelper* Config() { return AdsDataHelper::instance; }

}  // namespace

void JAdsHandler::Awake() { instance = this; }

void JAdsHandler::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void JAdsHandler::InitializeScreens() {
  Run(screens.bigAdInitialize);
  Run(screens.moreGameInitialize);
}

// ---- Showing -------------------------------------------------------------------------------

void JAdsHandler::HideAllToShow() {
  HideBanner();
  SetAllActive(moreGameContent, false);
  for (engine::GameObject* o : {smallAd, bigAd, exitPage, exitpage2, camera_Ads})
    SetActive(o, false);
  if (canvas_Ads) canvas_Ads->SetEnabled(false);
}

// Where both are used, this must follow HideAllToShow, which switches off the same canvas and
// camera. With markShowing false, isShowing stays as it stands and is not cleared.
void JAdsHandler::ShowOnCanvas(engine::GameObject* screen, bool markShowing) {
  SetActive(screen, true);
  if (canvas_Ads) canvas_Ads->SetEnabled(true);
  SetActive(camera_Ads, true);
  if (markShowing) isShowing = true;
}

void JAdsHandler::ShowCBannerAds() {
  AdsDataHelper* c = Config();
  if (!Ask(screens.smallAdCanShow) || !c || !c->showCBanner) return;
  HideAllToShow();
  ShowOnCanvas(smallAd, false);
}

void JAdsHandler::ShowCBigAds() {
  AdsDataHelper* c = Config();
  // All conditions are tested before HideAllToShow, so a refused ad leaves the present screens and
  // the banner alone.
  if (!c || c->moreGameList.empty() || !c->bigAdGame.showAds || !Ask(screens.bigAdCanShow)) return;
  HideAllToShow();
  Run(screens.bigAdShow);
  ShowOnCanvas(bigAd, true);
}

void JAdsHandler::ShowExitPage() {
  AdsDataHelper* c = Config();
  if (!Ask(screens.moreGameIsExitPicReady) || !c || !c->exitGame.showAds) return;
  HideAllToShow();
  ShowOnCanvas(exitPage, true);
}

void JAdsHandler::ShowExitPage2() {
  AdsDataHelper* c = Config();
  if (!Ask(screens.moreGameIsMoreGameReady) || !c || !c->exitGame.showAds) return;
  HideAllToShow();
  ShowOnCanvas(exitpage2, true);
}

void JAdsHandler::ShowMoreGame() {
  AdsDataHelper* c = Config();
  const bool ready = Ask(screens.moreGameIsMoreGameReady) && c && !c->moreGameList.empty() &&
                     c->moreGameList[0].showAds;
  if (!ready) {
    OpenAppStore();
    return;
  }
  HideAllToShow();
  SetAllActive(moreGameContent, true);
  // The content is already active, so no screen is passed; this switches on the canvas and camera
  // and marks the page as showing.
  ShowOnCanvas(nullptr, true);
}

void JAdsHandler::ShowFreeCredit() { ShowOnCanvas(freeCreditPage, true); }

// ---- Hiding --------------------------------------------------------------------------------

void JAdsHandler::HideAll() {
  JPlusState.clear();
  SetAllActive(moreGameContent, false);
  SetActive(smallAd, false);
  Run(screens.smallAdDeTween);
  // The second exit page goes too: left up, its cards would stand around the next screen.
  for (engine::GameObject* o : {bigAd, exitPage, exitpage2, camera_Ads}) SetActive(o, false);
  if (canvas_Ads) canvas_Ads->SetEnabled(false);
  SetActive(freeCreditPage, false);
  // isShowing is not touched in this method; ResetIsShowing is called by name 0.25 s later.
  Invoke("ResetIsShowing", 0.25f);
}

void JAdsHandler::HideBanner() {
  if (JAdController* a = JAdController::instance) a->HideBanner();
}

void JAdsHandler::HideMoreGame() { SetAllActive(moreGameContent, false); }

// ---- Buttons -------------------------------------------------------------------------------

void JAdsHandler::OnCloseBigAd() {
  // The first press opens closeUrl and leaves the ad up; the next finds the count at 1 and hides
  // it. When the hook says no, even the first press hides it.
  if (noOfTimeClose == 0 && Ask(screens.bigAdCanClickable)) {
    ++noOfTimeClose;
    OpenUrl(closeUrl);
    return;
  }
  HideAll();
}

void JAdsHandler::OpenAppStore() { OpenUrl(JAds::moreGameUrlAndroid); }

void JAdsHandler::OpenUrl(const std::string& url) { engine::OpenUrl::Open(url); }

void JAdsHandler::OnShowInfoExitPage() {
  if (exitPageInfoContent.empty()) return;
  engine::GameObject* first = exitPageInfoContent.front();
  // The first object decides for all: if it is active the whole list is hidden; otherwise, also
  // when it is null, the list is shown.
  SetInfoContentVisibilityTo(!(first && first->activeInHierarchy()));
}

void JAdsHandler::SetInfoContentVisibilityTo(bool visible) {
  SetAllActive(exitPageInfoContent, visible);
}

void JAdsHandler::ChangePositionOfCBanner(const std::string& type) {
  // Both names lead to the same spot, (115, -47); any other name moves nothing.
  if (type != "Fail" && type != "Com") return;
  if (screens.smallAdMoveTo)
    screens.smallAdMoveTo(115, -47);
  else if (smallAdPicture)
    engine::RectTransform::Ensure(*smallAdPicture).SetAnchoredPosition({115, -47});
}

}  // namespace game
