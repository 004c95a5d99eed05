// The ad orchestrator with fake networks and a driven clock: its start, the system check,
// every place rule and its interval, the loading and direct ads, and the rewarded path.
#include <gtest/gtest.h>

#include "ServicesRig.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/DeviceInfo.h"
#include "services/JAdsHandler.h"
#include "services/JGoogleAds.h"
#include "services/JNotification.h"
#include "services/JVideoAds.h"
#include "support/FakeAdNetworks.h"

namespace {

using engine::AdShowResult;
using game::AdsReport;
using game::JAdController;
using servicestest::AllPages;
using servicestest::AnswerWith;
using servicestest::ConfigLine;
using testsupport::FakeInterstitial;
using testsupport::FakeMobileNetwork;
using testsupport::FakeVideoNetwork;

// The two fakes are declared before the host, so the host and the services built in it are
// destroyed while the networks still exist. One host frame is half a second of game time, so the
// whole and half seconds given to At() fall exactly on a frame.
struct AdControllerTest : ::testing::Test {
  servicestest::ServicesScope scope;
  FakeMobileNetwork first;
  FakeVideoNetwork second;
  engine::Host host{0.5f};

  // Starts the services on this configuration; both networks have answered their loads.
  JAdController& Start(const std::string& line, bool ok = true) {
    // Networks and reply must both be in place before BuildServices. The one frame after it lets
    // the reply be used and the first loads begin, and FinishLoads then answers them. Called
    // earlier, it would find no load to answer.
    engine::AdNetworks::Install(&first, &second);
    AnswerWith(line, ok);
    host.Build([] { game::BuildServices(); });
    host.Step();
    first.FinishLoads();
    return *JAdController::instance;
  }
  // Moves the game clock to `t` seconds.
  void At(double t) {
    while (engine::Time::time + 1e-6 < t) host.Step();
  }
};

TEST_F(AdControllerTest, StartingAsksTheServerThenStartsTheNetworks) {
  // The first number of the timing pair is the interstitial interval, so "77|33" must arrive as
  // 77.
  JAdController& ads = Start(ConfigLine(AllPages("ad"), "77|33"));
  EXPECT_EQ(ads.configSource, "server");
  EXPECT_EQ(engine::RunReport::fields()["houseAdConfig"], "server");
  ASSERT_NE(ads.adsHelper, nullptr);
  EXPECT_EQ(ads.adsHelper->adsTiming.interstitial, 77);
  EXPECT_TRUE(second.initialized);
  // The first logged event has to be the initialisation: a load asked before it would take place 0
  // of the log.
  EXPECT_EQ(first.log.events[0], "initialize");
  EXPECT_EQ(first.log.Count("load interstitial"), 1);
  EXPECT_EQ(first.log.Count("load rewarded"), 1);
  EXPECT_EQ(first.log.Count("load skipvideo"), 0) << "the skippable video loads on its first show";
}

TEST_F(AdControllerTest, AFailedOrUnusableReplyUsesTheShippedConfiguration) {
  const struct {
    const char* name;
    // A std::string, not a char pointer, because the binary case holds a zero byte: its length of
    // 15 is given by hand. Built from the pointer alone, the reply would end after the five
    // characters "7#a#b".
    std::string reply;
    bool ok;
  } cases[] = {{"no server", "", false},
               {"garbage", "<html><body>502 Bad Gateway</body></html>", true},
               {"binary", std::string("7#a#b\0#c#d#e#f", 15), true}};
  for (const auto& c : cases) {
    engine::Host fresh{0.5f};
    // No networks at all here: only the choice of configuration is examined, and the services must
    // start without any adapter to talk to.
    engine::AdNetworks::Install(nullptr, nullptr);
    AnswerWith(c.reply, c.ok);
    fresh.Build([] { game::BuildServices(); });
    fresh.Step();
    JAdController& ads = *JAdController::instance;
    EXPECT_EQ(ads.configSource, "default") << c.name;
    EXPECT_EQ(ads.adsHelper->adsPages.loading, "off") << c.name << ": the shipped rules";
    EXPECT_EQ(ads.adsHelper->adsTiming.interstitial, 180) << c.name;
  }
}

// The limit lies between API 21 and API 22: 5.0.2 is refused, 5.1.1 is accepted. A string without
// a version number, from another system or empty is accepted, so an unreadable version does not
// stop the ads.
TEST_F(AdControllerTest, TheSystemVersionCheck) {
  JAdController ads;
  const struct {
    const char* os;
    bool starts;
  } cases[] = {{"Android OS 5.0.2 / API-21 (LRX22G)", false},
               {"Android OS 5.0 / API-21", false},
               {"Android OS 5.1.1 / API-22", true},
               {"Android OS 6.0 / API-23", true},
               {"Android OS 9 / API-28 (PPR1)", true},
               {"Android OS 10 / API-29", true},
               {"Android OS 4.4.4 / API-19", false},
               {"Android OS / API-28", true},
               {"Linux 6.1.0 x86_64", true},
               {"", true}};
  for (const auto& c : cases) EXPECT_EQ(ads.SystemVersionCheck(c.os), c.starts) << c.os;
}

// remaining = interval - (now - last attempt); an attempt at 0 or less, counted even when
// nothing could be shown.
TEST_F(AdControllerTest, PlaceRulesKeepTheirIntervals) {
  // Traced for "u" with its 30 s: a request at 29 has 1 s remaining and shows nothing, 30 shows
  // the first ad, 59 again has 1 s remaining, and 60.5 shows the second.
  const struct {
    const char* code;
    const char* shows;  // what an attempt shows first
    int interval;       // of the timing "120|30"
    double firstAt;     // first request that makes an attempt
  } cases[] = {{"ui", "show display", 120, 120},
               {"ad", "show interstitial", 120, 120},
               {"u", "show video", 30, 30},
               {"c", "show interstitial", 120, 120},
               {"mv", "show rewardedVideo", 30, 30}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    // These hide the fixture's fakes of the same names, so each case counts from an empty log.
    // They also stand before the host, to outlive it.
    FakeMobileNetwork first;
    FakeVideoNetwork second;
    engine::Host fresh{0.5f};
    // Every kind the second network offers is ready, so what appears is decided by the place rule
    // and not by a lack of ads.
    second.ready = {"display", "video", "rewardedVideo"};
    engine::AdNetworks::Install(&first, &second);
    AnswerWith(ConfigLine(AllPages(c.code), "120|30"));
    fresh.Build([] { game::BuildServices(); });
    fresh.Step();
    first.FinishLoads();
    JAdController& ads = *JAdController::instance;
    // Both logs are added up because the rules differ in which network they ask first; a case only
    // names the kind of ad.
    auto shown = [&] { return first.log.Count(c.shows) + second.log.Count(c.shows); };
    // Moves the clock and then makes exactly one request. A request that comes too early is not an
    // attempt and must not restart the interval: the one at 119 still lets the one at 120 through.
    auto at = [&](double t) {
      while (engine::Time::time + 1e-6 < t) fresh.Step();
      ads.ShowAd("levelCom");
      // The viewer closes what showed; the first network has a new ad ready by the next request.
      FakeInterstitial* last = first.Newest("interstitial");
      // In the cases that show a display or a video, the interstitial loaded at the start exists
      // but is not on screen, and must not be closed.
      if (last && last->showing) {
        last->Close();
        // Closing does not load a new interstitial. Without this explicit load the next permitted
        // request would find nothing, and the interval would seem to have held it back.
        game::JGoogleAds::instance->InitializeInterstisial();
        first.FinishLoads();
      }
    };
    at(c.firstAt - 1);
    EXPECT_EQ(shown(), 0);
    at(c.firstAt);
    EXPECT_EQ(shown(), 1);
    at(c.firstAt + c.interval - 1);
    EXPECT_EQ(shown(), 1);
    at(c.firstAt + c.interval + 0.5);
    EXPECT_EQ(shown(), 2);
  }
}

TEST_F(AdControllerTest, AnAttemptThatShowsNothingStillCounts) {
  JAdController& ads = Start(ConfigLine(AllPages("ui")));
  first.fill = false;
  // The interstitial loaded by Start is still there, so it is taken away by hand as well as
  // stopping further fills.
  first.Newest("interstitial")->loaded = false;
  At(130);
  ads.ShowAd("menu");  // neither network has anything
  // From here a display ad is available, so at 200 only the interval can hold it back: 120 - (200
  // - 130) leaves 50 s. At 251 the result is -1 and the ad shows.
  second.ready = {"display"};
  At(200);
  ads.ShowAd("menu");
  EXPECT_EQ(second.log.Count("show display"), 0) << "120 s from the empty attempt at 130";
  At(251);
  ads.ShowAd("menu");
  EXPECT_EQ(second.log.Count("show display"), 1);
}

TEST_F(AdControllerTest, RulesAdAndCShareTheirClock) {
  std::string pages = AllPages("ad");
  // Replaces the first match only, which is the place "menu"; "levelCom" keeps "ad", so the two
  // requests below go through different rules.
  pages.replace(pages.find("p:ad"), 4, "p:c");  // "menu" has "c", the others "ad"
  JAdController& ads = Start(ConfigLine(pages, "100|30"));
  At(140);  // "ad" counts from the configuration's arrival, "c" from the start
  ads.ShowAd("menu");
  EXPECT_EQ(first.log.Count("show interstitial"), 1);
  first.Newest("interstitial")->Close();
  // Nothing is loading at this point, since a close starts no load. That is why the permitted
  // attempt at 241 still has no interstitial to show.
  first.FinishLoads();
  ads.ShowAd("levelCom");
  At(200);
  ads.ShowAd("levelCom");
  EXPECT_EQ(first.log.Count("show interstitial"), 1) << "the \"c\" attempt at 140 delays \"ad\"";
  // 101 s after the "c" attempt the 100 s are over, so this request is an attempt. It finds no ad
  // and asks for one, but it still restarts the shared clock.
  At(241);
  ads.ShowAd("levelCom");
  EXPECT_EQ(first.log.Count("show interstitial"), 1) << "a show request starts a new load";
  first.FinishLoads();
  // The new interstitial is loaded now, yet the empty attempt at 241 holds it back. At 342, 101 s
  // later, it may show.
  ads.ShowAd("levelCom");
  At(342);
  ads.ShowAd("levelCom");
  EXPECT_EQ(first.log.Count("show interstitial"), 2);
}

TEST_F(AdControllerTest, TheRotationGoesInterstitialSkippableVideoRewarded) {
  // Intervals of 0 let each request through at once, so three calls in a row walk through the
  // rotation without moving the clock.
  JAdController& ads = Start(ConfigLine(AllPages("ivr"), "0|0"));
  // "video" is left out on purpose: the second turn then has nothing to fall back on and is used
  // up without showing an ad, and the third goes on to the rewarded video.
  second.ready = {"rewardedVideo"};
  ads.ShowAd("gameWin");
  EXPECT_EQ(first.log.Count("show interstitial"), 1);
  ads.ShowAd("gameWin");
  EXPECT_EQ(first.log.Count("load skipvideo"), 1) << "not loaded yet: loads, and";
  EXPECT_EQ(second.log.Count("show video"), 0) << "the second network's video is not ready";
  ads.ShowAd("gameWin");
  EXPECT_EQ(second.log.Count("show rewardedVideo"), 1);
  second.Finish(AdShowResult::Finished);
  EXPECT_EQ(AdsReport::rewardedFinished(), 1) << "a rotation video pays like any other";
  // After three requests the counter reads 1, not 3 or more: it comes round with the rotation
  // instead of growing.
  EXPECT_EQ(ads.currentIVRCount, 1);
}

// The code works as a switch here: "off" in any of these spellings stops the loading ad, while an
// empty code and "ui" both give an interstitial. It shows right after the start, without waiting
// for an interval.
TEST_F(AdControllerTest, LoadingAdsFollowTheLoadingCode) {
  const struct {
    const char* code;
    int shows;
  } cases[] = {{"off", 0}, {"OFF", 0}, {"Off", 0}, {"", 1}, {"ui", 1}};
  for (const auto& c : cases) {
    FakeMobileNetwork first;
    engine::Host fresh{0.5f};
    engine::AdNetworks::Install(&first, &second);
    std::string pages = AllPages("0");
    // Each place takes four characters, "p:0" and a separator, so searching from 5 * 4 = 20 finds
    // the sixth. Replacing three characters leaves the separator in place.
    pages.replace(pages.find("p:0", 5 * 4), 3, std::string("p:") + c.code);  // the sixth place
    AnswerWith(ConfigLine(pages));
    fresh.Build([] { game::BuildServices(); });
    fresh.Step();
    first.FinishLoads();
    JAdController::instance->ShowAd("loading");
    EXPECT_EQ(first.log.Count("show interstitial"), c.shows) << "\"" << c.code << "\"";
  }
}

TEST_F(AdControllerTest, SwitchedOffAdsShowNothing) {
  JAdController& ads = Start(ConfigLine(AllPages("ad"), "0|0"));
  // The two switches are tried one at a time: the type goes back to "0" before the disable flag is
  // set, so that each must stop the ads by itself.
  ads.initializeType = "-1";
  for (const char* at : {"levelCom", "loading", "Null"}) ads.ShowAd(at);
  ads.ShowDirectAds();
  ads.initializeType = "0";
  JAdController::IsAdsdisable = true;
  for (const char* at : {"levelCom", "loading", "Null"}) ads.ShowAd(at);
  ads.ShowDirectAds();
  EXPECT_EQ(first.log.Count("show interstitial"), 0);
  JAdController::IsAdsdisable = false;
  // Place names are matched exactly: "LevelCom" with a capital is as unknown as "nowhere".
  for (const char* at : {"nowhere", "LevelCom", ""}) ads.ShowAd(at);
  EXPECT_EQ(first.log.Count("show interstitial"), 0) << "unknown places show nothing";
  // The counter-check: an interstitial was loaded all along, so the zeros above come from the
  // switches and the names and not from a missing ad.
  ads.ShowAd("Null");
  EXPECT_EQ(first.log.Count("show interstitial"), 1);
}

TEST_F(AdControllerTest, TheListedVersionSwitchesEveryAdOff) {
  JAdController& ads = Start(
      ConfigLine(AllPages("ad"), "0|0", true, true, "0.0.1;" + engine::DeviceInfo::appVersion()));
  EXPECT_TRUE(JAdController::IsAdsdisable);
  // With the interstitial loaded by Start, there is something to show for each request below. The
  // running version is the second item of the list, so a match must be found beyond the first.
  second.ready = {"display", "rewardedVideo"};
  ads.ShowAd("levelCom");
  ads.ShowLoadingAds();
  ads.ShowDirectAds();
  ads.GiveRewards();
  EXPECT_TRUE(first.log.Count("show interstitial") + second.log.Count("show display") +
                  second.log.Count("show rewardedVideo") ==
              0);
}

// ---- The networks' adapters -------------------------------------------------------------------

TEST_F(AdControllerTest, AClosedInterstitialLoadsAgainOnlyOnTheNextRequest) {
  Start(ConfigLine(AllPages("0")));
  game::JGoogleAds& g = *game::JGoogleAds::instance;
  EXPECT_TRUE(g.ShowInterstitialAd());
  first.Newest("interstitial")->Close();
  EXPECT_EQ(first.log.Count("load interstitial"), 1);
  // Returns false although it does something: it starts the load that a later request can use. The
  // next call finds that load running and must not start a third.
  EXPECT_FALSE(g.ShowInterstitialAd()) << "right after a close";
  EXPECT_EQ(first.log.Count("load interstitial"), 2);
  EXPECT_FALSE(g.ShowInterstitialAd()) << "while that load runs";
  EXPECT_EQ(first.log.Count("load interstitial"), 2);
  EXPECT_FALSE(g.ShowSkipVideo());
  EXPECT_FALSE(g.ShowSkipVideo());
  EXPECT_EQ(first.log.Count("load skipvideo"), 1);
}

TEST_F(AdControllerTest, TheSecondNetworksAdsFallBackOrInitialise) {
  Start(ConfigLine(AllPages("0")));
  game::JVideoAds& v = *game::JVideoAds::instance;
  v.ShowAds();  // initialised, nothing ready: the direct ad, second network first
  EXPECT_EQ(first.log.Count("show interstitial"), 1);
  // Both the adapter's flag and the fake's own are cleared. Otherwise the second check could pass
  // on the initialisation done by Start.
  v.isInitialized = false;
  second.initialized = false;
  second.ready = {"rewardedVideo"};
  v.ShowAds();
  EXPECT_TRUE(second.initialized);
  EXPECT_EQ(second.log.Count("show rewardedVideo"), 0) << "an uninitialised network only starts";
}

TEST_F(AdControllerTest, RewardedVideosPayOncePerVideoWatchedToTheEnd) {
  JAdController& ads = Start(ConfigLine(AllPages("0")));
  second.ready = {"rewardedVideo"};
  ads.GiveRewards();
  ads.GiveRewards();  // asked twice while the first plays
  second.Finish(AdShowResult::Finished);
  // A second end report with no video playing must not pay, and the double request above must not
  // have queued another video: the count stays at 1.
  second.Finish(AdShowResult::Finished);  // nothing more on screen
  EXPECT_EQ(AdsReport::rewardedFinished(), 1);
  ads.GiveRewards();
  second.Finish(AdShowResult::Skipped);
  ads.GiveRewards();
  second.Finish(AdShowResult::Failed);
  EXPECT_EQ(AdsReport::rewardedFinished(), 1);

  second.ready.clear();  // the first network takes over
  ads.GiveRewards();
  EXPECT_EQ(first.log.Count("show rewarded"), 1);
  first.rewardedVideo.End(true);
  EXPECT_EQ(AdsReport::rewardedFinished(), 2);
  ads.GiveRewards();  // nothing loaded: a load starts, nothing plays
  EXPECT_EQ(first.log.Count("show rewarded"), 1);
  // One load from Start, used up by the video just played, and one begun by this request.
  EXPECT_EQ(first.log.Count("load rewarded"), 2);
  first.FinishLoads();
  ads.GiveRewards();
  first.rewardedVideo.End(false);
  EXPECT_EQ(AdsReport::rewardedFinished(), 2);
}

TEST_F(AdControllerTest, RewardedVideosNeedTheConfigurationsSwitch) {
  JAdController& ads = Start(ConfigLine(AllPages("0"), "0|0", /*rewarded=*/false));
  // Both networks could play a rewarded video, the first one's having been loaded by Start, so a
  // zero sum can only come from the switch.
  second.ready = {"rewardedVideo"};
  ads.GiveRewards();
  ads.ShowRewardedAdGoolge();
  EXPECT_EQ(second.log.Count("show rewardedVideo") + first.log.Count("show rewarded"), 0);
}

// ---- The facade ------------------------------------------------------------------------------

TEST_F(AdControllerTest, APlaceAdComesAfterTheFacadesDelay) {
  Start(ConfigLine(AllPages("c"), "0|0"));
  // With half-second frames the wait could not be measured against limits of 0.45 and 0.85. The
  // upper limit below allows one frame of 0.01 s more, plus rounding.
  host.SetDt(0.01f);
  engine::Random::Seed(3);
  const double asked = engine::Time::time;
  game::JAllCalls::instance->ShowAdAt("levelCom", 0.45f, 0.85f);
  while (first.log.Count("show interstitial") == 0 && engine::Time::time < asked + 2) host.Step();
  const double waited = engine::Time::time - asked;
  EXPECT_GE(waited, 0.45 - 1e-6);
  EXPECT_LE(waited, 0.85 + 0.011);
  first.Newest("interstitial")->Close();
  // As a close loads nothing, the second place ad needs its interstitial loaded here.
  game::JGoogleAds::instance->InitializeInterstisial();
  first.FinishLoads();
  game::JAllCalls::instance->ShowAdAt("paused", 0, 0);
  host.Step();
  EXPECT_EQ(first.log.Count("show interstitial"), 2) << "0 and 0: on the next frame";
}

TEST_F(AdControllerTest, EachMissingAdapterIsSkippedOnItsOwn) {
  Start(ConfigLine(AllPages("ad"), "0|0"));
  game::JAllCalls& facade = *game::JAllCalls::instance;
  struct Missing {
    const char* name;
    std::function<void()> take, give;
  };
  // The pointers are read before any case runs, because take() overwrites the shared ones. The
  // give() functions hold copies of these and put them back.
  game::JAdController* ads = JAdController::instance;
  game::JAdsHandler* display = game::JAdsHandler::instance;
  game::JGoogleAds* google = game::JGoogleAds::instance;
  game::JVideoAds* video = game::JVideoAds::instance;
  game::JNotification* notes = game::JNotification::instance;
  const Missing cases[] = {
      {"orchestrator", [] { JAdController::instance = nullptr; },
       [=] { JAdController::instance = ads; }},
      {"display", [] { game::JAdsHandler::instance = nullptr; },
       [=] { game::JAdsHandler::instance = display; }},
      {"first network", [] { game::JGoogleAds::instance = nullptr; },
       [=] { game::JGoogleAds::instance = google; }},
      {"second network", [] { game::JVideoAds::instance = nullptr; },
       [=] { game::JVideoAds::instance = video; }},
      {"notifications", [] { game::JNotification::instance = nullptr; },
       [=] { game::JNotification::instance = notes; }},
  };
  for (const auto& m : cases) {
    SCOPED_TRACE(m.name);
    m.take();
    facade.ShowAdAt("levelCom", 0, 0);
    // With a delay of 0 the ad comes on the next frame, so this step runs the request while the
    // adapter is still missing.
    host.Step();
    // Nothing is compared after these calls: the requirement is that each returns with the pointer
    // null. The loop goes through all of them for each missing adapter.
    for (auto op : {&game::JAllCalls::ShowBanner, &game::JAllCalls::HideBanner,
                    &game::JAllCalls::ShowLoadingAds, &game::JAllCalls::ShowDirectAds,
                    &game::JAllCalls::ShowRewardedAdGoolge, &game::JAllCalls::GiveRewards,
                    &game::JAllCalls::ShowCSmallBanner, &game::JAllCalls::ShowBigAd,
                    &game::JAllCalls::ShowExitPage, &game::JAllCalls::ShowExitPage2,
                    &game::JAllCalls::ShowFreeCredit, &game::JAllCalls::HideAll,
                    &game::JAllCalls::ShowLeaderboard, &game::JAllCalls::ShowAchivements,
                    &game::JAllCalls::SignInGoogle})
      (facade.*op)();
    facade.ToastMessage("hello");
    EXPECT_EQ(facade.IsAdsDisable(), false);
    // Put back before the next case, so that just one adapter is missing at a time.
    m.give();
  }
}

}  // namespace
