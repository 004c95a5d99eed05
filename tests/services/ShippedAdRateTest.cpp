// The two configurations the game ships (its own default and the sample that
// tools/houseads-server hands out) against a player who asks for every place again and again:
// no full-screen ad at the places a new player meets before the first park, and never two
// within three minutes wherever they come from.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ServicesRig.h"
#include "engine/core/Time.h"
#include "services/JGoogleAds.h"
#include "support/FakeAdNetworks.h"

namespace {

using servicestest::AnswerWith;
using testsupport::FakeInterstitial;
using testsupport::FakeMobileNetwork;
using testsupport::FakeVideoNetwork;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string ShippedDefault() {
  std::string line = ReadFile(ZELMORVANE_SOURCE_DIR "/data/houseads/default.txt");
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  return line;
}

// The game's line of the server's sample: "zelmorvane LINE".
std::string ServerSample() {
  std::istringstream lines(ReadFile(ZELMORVANE_SOURCE_DIR "/data/houseads/configs.txt"));
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("zelmorvane ", 0) == 0) return line.substr(11);
  return {};
}

// Places a new player can reach before a level has ever been completed.
const char* const kBeforeAPark[] = {"menu",    "store",  "upgrade",  "levelSel",
                                    "loading", "paused", "levelFail"};
// Places only a completed level asks for.
const char* const kAfterAPark[] = {"levelCom", "gameWin"};

const char* const kFullScreen[] = {"show interstitial", "show skipvideo", "show display",
                                   "show video", "show rewardedVideo"};

struct ShippedAdRate : ::testing::TestWithParam<const char*> {
  servicestest::ServicesScope scope;
  FakeMobileNetwork first;
  FakeVideoNetwork second;
  engine::Host host{0.5f};

  int FullScreenShown() const {
    int n = 0;
    for (const char* e : kFullScreen) n += first.log.Count(e) + second.log.Count(e);
    return n;
  }
  // The viewer closes whatever showed and both networks have the next ad ready.
  void CloseAndRefill() {
    if (FakeInterstitial* i = first.Newest("interstitial"); i && i->showing) i->Close();
    if (FakeInterstitial* v = first.Newest("skipvideo"); v && v->showing) v->Close();
    second.Finish(engine::AdShowResult::Finished);
    if (auto* g = game::JGoogleAds::instance) {
      g->InitializeInterstisial();
      g->InitializeSkipVideo();
    }
    first.FinishLoads();
  }
  void Start(const std::string& line) {
    ASSERT_FALSE(line.empty());
    second.ready = {"display", "video", "rewardedVideo"};  // every network always has an ad
    engine::AdNetworks::Install(&first, &second);
    AnswerWith(line);
    host.Build([] { game::BuildServices(); });
    host.Step();
    CloseAndRefill();
  }
  std::string Line() const {
    return std::string(GetParam()) == "default" ? ShippedDefault() : ServerSample();
  }
};

TEST_P(ShippedAdRate, NoFullScreenAdWhereANewPlayerGoesBeforeTheFirstPark) {
  Start(Line());
  game::JAdController& ads = *game::JAdController::instance;
  for (double t = 1; t <= 1200; t += 7) {  // twenty minutes of a player who never parks
    while (engine::Time::time + 1e-6 < t) host.Step();
    for (const char* place : kBeforeAPark) {
      ads.ShowAd(place);
      CloseAndRefill();
    }
  }
  EXPECT_EQ(FullScreenShown(), 0);
}

TEST_P(ShippedAdRate, AtMostOneFullScreenAdInThreeMinutesAcrossEveryPlace) {
  Start(Line());
  game::JAdController& ads = *game::JAdController::instance;
  std::vector<double> shownAt;
  for (double t = 1; t <= 1200; t += 3) {
    while (engine::Time::time + 1e-6 < t) host.Step();
    for (const char* const* places : {kBeforeAPark, kAfterAPark}) {
      const size_t count =
          places == kBeforeAPark ? std::size(kBeforeAPark) : std::size(kAfterAPark);
      for (size_t i = 0; i < count; ++i) {
        const int before = FullScreenShown();
        ads.ShowAd(places[i]);
        if (FullScreenShown() > before) shownAt.push_back(engine::Time::time);
        CloseAndRefill();
      }
    }
  }
  ASSERT_GE(shownAt.size(), 2u) << "the level results still show ads";
  for (size_t i = 1; i < shownAt.size(); ++i)
    EXPECT_GE(shownAt[i] - shownAt[i - 1], 180.0)
        << "ads at " << shownAt[i - 1] << " and " << shownAt[i];
}

INSTANTIATE_TEST_SUITE_P(Configurations, ShippedAdRate, ::testing::Values("default", "server"));

}  // namespace
