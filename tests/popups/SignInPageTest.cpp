// The sign-in scene as a player meets it: the privacy panel once, then sign in or play as a
// guest; and the stand-in rewarded video of runs without the services.
#include <gtest/gtest.h>

#include "content/Scenes.h"
#include "content/services/ServicesObject.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/platform/GamesService.h"
#include "engine/platform/Log.h"
#include "engine/platform/OpenUrl.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "popups/SignInPage.h"
#include "popups/SubscribeButton.h"
#include "popups/TestRewardVideo.h"
#include "progress/GameData.h"
#include "services/ConfigRequest.h"
#include "services/JAds.h"
#include "services/JAllCalls.h"
#include "services/JFreeCredit.h"

using game::SignInPage;

namespace {

// Loads the sign-in scene through the real scene list. Links are recorded from before the scene is
// loaded, so pressing one leaves its address in a list that the tests can read.
struct SignInPageTest : ::testing::Test {
  engine::Host host;
  void SetUp() override {
    engine::Log::SetQuiet(true);
    engine::OpenUrl::StartRecording();
    game::RegisterScenes();
  }
  // Recording is global state: it is switched off and its list emptied, so that the next test
  // starts with no addresses.
  void TearDown() override {
    engine::OpenUrl::StopRecording();
    engine::OpenUrl::ClearRecorded();
  }
  engine::GameObject* Find(const std::string& name) { return host.engine().Find(name); }
};

TEST_F(SignInPageTest, ThePrivacyPanelShowsOnceThenTheSignInPanel) {
  ASSERT_TRUE(host.LoadScene("SignInPage"));
  host.Step();
  ASSERT_TRUE(SignInPage::instance);
  EXPECT_TRUE(SignInPage::instance->privacyPage->activeSelf());
  EXPECT_FALSE(SignInPage::instance->signInPage->activeSelf());
  ASSERT_TRUE(host.ClickUI(Find("Continue")));
  EXPECT_FALSE(SignInPage::instance->privacyPage->activeSelf());
  EXPECT_TRUE(SignInPage::instance->signInPage->activeSelf());
  // The acceptance is kept as the text "true" in the preferences, which is what the second load
  // below relies on.
  EXPECT_EQ(engine::Prefs::GetString("IsPrivacyAccept", ""), "true");

  // Loaded again within the same host, so the scene is new but the stored preferences are the
  // same.
  ASSERT_TRUE(host.LoadScene("SignInPage"));
  host.Step();
  EXPECT_FALSE(SignInPage::instance->privacyPage->activeSelf()) << "accepted once, skipped after";
  EXPECT_TRUE(SignInPage::instance->signInPage->activeSelf());
}

TEST_F(SignInPageTest, TheLegalButtonsOpenTheConfiguredPages) {
  // Static addresses, set before the scene is loaded. The two differ, so swapped buttons would
  // show up in the comparison below.
  game::JAds::termsOfUseUrl = "https://legal.example/terms.html";
  game::JAds::privacyPolicyUrl = "https://legal.example/privacy.html";
  ASSERT_TRUE(host.LoadScene("SignInPage"));
  host.Step();
  ASSERT_TRUE(host.ClickUI(Find("TermsOfUse")));
  ASSERT_TRUE(host.ClickUI(Find("PrivacyPolicy")));
  EXPECT_EQ(engine::OpenUrl::recorded(),
            (std::vector<std::string>{"https://legal.example/terms.html",
                                      "https://legal.example/privacy.html"}));
}

TEST_F(SignInPageTest, TheGuestButtonLeadsToTheMenu) {
  // Stored before the load, so the page starts on the sign-in panel and the guest button can be
  // pressed at once.
  engine::Prefs::SetString("IsPrivacyAccept", "true");
  ASSERT_TRUE(host.LoadScene("SignInPage"));
  host.Step();
  ASSERT_TRUE(host.ClickUI(Find("PlayAsGuest")));
  // The scene does not have to change within the click; a few frames let the load go through.
  host.Step(3);
  EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "Menu");
  // Playing as a guest must not use up the one-time sign-in credit.
  EXPECT_FALSE(game::JAllCalls::IsSignInGoogleCreditGet());
}

// A games service that answers when the test says.
struct AnsweringGamesService : engine::GamesService {
  bool signedIn = false;
  int authentications = 0;
  // Callbacks of the attempts not answered yet. They stay here until Answer runs them, which lets
  // a test look at the page in between.
  std::vector<std::function<void(bool)>> waiting;
  void Configure(const engine::GamesServiceConfig&) override {}
  bool IsSignedIn() const override { return signedIn; }
  void Authenticate(std::function<void(bool)> done) override {
    ++authentications;
    waiting.push_back(std::move(done));
  }
  void ReportScore(const std::string&, long long) override {}
  void ReportProgress(const std::string&, double) override {}
  std::vector<std::string> UnlockedAchievements() const override { return {}; }
  void ShowLeaderboardUI() override {}
  void ShowAchievementsUI() override {}
  void Poll(double) override {}
  // Ends all waiting attempts with the same result. The callbacks run inside this call, so their
  // effect on the page can be read without stepping the host.
  void Answer(bool ok) {
    // The list is moved out first, since a callback may start a new attempt and add to waiting
    // while the loop runs.
    auto answers = std::move(waiting);
    // A moved-from vector is valid but its content is unspecified, so it is emptied explicitly.
    waiting.clear();
    // Set before the callbacks run, so one that asks IsSignedIn sees the new state.
    signedIn = ok;
    for (auto& a : answers) a(ok);
  }
};

// "Sign in" pressed while the house-ad configuration is still on its way (the games service
// starts with the other services when it has arrived): the page says "Signing in..." at
// once, the sign-in goes on when the service is up, and a refusal is said on the page.
TEST_F(SignInPageTest, SigningInSaysSoAtOnceAndAFailureIsShown) {
  auto service = std::make_shared<AnsweringGamesService>();
  engine::GamesService::Install(service);
  engine::HttpDone configAnswer;
  // Keeps the callback and answers nothing, so the configuration stays on its way until the test
  // calls configAnswer.
  game::ConfigRequest::transport = [&](const std::string&, const engine::HttpFields&,
                                       engine::HttpDone done) { configAnswer = std::move(done); };
  engine::Prefs::SetString("IsPrivacyAccept", "true");
  ASSERT_TRUE(host.LoadScene("SignInPage"));
  host.Build([] { game::BuildServices(); });
  host.Step();
  // Belongs to the loaded scene, so it is not used after the successful sign-in has led to the
  // menu.
  SignInPage& page = *SignInPage::instance;
  ASSERT_NE(page.statusTxt, nullptr);
  EXPECT_EQ(page.statusTxt->text(), "");
  ASSERT_TRUE(host.ClickUI(Find("SignIn")));
  EXPECT_EQ(page.statusTxt->text(), "Signing in...");
  EXPECT_FALSE(page.signInButton->interactable()) << "one attempt at a time";
  // Two seconds pass with the configuration still held back: the press is remembered, but no
  // attempt may reach the games service.
  host.StepSeconds(2);
  EXPECT_EQ(service->authentications, 0) << "the services have not started";
  ASSERT_TRUE(configAnswer);
  // A failed request with no status and no body. It still counts as an answer, and the services
  // start without the downloaded configuration.
  configAnswer({false, 0, "", "Couldn't connect to server"});  // the shipped configuration then
  host.StepSeconds(1.5f);
  ASSERT_EQ(service->authentications, 1) << "the waiting sign-in went on";
  EXPECT_EQ(page.statusTxt->text(), "Signing in...");
  // The refusal has to leave the page usable: the failure is shown, the button works again and the
  // scene stays.
  service->Answer(false);
  EXPECT_NE(page.statusTxt->text().find("Sign-in failed"), std::string::npos);
  EXPECT_TRUE(page.signInButton->interactable());
  EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "SignInPage");

  ASSERT_TRUE(host.ClickUI(Find("SignIn")));  // again: the service is up and answers yes
  EXPECT_EQ(page.statusTxt->text(), "Signing in...");
  // Rises from 1 to 2 without a frame in between, since the service is already running and there
  // is nothing to wait for.
  EXPECT_EQ(service->authentications, 2);
  service->Answer(true);
  host.Step(3);
  EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "Menu");
  // At least 250, not exactly: the check is only that the sign-in reward has been added.
  EXPECT_EQ(game::GameData::GetCoins() >= 250, true);
  // The lambda holds a reference to the local configAnswer, so it must not stay installed after
  // the test returns.
  game::ConfigRequest::transport = nullptr;
  engine::GamesService::Install(nullptr);
}

TEST(SubscribeButtonTest, ARecordedSubscriptionLocksTheButtonFromTheStartAndTheEventLocksItLater) {
  engine::Host host;
  engine::Log::SetQuiet(true);
  engine::Button* early = nullptr;
  engine::Button* late = nullptr;
  // Recorded before the button is built, so the lock has to come from the stored value at start-up
  // and not from the event.
  game::JAllCalls::SetIsSubscribeChannelTo("true");
  host.Build([&] {
    engine::GameObject::Create("Facade")->AddComponent<game::JAllCalls>();
    auto* o = engine::GameObject::Create("Subscribe");
    early = o->AddComponent<engine::Button>();
    o->AddComponent<game::SubscribeButton>();
  });
  host.Step();
  EXPECT_FALSE(early->interactable());

  // Clears the record so that the second button starts unlocked; only the event can lock it
  // afterwards.
  game::JAllCalls::SetIsSubscribeChannelTo("");
  host.Build([&] {
    auto* o = engine::GameObject::Create("Subscribe2");
    late = o->AddComponent<engine::Button>();
    o->AddComponent<game::SubscribeButton>();
  });
  host.Step();
  EXPECT_TRUE(late->interactable());
  game::JFreeCredit::SubscribeSuccessfully();
  EXPECT_FALSE(late->interactable());
  // Both buttons are destroyed and a frame is stepped before the count is read. A handler left in
  // the static event would be called on a dead object at the next subscription.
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
    video->panel = engine::GameObject::Create("Panel", o);
    close = engine::GameObject::Create("Close", video->panel);
    left = engine::GameObject::Create("Left", video->panel)->AddComponent<engine::Text>();
    video->closeBtn = close;
    video->timeLeftTxt = left;
    // Hidden until ShowRewardVideo, as before any video has been asked for.
    video->panel->SetActive(false);
  });
  host.Step();
  ASSERT_EQ(game::TestRewardVideo::instance, video);
  video->ShowRewardVideo();
  EXPECT_EQ(left->text(), "16");
  // The label reads 16 within the call and already 15 one frame later: the first count falls at
  // the first frame, not after a full second.
  host.Step();
  EXPECT_EQ(left->text(), "15");
  EXPECT_FALSE(close->activeSelf());
  // Together with the next wait this brackets the end: at about 15.5 seconds Close is still
  // hidden, and at about 16.1 it is shown and the label is empty.
  host.StepSeconds(15.5f);
  EXPECT_FALSE(close->activeSelf());
  host.StepSeconds(0.6f);
  EXPECT_TRUE(close->activeSelf());
  EXPECT_EQ(left->text(), "");
  video->OnClose();
  EXPECT_FALSE(video->panel->activeSelf());
}

}  // namespace
