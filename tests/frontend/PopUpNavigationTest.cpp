// Every pop-up and ad screen without a mouse, through the real scenes: when one opens, the keys
// and a controller's direction pad reach each of its buttons and nothing behind it, and its way
// back (Escape, the controller's B) closes it without reaching the screen below.
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "FocusKeys.h"
#include "MenuHarness.h"
#include "driving/PathCamera.h"
#include "engine/core/Time.h"
#include "engine/platform/GamesServiceScreen.h"
#include "engine/platform/LocalAds.h"
#include "engine/platform/LocalGamesService.h"
#include "engine/ui/Button.h"
#include "level/GameManager.h"
#include "level/LevelRig.h"
#include "popups/DailyReward.h"
#include "popups/PopUpManager.h"
#include "progress/GameData.h"

namespace {

using engine::Button;
using engine::GameObject;
using game::Menu;

// True also when `o` is the root itself; a null `o` gives false.
bool Under(const GameObject* o, const GameObject* root) {
  for (; o; o = o->parent())
    if (o == root) return true;
  return false;
}

class PopUpNavigation : public fe::MenuHarness, public fe::FocusKeys {
 protected:
  // MenuHarness comes first among the bases, so its host already exists when FocusKeys receives
  // it. Swapping the bases would hand over a host that is not built yet.
  PopUpNavigation() : FocusKeys(host) {}

  // The buttons a click could press on the pop-up: active and interactable.
  static std::set<Button*> ButtonsOf(GameObject* popUp) {
    // This is read from the scene tree and not from the focus code, so it can serve as the
    // independent answer to what the keys reached.
    std::set<Button*> out;
    for (Button* b : popUp->GetComponentsInChildren<Button>())
      if (b->gameObject()->activeInHierarchy() && b->interactable()) out.insert(b);
    return out;
  }

  // Tab, the arrows and the direction pad reach every button of `popUp` and no other.
  void ExpectEveryButtonReached(const std::string& name, GameObject* popUp) {
    SCOPED_TRACE(name);
    Tap("Tab");
    // Asserted because the focused button is dereferenced below.
    ASSERT_NE(Focused(), nullptr) << "nothing takes the focus";
    const std::set<Button*> all = Reachable();
    // Equality catches both faults at once: a button of the pop-up that no key reaches, and a
    // button behind it that a key does.
    EXPECT_EQ(all, ButtonsOf(popUp)) << "reached: " << Names(all);
    EXPECT_TRUE(Under(Focused()->gameObject(), popUp)) << Focused()->gameObject()->name();
    std::set<Button*> tabbed;
    // The button in focus is noted before each Tab, as many times as there are buttons. The sets
    // match only if Tab visits each one once: with three buttons, a repeat within the three notes
    // leaves a set of two.
    for (size_t i = 0; i < all.size(); ++i) {
      tabbed.insert(Focused());
      Tap("Tab");
    }
    EXPECT_EQ(tabbed, all);
    EXPECT_EQ(WalkAll({"Up", "Down", "Left", "Right"}), all);
    EXPECT_EQ(WalkAll({"Pad DPUp", "Pad DPDown", "Pad DPLeft", "Pad DPRight"}), all);
  }

  // Walks the pop-up, then leaves it by `back`; `closed` says it went.
  void WalkAndLeave(const std::string& name, GameObject* popUp, const std::string& back,
                    const std::function<bool()>& closed) {
    // The walk needs the pop-up open, so the way back is tried last. The 0.6 s gives a closing
    // animation time to end before `closed` is asked.
    ExpectEveryButtonReached(name, popUp);
    Tap(back);
    Wait(0.6f);
    EXPECT_TRUE(closed()) << name << " is still open after " << back;
    // On the main menu Escape opens the exit page, so finding it open shows that the key went
    // through the pop-up. The exit page itself is left out, as `closed` already covers it.
    if (popUp != Menu::instance->ExitPage) {
      EXPECT_FALSE(Menu::instance->ExitPage->activeSelf())
          << name << ": " << back << " reached the menu below";
    }
  }
};

TEST_F(PopUpNavigation, TheMenusPopUpsAreWalkedAndLeftByKeys) {
  Menu& m = OpenMainMenu();
  // The day's reward: its claim is reached and pressed by keys.
  auto* reward = host.engine().FindObjectOfType<game::DailyReward>(true);
  ASSERT_NE(reward, nullptr);
  // The reward is called up directly, so the test does not depend on the clock.
  reward->GainSomethingByTime();
  Wait(1);
  GameObject* daily = Find("OverlayCanvas/DailyRewardPanel");
  ASSERT_TRUE(daily && daily->activeInHierarchy());
  ExpectEveryButtonReached("daily reward", daily);
  ASSERT_TRUE(PressWithKeys(Find("OverlayCanvas/DailyRewardPanel/Box/Day1/Claim")));
  Wait(3);
  // The claim counts as done in either of two ways: its button is gone, or the panel has shrunk to
  // half size or less.
  EXPECT_FALSE(Find("OverlayCanvas/DailyRewardPanel/Box/Day1/Claim")->activeInHierarchy() &&
               daily->transform().localScale().x > 0.5f);

  host.TapKey(engine::Key::Escape);  // the back key on the main menu asks whether to leave
  Wait(0.3f);
  ASSERT_TRUE(m.ExitPage->activeSelf());
  WalkAndLeave("exit page", m.ExitPage, "Escape", [&] { return !m.ExitPage->activeSelf(); });

  // These panels are switched on by hand, without the videos, shares or purchases that lead to
  // them. Each must close before the next opens, or its buttons would mix with the next walk.
  for (GameObject* panel :
       {m.vehicleUnlockPanel, m.onWatchSuccessForCarPanel, m.succUnlockLevelPanelByVideo,
        m.succUnlockLevelPanelByShare, m.succ200CoinsPanelByVideo, m.succ200CoinsPanelByShare}) {
    panel->SetActive(true);
    Wait(0.3f);
    WalkAndLeave(panel->name(), panel, "Pad B", [panel] { return !panel->activeSelf(); });
  }

  game::PopUpManager* popUps = game::PopUpManager::instance;
  ASSERT_NE(popUps, nullptr);
  popUps->SetMessage(game::PopUpManager::TypeOfButton::ok,
                     game::PopUpManager::TypeOfMessage::notEnoughCoins);
  Wait(0.6f);
  GameObject* message = popUps->gameObject();
  // This pop-up is judged closed by its scale, near zero, and not by its active flag as the panels
  // above are.
  WalkAndLeave("message pop-up", message, "Escape",
               [message] { return message->transform().localScale().x < 0.01f; });

  m.OnPlayAtMenu();
  Wait(0.8f);
  m.OnLevelSelPlay(1);
  Wait(1.7f);
  m.OnLevelClick(5);  // locked: the unlock offer
  Wait(0.6f);
  WalkAndLeave("unlock offer", m.unLockPanel, "Escape",
               [&] { return !m.unLockPanel->activeSelf(); });

  // With the offer closed the menu is still on the level selection, so an open level can be
  // clicked to go on to the garage.
  m.OnLevelClick(1);
  Wait(1.7f);
  m.OnNextVehicle();
  Wait(0.5f);
  // With no coins at all, any price is too high, whatever the next vehicle costs.
  game::GameData::SetCoins(0);
  m.OnPurchase();  // more than the coins: the offer of coins for a video
  Wait(0.6f);
  WalkAndLeave("not enough coins", m.noCoinsPanel, "Pad B",
               [&] { return !m.noCoinsPanel->activeSelf(); });
}

TEST_F(PopUpNavigation, TheGamesServiceAndAdScreensAreWalkedAndLeftByKeys) {
  OpenMainMenu();

  // The process number keeps test runs going on at the same time from sharing one records file; it
  // is deleted at the end.
  const std::string records =
      ::testing::TempDir() + "games-" + std::to_string(::getpid()) + ".json";
  engine::LocalGamesService games(
      {records, std::string(ZELMORVANE_SOURCE_DIR) + "/data/games-service.json", 1.0, false});
  engine::GamesServiceScreen::Get().ShowAchievements(games);
  host.Step();
  GameObject* page = Find("GamesServiceCanvas/GamesServicePage");
  ASSERT_TRUE(page && page->activeInHierarchy());
  WalkAndLeave("achievements", page, "Escape", [page] { return !page->activeSelf(); });
  std::remove(records.c_str());

  bool ended = false;
  ASSERT_TRUE(
      engine::LocalAds::Present(engine::LocalAdKind::Card, "first", [&](bool) { ended = true; }));
  host.Step();
  GameObject* ad = Find("LocalAdStage/AdOverlay");
  ASSERT_TRUE(ad && ad->activeInHierarchy());
  // The ad counts as left only when both hold: its callback has run and its overlay is off. A
  // hidden overlay without the callback would leave the caller waiting.
  WalkAndLeave("full-screen ad", ad, "Pad B", [&] { return ended && !ad->activeSelf(); });
  engine::LocalAds::Reset();
}

}  // namespace

namespace {

// The level's pages by keys and the controller: the pause page, the continue offer, the failed
// and results pages and the lucky boxes.
class LevelPagesNavigation : public ::testing::Test, public fe::FocusKeys {
 protected:
  // The host is a member and is built after the FocusKeys base, so that constructor may keep a
  // reference to it but not use it. The body clears values that outlive a test, then installs the
  // fake services before any scene is loaded.
  LevelPagesNavigation() : FocusKeys(host) {
    engine::Log::SetQuiet(true);
    engine::Screen::Reset();
    engine::Input::Reset();
    game::GameData::ResetRunValues();
    game::GameManager::noOfRateTimeAsk = 0;
    services.Install();
    game::RegisterScenes();
  }
  ~LevelPagesNavigation() override {
    leveltest::FakeServices::Uninstall();
    // The time scale is static, so a test that ends with it changed would otherwise slow or stop
    // the next one.
    engine::Time::timeScale = 1;
  }

  game::GameManager& StartLevel() {
    // An ASSERT is not possible here, since it returns without a value and this function must
    // return the manager.
    EXPECT_TRUE(host.LoadScene("InGame"));
    host.Step();
    // The opening camera flight, if the scene has one, is told to start the game at once, so that
    // the tests begin in play.
    if (auto* flight = host.engine().FindObjectOfType<game::PathCamera>()) flight->StartGame();
    host.StepSeconds(0.5f);
    return *game::GameManager::instance;
  }
  GameObject* Find(const std::string& path) { return host.engine().Find(path); }

  // Tab, the arrows and the direction pad reach `expected` and nothing else.
  void ExpectReached(const std::string& name, const std::set<Button*>& expected) {
    // The expected set is passed in, rather than a page to search, because the lucky boxes are
    // three separate objects.
    SCOPED_TRACE(name);
    Tap("Tab");
    ASSERT_NE(Focused(), nullptr) << "nothing takes the focus";
    const std::set<Button*> all = Reachable();
    EXPECT_EQ(all, expected) << "reached: " << Names(all);
    EXPECT_EQ(WalkAll({"Up", "Down", "Left", "Right"}), all);
    EXPECT_EQ(WalkAll({"Pad DPUp", "Pad DPDown", "Pad DPLeft", "Pad DPRight"}), all);
  }
  static std::set<Button*> ButtonsOf(GameObject* page) {
    std::set<Button*> out;
    for (Button* b : page->GetComponentsInChildren<Button>())
      if (b->gameObject()->activeInHierarchy() && b->interactable()) out.insert(b);
    return out;
  }

  // The services are declared before the host and so are destroyed after it.
  leveltest::FakeServices services;
  // A fixed frame of 0.02 s makes the waits repeatable: half a second is 25 frames.
  engine::Host host{1.0f / 50.0f};
};

TEST_F(LevelPagesNavigation, PausedContinueOfferAndFailedPagesByKeys) {
  game::GameManager& gm = StartLevel();
  ASSERT_TRUE(host.ClickUI(Find("InGameHud/PauseButton")));
  host.StepSeconds(0.6f);
  ExpectReached("pause page", ButtonsOf(gm.pausePanel));
  Tap("Pad B");
  EXPECT_FALSE(gm.pausePanel->activeSelf()) << "B resumes";
  // B must only close the pause page; the level goes on with no result.
  EXPECT_EQ(gm.outcome(), "playing");

  // The remaining time is cut to 3 s, so it runs out within the 4 s that follow and brings the
  // continue offer.
  gm.levelTime = 3;
  host.StepSeconds(4);
  ASSERT_TRUE(gm.saveMePanel->activeInHierarchy());
  ExpectReached("continue offer", ButtonsOf(gm.saveMePanel));
  // Turning the offer down is what leads on to the failed page, so the order of these pages is
  // fixed.
  ASSERT_TRUE(PressWithKeys(Find("InGamePages/SaveMePanel/Box/Close")));
  host.StepSeconds(4);
  ASSERT_TRUE(gm.levelFailedObj->activeInHierarchy());
  ExpectReached("failed page", ButtonsOf(gm.levelFailedObj));
  Tap("Escape");
  EXPECT_TRUE(gm.loadingPanel->activeInHierarchy()) << "Escape leaves for the menu";
}

TEST_F(LevelPagesNavigation, ResultsAndLuckyBoxesByKeys) {
  game::GameManager& gm = StartLevel();
  gm.OnLevelCompleted();
  // The long wait lets the results page finish appearing before its buttons are collected.
  host.StepSeconds(12);
  ExpectReached("results page", ButtonsOf(gm.LevelCompletedPanel));
  ASSERT_TRUE(PressWithKeys(Find("InGameResults/LevelCompleted/Bottom/Next")));
  host.StepSeconds(1.5f);
  // The boxes are picked by keys too: their tap areas take the focus.
  std::set<Button*> boxes;
  for (int i = 1; i <= 3; ++i) {
    GameObject* area = Find("InGameResults/TapBox" + std::to_string(i));
    ASSERT_NE(area, nullptr) << i;
    boxes.insert(area->GetComponent<Button>());
  }
  // Only the three boxes may be reached now; a button left over from the results page would break
  // the equality.
  ExpectReached("lucky boxes", boxes);
  ASSERT_TRUE(PressWithKeys(Find("InGameResults/TapBox2")));
  host.StepSeconds(1.5f);
  // The stored number matches the box's name, counted from 1, so this also shows that the key
  // press landed on the middle box and not on a neighbour.
  EXPECT_EQ(gm.luckyNo, 2);
  Tap("Tab");
  ASSERT_NE(Focused(), nullptr) << "the box's claim or OK takes the focus";
  const std::string after = Focused()->gameObject()->name();
  // Either button is accepted, because the test does not fix what the box holds.
  EXPECT_TRUE(after == "Claim" || after == "Ok") << after;
}

}  // namespace
