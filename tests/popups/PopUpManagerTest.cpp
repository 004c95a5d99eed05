// The message pop-up: wording, visible buttons and actions of every kind, and closing.
#include <gtest/gtest.h>

#include "content/ClickSound.h"
#include "content/PopUpPanel.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/platform/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "popups/PopUpManager.h"
#include "services/JAllCalls.h"

using game::PopUpManager;
using B = PopUpManager::TypeOfButton;
using M = PopUpManager::TypeOfMessage;

namespace {

// Stands in for the real services and counts reward requests, so a test can tell whether a button
// asked for a video.
class CountingServices : public game::JAllCalls {
 public:
  int rewards = 0;
  void GiveRewards() override { ++rewards; }
};

// Builds a single pop-up in an otherwise empty scene, with the counting services installed before
// it exists. The tests drive it through SetMessage and OnClosePopUP and read its public widgets.
class PopUp : public ::testing::Test {
 public:
  void SetUp() override {
    engine::Log::SetQuiet(true);
    engine::Audio::Reset();
    game::RegisterClickSound();
    game::JAllCalls::instance = &services;
    host.Build([&] { p = game::BuildPopUp(); });
    host.Step();
  }
  // The static pointer refers to a member of this fixture and would dangle once the fixture is
  // destroyed.
  void TearDown() override { game::JAllCalls::instance = nullptr; }

  float Scale() const { return p->transform().localScale().x; }
  // A played click shows up as a live object named "ButtonClick". Destroyed objects can still be
  // in the list and are skipped.
  int Clicks() {
    int n = 0;
    for (const auto& o : host.engine().objects())
      n += !o->destroyed() && o->name() == "ButtonClick";
    return n;
  }
  // Reads the lines in the order the expected tables use: title, then the T, M and B texts.
  std::vector<std::string> Lines() const {
    return {p->titleTxt->text(), p->destTTxt->text(), p->destMTxt->text(), p->destBTxt->text()};
  }

  // Declared before the host, so it is destroyed after it and outlives the objects that may call
  // it.
  CountingServices services;
  engine::Host host;
  PopUpManager* p = nullptr;
};

TEST_F(PopUp, EveryKindHasItsWording) {
  const std::string done = "CONGRATULATIONS!";
  const std::string share = "Would you like to share about this with friends";
  struct Case {
    M kind;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases{
      {M::levelisUnlock_Succ, {"AWESOME", done, "You just unlock a new Level", share}},
      {M::playerIsUnlock_Succ, {"AWESOME", done, "You just unlock a new Vehicle", share}},
      {M::GetCoins_Succ,
       {"AWESOME", done, "You just reward some Coins",
        "Would you like to get some more free Coins ?"}},
      {M::GetGems_Succ,
       {"AWESOME", done, "You just reward some Gems",
        "Would you like to get some more free GEMS ?"}},
      {M::pleaseWait,
       {"LOADING", "PLEASE WAIT!", "If Video don\xE2\x80\x99t load please click retry\n", ""}},
      {M::facebookloginSucc,
       {"AWESOME", done, "You just reward 250 coins for first time login", ""}},
      {M::googleloginsucc, {"AWESOME", done, "You just reward 250 coins for first time login", ""}},
      {M::youtubsubsSucc,
       {"AWESOME", done, "You just rewarded some 1,000 coins for subscribing our channel", ""}},
  };
  // One pop-up goes through all kinds in turn, so each message must overwrite all four lines. The
  // loading message comes right after the gems one and has to blank the last line, not leave the
  // gems question there.
  for (const Case& c : cases) {
    p->SetMessage(B::ok, c.kind);
    EXPECT_EQ(Lines(), c.lines) << static_cast<int>(c.kind);
  }
}

TEST_F(PopUp, LayoutShowsOneButtonGroup) {
  struct Case {
    B layout;
    bool ok, yesNo, retry;
  };
  // The value 7 matches no layout. It comes after the retry layout, so the retry button must be
  // hidden again even though nothing else is shown.
  for (const Case& c :
       {Case{B::ok, true, false, false}, Case{B::yesNo, false, true, false},
        Case{B::retry, false, false, true}, Case{static_cast<B>(7), false, false, false}}) {
    p->SetMessage(c.layout, M::GetCoins_Succ);
    EXPECT_EQ(p->okGroup->activeSelf(), c.ok);
    EXPECT_EQ(p->yesNoGroup->activeSelf(), c.yesNo);
    EXPECT_EQ(p->retryBtn->gameObject()->activeSelf(), c.retry);
  }
}

TEST_F(PopUp, EachMessageRewiresTheActionButtons) {
  struct Case {
    M kind;
    int yes, retry;
  };
  for (const Case& c : {Case{M::levelisUnlock_Succ, 0, 0}, Case{M::playerIsUnlock_Succ, 0, 0},
                        Case{M::GetCoins_Succ, 1, 0}, Case{M::GetGems_Succ, 1, 0},
                        Case{M::pleaseWait, 0, 1}, Case{M::facebookloginSucc, 1, 0},
                        Case{M::googleloginsucc, 1, 0}, Case{M::youtubsubsSucc, 1, 0}}) {
    // Leaves exactly one listener on Yes. A kind without a Yes action must bring that to 0, and a
    // kind with one must end at 1; a count of 2 would mean that the old action was kept and a
    // press would run both.
    p->SetMessage(B::yesNo, M::GetCoins_Succ);  // leaves an action to be replaced
    p->SetMessage(B::yesNo, c.kind);
    EXPECT_EQ(p->yesBtn->onClick.listenerCount(), c.yes) << static_cast<int>(c.kind);
    EXPECT_EQ(p->retryBtn->onClick.listenerCount(), c.retry) << static_cast<int>(c.kind);
  }
}

TEST_F(PopUp, RetryAsksForAnotherVideoAndStaysUp) {
  p->SetMessage(B::retry, M::pleaseWait);
  // Half a second lets the pop-up finish growing to full scale. The same wait after the press
  // shows that Retry, unlike Yes, starts no closing.
  host.StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(Scale(), 1);
  ASSERT_TRUE(host.ClickUI(p->retryBtn->gameObject()));
  EXPECT_EQ(services.rewards, 1);
  host.StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(Scale(), 1);
}

TEST_F(PopUp, CoinsYesAsksTheMenuWhenThereIsOneAndCloses) {
  p->SetMessage(B::yesNo, M::GetCoins_Succ);
  host.StepSeconds(0.5f);
  ASSERT_TRUE(host.ClickUI(p->yesBtn->gameObject()));  // no menu in this scene
  // The coins offer does not go to GiveRewards, so the count stays 0 here, and the missing menu
  // does not stop the pop-up from closing.
  EXPECT_EQ(services.rewards, 0);
  host.StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(Scale(), 0);
}

TEST_F(PopUp, UnknownKindKeepsTheLines) {
  p->SetMessage(B::ok, M::googleloginsucc);
  const auto before = Lines();
  // 42 matches no kind. The texts stay as the previous message left them, but that message's Yes
  // action is removed, so an old action can't run under an unknown kind.
  p->SetMessage(B::ok, static_cast<M>(42));
  EXPECT_EQ(Lines(), before);
  EXPECT_EQ(p->yesBtn->onClick.listenerCount(), 0);
}

TEST_F(PopUp, ClosingWhilePausedIsImmediate) {
  p->SetMessage(B::ok, M::youtubsubsSucc);
  host.StepSeconds(0.5f);
  // With the time scale at 0 a scaled closing animation would not advance, so the pop-up has to
  // reach scale 0 within the call itself.
  engine::Time::timeScale = 0;
  p->OnClosePopUP();
  EXPECT_FLOAT_EQ(Scale(), 0);
  // Further frames while still paused must not bring it back.
  host.Step(5);
  EXPECT_FLOAT_EQ(Scale(), 0);
  // The time scale is static and would freeze the animations of later tests.
  engine::Time::timeScale = 1;
}

TEST_F(PopUp, CloseClicksOnlyWithSoundOn) {
  for (const char* sound : {"Off", "On"}) {
    engine::Prefs::SetString("Sound", sound);
    // Counted afresh in each round, because a click object from an earlier round may still be
    // alive. No frame is stepped in between, so the difference comes from SetMessage and
    // OnClosePopUP alone.
    const int before = Clicks();
    p->SetMessage(B::ok, M::youtubsubsSucc);
    p->OnClosePopUP();
    EXPECT_EQ(Clicks() - before, std::string(sound) == "On" ? 1 : 0) << sound;
  }
}

}  // namespace
