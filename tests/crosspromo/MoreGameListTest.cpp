// The more-games list against a real picture server on loopback: which games are offered,
// the order and timing of the downloads, the tiles, the fallbacks and the failures.
#include <gtest/gtest.h>

#include <filesystem>

#include "crosspromo/HouseAdRig.h"
#include "engine/core/Time.h"
#include "engine/host/RunReport.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/PictureCache.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace houseadtest;

namespace {

// Runs the whole download sequence of the more-games list and checks its sprites, ready flags,
// tiles and request order. Each test decides by Put, Delay or BreakOff what the server will
// answer, starts the rig and waits, mostly with RunUntilListDone, before it looks at the list.
// Pictures are told apart by their texture's name, which is the file name asked for. The server's
// request log shows what was asked for and when, which the list itself cannot tell.
struct MoreGameList : ::testing::Test {
  HouseAdRig rig;
  // Every picture of these games on the server, each a distinct size so it can be told apart.
  void PutAll(const std::vector<std::string>& ids) {
    for (const auto& id : ids)
      for (const char* kind : {"icon.jpg", "feature.jpg", "exitpic.jpg", "BigAd.jpg", ".jpg"})
        rig.server.Put(id + kind, Png(8, 8, 200));
  }
  // Counts names that end in "icon.jpg" and have an id before it. Feature, exit and big ad
  // pictures are left out.
  int IconRequests() {
    int n = 0;
    for (const auto& name : rig.server.names())
      if (name.size() > 8 && name.compare(name.size() - 8, 8, "icon.jpg") == 0) ++n;
    return n;
  }
};

TEST_F(MoreGameList, TheFirstEntryIsTheSwitchAndIsNeverOffered) {
  // The switch entry has pictures too, so the absence of a request for them cannot be put down to
  // a missing file.
  PutAll({"switch", "b", "c"});
  rig.Start(ConfigLine("b", "c", "b", {"b", "c"}));
  ASSERT_TRUE(rig.RunUntilListDone());
  JMoreGameList& list = rig.list();
  // The count includes the switch entry, while the list of offered games leaves it out: 3 against
  // 2.
  EXPECT_EQ(list.noOfMoreGames, 3);
  ASSERT_EQ(list._UnInstalledList.size(), 2u);
  EXPECT_EQ(list._UnInstalledList[0].gameId, "b");
  EXPECT_EQ(list._UnInstalledList[1].gameId, "c");
  for (const auto& name : rig.server.names()) EXPECT_NE(name, "switchicon.jpg");
  EXPECT_TRUE(list.isMoreGameReady);
  EXPECT_EQ(HouseAdRig::NameOf(list.moreGameSprite[1]), "cicon.jpg");
}

TEST_F(MoreGameList, PicturesWaitTwoSecondsThenComeStrictlyOneAfterAnother) {
  PutAll({"a", "b", "c", "d"});
  rig.server.Delay("bicon.jpg", 300);
  rig.Start(ConfigLine("a", "a", "a", {"a", "b", "c", "d"}));
  ASSERT_TRUE(rig.RunUntil(
      [] { return AdsDataHelper::instance && !AdsDataHelper::instance->strFull.empty(); }));
  const double configured = engine::Time::time;
  ASSERT_TRUE(rig.RunUntil([&] { return engine::Time::time - configured > 1.9; }));
  EXPECT_EQ(IconRequests(), 0);
  ASSERT_TRUE(rig.RunUntilListDone());
  std::vector<PictureServer::Request> icons;
  for (const auto& r : rig.server.requests())
    if (r.name.find("icon.jpg") != std::string::npos) icons.push_back(r);
  ASSERT_EQ(icons.size(), 4u);
  const char* order[] = {"aicon.jpg", "bicon.jpg", "cicon.jpg", "dicon.jpg"};
  for (size_t i = 0; i < icons.size(); ++i) {
    EXPECT_EQ(icons[i].name, order[i]);
    if (i > 0) {
      EXPECT_GE(icons[i].arrived, icons[i - 1].finished) << icons[i].name;
    }
  }
  EXPECT_GE(icons[2].arrived - icons[1].arrived, std::chrono::milliseconds(300));
}

TEST_F(MoreGameList, OnlyTheFirstFourGamesGetATileAndEveryButtonOpensItsGame) {
  const std::vector<std::string> ids = {"g0", "g1", "g2", "g3", "g4", "g5"};
  PutAll(ids);
  rig.Start(ConfigLine("g0", "g1", "g2", ids));
  ASSERT_TRUE(rig.RunUntilListDone());
  JMoreGameList& list = rig.list();
  ASSERT_EQ(list.exitPics.size(), 4u);
  for (size_t i = 0; i < 4; ++i)
    EXPECT_EQ(HouseAdRig::NameOf(list.exitPics[i]->sprite()), ids[i] + "icon.jpg");
  for (size_t i = 0; i < ids.size(); ++i)
    EXPECT_EQ(HouseAdRig::NameOf(list.moreGameIcons[i]->sprite()), ids[i] + "icon.jpg");
  const auto before = list.exitPics[3]->sprite();
  list.SetExitPage2Pics(4, list.moreGameSprite[5], StoreUrl("g5"));
  EXPECT_EQ(list.exitPics[3]->sprite(), before);

  // The second exit page and the more-games screen, pressed as a player would.
  rig.handler->ShowExitPage2();
  rig.host->Step();
  ASSERT_TRUE(rig.host->ClickUI(list.downloadPics[2]->gameObject()));
  ASSERT_TRUE(rig.host->ClickUI(list.exitPics[1]->gameObject()));
  rig.handler->ShowMoreGame();
  rig.host->Step();
  ASSERT_TRUE(rig.host->ClickUI(list.moreGameIcons[5]->gameObject()));
  ASSERT_TRUE(rig.host->ClickUI(list.featureSprite->gameObject()));
  EXPECT_EQ(
      engine::OpenUrl::recorded(),
      (std::vector<std::string>{StoreUrl("g2"), StoreUrl("g1"), StoreUrl("g5"), StoreUrl("g1")}));
}

TEST_F(MoreGameList, FeatureAndExitPicturesFallBackToTheIconPicture) {
  rig.server.Put("aicon.jpg", Png(8, 8, 100));
  rig.server.Put("bexitpic.jpg", Png(8, 8, 100));
  rig.server.Put("bicon.jpg", Png(8, 8, 100));
  rig.Start(ConfigLine("b", "a", "a", {"a"}));
  ASSERT_TRUE(rig.RunUntilListDone());
  JMoreGameList& list = rig.list();
  EXPECT_EQ(HouseAdRig::NameOf(list.featureSprite->sprite()), "aicon.jpg");
  EXPECT_EQ(HouseAdRig::NameOf(list.exitSprite->sprite()), "bexitpic.jpg");
  EXPECT_TRUE(list.isFeaturePicReady);
  EXPECT_TRUE(list.isExitPicReady);
  rig.handler->ShowExitPage();
  EXPECT_TRUE(rig.handler->exitPage->activeSelf()) << "its picture arrived";
}

TEST_F(MoreGameList, FailedRefusedAndBrokenPicturesLeaveTheirSlotsEmpty) {
  rig.server.Put("okicon.jpg", Png(8, 8, 100));
  rig.server.Put("bigicon.jpg", std::string(100 * 1024, 'x'));     // over the size cap
  rig.server.Put("texticon.jpg", "<html>no picture here</html>");  // does not decode
  rig.server.Put("hugeicon.jpg", [] {                              // absurd dimensions
    std::string s = "\x89PNG\r\n\x1a\n" + std::string("\0\0\0\x0dIHDR\0\0\x27\x10\0\0\x27\x10", 16);
    return s + std::string("\x08\x06\0\0\0\0\0\0\0", 9);
  }());
  const std::vector<std::string> ids = {"missing", "ok", "big", "text", "huge", "..%2f..%2fetc"};
  rig.Start(ConfigLine("gone", "gone", "gone", ids));
  ASSERT_TRUE(rig.RunUntilListDone());
  JMoreGameList& list = rig.list();
  ASSERT_EQ(list.moreGameSprite.size(), ids.size());
  for (size_t i = 0; i < ids.size(); ++i)
    EXPECT_EQ(list.moreGameSprite[i] != nullptr, ids[i] == "ok") << ids[i];
  EXPECT_EQ(list.moreGameIcons[0]->sprite()->name(), "HouseAdSlot");  // as the scene made it
  EXPECT_TRUE(list.isMoreGameReady);
  EXPECT_TRUE(list.isFeaturePicReady);  // its holder exists, its download failed
  EXPECT_EQ(list.featureSprite->sprite()->name(), "HouseAdSlot");
  for (const auto& name : rig.server.names()) EXPECT_EQ(name.find(".."), std::string::npos);
  // The first game's picture failed, so the small ad never becomes available.
  EXPECT_FALSE(rig.small().canShow);
  // The exit game's pictures are not on the server: its card is never offered empty.
  EXPECT_TRUE(list.isExitPicReady);
  rig.handler->ShowExitPage();
  EXPECT_FALSE(rig.handler->exitPage->activeSelf());
  // Of the six tiles only the one game with a picture stands.
  for (size_t i = 0; i < list.moreGameIcons.size(); ++i)
    EXPECT_EQ(list.moreGameIcons[i]->gameObject()->activeSelf(), i == 1) << i;
}

TEST_F(MoreGameList, TheScreenLaysOutOneTilePerGame) {
  const std::vector<std::string> ids = {"g0", "g1", "g2", "g3", "g4"};
  PutAll(ids);
  rig.Start(ConfigLine("g0", "g1", "g2", ids));
  ASSERT_TRUE(rig.RunUntilListDone());
  JMoreGameList& list = rig.list();
  int shown = 0;
  for (engine::Image* icon : list.moreGameIcons) shown += icon->gameObject()->activeSelf();
  EXPECT_EQ(shown, 5) << "five games, five tiles: no empty sixth";
  EXPECT_FALSE(list.moreGameIcons[5]->gameObject()->activeSelf());
  // The second row's two tiles stand centred under the three of the first.
  auto x = [&](size_t i) {
    return engine::RectTransform::Ensure(*list.moreGameIcons[i]->gameObject()).anchoredPosition().x;
  };
  EXPECT_NEAR((x(3) + x(4)) / 2, x(1), 1e-3);
  rig.handler->ShowMoreGame();
  rig.host->Step();
  for (size_t i = 0; i < 5; ++i)
    EXPECT_TRUE(rig.host->ClickUI(list.moreGameIcons[i]->gameObject())) << i;
}

TEST_F(MoreGameList, AServerThatGoesAwayMidDownloadLeavesEmptyPicturesAndAFinishedList) {
  PutAll({"a", "b", "c"});
  rig.server.BreakOff("aicon.jpg");
  rig.Start(ConfigLine("a", "a", "a", {"a", "b", "c"}));
  // The stop must come while the icons are loading, so the test waits for the first icon request.
  // That one breaks off half-way and the later ones find no server.
  ASSERT_TRUE(rig.RunUntil([&] { return IconRequests() > 0; }));
  rig.server.http.Stop();
  ASSERT_TRUE(rig.RunUntilListDone());
  JMoreGameList& list = rig.list();
  for (const auto& sprite : list.moreGameSprite) EXPECT_EQ(sprite, nullptr);
  // The sequence has ended, but with no picture at all the list is not ready. In the test before,
  // a single good icon was enough.
  EXPECT_FALSE(list.isMoreGameReady);
  EXPECT_EQ(HouseAdRig::NameOf(list.featureSprite->sprite()), "afeature.jpg");  // came before
  rig.handler->ShowMoreGame();  // not ready: the maker's store page instead
  EXPECT_EQ(engine::OpenUrl::recorded(), std::vector<std::string>{JAds::moreGameUrlAndroid});
}

TEST_F(MoreGameList, TheRunReportTellsWhichHouseAdsAreReady) {
  PutAll({"a", "b"});
  rig.Start(ConfigLine("a", "b", "a", {"a", "b"}));
  // Held by reference, so the checks at the end read the values as they are after the downloads.
  const auto& report = engine::RunReport::fields();
  ASSERT_TRUE(report.contains("houseAds"));
  EXPECT_EQ(report["houseAds"]["moreGameReady"], false);
  ASSERT_TRUE(rig.RunUntilListDone());
  // The big ad loads its picture apart from the list, so the end of the list does not prove that
  // it is ready.
  ASSERT_TRUE(rig.RunUntil([&] { return rig.big().canShow; }));
  for (const char* field : {"featureReady", "exitReady", "moreGameReady", "bigAd", "smallAd"})
    EXPECT_EQ(report["houseAds"][field], true) << field;
}

// The running version listed: its pictures still arrive, but the screens it turned off say
// false in the report; the small ad, which the switch leaves on, still says true.
TEST_F(MoreGameList, TheReportSaysFalseForScreensTheVersionSwitchTurnedOff) {
  PutAll({"a", "b"});
  rig.Start(ConfigLine("a", "b", "a", {"a", "b"}) +
            "#notif:No#share:No#visitor:#inapp:#ver:" + engine::DeviceInfo::appVersion());
  ASSERT_TRUE(rig.RunUntilListDone());
  ASSERT_TRUE(rig.RunUntilSettled());
  EXPECT_TRUE(JAdController::IsAdsdisable);
  const auto& report = engine::RunReport::fields();
  for (const char* field : {"featureReady", "exitReady", "moreGameReady", "bigAd"})
    EXPECT_EQ(report["houseAds"][field], false) << field;
  EXPECT_EQ(report["houseAds"]["smallAd"], true);
  JAdController::IsAdsdisable = false;
}

}  // namespace

// A run that shows nothing (headless, no screenshot) gets every picture at its size without
// decoding one: the screens are ready just the same, and nothing goes into the picture cache.
TEST_F(MoreGameList, ARunThatShowsNothingReadsOnlyThePicturesSizes) {
  for (const char* kind : {"icon.jpg", "feature.jpg", "exitpic.jpg", "BigAd.jpg", ".jpg"})
    rig.server.Put(std::string("a") + kind, Png(12, 6, 200));
  const std::string cache = ::testing::TempDir() + "sizes_only_cache_" + std::to_string(getpid());
  engine::PictureCache::SetFolder(cache);
  PictureDownload::depth = engine::DecodeDepth::SizeOnly;
  rig.Start(ConfigLine("a", "a", "a", {"a"}));
  const bool done = rig.RunUntilListDone();
  PictureDownload::depth = engine::DecodeDepth::Pixels;
  const bool cached = engine::PictureCache::Load(rig.server.base() + "afeature.jpg").has_value();
  engine::PictureCache::SetFolder("");
  std::filesystem::remove_all(cache);
  ASSERT_TRUE(done);
  EXPECT_FALSE(cached);
  JMoreGameList& list = rig.list();
  EXPECT_TRUE(list.isFeaturePicReady);
  EXPECT_TRUE(list.isExitPicReady);
  const auto feature = list.featureSprite->sprite();
  ASSERT_NE(feature, nullptr);
  EXPECT_EQ(feature->name(), "afeature.jpg");
  EXPECT_EQ(feature->width(), 12);
  EXPECT_EQ(feature->height(), 6);
  EXPECT_EQ(feature->GetPixel(3, 3), engine::Color::white);  // never decoded
}
