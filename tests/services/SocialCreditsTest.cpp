// Coins for social actions, paid when the player comes back to the game: the shares, the
// channel subscription, the sign-in credit and the free-credit page, with focus loss and
// return injected and the clock driven by the test.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/platform/Log.h"
#include "engine/platform/OpenUrl.h"
#include "engine/platform/ShareSheet.h"
#include "engine/platform/Toast.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "progress/GameData.h"
#include "services/JAds.h"
#include "services/JAllCalls.h"
#include "services/JFacebook.h"
#include "services/JFreeCredit.h"
#include "services/JNotification.h"
#include "support/CommittedMoments.h"

using game::GameData;
using game::JAllCalls;

namespace {

// Runs the social credit components in an engine host and checks what the player gets on coming
// back to the game. The toast, share and address services are replaced by ones that record, so
// nothing leaves the test. A test calls a facade or page method, AwayFor takes the focus away and
// returns it, and the balance, the saved flag and the last toast are then compared. The order
// matters, as a return pays only for an action begun before it. Notices are dropped here, so only
// plain toasts count as shown.
struct RecordingToasts : engine::ToastService {
  std::vector<std::string> shown;
  void Show(const std::string& text, float) override { shown.push_back(text); }
  void ShowNotice(const std::string&, const std::string&, float) override {}
};

// Only accepted shares are recorded. A share with a picture returns false and leaves no text
// behind, so a caller that wants to succeed must try again without it.
struct RecordingShare : engine::ShareSheet {
  std::vector<std::string> texts;
  bool Share(const std::string&, const std::string& text,
             const std::shared_ptr<engine::Texture>& p) override {
    if (p) return false;  // like the desktop: no pictures
    texts.push_back(text);
    return true;
  }
};

struct SocialCredits : ::testing::Test {
  engine::Host host;
  std::shared_ptr<RecordingToasts> toasts = std::make_shared<RecordingToasts>();
  std::shared_ptr<RecordingShare> share = std::make_shared<RecordingShare>();
  JAllCalls* facade = nullptr;

  // The recorders are static installs shared by the whole test program, so they go in before the
  // components are built and TearDown takes them out again.
  void SetUp() override {
    engine::Log::SetQuiet(true);
    engine::Toast::Install(toasts);
    engine::ShareSheet::Install(share);
    engine::OpenUrl::StartRecording();
    game::JAds::youTubeSubUrl = "https://www.youtube.com/@zelmorvanegames?sub_confirmation=1";
    game::JAds::packageId = "com.zelmorvane.parking";
    host.Build([&] {
      auto* o = engine::GameObject::Create("adsParents");
      facade = o->AddComponent<JAllCalls>();
      o->AddComponent<game::JNotification>();
      o->AddComponent<game::JFacebook>();
    });
    host.Step();
    // Set after the first step, so each test starts from exactly 100 whatever starting up did.
    // Expected totals include it: a credit of 1000 reads 1100.
    GameData::SetCoins(100);
  }
  void TearDown() override {
    engine::Toast::Install(nullptr);
    engine::ShareSheet::Install(nullptr);
    engine::OpenUrl::StopRecording();
    engine::OpenUrl::ClearRecorded();
    // The time scale is global too. Without this reset the paused test would leave time stopped
    // for the tests after it.
    engine::Time::timeScale = 1;
  }
  // The game loses the focus to the other app for `seconds`, then gets it back.
  void AwayFor(float seconds) {
    host.engine().SendApplicationFocus(false);
    host.StepSeconds(seconds);
    host.engine().SendApplicationFocus(true);
  }
  // An empty string stands for no toast yet, which keeps back() off an empty vector.
  std::string LastToast() const { return toasts->shown.empty() ? "" : toasts->shown.back(); }
};

TEST_F(SocialCredits, AGroupShareLongEnoughPaysOnceAndThenSaysSo) {
  facade->WhatsAppGroupShareToGetCoins();
  ASSERT_EQ(share->texts.size(), 1u);
  AwayFor(10);
  EXPECT_EQ(GameData::GetCoins(), 1100);
  EXPECT_TRUE(JAllCalls::IsWhatsAppGroupCreditGet());
  EXPECT_EQ(LastToast(), "Successfully Rewarded 1000 Coins");

  facade->WhatsAppGroupShareToGetCoins();
  EXPECT_EQ(LastToast(), "Already Rewarded for sharing");
  EXPECT_EQ(share->texts.size(), 1u) << "no second share once paid";
  // With the flag already set the second call starts no share, so this return has nothing to pay
  // and the balance stays at 1100.
  AwayFor(10);
  EXPECT_EQ(GameData::GetCoins(), 1100);
}

TEST_F(SocialCredits, APlainShareTooSoonAsksAgainThenTheNextReturnPays) {
  facade->WhatsAppNormalShareToGetCoins();
  AwayFor(1.5f);
  EXPECT_EQ(LastToast(), "Must Share With Group, Try Again");
  EXPECT_EQ(GameData::GetCoins(), 100);
  EXPECT_FALSE(JAllCalls::IsWhatsAppNormalCreditGet());

  // The same 1.5 seconds that failed the first time now pay, 100 + 200 = 300, because the earlier
  // failed try is remembered. The share has to be started again, as a return alone is not a try.
  facade->WhatsAppNormalShareToGetCoins();
  AwayFor(1.5f);
  EXPECT_EQ(GameData::GetCoins(), 300);
  EXPECT_TRUE(JAllCalls::IsWhatsAppNormalCreditGet());
  EXPECT_EQ(LastToast(), "Successfully Rewarded 200 Coins");
}

TEST_F(SocialCredits, SubscribingPaysOnceAndLaterSubscriptionsPayNothing) {
  facade->OnYoutubeSubscribeClick();
  ASSERT_EQ(engine::OpenUrl::recorded().back(), game::JAds::youTubeSubUrl);
  AwayFor(5);
  EXPECT_EQ(GameData::GetCoins(), 1100);
  EXPECT_TRUE(JAllCalls::IsSubscribeChannel());
  EXPECT_EQ(LastToast(), "You just rewarded 1,000 coins for subscribing our channel");

  // The other entry point is used on purpose: both go by the same saved flag, so switching between
  // them earns nothing more.
  facade->OnYoutubeSubscribeBy();
  AwayFor(5);
  EXPECT_EQ(GameData::GetCoins(), 1100);
}

TEST_F(SocialCredits, TwoTooEarlyReturnsFromTheChannelCountAsSubscribedWithoutCoins) {
  facade->OnYoutubeSubscribeClick();
  AwayFor(1);
  EXPECT_FALSE(JAllCalls::IsSubscribeChannel());
  EXPECT_EQ(LastToast(), "Must subscribe to channel, Try Again");
  // The second early return sets the flag but leaves the balance at 100. The free-credit page
  // differs: there a second early return pays the 1000 coins.
  facade->OnYoutubeSubscribeClick();
  AwayFor(1);
  EXPECT_TRUE(JAllCalls::IsSubscribeChannel());
  EXPECT_EQ(GameData::GetCoins(), 100);
  EXPECT_EQ(LastToast(), "Must subscribe to channel, Try Again");
}

TEST_F(SocialCredits, AReturnWithNothingPendingDoesNothing) {
  AwayFor(30);
  EXPECT_EQ(GameData::GetCoins(), 100);
  EXPECT_TRUE(toasts->shown.empty());
}

TEST_F(SocialCredits, TimeAwayCountsInRealTimeWhileTheGameIsPaused) {
  // At scale 0 scaled time stands still, so ten seconds away would measure as none if the credit
  // used the scaled clock.
  engine::Time::timeScale = 0;  // the pause page's share button
  facade->WhatsAppGroupShareToGetCoins();
  AwayFor(10);
  EXPECT_EQ(GameData::GetCoins(), 1100);
}

TEST_F(SocialCredits, TheSignInCreditIsPaidOnce) {
  facade->CallBackSignInGoogle();
  EXPECT_EQ(GameData::GetCoins(), 350);
  EXPECT_TRUE(JAllCalls::IsSignInGoogleCreditGet());
  EXPECT_EQ(LastToast(), "Successfully Get 250 Coins for Sign In");
  facade->CallBackSignInGoogle();
  EXPECT_EQ(GameData::GetCoins(), 350);
}

// A one-time credit's flag and its coins are saved together: a game killed at any of its
// writes has either been paid and marked, or neither, so the credit is never lost or paid twice.
TEST_F(SocialCredits, AKillAtAnyWriteOfACreditFindsTheFlagAndTheCoinsTogether) {
  // The flag is the preference key itself, as CommittedMoments looks it up in the file. Coins are
  // text because moments hold values as text, and each total counts from 100: 350 is 100 + 250.
  const struct {
    const char* name;
    const char* flag;
    std::function<void(SocialCredits&)> earn;
    const char* coins;
  } cases[] = {
      {"sign-in credit", "IsSignInGoogleCreditGet",
       [](SocialCredits& t) { t.facade->CallBackSignInGoogle(); }, "350"},
      {"channel subscription", "IsSubscribeChannel",
       [](SocialCredits& t) {
         t.facade->OnYoutubeSubscribeClick();
         t.AwayFor(5);
       },
       "1100"},
      {"group share", "IsWhatsAppGroupCreditGet",
       [](SocialCredits& t) {
         t.facade->WhatsAppGroupShareToGetCoins();
         t.AwayFor(10);
       },
       "1100"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case opens a new, empty store, so a flag earned in one case cannot block the next. The
    // balance from SetUp stayed in the former store and must be set again.
    testsupport::CommittedMoments file({c.flag, "Coins"});
    GameData::SetCoins(100);
    const auto before = file.Read();
    // Watching starts only after the 100 coins are set and read, so that preparing write is not
    // taken for a moment of the credit.
    file.Watch();
    c.earn(*this);
    file.Stop();
    // For the sign-in credit a moment may be no flag with 100 coins or "true" with 350. A flag of
    // "true" beside 100 coins fails, and the last moment must be the paid one.
    testsupport::ExpectAllOrNothing(file.moments(), before, {{c.flag, "true"}, {"Coins", c.coins}});
  }
}

TEST_F(SocialCredits, TheShareCarriesTheStoreLinkAndTheInvitationAndFallsBackToText) {
  // Having an icon makes the share try a picture first, which RecordingShare refuses. The one
  // recorded text is therefore the second try.
  game::JFacebook::instance->icon = engine::Texture::Solid("icon", engine::Color::white);
  facade->Share();
  ASSERT_EQ(share->texts.size(), 1u) << "shared once, without the picture";
  EXPECT_EQ(share->texts[0],
            "https://play.google.com/store/apps/details?id=com.zelmorvane.parking\n"
            "Try this awesome game,  I am Enjoying a lot playing this game with friends ");
}

TEST(DesktopShareSheet, TheMailAddressEscapesEverything) {
  // The & in the subject must become %26, or a mail program would read B as a new field. A space
  // becomes %20 rather than a plus sign, and the line break %0A.
  EXPECT_EQ(engine::DesktopShareSheet::MailAddress("A&B", "x=1\nhttps://s?id=a b"),
            "mailto:?subject=A%26B&body=x%3D1%0Ahttps%3A%2F%2Fs%3Fid%3Da%20b");
}

struct FreeCreditPage : SocialCredits {
  game::JFreeCredit* page = nullptr;
  engine::Button* subscribe = nullptr;
  void SetUp() override {
    // The base fixture goes first, since it installs the recorders and sets the 100 coins. The
    // page then joins the same host as the facade, so AwayFor works for both.
    SocialCredits::SetUp();
    host.Build([&] {
      auto* o = engine::GameObject::Create("FreeCredit");
      page = o->AddComponent<game::JFreeCredit>();
      subscribe = engine::GameObject::Create("Subscribe", o)->AddComponent<engine::Button>();
      page->subscribeYT = subscribe;
      for (int i = 0; i < 6; ++i)
        page->youTubeVideoUrl[i] = "https://www.youtube.com/watch?v=v" + std::to_string(i);
    });
    host.Step();
  }
};

TEST_F(FreeCreditPage, WatchingLongEnoughPaysEveryTimeAndTooShortPaysNothing) {
  page->WatchYouTubeVideo();
  // rfind with position 0 tests for a prefix. The six addresses differ only in the last digit, so
  // the check holds whichever one was opened.
  EXPECT_EQ(engine::OpenUrl::recorded().back().rfind("https://www.youtube.com/watch?v=v", 0), 0u);
  AwayFor(25);
  EXPECT_EQ(GameData::GetCoins(), 150);
  page->WatchYouTubeVideo();
  AwayFor(25);
  EXPECT_EQ(GameData::GetCoins(), 200);
  // Each watch of 25 seconds adds 50 coins with no flag to stop the next. Ten seconds is too
  // short, so the balance stays at 200.
  page->WatchYouTubeVideo();
  AwayFor(10);
  EXPECT_EQ(GameData::GetCoins(), 200);
  EXPECT_EQ(LastToast(), "Must watch a video, Try again");
}

TEST_F(FreeCreditPage, ThePageSubscriptionPaysOnceAndLocksItsButton) {
  page->OnYoutubeSubscribeBy();
  AwayFor(1);
  EXPECT_EQ(LastToast(), "Must subscribe to channel, Try Again");
  // One early return must leave the button usable, as the player needs it for the second try that
  // pays and locks it.
  EXPECT_TRUE(subscribe->interactable());
  page->OnYoutubeSubscribeBy();
  AwayFor(1);  // a repeated too-early return counts
  EXPECT_EQ(GameData::GetCoins(), 1100);
  EXPECT_TRUE(JAllCalls::IsSubscribeChannel());
  EXPECT_FALSE(subscribe->interactable());
}

TEST_F(FreeCreditPage, TheFacadesSubscriptionTellsTheListeners) {
  int heard = 0;
  // The address of the counter serves as the key for removal. The listener list is static and the
  // lambda refers to a local, so it must be removed before the test ends.
  game::JFreeCredit::OnSubscribed.Add(&heard, [&] { ++heard; });
  facade->OnYoutubeSubscribeClick();
  AwayFor(5);
  game::JFreeCredit::OnSubscribed.Remove(&heard);
  EXPECT_EQ(heard, 1);
}

}  // namespace
