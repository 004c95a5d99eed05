// The house-ad configuration text parsed into its records.
#include <gtest/gtest.h>

#include "crosspromo/AdsDataHelper.h"
#include "engine/platform/Log.h"
#include "services/JAdController.h"

namespace {

using game::AdsDataHelper;

// A full configuration in the service's format (labels are whatever the service sends).
const std::string kFull =
    "sno:7#comid:zg#appid:zelmorvane#url:https://store.example/app?id=z:1"
    "#adspages:m:ui|s:0|ls:ad|up:c|st:u|lo:off|ms:mv|lc:ad|lf:ui|gw:ivr|pa:apl|ot:0"
    "#timing:i:90|v:45"
    "#exit:c:1|a:skyrun|u:https://store.example/skyrun|e:_x|s:Yes"
    "#feature:c:2|a:bolt|u:https://store.example/bolt|e:|s:yes"
    "#big:c:3|a:drift|u:https://store.example/drift|e:_b|s:YES"
    "#more:c:0|a:|u:|e:|s:Yes!c:4|a:g1|u:https://s/g1|e:|s:Yes!c:5|a:g2|u:https://s/g2|e:|s:No"
    "#rate:Yes#banner:Yes#cbanner:yes#rv:Yes#notif:Yes#share:no"
    "#visitor:v;x;10.0.0.9;DE;Germany;Berlin"
    "#inapp:a;b"
    "#ver:0.9.0;0.9.1"
    "#ignored:Yes";

// The switch that turns ads off is static and outlives each helper, so it is cleared before and
// after every test; otherwise a test that sets it would change the outcome of the next.
struct AdsDataHelperTest : ::testing::Test {
  AdsDataHelper h;
  void SetUp() override {
    engine::Log::SetQuiet(true);
    game::JAdController::IsAdsdisable = false;
  }
  void TearDown() override {
    game::JAdController::IsAdsdisable = false;
    engine::Log::SetQuiet(false);
  }
};

TEST_F(AdsDataHelperTest, AFullConfigurationFillsEveryRecord) {
  // Items are split at "#" and taken by position, not by label. Inside an item "|" separates
  // sub-items, "!" the games of the list and ";" plain text lists, and each label ends at the
  // first colon.
  h.Initialize(kFull, "1.0.0");
  EXPECT_EQ(h.sno, 7);
  EXPECT_EQ(h.comId, "zg");
  EXPECT_EQ(h.appId, "zelmorvane");
  EXPECT_EQ(h.url, "https://store.example/app?id=z:1") << "colons after the first survive";
  const game::AdsPages& p = h.adsPages;
  // Comparing all twelve pages as one list also proves their order, since each value has to land
  // in the field of its position.
  EXPECT_EQ(
      (std::vector<std::string>{p.menu, p.settings, p.levelSel, p.upgrade, p.store, p.loading,
                                p.modeSel, p.levelCom, p.levelFail, p.gameWin, p.paused, p.other}),
      (std::vector<std::string>{"ui", "0", "ad", "c", "u", "off", "mv", "ad", "ui", "ivr", "apl",
                                "0"}));
  EXPECT_EQ(h.adsTiming.interstitial, 90);
  EXPECT_EQ(h.adsTiming.video, 45);
  EXPECT_EQ(h.exitGame.appId, "skyrun");
  EXPECT_EQ(h.exitGame.url, "https://store.example/skyrun");
  EXPECT_EQ(h.exitGame.extraImageName, "_x");
  EXPECT_TRUE(h.exitGame.showAds);
  EXPECT_TRUE(h.featureGame.showAds) << "\"yes\" counts";
  EXPECT_FALSE(h.bigAdGame.showAds) << "only \"Yes\" and \"yes\" count";
  // The first entry has no app id or url and still counts, so the list's size is the number of "!"
  // plus one.
  ASSERT_EQ(h.moreGameList.size(), 3u);
  EXPECT_TRUE(h.moreGameList[0].showAds);
  EXPECT_EQ(h.moreGameList[1].appId, "g1");
  EXPECT_FALSE(h.moreGameList[2].showAds);
  EXPECT_TRUE(h.showRate);
  EXPECT_TRUE(h.showBanner);
  EXPECT_TRUE(h.showCBanner);
  EXPECT_TRUE(h.showRewardedVideo);
  EXPECT_TRUE(h.showNotification);
  EXPECT_FALSE(h.showShare);
  EXPECT_EQ(h.visitorDetail.whole, "v;x;10.0.0.9;DE;Germany;Berlin");
  // The visitor text is cut at ";" and read by position: the address is the third part, followed
  // by country code, country and city.
  EXPECT_EQ(h.visitorDetail.ipAddress, "10.0.0.9");
  EXPECT_EQ(h.visitorDetail.countryCode, "DE");
  EXPECT_EQ(h.visitorDetail.country, "Germany");
  EXPECT_EQ(h.visitorDetail.city, "Berlin");
  EXPECT_EQ(h.inAppDetail.items, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(h.versionToDisable.ver, (std::vector<std::string>{"0.9.0", "0.9.1"}));
  // The running version, 1.0.0, is not among the two listed, so ads stay on.
  EXPECT_FALSE(game::JAdController::IsAdsdisable);
  EXPECT_EQ(h.strFull, kFull);
}

TEST_F(AdsDataHelperTest, AnEmptyReplyParsesToEmptyRecords) {
  h.Initialize("", "1.0.0");
  EXPECT_FALSE(h.showRate || h.showBanner || h.showCBanner || h.showRewardedVideo ||
               h.showNotification || h.showShare);
  EXPECT_FALSE(h.exitGame.showAds || h.featureGame.showAds || h.bigAdGame.showAds);
  // Splitting an empty text yields one empty part and not none, so the list holds one blank game.
  // The in-app list below gets its single empty string the same way.
  ASSERT_EQ(h.moreGameList.size(), 1u);
  EXPECT_EQ(h.moreGameList[0].appId, "");
  EXPECT_EQ(h.adsPages.menu, "");
  EXPECT_EQ(h.adsPages.other, "");
  EXPECT_EQ(h.adsTiming.interstitial, 0) << "its single empty part is not a number";
  // There is no second part to read, so the video timing keeps its default of 30, while the
  // interstitial one was read from the empty part and became 0.
  EXPECT_EQ(h.adsTiming.video, 30);
  EXPECT_EQ(h.inAppDetail.items, (std::vector<std::string>{""}));
  EXPECT_EQ(h.sno, 0);
}

TEST_F(AdsDataHelperTest, ValueFormats) {
  // Spaces around the number and a sign are accepted, but the whole text must be a number: "12a"
  // gives 0, not 12. A value too large for an int, such as 99999999999, gives 0 as well.
  const struct {
    const char* text;
    int expected;
  } ints[] = {{"12", 12}, {" 12 ", 12}, {"-3", -3}, {"+4", 4},         {"", 0},
              {"1.5", 0}, {"abc", 0},   {"12a", 0}, {"99999999999", 0}};
  for (const auto& c : ints) EXPECT_EQ(AdsDataHelper::ParseInt(c.text), c.expected) << c.text;

  // Flags are compared as they stand, without the trimming that numbers get, so " yes" is false.
  const struct {
    const char* text;
    bool expected;
  } flags[] = {{"Yes", true},   {"yes", true},   {"YES", false},
               {" yes", false}, {"true", false}, {"", false}};
  for (const auto& c : flags) EXPECT_EQ(AdsDataHelper::ParseFlag(c.text), c.expected) << c.text;

  // The cut is at the first colon, so "a:b:c" gives "b:c", which is what lets a url keep its own
  // colons. Text without a colon comes back whole.
  const struct {
    const char* item;
    const char* value;
  } values[] = {{"label:value", "value"},
                {"novalue", "novalue"},
                {"a:b:c", "b:c"},
                {":x", "x"},
                {"x:", ""},
                {"", ""}};
  for (const auto& c : values) EXPECT_EQ(AdsDataHelper::ValueOf(c.item), c.value) << c.item;
}

TEST_F(AdsDataHelperTest, TimingThatIsNotANumberSetsZero) {
  // The sixth item loses its "t:" label, leaving "i:soon|v:45". "soon" is no number and sets 0,
  // which differs from a missing part, where the default would stay.
  h.Initialize("0#c#a#u#pages#t:i:soon|v:45", "1.0.0");
  EXPECT_EQ(h.adsTiming.interstitial, 0);
  EXPECT_EQ(h.adsTiming.video, 45);
}

TEST_F(AdsDataHelperTest, MissingItemsAndSubItemsKeepTheirValues) {
  h.Initialize(kFull, "1.0.0");
  // The same helper is filled a second time, so what the short text leaves out shows what remains
  // from the first.
  h.Initialize("8#c2", "1.0.0");  // only the serial and the company id
  EXPECT_EQ(h.sno, 8);
  EXPECT_EQ(h.comId, "c2");
  EXPECT_EQ(h.appId, "zelmorvane") << "a missing item keeps its field";
  EXPECT_EQ(h.adsPages.menu, "ui") << "its raw text stays and is parsed again";
  // Parsing the kept text again adds its parts to those already there, so each further Initialize
  // on the same helper makes this list longer.
  EXPECT_EQ(h.inAppDetail.items, (std::vector<std::string>{"a", "b", "a", "b"}))
      << "the text list is appended to";

  AdsDataHelper fresh;
  // The fifth item has no label of its own, so "m:" is cut off as if it were one and "ad|s:c"
  // remains. The part "ad" has no colon and is taken whole, and "s:c" gives "c".
  fresh.Initialize("1#c#a#u#m:ad|s:c", "1.0.0");
  EXPECT_EQ(fresh.adsPages.menu, "ad");
  EXPECT_EQ(fresh.adsPages.settings, "c");
  EXPECT_EQ(fresh.adsPages.levelSel, "") << "a missing sub-item keeps the default";
}

TEST_F(AdsDataHelperTest, TheRunningVersionListedSwitchesAdsOff) {
  // The match is with the second listed version, so the whole list is searched. It sets the shared
  // switch and also clears the show flags, though the text says "Yes" for the exit game and the
  // rewarded video.
  h.Initialize(kFull, "0.9.1");
  EXPECT_TRUE(game::JAdController::IsAdsdisable);
  EXPECT_FALSE(h.exitGame.showAds);
  EXPECT_FALSE(h.featureGame.showAds);
  EXPECT_FALSE(h.bigAdGame.showAds);
  EXPECT_FALSE(h.showRewardedVideo);
  EXPECT_FALSE(h.moreGameList[0].showAds);
  EXPECT_TRUE(h.showBanner) << "the banner switch is not part of the version switch";
}

TEST_F(AdsDataHelperTest, OnlyAnExactVersionMatchCounts) {
  // These cover a shorter version, a trailing space, a longer version that begins with a listed
  // one, and an empty one. None equals "0.9.0" or "0.9.1" exactly.
  for (const char* running : {"0.9", "0.9.1 ", "0.9.10", ""}) {
    AdsDataHelper fresh;
    fresh.Initialize(kFull, running);
    EXPECT_FALSE(game::JAdController::IsAdsdisable) << running;
  }
}

}  // namespace
