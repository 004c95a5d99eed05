// The house-ad display's switching rules: what each show asks, the store page when the
// more-games screen is not ready, the big ad's close button and the small ad's move.
#include <gtest/gtest.h>

#include "ServicesRig.h"
#include "crosspromo/BigAd2017.h"
#include "crosspromo/JMoreGameList.h"
#include "crosspromo/SmallAd2017.h"
#include "engine/platform/OpenUrl.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "services/JAds.h"
#include "services/JAdsHandler.h"

namespace {

using game::JAdsHandler;

// Settings, recorded addresses and the instances are shared by the whole process, so SetUp and
// TearDown put the shared ones they touch back to a known state for the next test.
struct AdsHandlerTest : ::testing::Test {
  servicestest::ServicesScope scope;
  engine::Host host{0.05f};

  void SetUp() override {
    // Recording starts, and is emptied, before the services are built, so the lists checked below
    // begin at zero and hold the addresses asked for.
    engine::OpenUrl::StartRecording();
    engine::OpenUrl::ClearRecorded();
    game::JAds::moreGameUrlAndroid = "https://play.google.com/store/apps/developer?id=Zelmorvane";
    servicestest::AnswerWith(servicestest::ConfigLine(servicestest::AllPages("0")));
    host.Build([] { game::BuildServices(); });
    host.Step();
  }
  void TearDown() override {
    engine::OpenUrl::ClearRecorded();
    engine::OpenUrl::StopRecording();
    game::JAds::moreGameUrlAndroid.clear();
  }
  JAdsHandler& display() { return *JAdsHandler::instance; }
};

TEST_F(AdsHandlerTest, TheMoreGamesScreenFallsBackToTheStorePage) {
  // Not ready means the store address is opened and nothing counts as showing. Once ready, the
  // screen itself appears and the list must stay at one address.
  game::JMoreGameList::instance->isMoreGameReady = false;
  display().ShowMoreGame();
  ASSERT_EQ(engine::OpenUrl::recorded().size(), 1u);
  EXPECT_EQ(engine::OpenUrl::recorded()[0], game::JAds::moreGameUrlAndroid);
  EXPECT_FALSE(display().isShowing);
  game::JMoreGameList::instance->isMoreGameReady = true;
  display().ShowMoreGame();
  EXPECT_TRUE(display().isShowing);
  EXPECT_TRUE(display().moreGameContent[0]->activeSelf());
  EXPECT_EQ(engine::OpenUrl::recorded().size(), 1u);
}

TEST_F(AdsHandlerTest, HideAllClearsShowingAQuarterSecondLater) {
  display().ShowFreeCredit();
  EXPECT_TRUE(display().isShowing);
  EXPECT_TRUE(display().freeCreditPage->activeSelf());
  // The page goes at once but the flag stays up for a quarter of a second, so code reading
  // isShowing in between still sees a screen. The 0.3 s below are six frames of 0.05, just past
  // that point.
  display().HideAll();
  EXPECT_FALSE(display().freeCreditPage->activeSelf());
  EXPECT_TRUE(display().isShowing);
  host.StepSeconds(0.3f);
  EXPECT_FALSE(display().isShowing);
}

TEST_F(AdsHandlerTest, AfterTheExitPageTheFreeCoinsPageStandsAlone) {
  game::JMoreGameList::instance->isMoreGameReady = true;
  display().ShowExitPage2();  // the exit page's more-games cards
  ASSERT_TRUE(display().exitpage2->activeSelf());
  display().HideAll();  // the exit page closed
  EXPECT_FALSE(display().exitpage2->activeSelf());
  display().ShowFreeCredit();
  EXPECT_TRUE(display().freeCreditPage->activeSelf());
  // Showing the free coins page must not bring back what the exit page had switched on before
  // HideAll.
  EXPECT_FALSE(display().exitpage2->activeInHierarchy()) << "no old cards around the page";
}

// Clickable: the first press opens the address and leaves the page up, the second closes it
// without opening anything more, so one address in all. Not clickable: the first press already
// closes it, and no address is opened.
TEST_F(AdsHandlerTest, TheBigAdsFirstCloseOpensItsGameOnlyWhenClickable) {
  for (bool clickable : {true, false}) {
    SCOPED_TRACE(clickable);
    engine::OpenUrl::ClearRecorded();
    // The count of presses lives on in the display between rounds. Without this reset the second
    // round would not begin with a first press.
    display().noOfTimeClose = 0;
    display().closeUrl = "https://play.google.com/store/apps/details?id=com.zelmorvane.monsterjump";
    game::BigAd2017::instance->canclickable = clickable;
    display().ShowFreeCredit();  // something on screen
    display().OnCloseBigAd();
    EXPECT_EQ(engine::OpenUrl::recorded().size(), clickable ? 1u : 0u);
    EXPECT_EQ(display().freeCreditPage->activeSelf(), clickable) << "the first press keeps the ad";
    display().OnCloseBigAd();
    EXPECT_FALSE(display().freeCreditPage->activeSelf());
    EXPECT_EQ(engine::OpenUrl::recorded().size(), clickable ? 1u : 0u);
  }
}

TEST_F(AdsHandlerTest, OnlyCompleteAndFailMoveTheSmallAd) {
  engine::GameObject* picture = display().smallAdPicture;
  ASSERT_NE(picture, nullptr);
  auto& rect = engine::RectTransform::Ensure(*picture);
  // A copy, not a reference, so it still holds the starting place after the picture has moved.
  const engine::Vec2 start = rect.anchoredPosition();
  // The type must match exactly, capitals included: "com" and "FAIL" are near misses that must
  // leave the picture where it is.
  for (const char* type : {"com", "FAIL", "Win", ""}) {
    display().ChangePositionOfCBanner(type);
    EXPECT_EQ(rect.anchoredPosition().x, start.x) << type;
  }
  display().ChangePositionOfCBanner("Com");
  EXPECT_EQ(rect.anchoredPosition().x, 115);
  EXPECT_EQ(rect.anchoredPosition().y, -47);
  // Back to the start first; otherwise x would still be 115 from "Com" and the check on "Fail"
  // would pass without any move.
  rect.SetAnchoredPosition(start);
  display().ChangePositionOfCBanner("Fail");
  EXPECT_EQ(rect.anchoredPosition().x, 115);
}

TEST_F(AdsHandlerTest, ScreensShowOnlyWhenTheConfigurationAndTheirPicturesAllowIt) {
  game::JMoreGameList::instance->isExitPicReady = false;
  display().ShowExitPage();
  EXPECT_FALSE(display().exitPage->activeSelf());
  // The flag is given together with a picture, in the way a finished download would leave them.
  game::JMoreGameList::instance->isExitPicReady = true;
  game::JMoreGameList::instance->exitTexture = std::make_shared<game::TextureHolder>();
  game::JMoreGameList::instance->exitTexture->texture =
      engine::Texture::Solid("exit", engine::Color::white);  // its picture arrived
  display().ShowExitPage();
  EXPECT_TRUE(display().exitPage->activeSelf());
  // The small ad has its own permission, apart from the exit page's. Once allowed, showing it also
  // hides the exit page.
  game::SmallAd2017::instance->canShow = false;
  display().ShowCBannerAds();
  EXPECT_FALSE(display().smallAd->activeSelf());
  game::SmallAd2017::instance->canShow = true;
  display().ShowCBannerAds();
  EXPECT_TRUE(display().smallAd->activeSelf());
  EXPECT_FALSE(display().exitPage->activeSelf()) << "hide-all-to-show";
}

}  // namespace
