// The sign-in scene as a player meets it: the privacy panel once, then sign in or play as a
// guest; and the stand-in rewarded video of runs without the services.
#include <gtest/gtest.h>

#include "content/Scenes.h"
#include "engine/core/Engine.h"
#include "engine/host/Host.h"
#include "engine/platform/Log.h"
#include "engine/platform/OpenUrl.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "popups/SignInPage.h"
#include "popups/SubscribeButton.h"
#include "popups/TestRewardVideo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/JAds.h"
#include "services/JAllCalls.h"
#include "services/JFreeCredit.h"

using game::SignInPage;

namespace {

// Each test loads the sign-in scene itself, after it has stored what the scene should find. The
// host comes first as a member, so its store is open by then.
struct SignInPageTest : ::testing::Test {
  engine::Host host;
  void SetUp() override {
    engine::Log::SetQuiet(true);
    // From here on the links that buttons open are collected in OpenUrl::recorded(), where a test
    // can compare them.
    engine::OpenUrl::StartRecording();
    game::RegisterScenes();
  }
  // The recording is static, so both the mode and the collected addresses are cleared before the
  // next test.
  void TearDown() override {
    engine::OpenUrl::StopRecording();
    engine::OpenUrl::ClearRecorded();
  }
  // Searches by object name in the running scene, so it is called after LoadScene and again for
  // each press; a pointer from an earlier load must not be reused.
  engine::GameObject* Find(const std::string& name) { return host.engine().Find(name); }
};

TEST_F(SignInPageTest, ThePrivacyPanelShowsOnceThenTheSignInPanel) {
  ASSERT_TRUE(host.LoadScene("SignInPage"));
  host.Step();
  ASSERT_TRUE(SignInPage::instance);
  EXPECT_TRUE(SignInPage::instance->privacyPage->activeSelf());
  EXPECT_FALSE(SignInPage::instance->signInPage->activeSelf());
  // One press does three things without another frame: it hides the privacy panel, shows the
  // sign-in panel and stores the acceptance as the text "true".
  ASSERT_TRUE(host.ClickUI(Find("Continue")));
  EXPECT_FALSE(SignInPage::instance->privacyPage->activeSelf());
  EXPECT_TRUE(SignInPage::instance->signInPage->activeSelf());
  EXPECT_EQ(engine::Prefs::GetString("IsPrivacyAccept", ""), "true");

  // Loading the scene again builds both panels anew, so the stored acceptance is what makes the
  // privacy panel stay hidden this time.
  ASSERT_TRUE(host.LoadScene("SignInPage"));
  host.Step();
  EXPECT_FALSE(SignInPage::instance->privacyPage->activeSelf()) << "accepted once, skipped after";
  EXPECT_TRUE(SignInPage::instance->signInPage->activeSelf());
}

TEST_F(SignInPageTest, TheLegalButtonsOpenTheConfiguredPages) {
  // Both addresses are static settings and are given before the scene loads. The recorded list
  // must then hold them in the order of the presses, which shows that the two buttons are not
  // swapped.
  game::JAds::termsOfUseUrl = "https://legal.example/terms.html";
  game::JAds::privacyPolicyUrl = "https://legal.example/privacy.html";
  ASSERT_TRUE(host.LoadScene("SignInPage"));
  host.Step();
  ASSERT_TRUE(host.ClickUI(Find("TermsOfUse")));
  ASSERT_TRUE(host.ClickUI(Find("PrivacyPolicy")));
  EXPECT_EQ(engine::OpenUrl::recorded(),
            (std::vector<std::string>{"https://legal.example/terms.html", "https://legal.example/privacy.html"}));
}

TEST_F(SignInPageTest, TheGuestButtonLeadsToTheMenu) {
  // With the acceptance stored beforehand the sign-in panel is up at once, so the guest button can
  // be clicked straight away.
  engine::Prefs::SetString("IsPrivacyAccept", "true");
  ASSERT_TRUE(host.LoadScene("SignInPage"));
  host.Step();
  ASSERT_TRUE(host.ClickUI(Find("PlayAsGuest")));
  // The change of scene is given a few frames to finish before the active name is read. Playing as
  // a guest must also leave the Google sign-in credit unmarked.
  host.Step(3);
  EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "Menu");
  EXPECT_FALSE(game::JAllCalls::IsSignInGoogleCreditGet());
}

TEST(SubscribeButtonTest, ARecordedSubscriptionLocksTheButtonFromTheStartAndTheEventLocksItLater) {
  engine::Host host;
  engine::Log::SetQuiet(true);
  engine::Button* early = nullptr;
  engine::Button* late = nullptr;
  // Stored before the first button exists, so that its component finds the subscription when it
  // starts and needs no event to lock it.
  game::JAllCalls::SetIsSubscribeChannelTo("true");
  host.Build([&] {
    engine::GameObject::Create("Facade")->AddComponent<game::JAllCalls>();
    auto* o = engine::GameObject::Create("Subscribe");
    early = o->AddComponent<engine::Button>();
    o->AddComponent<game::SubscribeButton>();
  });
  host.Step();
  EXPECT_FALSE(early->interactable());

  // Clearing the record lets the second button start unlocked; only then can the event be seen to
  // lock it.
  game::JAllCalls::SetIsSubscribeChannelTo("");
  host.Build([&] {
    auto* o = engine::GameObject::Create("Subscribe2");
    late = o->AddComponent<engine::Button>();
    o->AddComponent<game::SubscribeButton>();
  });
  host.Step();
  EXPECT_TRUE(late->interactable());
  // The event reaches the button within this call: it is locked before another frame runs.
  game::JFreeCredit::SubscribeSuccessfully();
  EXPECT_FALSE(late->interactable());
  // Destroyed objects are cleaned up during the next step, so the step comes before the count.
  // OnSubscribed is static and would otherwise keep handlers of buttons that no longer exist.
  engine::Destroy(late->gameObject());
  engine::Destroy(early->gameObject());
  host.Step();
  EXPECT_EQ(game::JFreeCredit::OnSubscribed.size(), 0u) << "destroyed buttons leave the event";
}

TEST(TestRewardVideoTest, CountsDownFromSixteenAndShowsCloseSixteenSecondsLater) {
  engine::Host host;
  game::TestRewardVideo* video = nullptr;
  engine::GameObject* close = nullptr;
  engine::Text* left = nullptr;
  host.Build([&] {
    auto* o = engine::GameObject::Create("TestVideo");
    video = o->AddComponent<game::TestRewardVideo>();
    // The panel, the close object and the label are wired by hand, before the first step runs the
    // component. The panel starts hidden, as ShowRewardVideo is what opens it.
    video->panel = engine::GameObject::Create("Panel", o);
    close = engine::GameObject::Create("Close", video->panel);
    left = engine::GameObject::Create("Left", video->panel)->AddComponent<engine::Text>();
    video->closeBtn = close;
    video->timeLeftTxt = left;
    video->panel->SetActive(false);
  });
  host.Step();
  ASSERT_EQ(game::TestRewardVideo::instance, video);
  video->ShowRewardVideo();
  EXPECT_EQ(left->text(), "16");
  // The count drops to 15 with the very next frame, not after a full second. That early drop is
  // why the number runs out before the close object appears.
  host.Step();
  EXPECT_EQ(left->text(), "15");
  EXPECT_FALSE(close->activeSelf());
  // 15.5 seconds are still short of sixteen, and the 0.6 that follow bring the total to 16.1. The
  // two checks thus pin the moment down to a little over half a second.
  host.StepSeconds(15.5f);
  EXPECT_FALSE(close->activeSelf());
  host.StepSeconds(0.6f);
  EXPECT_TRUE(close->activeSelf());
  EXPECT_EQ(left->text(), "");
  video->OnClose();
  EXPECT_FALSE(video->panel->activeSelf());
}

}  // namespace
