// The splash's choice of the next scene, the loading count before the gameplay scene and the
// sound switch's rules.
#include "MenuHarness.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/SoundOnOff.h"
#include "progress/GameData.h"

using namespace fe;
using game::Menu;

namespace {

using SplashAndLoading = MenuHarness;

TEST_F(SplashAndLoading, SplashWaitsFourSecondsThenPicksTheScene) {
  struct Case {
    const char* credit;
    const char* next;
  };
  for (const Case& c :
       {Case{"", "SignInPage"}, Case{"false", "SignInPage"}, Case{"true", "Menu"}}) {
    // The rounds share the same lines, so a failure needs the stored value in its message to tell
    // which round it came from.
    SCOPED_TRACE(c.credit);
    engine::Prefs::SetString("IsSignInGoogleCreditGet", c.credit);
    ASSERT_TRUE(host.LoadScene("Splash"));
    Wait(3.9f);
    EXPECT_EQ(host.engine().activeSceneName(), "Splash");
    Wait(0.2f);
    EXPECT_EQ(host.engine().activeSceneName(), c.next);
  }
}

TEST_F(SplashAndLoading, GuestButtonOfTheSignInPageOpensTheMenu) {
  ASSERT_TRUE(host.LoadScene("SignInPage"));
  host.Step();
  // The privacy page has to be answered before the guest button is clicked. No Wait follows either
  // click, so Menu must already be active when the second ClickUI returns.
  ASSERT_TRUE(host.ClickUI(Find("SignInCanvas/PrivacyPage/Continue")));
  ASSERT_TRUE(host.ClickUI(Find("SignInCanvas/SignInPanel/PlayAsGuest")));
  EXPECT_EQ(host.engine().activeSceneName(), "Menu");
}

// Writes down the loading text and bar every frame.
class LoadWatcher : public engine::Component {
 public:
  // Menu and vector are held by reference, so both must stay alive for as long as LateUpdate runs.
  LoadWatcher(Menu& m, std::vector<std::pair<std::string, float>>& seen) : m_(m), seen_(seen) {}
  void LateUpdate() override {
    seen_.emplace_back(m_.percentageLoading->text(), m_.loadingFillImage->fillAmount());
  }

 private:
  Menu& m_;
  std::vector<std::pair<std::string, float>>& seen_;
};

TEST_F(SplashAndLoading, LoadingCountsToOneHundredBeforeTheGameplayScene) {
  // An empty scene is enough as the target of the change. The Has check leaves a real gameplay
  // scene in place when the program has registered one.
  if (!engine::SceneManager::Has("InGame")) engine::SceneManager::Register("InGame", [] {});
  Menu& m = OpenMainMenu();
  std::vector<std::pair<std::string, float>> seen;
  host.Build([&] { engine::GameObject::Create("Watcher")->AddComponent<LoadWatcher>(m, seen); });
  Wait(0.3f);
  // Drops the calls made while the menu opened, so the order compared below starts with OnParkNow.
  services.calls.clear();
  m.OnParkNow();
  ASSERT_TRUE(host.StepUntil([&] { return host.engine().activeSceneName() == "InGame"; }, 400));

  // Runs of equal text shrink to one entry: "0%", "0%", "1%" becomes "0%", "1%". A text that came
  // back later would be added again, so the exact list also shows that the count never skips a
  // number or steps back.
  std::vector<std::string> distinct;
  for (const auto& [text, fill] : seen)
    if (distinct.empty() || distinct.back() != text) distinct.push_back(text);
  // 0 to 100 makes 101 texts. This has to be an ASSERT, because the loop below indexes up to 100
  // and would read past the end of a shorter list.
  ASSERT_EQ(distinct.size(), 101u);
  for (int i = 0; i <= 100; ++i)
    EXPECT_EQ(distinct[static_cast<size_t>(i)], std::to_string(i) + "%");
  EXPECT_EQ(seen.back().first, "100%");
  EXPECT_FLOAT_EQ(seen.back().second, 1.0f);
  // This counts frames, not different texts. 1% to 100% need at least one frame each, so 100 is
  // the lowest possible number.
  EXPECT_GE(std::count_if(seen.begin(), seen.end(), [](auto& s) { return s.first != "0%"; }), 100);

  const std::vector<std::string> expected{"ShowBanner", "HideGPlus",
                                          "ShowGPlus",  "ShowAdAt loading 0.00 0.00",
                                          "ShowBanner", "HideBanner"};
  // The exit page and HideAll calls are left out, so their number and place do not matter; the
  // remaining calls must match in order and count.
  std::vector<std::string> order;
  for (const std::string& c : services.calls)
    if (c != "ShowExitPage" && c != "HideAll") order.push_back(c);
  EXPECT_EQ(order, expected);
  EXPECT_FALSE(engine::RunReport::fields().contains("currentPage"));
}

class SoundSwitch : public MenuHarness {
 public:
  // The textures are set after AddComponent but still inside Build, and the tests read the picture
  // and the volume straight after this returns. Stored settings must therefore be written before
  // the call.
  game::SoundOnOff* MakeSwitch() {
    game::SoundOnOff* s = nullptr;
    host.Build([&] {
      GameObject* o = engine::GameObject::Create("Sound");
      o->AddComponent<engine::Image>();
      s = o->AddComponent<game::SoundOnOff>();
      s->onTexture = engine::Texture::Solid("on", engine::Color::green);
      s->OffTexture = engine::Texture::Solid("off", engine::Color::red);
    });
    return s;
  }
  // False means any sprite other than onTexture, not necessarily OffTexture.
  bool ShowsOn(game::SoundOnOff* s) {
    return s->GetComponent<engine::Image>()->sprite() == s->onTexture;
  }
};

TEST_F(SoundSwitch, FirstStartTurnsTheSoundOnAndWritesBothKeys) {
  // A start value of neither 0 nor 1 makes sure that the full volume checked below was set by the
  // switch.
  engine::AudioListener::SetVolume(0.3f);
  game::SoundOnOff* s = MakeSwitch();
  EXPECT_EQ(engine::Prefs::GetString("Sound"), "On");
  EXPECT_EQ(engine::Prefs::GetInt("OneTimeSoundCheck"), 1);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1);
  EXPECT_TRUE(ShowsOn(s));
}

TEST_F(SoundSwitch, StoredSettingDecidesAndOnlyOnCountsAsOn) {
  struct Case {
    const char* stored;
    bool on;
  };
  for (const Case& c : {Case{"On", true}, Case{"Off", false}, Case{"on", false}, Case{"", false}}) {
    SCOPED_TRACE(c.stored);
    // Marks the first start as done; otherwise the stored setting would not be what decides, as
    // the test above shows.
    engine::Prefs::SetInt("OneTimeSoundCheck", 1);
    engine::Prefs::SetString("Sound", c.stored);
    game::SoundOnOff* s = MakeSwitch();
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), c.on ? 1.0f : 0.0f);
    EXPECT_EQ(ShowsOn(s), c.on);
    s->SwitchSound();  // flips to the other setting, written in its canonical form
    // For example, a stored "on" starts silent because the case differs, and one switch then
    // writes "On" and brings the volume to 1.
    EXPECT_EQ(engine::Prefs::GetString("Sound"), c.on ? "Off" : "On");
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), c.on ? 0.0f : 1.0f);
    EXPECT_EQ(ShowsOn(s), !c.on);
  }
}

}  // namespace
