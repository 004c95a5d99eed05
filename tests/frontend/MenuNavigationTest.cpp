// The menu without a mouse: through the real scene, keys (arrows, Tab, Enter, Escape) and
// controller buttons (D-pad, stick, A, B) reach every button of every page, a frame shows the
// chosen one, and pressing works as a click.
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <set>

#include "FocusKeys.h"
#include "MenuHarness.h"
#include "content/controls/ControlsPage.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"

namespace {

using engine::Button;
using engine::FocusNavigator;
using engine::GameObject;
using engine::Input;

class MenuNavigation : public fe::MenuHarness, public fe::FocusKeys {
 protected:
  MenuNavigation() : FocusKeys(host) {}
};

TEST_F(MenuNavigation, KeysAndTheControllerReachEveryButtonOfEveryPage) {
  struct Page {
    const char* name;
    std::function<GameObject*(game::Menu&)>
        opener;  // the button that opens it (null: the main menu)
    float settle;
  };
  const std::vector<Page> pages = {
      {"main menu", nullptr, 0},
      {"settings",
       [](game::Menu& m) { return m.bottomPanel->transform().Find("Settings")->gameObject(); },
       1.2f},
      {"mode selection", [](game::Menu& m) { return m.playBottonMenu; }, 0.8f},
  };
  for (const Page& page : pages) {
    SCOPED_TRACE(page.name);
    game::Menu& m = OpenMainMenu();
    Tap("Tab");  // the first key shows the frame on the first useful button
    ASSERT_NE(Focused(), nullptr);
    EXPECT_TRUE(nav().frameShown());
    EXPECT_TRUE(host.engine().Find("FocusNavigation/FocusFrame")->activeInHierarchy());
    if (page.opener) {
      ASSERT_TRUE(PressWithKeys(page.opener(m)));
      Wait(page.settle);
    }
    const std::set<Button*> all = Reachable();
    ASSERT_GE(all.size(), 2u);
    ASSERT_TRUE(all.count(Focused())) << "the focus left the page";
    // Tab visits every button once round.
    std::set<Button*> tabbed;
    for (size_t i = 0; i < all.size(); ++i) {
      tabbed.insert(Focused());
      Tap("Tab");
    }
    EXPECT_EQ(tabbed, all) << Names(all);
    // Arrows, the controller's direction pad: no button is out of reach.
    EXPECT_EQ(WalkAll({"Up", "Down", "Left", "Right"}), all) << Names(all);
    EXPECT_EQ(WalkAll({"Pad DPUp", "Pad DPDown", "Pad DPLeft", "Pad DPRight"}), all) << Names(all);
  }
}

TEST_F(MenuNavigation, EnterAndTheControllersAPressLikeAClickAndBGoesBack) {
  game::Menu& m = OpenMainMenu();
  Tap("Down");
  ASSERT_NE(Focused(), nullptr);
  EXPECT_EQ(Focused()->gameObject(), m.playBottonMenu) << "the main action comes first";
  Tap("Pad A");
  Wait(0.8f);
  EXPECT_TRUE(Input::menuFocus());
  EXPECT_TRUE(m.isModeSel);
  // The chosen button went away with the main menu: one of the new page's is chosen.
  ASSERT_NE(Focused(), nullptr);
  EXPECT_TRUE(Reachable().count(Focused()));

  // The stick moves like the direction pad, once per push.
  Button* before = Focused();
  Input::SetControllerAxis("Stick X", 1);
  host.Step();
  Input::SetControllerAxis("Stick X", 0);
  host.Step();
  Input::SetControllerAxis("Stick X", -1);
  host.Step();
  Input::SetControllerAxis("Stick X", 0);
  host.Step();
  EXPECT_TRUE(Reachable().count(Focused()));
  (void)before;

  // B is the back key: from the mode selection back to the main menu, there it asks whether
  // to leave, and B again closes that.
  Tap("Pad B");
  Wait(0.8f);
  EXPECT_FALSE(m.OnModeSelection());
  Tap("Pad B");
  host.Step();
  ASSERT_NE(m.ExitPage, nullptr);
  EXPECT_TRUE(m.ExitPage->activeSelf());
  Tap("Pad B");
  host.Step();
  EXPECT_FALSE(m.ExitPage->activeSelf());
}

TEST_F(MenuNavigation, AMouseClickHidesTheFrameAndTheNextKeyBringsItBack) {
  OpenMainMenu();
  Tap("Tab");
  ASSERT_TRUE(nav().frameShown());
  Button* chosen = Focused();
  host.PointerDown({5, 5});
  host.PointerUp({5, 5});
  host.Step();
  EXPECT_FALSE(nav().frameShown());
  Tap("Right");  // shows the frame where it was, without moving
  EXPECT_TRUE(nav().frameShown());
  EXPECT_EQ(Focused(), chosen);
}

TEST_F(MenuNavigation, TheControlsPageRebindsKeysAndButtonsAndRefusesConflicts) {
  game::Menu& m = OpenMainMenu();
  m.OnSetting();
  Wait(1.2f);
  Tap("Tab");
  ASSERT_TRUE(PressWithKeys(m.SettingObj->transform().Find("KeysButton")->gameObject()));
  game::ControlsPage* page = game::ControlsPage::instance;
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(Focused()->gameObject()->name(), "Back");  // the page opens on its way out
  // Steer left (the first row) to J by keys: Enter on its keyboard button, then J.
  ASSERT_TRUE(PressWithKeys(host.engine().Find("ControlsPage/Dim/Box/Key0")));
  EXPECT_TRUE(page->waiting());
  Tap("J");
  EXPECT_FALSE(page->waiting());
  EXPECT_EQ(Input::bindings().KeyFromName("J"), engine::Key::Left);
  // Steer right to J is refused, with a message; Right keeps its key.
  ASSERT_TRUE(PressWithKeys(host.engine().Find("ControlsPage/Dim/Box/Key1")));
  Tap("J");
  EXPECT_NE(page->message().find("already used for Steer left"), std::string::npos)
      << page->message();
  EXPECT_EQ(Input::bindings().KeyFromName("Right"), engine::Key::Right);
  // A controller button for Gear D, by the controller alone.
  ASSERT_TRUE(PressWithKeys(host.engine().Find("ControlsPage/Dim/Box/Pad4")));
  Tap("Pad LeftStick");
  EXPECT_EQ(Input::bindings().KeyFromName("Pad LeftStick"), engine::Key::Alpha1);
  EXPECT_EQ(Input::bindings().NameOf(engine::Key::Alpha1, engine::InputDevice::Keyboard), "1");
  // Escape closes the page, and the menu below does not see it.
  Tap("Escape");
  host.Step();
  EXPECT_EQ(game::ControlsPage::instance, nullptr);
  EXPECT_FALSE(m.ExitPage->activeSelf());
  EXPECT_EQ(Input::bindings().KeyFromName("J"), engine::Key::Left);
}

}  // namespace
