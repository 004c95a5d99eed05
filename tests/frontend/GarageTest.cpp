// The garage: captions of each vehicle, browsing, buying with coins, unlocking by videos and
// the camera's trip to the garage viewpoint.
#include "MenuHarness.h"
#include "content/vehicles/GarageVehicles.h"
#include "content/vehicles/VehicleData.h"
#include "engine/platform/ToastLayer.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/CameraFlight.h"
#include "frontend/NumberText.h"
#include "popups/PopUpManager.h"
#include "progress/GameData.h"

using namespace fe;
using game::GameData;
using game::Menu;

namespace {

// Drives the garage either by walking the menus as a player does, or by jumping straight to a
// vehicle with Show where the route does not matter.
class Garage : public MenuHarness {
 public:
  // The garage reached through mode and level selection, camera parked.
  Menu& OpenGarage() {
    // The waits let each panel change finish before the next press. The camera tests count their
    // time from the moment this returns, so a changed wait here shifts what they check.
    Menu& m = OpenMainMenu();
    m.OnPlayAtMenu();
    Wait(0.6f);
    m.OnLevelSelPlay(1);
    Wait(1.7f);
    m.OnLevelClick(1);
    Wait(0.6f);
    return m;
  }
  void Show(Menu& m, int vehicle) {
    // Sets the index directly and has CheckDetail redraw the panel, which bypasses the arrows and
    // their limits.
    m.curretVehicleIndex = vehicle;
    m.CheckDetail();
  }
};

TEST(PriceText, IndianGrouping) {
  struct Case {
    long long value;
    const char* text;
  };
  // The last three digits form one group and the rest go in pairs: 12345678 splits into 678, 45,
  // 23 and 1. The minus sign stays outside the grouping.
  for (const Case& c : {Case{0, "0"}, Case{7, "7"}, Case{999, "999"}, Case{1000, "1,000"},
                        Case{20000, "20,000"}, Case{150000, "1,50,000"}, Case{330000, "3,30,000"},
                        Case{12345678, "1,23,45,678"}, Case{-150000, "-1,50,000"}})
    EXPECT_EQ(game::IndianGrouping(c.value), c.text) << c.value;
}

TEST_F(Garage, EveryPriceHasItsText) {
  const std::vector<std::string> expected{"0",        "0",        "1,000",    "5,000",
                                          "20,000",   "50,000",   "80,000",   "1,50,000",
                                          "1,70,000", "1,90,000", "2,20,000", "2,50,000",
                                          "2,75,000", "2,90,000", "3,10,000", "3,30,000"};
  Menu& m = OpenMenu();
  EXPECT_EQ(m.priceInString, expected);
  // The texts are indexed by vehicle number, which starts at 1, so entry 0 belongs to no vehicle
  // shown here. The entries past 12 are covered by the comparison of the whole list above.
  for (int v = 1; v <= 12; ++v) {
    Show(m, v);
    EXPECT_EQ(m.priceText->text(), expected[static_cast<size_t>(v)]) << v;
  }
}

TEST_F(Garage, CaptionsAndBarsOfAVehicle) {
  Menu& m = OpenMenu();
  Show(m, 3);
  EXPECT_EQ(m.vehicleNameTxt->text(), "Riviera Coupe");
  EXPECT_EQ(m.topSpeedTxt->text(), "Top Speed: 75mph");
  EXPECT_NEAR(m.speedBar->fillAmount(), 75 / game::kFullSpeedBar, 0.005f);  // agrees with it
  EXPECT_FLOAT_EQ(m.brakeBar->fillAmount(), 0.5f);
  EXPECT_FLOAT_EQ(m.handlingBar->fillAmount(), 0.8f);
  // A whole speed is shown without decimals and a fractional one keeps them. CheckDetail has to
  // read the table again for the change to show.
  m.topSpeed[3] = 62.5f;
  m.CheckDetail();
  EXPECT_EQ(m.topSpeedTxt->text(), "Top Speed: 62.5mph");
  // Exactly the chosen model may be active; slot 0 is left out because vehicles count from 1.
  for (size_t n = 1; n < m.cars.size(); ++n) EXPECT_EQ(m.cars[n]->activeSelf(), n == 3) << n;
}

TEST_F(Garage, ArrowsStopAtTheEnds) {
  Menu& m = OpenGarage();
  EXPECT_FALSE(m.backVehicle->activeSelf());
  EXPECT_TRUE(m.nextVehicle->activeSelf());
  // Eleven presses lead from vehicle 1 to vehicle 12. The three extra ones must be ignored, not
  // wrap round or run past the tables.
  for (int i = 0; i < 14; ++i) {
    m.OnNextVehicle();
    Wait(0.25f);
  }
  EXPECT_EQ(m.curretVehicleIndex, 12);
  EXPECT_FALSE(m.nextVehicle->activeSelf());
  EXPECT_TRUE(m.backVehicle->activeSelf());
  m.OnPreVehicle();
  EXPECT_EQ(m.curretVehicleIndex, 11);
  EXPECT_EQ(GameData::GetVehicleNo(), 1);  // browsing alone saves nothing
}

TEST_F(Garage, APurchaseIsSavedInOneTransaction) {
  GameData::SetCoins(1500);
  Menu& m = OpenMenu();
  Show(m, 2);
  // Read right before the purchase, so that commits made by SetCoins or by opening the menu do not
  // count.
  const int before = engine::Prefs::commitCount();
  m.OnPurchase();
  EXPECT_EQ(engine::Prefs::commitCount(), before + 1);  // the coins and the vehicle together
  EXPECT_EQ(GameData::GetCoins(), 500);
  EXPECT_TRUE(GameData::IsVehicleUnlock(2));
}

TEST_F(Garage, BuyingNeedsTheWholePrice) {
  struct Case {
    int coins;
    bool bought;
    int left;
  };
  // Vehicle 2 costs 1,000: one coin short, the exact price, and more than enough. A refusal must
  // leave the coins as they were.
  for (const Case& c : {Case{999, false, 999}, Case{1000, true, 0}, Case{2500, true, 1500}}) {
    SCOPED_TRACE(c.coins);
    GameData::SetCoins(c.coins);
    Menu& m = OpenMenu();
    Show(m, 2);
    ASSERT_TRUE(m.vehicleBuyBtn->activeSelf());
    m.OnPurchase();
    EXPECT_EQ(GameData::IsVehicleUnlock(2), c.bought);
    EXPECT_EQ(GameData::GetCoins(), c.left);
    EXPECT_EQ(m.noCoinsPanel->activeSelf(), !c.bought);
    if (!c.bought) {
      // rfind from position 0 that returns 0 tests for a prefix, so the message may go on after
      // this sentence.
      EXPECT_EQ(m.noCoinsTxt->text().rfind("It costs 1,000 coins and you have 999.", 0), 0u);
    }
    EXPECT_EQ(m.vehicleUnlockPanel->activeSelf(), c.bought);
    EXPECT_EQ(m.vehicleBuyBtn->activeSelf(), !c.bought);
    EXPECT_EQ(m.vehiclePurchasedSymbol->activeSelf(), c.bought);
    EXPECT_EQ(m.coinsTxt->text(), std::to_string(c.left));
    // Progress outlives the menu opened in each round, so the vehicle is locked again or the next
    // case would find it already bought.
    GameData::UnLockVehicle(2, "false");
  }
}

TEST_F(Garage, VideoUnlockCountsTheSavedVideos) {
  GameData::SetAlreadyWatchVideo(3, 3);
  Menu& m = OpenMenu();
  Show(m, 3);
  // Three videos are saved and five are still asked for, so this vehicle takes eight in all.
  EXPECT_EQ(m.watchToUnlockCarNText->text(), "5X VIDEO");
  m.OnWatchToUnlockCar();
  EXPECT_EQ(m.rewardFor, "Car");
  EXPECT_EQ(m.watchCount_, 5);
  EXPECT_EQ(services.Count("GiveRewards"), 1);
  auto* popUp = game::PopUpManager::instance;
  ASSERT_NE(popUp, nullptr);
  EXPECT_EQ(popUp->titleTxt->text(), "LOADING");

  // Four callbacks bring the saved count from 3 to 7 and the caption from 5 down to 1. Each round
  // also checks that a video is paid for once and that the next one is requested only when the
  // player asks.
  for (int video = 1; video <= 4; ++video) {
    m.OnCallBackVideo();
    EXPECT_EQ(GameData::AlreadyWatchVideo(3), 3 + video);
    EXPECT_EQ(m.watchToUnlockCarNText->text(), std::to_string(5 - video) + "X VIDEO");
    Wait(2);
    EXPECT_EQ(services.Count("GiveRewards"), video) << "no video follows unasked";
    EXPECT_FLOAT_EQ(popUp->transform().localScale().x, 0) << "the please-wait message went";
    m.OnCallBackVideo();  // a stray callback pays nothing more
    EXPECT_EQ(GameData::AlreadyWatchVideo(3), 3 + video);
    EXPECT_FALSE(GameData::IsVehicleUnlock(3));
    m.OnWatchToUnlockCar();  // the player asks for the next one
    // One request was made before the loop and each round adds one, which gives 1 + video.
    EXPECT_EQ(services.Count("GiveRewards"), 1 + video);
    EXPECT_EQ(m.watchCount_, 5 - video);
  }
  // The fifth callback unlocks the vehicle and clears the pending reward, so a later callback has
  // nothing left to pay.
  m.OnCallBackVideo();
  EXPECT_TRUE(GameData::IsVehicleUnlock(3));
  EXPECT_EQ(GameData::AlreadyWatchVideo(3), 7);  // the last video is not counted
  EXPECT_EQ(m.rewardFor, "");
  EXPECT_EQ(m.watchCount, 0);
  EXPECT_TRUE(m.onWatchSuccessForCarPanel->activeSelf());
  EXPECT_FALSE(m.watchToUnlockCar->activeSelf());
  Wait(0.5f);
  EXPECT_FLOAT_EQ(popUp->transform().localScale().x, 0);
}

TEST_F(Garage, CameraParksAtTheGarageViewpointThreeSecondsAfterOpening) {
  Menu& m = OpenGarage();  // TweenGarage has just run
  GameObject* cam = m.camAnim->gameObject();
  EXPECT_EQ(m.camAnim->state(), "Garage");
  // After 0.9 s the camera is still free and driven by its animation. By 1.1 s it must have joined
  // the viewpoint's parent with the animation off, which otherwise would go on moving it.
  Wait(0.9f);
  EXPECT_EQ(cam->parent(), nullptr);
  EXPECT_TRUE(m.camAnim->enabled());
  Wait(0.2f);
  EXPECT_EQ(cam->parent(), m.garageCam->parent());
  EXPECT_FALSE(m.camAnim->enabled());
  // Joining the parent is not yet arriving: the next two seconds bring the camera to the
  // viewpoint's local position and rotation, compared here within small tolerances.
  Wait(2.0f);
  const engine::Vec3 d =
      cam->transform().localPosition() - m.garageCam->transform().localPosition();
  EXPECT_LT(glm::length(d), 1e-3f);
  EXPECT_LT(
      engine::Angle(cam->transform().localRotation(), m.garageCam->transform().localRotation()),
      0.1f);
}

TEST_F(Garage, LeavingBeforeTheCameraIsParkedKeepsItWithItsAnimation) {
  Menu& m = OpenGarage();
  Wait(0.3f);
  m.OnGarageBack();
  // 0.3 s and 1.5 s together run past the point, about one second in, where the camera would have
  // been parked. Leaving must therefore cancel that parking, not merely come before it.
  Wait(1.5f);
  EXPECT_EQ(m.camAnim->gameObject()->parent(), nullptr);
  EXPECT_TRUE(m.camAnim->enabled());
  EXPECT_EQ(m.camAnim->state(), "Menu");
}

// A locked vehicle offers its price and its videos, never a free drive.
TEST_F(Garage, PlayIsOnlyForAnOwnedVehicle) {
  Menu& m = OpenGarage();
  Wait(1.0f);
  m.OnNextVehicle();
  Wait(0.3f);
  m.OnNextVehicle();
  ASSERT_EQ(m.curretVehicleIndex, 3);
  EXPECT_FALSE(m.parkNowBtn->activeSelf());
  EXPECT_TRUE(m.vehicleBuyBtn->activeSelf());
  EXPECT_TRUE(m.watchToUnlockCar->activeSelf());
  Wait(0.3f);
  m.OnParkNow();  // even called directly, it does not start the level
  EXPECT_EQ(GameData::GetVehicleNo(), 1);
  EXPECT_FALSE(m.loadPanel->activeSelf());

  // Exactly the price of vehicle 3. Buying makes it drivable, but it is OnParkNow that saves it as
  // the chosen vehicle, changing the number from 1 to 3.
  GameData::SetCoins(5000);
  m.OnPurchase();
  EXPECT_TRUE(m.parkNowBtn->activeSelf());
  Wait(0.3f);
  m.OnParkNow();
  EXPECT_EQ(GameData::GetVehicleNo(), 3);
  EXPECT_TRUE(m.loadPanel->activeSelf());
  EXPECT_GE(services.Count("ShowBanner"), 1);
}

// Without the vehicle data the garage sells nothing: the player is told, owned vehicles still
// drive, and a locked one offers no purchase and no videos, so coins and unlocks stay put.
TEST_F(Garage, WithoutTheVehicleDataNothingIsSold) {
  Menu& m = OpenGarage();
  EXPECT_TRUE(m.garageOnSale);
  // The menu was opened with its data in place; filling the tables again from null stands for the
  // load failing, and must return false and raise the notice.
  EXPECT_FALSE(game::FillGarageTables(m, nullptr));
  ASSERT_NE(engine::ToastLayer::Find(), nullptr);
  EXPECT_EQ(engine::ToastLayer::Find()->noticeTitle(), "THE GARAGE IS CLOSED");
  // Far more than any price, so a refusal below cannot come from a lack of coins.
  GameData::SetCoins(1000000);
  Show(m, 1);
  EXPECT_TRUE(m.parkNowBtn->activeSelf());
  Show(m, 2);
  EXPECT_EQ(m.priceText->text(), Menu::kNotForSale);
  EXPECT_FALSE(m.vehicleBuyBtn->activeSelf());
  EXPECT_FALSE(m.watchToUnlockCar->activeSelf());
  EXPECT_FALSE(m.parkNowBtn->activeSelf());
  Wait(0.3f);
  // Called directly, past the hidden buttons, so the handlers themselves have to refuse.
  m.OnPurchase();
  m.OnWatchToUnlockCar();
  EXPECT_EQ(GameData::GetCoins(), 1000000);
  EXPECT_FALSE(GameData::IsVehicleUnlock(2));
  EXPECT_EQ(services.Count("GiveRewards"), 0);
}

}  // namespace
