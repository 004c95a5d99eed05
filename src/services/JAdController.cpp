/*
 * Fetches the ad configuration, starts the services and then answers requests to show ads. Start
 * runs StartSequence, which waits for the reply, hands either it or the shipped text to
 * AdsDataHelper, and starts the networks only after that. ShowAd turns a place name into a rule
 * code and the code into one of the Show routines, which keep ads apart by the shared previousTime
 * clocks. Until adsHelper is set, requests for ads do nothing.
 */
#include "services/JAdController.h"

#include <memory>

#include "crosspromo/AdsDataHelper.h"
#include "engine/core/Engine.h"
#include "engine/core/NamedCalls.h"
#include "engine/core/Time.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Log.h"
#include "engine/platform/PrintableText.h"
#include "engine/prefs/Prefs.h"
#include "services/AdsReport.h"
#include "services/ConfigRequest.h"
#include "services/JAds.h"
#include "services/JAdsHandler.h"
#include "services/JGoogleAds.h"
#include "services/JNotification.h"
#include "services/JVideoAds.h"

namespace game {
namespace {

JGoogleAds* First() { return JGoogleAds::instance; }
JVideoAds* Second() { return JVideoAds::instance; }

// A first choice and, only when it is there and showed nothing, a fallback.
template <class A, class B>
void WithFallback(A* first, bool (A::*show)(), B* second, bool (B::*fallback)()) {
  if (first && !(first->*show)() && second) (second->*fallback)();
}

void FirstInterstitialElseDisplay() {
  WithFallback(First(), &JGoogleAds::ShowInterstitialAd, Second(), &JVideoAds::ShowInterstialAd);
}
void DisplayElseFirstInterstitial() {
  WithFallback(Second(), &JVideoAds::ShowInterstialAd, First(), &JGoogleAds::ShowInterstitialAd);
}
void VideoElseSkipVideo() {
  WithFallback(Second(), &JVideoAds::ShowInterstialVideoAd, First(), &JGoogleAds::ShowSkipVideo);
}
void SkipVideoElseVideo() {
  WithFallback(First(), &JGoogleAds::ShowSkipVideo, Second(), &JVideoAds::ShowInterstialVideoAd);
}

bool IsPlaceWithRule(const std::string& at) {
  static const char* places[] = {"menu",     "settings",  "levelSel", "upgrade", "store", "modeSel",
                                 "levelCom", "levelFail", "gameWin",  "paused",  "other"};
  for (const char* p : places)
    if (at == p) return true;
  return false;
}

// The names here and in IsPlaceWithRule must stay the same. A name listed only there would get the
// empty text, and ShowByRule would look for a routine called "Show" and find none.
const std::string& RuleFor(const AdsPages& pages, const std::string& at) {
  const std::pair<const char*, const std::string*> table[] = {
      {"menu", &pages.menu},         {"settings", &pages.settings},   {"levelSel", &pages.levelSel},
      {"upgrade", &pages.upgrade},   {"store", &pages.store},         {"modeSel", &pages.modeSel},
      {"levelCom", &pages.levelCom}, {"levelFail", &pages.levelFail}, {"gameWin", &pages.gameWin},
      {"paused", &pages.paused},     {"other", &pages.other}};
  for (const auto& [name, code] : table)
    if (at == name) return *code;
  static const std::string none;
  return none;
}

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

void JAdController::Awake() {
  // The desktop never dims the screen under a running game, so keeping it awake needs nothing.
  instance = this;
}

void JAdController::OnDestroy() {
  // If another controller has put itself in instance since, that one must stay.
  if (instance == this) instance = nullptr;
}

void JAdController::Start() {
  AdsReport::Begin();
  StartRoutine(StartSequence());
}

// ---- Start sequence ------------------------------------------------------------------------

engine::Routine JAdController::StartSequence() {
  adsHelper = AdsDataHelper::instance;
  engine::DontDestroyOnLoad(gameObject());
  imagePathUrl = JAds::imagePathUrl;
  std::string text = defaultServerData;

  // The request's callback holds this object too, so it stays valid if the routine ends before the
  // reply comes.
  auto answer = std::make_shared<ConfigAnswer>();
  ConfigRequest::Send(JAds::xmlUrlAndroid, JAds::appId, answer);
  while (!answer->done) co_await engine::NextFrame{};

  configSource = "default";
  if (!answer->error.empty()) {
    engine::Log::FileLine("house-ad configuration: " + answer->error + "; using the default");
  } else if (!LooksLikeConfiguration(answer->text)) {
    engine::Log::FileLine(
        "house-ad configuration: the reply is not a configuration; using the default");
  } else {
    text = answer->text;
    configSource = "server";
  }
  AdsReport::ConfigFrom(configSource);
  UseConfiguration(text);
  if (SystemVersionCheck(engine::DeviceInfo::operatingSystem())) StartServices();
}

void JAdController::UseConfiguration(const std::string& text) {
  // Showad and Showapl measure from this clock, so they wait a full interval from the moment the
  // configuration is taken into use.
  previousTime = engine::Time::time;
  adsHelper = AdsDataHelper::instance;
  if (adsHelper) adsHelper->Initialize(text);
  if (JAdsHandler* h = JAdsHandler::instance) h->InitializeScreens();
}

void JAdController::StartServices() {
  if (JAdsHandler* h = JAdsHandler::instance) {
    if (h->adsParent) h->adsParent->SetActive(true);
    if (h->gameServices) h->gameServices->SetActive(true);
    if (h->notifcation) h->notifcation->SetActive(true);
  }
  if (JNotification* n = JNotification::instance) n->InitializeNotification();
  // The routine starts before the networks do, but its 0.4 s wait puts the CreateBanner call after
  // both initialize calls below.
  StartRoutine(BannerAfterDelay());
  if (JVideoAds* v = Second()) v->Initialize();
  if (JGoogleAds* g = First()) g->InitializeAll();
}

engine::Routine JAdController::BannerAfterDelay() {
  co_await engine::WaitForSeconds{0.4f};
  CreateBanner();
}

bool JAdController::LooksLikeConfiguration(const std::string& reply) {
  for (unsigned char c : reply)
    if ((c < 0x20 && c != '\t' && c != '\r' && c != '\n') || c == 0x7f) return false;
  // Items 0..5 (serial, ids, store address, ad pages, timing) must all be there.
  return AdsDataHelper::Split(reply, '#').size() >= 6;
}

// With the limit at 5, "Android OS 4.4.2 / API-19" is cut at the slash and loses the name and
// spaces; "4.4.2" is longer than four characters, so it shrinks to "4.4", which is not above 5,
// and the services do not start. "Android OS 10 / API-29" leaves "10" and passes. A version equal
// to the limit fails.
bool JAdController::SystemVersionCheck(const std::string& operatingSystem) const {
  try {
    std::string piece = operatingSystem.substr(0, operatingSystem.find('/'));
    engine::Log::FileLine("system: " + piece);
    if (piece.find("Android OS") == std::string::npos) return true;
    piece.erase(piece.find("Android OS"), 10);
    std::erase(piece, ' ');
    if (piece.size() > 4) piece = piece.substr(0, 3);
    engine::Log::Line("system version: " + piece);
    size_t used = 0;
    // stof throws when the text does not begin with a number or the number is out of range; the
    // catch turns both into a pass.
    const float version = std::stof(piece, &used);
    return version > lowestAndroidVersion;
  } catch (...) {
    return true;  // no number: the services start
  }
}

// ---- Place ads -----------------------------------------------------------------------------

bool JAdController::Blocked() const { return IsAdsdisable || initializeType == "-1" || !adsHelper; }

// The clock restarts whenever this returns true, even if no ad then appears. With an interval of
// 30 and last at 100, a call at 120 still has 10 to go and fails; at 130 nothing remains, so it
// passes and last becomes 130.
bool JAdController::IntervalPassed(double& last, int interval) {
  const double remaining = interval - (engine::Time::time - last);
  if (remaining > 0) return false;
  last = engine::Time::time;
  return true;
}

// "loading" has its own switch and "Null" goes straight to Showad without a rule; a name outside
// the list shows nothing. The Place made here stays the owner when ShowLoadingAds makes its own.
void JAdController::ShowAd(const std::string& at) {
  if (Blocked()) return;
  AdsReport::Place place(at);
  if (at == "loading")
    ShowLoadingAds();
  else if (at == "Null")
    Showad();
  else if (IsPlaceWithRule(at))
    ShowByRule(RuleFor(adsHelper->adsPages, at));
}

// The rule code comes from the configuration server: a code with no routine is logged once
// and otherwise ignored.
void JAdController::ShowByRule(const std::string& rule) {
  // The rule "ivr" calls Showivr and "0" calls the empty Show0. Methods are found through
  // ENGINE_NAMED_METHODS, so a new rule needs an entry there.
  const std::string routine = "Show" + rule;
  if (!CallByName(routine) && engine::NamedCalls::FirstTime(routine))
    engine::Log::Line("JAdController: no ad routine for the rule \"" + engine::PrintableText(rule) +
                      "\"; ignored");
}

void JAdController::Showc() {
  if (!IntervalPassed(previousTimec, adsHelper->adsTiming.interstitial)) return;
  // Showc waits on its own clock but restarts this one as well, so Showad and Showapl also hold
  // back after it.
  previousTime = engine::Time::time;
  if (JGoogleAds* g = First()) g->ShowInterstitialAd();
}

void JAdController::Showad() {
  if (IntervalPassed(previousTime, adsHelper->adsTiming.interstitial))
    FirstInterstitialElseDisplay();
}

void JAdController::Showapl() {
  if (shouldShowApl != "true") return;
  if (IntervalPassed(previousTime, adsHelper->adsTiming.interstitial))
    DisplayElseFirstInterstitial();
}

// Showui, Showu, Showmv and Showivr share previousTimeu, so one of them passing delays the other
// three. Showu and Showmv measure it against the video interval, the other two against the
// interstitial one.
void JAdController::Showui() {
  if (IntervalPassed(previousTimeu, adsHelper->adsTiming.interstitial))
    DisplayElseFirstInterstitial();
}

void JAdController::Showu() {
  if (IntervalPassed(previousTimeu, adsHelper->adsTiming.video)) VideoElseSkipVideo();
}

void JAdController::Showmv() {
  if (!IntervalPassed(previousTimeu, adsHelper->adsTiming.video)) return;
  if (JVideoAds* v = Second()) v->ShowAds();
}

// Cycles through interstitial, skip video and reward, one step for each interval passed. The step
// moves on whether or not an ad appeared. A count of 0 starts at 1, and any other value outside 1
// to 3 returns before the clock is touched.
void JAdController::Showivr() {
  if (currentIVRCount == 0) currentIVRCount = 1;
  if (currentIVRCount < 1 || currentIVRCount > 3) return;
  if (!IntervalPassed(previousTimeu, adsHelper->adsTiming.interstitial)) return;
  if (currentIVRCount == 1) {
    FirstInterstitialElseDisplay();
    currentIVRCount = 2;
  } else if (currentIVRCount == 2) {
    SkipVideoElseVideo();
    currentIVRCount = 3;
  } else {
    if (JVideoAds* v = Second()) v->GiveRewards();
    currentIVRCount = 1;
  }
}

void JAdController::ShowLoadingAds() {
  // Blocked is asked again because this method is public and can be called without ShowAd. Upper
  // makes "Off" and "off" match too.
  if (Blocked() || Upper(adsHelper->adsPages.loading) == "OFF") return;
  AdsReport::Place place("loading");
  FirstInterstitialElseDisplay();
}

// Shows at once: no interval is tested and no clock restarted.
void JAdController::ShowDirectAds() {
  if (Blocked()) return;
  AdsReport::Place place("direct");
  DisplayElseFirstInterstitial();
}

// ---- Rewarded video and banner -------------------------------------------------------------

void JAdController::ShowRewardedAdGoolge() {
  // Blocked is not asked: IsAdsdisable and initializeType do not stop rewarded videos, only
  // showRewardedVideo does.
  if (!adsHelper || !adsHelper->showRewardedVideo) return;
  AdsReport::Place place("reward");
  if (JGoogleAds* g = First()) g->ShowRewardedVideoAd();
}

void JAdController::GiveRewards() {
  if (!adsHelper || !adsHelper->showRewardedVideo) return;
  AdsReport::Place place("reward");
  if (JVideoAds* v = Second()) v->GiveRewardsByVideo();
}

void JAdController::CreateBanner() {
  if (adsHelper && adsHelper->showBanner)
    if (JGoogleAds* g = First()) g->CreateBanner();
}

void JAdController::ShowBanner() {
  if (adsHelper && adsHelper->showBanner)
    if (JGoogleAds* g = First()) g->ShowBanner();
}

void JAdController::HideBanner() {
  if (adsHelper && adsHelper->showBanner)
    if (JGoogleAds* g = First()) g->HideBanner();
}

void JAdController::AddPushWoosh() {
  if (engine::Prefs::GetInt("Level", 0) > 2) engine::Prefs::SetInt("OnTimeAdd", 1);
}

}  // namespace game
