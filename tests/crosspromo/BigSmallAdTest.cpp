// The big and small house ads against a real picture server on loopback: the big ad's
// picture and its fallback, its close button, and the small ad's random pictures and links.
#include <gtest/gtest.h>

#include <algorithm>

#include "crosspromo/HouseAdRig.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace houseadtest;

namespace {

// Every test gets a fresh rig, and the rig's destructor puts back the static state it changed: the
// recorded links, the download limits, the JAds settings and the screens.
struct BigAd : ::testing::Test {
  HouseAdRig rig;
};

TEST_F(BigAd, ShowsTheBigAdPictureElseThePlainOneElseNothing) {
  const struct {
    bool bigAdPicture, plainPicture;
    const char* playMod;
    const char* shown;  // nullptr: the big ad stays unavailable
  } cases[] = {
      {true, true, "", "gBigAd.jpg"},
      {false, true, "", "g.jpg"},
      {true, true, "Land", "g.jpg"},  // the name with the mode is not on the server
      {false, false, "", nullptr},
  };
  // Each row runs in a rig of its own, so neither the request log nor the pictures of one row
  // reach the next. The fixture's own rig is never started here.
  for (const auto& c : cases) {
    HouseAdRig r;
    if (c.bigAdPicture) r.server.Put("gBigAd.jpg", Png(16, 9, 150));
    if (c.plainPicture) r.server.Put("g.jpg", Png(16, 9, 150));
    // The callback runs after the objects are built and before the first frame, when
    // BigAd2017::instance exists but no configuration has arrived, so playMod is in place when the
    // picture's name is put together.
    r.Start(ConfigLine("g", "g", "g", {"g"}), [&] { BigAd2017::instance->playMod = c.playMod; });
    // Waiting for canShow would time out in the last row, where it stays false. Settled means the
    // configuration is in and five frames in a row had no transfer or decoding.
    ASSERT_TRUE(r.RunUntilSettled());
    // With playMod "Land" this gives gBigAdLand.jpg, which no row puts on the server. The third
    // row therefore ends at g.jpg although gBigAd.jpg is there.
    const std::string first = std::string("gBigAd") + c.playMod + ".jpg";
    const auto names = r.server.names();
    // The server logs a name before it looks for the picture, so a request answered with 404
    // counts too. This shows that the special name was asked for even where the plain one is
    // shown.
    EXPECT_NE(std::find(names.begin(), names.end(), first), names.end()) << first;
    EXPECT_EQ(r.big().canShow, c.shown != nullptr) << first;
    if (c.shown) {
      EXPECT_EQ(HouseAdRig::NameOf(r.big().bigAdPic->sprite()), c.shown);
    }
  }
}

TEST_F(BigAd, TheCloseButtonClosesItAtTheFirstPress) {
  rig.server.Put("gBigAd.jpg", Png(16, 9, 150));
  rig.Start(ConfigLine("g", "g", "g", {"g"}));
  ASSERT_TRUE(rig.RunUntil([&] { return rig.big().canShow; })) << rig.server.names().size();
  rig.handler->ShowCBigAds();
  rig.host->Step();
  ASSERT_TRUE(rig.handler->bigAd->activeInHierarchy());
  EXPECT_TRUE(rig.handler->camera_Ads->activeSelf());
  EXPECT_EQ(rig.handler->closeUrl, StoreUrl("g"));
  engine::GameObject* close = rig.host->engine().Find("Ads/AdsCanvas/BigAd/Panel/Close");
  ASSERT_NE(close, nullptr);
  // The picture is pressed first on purpose: that press opens the store page and turns
  // canclickable off, and the close button must still work at its first press afterwards.
  ASSERT_TRUE(rig.host->ClickUI(rig.big().bigAdPic->gameObject()));
  EXPECT_EQ(engine::OpenUrl::recorded().size(), 1u);
  EXPECT_FALSE(rig.big().canclickable);
  ASSERT_TRUE(rig.host->ClickUI(close));
  EXPECT_FALSE(rig.handler->bigAd->activeInHierarchy());
  EXPECT_EQ(engine::OpenUrl::recorded(), (std::vector<std::string>{StoreUrl("g")}))
      << "the close button opens no store page";
}

TEST_F(BigAd, CallBackFinishWorkBuildsItAgainFromTheFirstOfferedGame) {
  rig.server.Put("aicon.jpg", Png(8, 8, 100));
  rig.server.Put("a.jpg", Png(16, 9, 120));
  // The big-ad game "gone" has no picture under either name, so the big ad is unavailable at
  // first. The only offered game is "a", since the switch entry before it does not count.
  rig.Start(ConfigLine("a", "a", "gone", {"a"}));
  ASSERT_TRUE(rig.RunUntilListDone());
  EXPECT_FALSE(rig.big().canShow);
  rig.big().CallBackFinishWork();
  ASSERT_TRUE(rig.RunUntil([&] { return rig.big().canShow; }));
  // There is no aBigAd.jpg on the server, so the rebuilt ad also goes through the fallback to the
  // plain picture.
  EXPECT_EQ(HouseAdRig::NameOf(rig.big().bigAdPic->sprite()), "a.jpg");
}

struct SmallAd : ::testing::Test {
  HouseAdRig rig;
  const std::vector<std::string> ids = {"g0", "g1", "g2", "g3"};
  // Only the games in `present` get an icon on the server, while the configuration still offers
  // all four ids. A failed ASSERT in here leaves this helper only, not the test that called it.
  void StartWithPictures(const std::vector<std::string>& present) {
    for (const auto& id : present) rig.server.Put(id + "icon.jpg", Png(8, 8, 100));
    rig.Start(ConfigLine("g0", "g0", "g0", ids));
    ASSERT_TRUE(rig.RunUntilListDone());
  }
  std::string Shown() { return HouseAdRig::NameOf(rig.small().adPic->sprite()); }
  // What a player's tap opens now.
  std::vector<std::string> Tap() {
    // Clearing first makes the result hold the links of this one tap. The ad is then shown again,
    // because a test may have hidden it just before.
    engine::OpenUrl::ClearRecorded();
    rig.handler->ShowCBannerAds();
    rig.host->Step();
    EXPECT_TRUE(rig.host->ClickUI(rig.small().adPic->gameObject()));
    return engine::OpenUrl::recorded();
  }
  // The indexes the small ad will draw after Random::Seed(seed).
  std::vector<int> Draws(uint32_t seed, int n) {
    engine::Random::Seed(seed);
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(engine::Random::Range(0, int(ids.size())));
    // Seeding a second time rewinds the generator, so the ad's own draws repeat the list just
    // returned. This holds only while nothing else draws in between and each move takes one draw
    // from the same range.
    engine::Random::Seed(seed);
    return out;
  }
};

TEST_F(SmallAd, StartsWithTheFirstGameAndEachNewPictureOpensOnlyItsGame) {
  StartWithPictures(ids);
  ASSERT_TRUE(rig.small().canShow);
  EXPECT_EQ(rig.small().currentMoreGameCount, 4);
  EXPECT_EQ(Shown(), "g0icon.jpg");
  EXPECT_EQ(Tap(), std::vector<std::string>{StoreUrl("g0")});
  // A seed whose draws pick the same picture twice in a row somewhere.
  auto repeats = [](const std::vector<int>& d) {
    return std::adjacent_find(d.begin(), d.end()) != d.end();
  };
  // With even draws from four pictures, twelve in a row without a neighbouring repeat come up
  // about 4 times in 100 (0.75 to the 11th power), so the search ends after a few seeds.
  uint32_t seed = 1;
  while (!repeats(Draws(seed, 12))) ++seed;
  const std::vector<int> draws = Draws(seed, 12);
  bool repeated = false;
  for (size_t i = 0; i < draws.size(); ++i) {
    rig.handler->HideAll();  // the display's hide tells the small ad to move on
    EXPECT_EQ(Shown(), ids[size_t(draws[i])] + "icon.jpg");
    if (i > 0 && draws[i] == draws[i - 1]) repeated = true;
  }
  EXPECT_TRUE(repeated);
  // Exactly one link is expected after twelve changes of picture. If the earlier pictures' links
  // stayed on the button, this tap would open several pages.
  EXPECT_EQ(Tap(), std::vector<std::string>{StoreUrl(ids[size_t(draws.back())])});
}

TEST_F(SmallAd, ADrawOfAFailedPictureChangesNothing) {
  StartWithPictures({"g0", "g1", "g3"});  // g2's picture is missing
  // Seed 11 is fixed, and the ASSERT on sawFailed below makes sure that its sixteen draws include
  // the missing picture.
  const std::vector<int> draws = Draws(11, 16);
  std::string shown = Shown(), opens = StoreUrl("g0");
  bool sawFailed = false;
  for (int n : draws) {
    rig.small().Close();
    // For draws 3 then 2, the ad shows g3icon.jpg after the first and must keep both that picture
    // and g3's link after the second.
    if (n == 2) {
      sawFailed = true;
    } else {
      shown = ids[size_t(n)] + "icon.jpg";
      opens = StoreUrl(ids[size_t(n)]);
    }
    EXPECT_EQ(Shown(), shown);
  }
  ASSERT_TRUE(sawFailed);
  EXPECT_EQ(Tap(), std::vector<std::string>{opens});
}

TEST_F(SmallAd, TheResultsScreensMoveItAndItsCloseControlHidesIt) {
  StartWithPictures(ids);
  rig.handler->ShowCBannerAds();
  rig.handler->ChangePositionOfCBanner("Com");
  rig.host->Step();
  auto& place = engine::RectTransform::Ensure(*rig.small().adPic->gameObject());
  EXPECT_EQ(place.anchoredPosition(), engine::Vec2(115, -47));
  engine::GameObject* close = rig.host->engine().Find("Ads/AdsCanvas/SmallAd/AdPic/Caption/Close");
  ASSERT_NE(close, nullptr);
  ASSERT_TRUE(rig.host->ClickUI(close));
  EXPECT_FALSE(rig.handler->smallAd->activeSelf());
  // The close control is a child of the picture, which is itself a button, so its press must not
  // reach the picture and open the store.
  EXPECT_TRUE(engine::OpenUrl::recorded().empty());
}

}  // namespace
