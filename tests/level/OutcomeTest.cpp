// The parking check and the level outcome, driven through the controller's own entry points
// (the bay triggers and the gear selector call the same ones).
#include "LevelRig.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "level/CrashMark.h"

namespace leveltest {
namespace {

// Adds to the rig a bay to stand in, a gauge reader and a crash sound that can be counted. audio
// and crash stay null unless BuildWithCrashSound ran, so a test that uses plain Build must not
// read them.
struct OutcomeTest : LevelTest {
  NullAudioBackend* audio = nullptr;
  AudioSource* crash = nullptr;

  void BuildWithCrashSound() {
    auto backend = std::make_unique<NullAudioBackend>();
    // The raw pointer is taken before the move, since Audio holds the backend afterwards and the
    // tests still need its play counts.
    audio = backend.get();
    Audio::SetBackend(std::move(backend));
    Build();
    host.Build([this] {
      crash = GameObject::Create("Crash")->AddComponent<AudioSource>();
      // Keeps the source from sounding when it is created, so the count holds just the plays the
      // controller asks for.
      crash->playOnAwake = false;
      crash->clip =
          std::make_shared<AudioClip>(AudioClip{"crash", std::vector<float>(4410), 44100});
      gm->crashSound = crash;
    });
  }
  void InBay() {
    for (const char* part : {"Front", "Back", "Middle"}) gm->OnPark(part);
  }
  // Gauge fill sampled every half second from the park shift on, while `seconds` pass.
  std::vector<float> GaugeSamples(float seconds) {
    std::vector<float> fills;
    // 3.5 seconds give seven samples, at 0.5, 1.0 and so on to 3.5; half seconds are exact in a
    // float, so the count does not drift.
    for (float t = 0; t < seconds; t += 0.5f) {
      host.StepSeconds(0.5f);
      fills.push_back(gauge->fillAmount());
    }
    return fills;
  }
};

TEST_F(OutcomeTest, InOnlyTwoBayTriggersParkStartsNothing) {
  Build();
  Play();
  // Three calls are made in all, but Back is missing, and "Side" must not fill its place.
  gm->OnPark("Front");
  gm->OnPark("Middle");
  gm->OnPark("Side");  // not a part of the bay
  gm->OnParkGear();
  host.StepSeconds(5);
  EXPECT_FALSE(gm->isStay);
  EXPECT_FALSE(gm->ParkhandObj->activeSelf());
  EXPECT_FALSE(gauge->gameObject()->activeSelf());
  EXPECT_FALSE(gm->levelCompleted());
}

TEST_F(OutcomeTest, ParkInTheBayFillsTheGaugeASecondApartAndCompletesASecondLater) {
  Build();
  Play();
  InBay();
  EXPECT_TRUE(gm->isStay);
  EXPECT_TRUE(gm->ParkhandObj->activeSelf());  // level 1 teaches the park gear
  gm->OnParkGear();
  EXPECT_TRUE(gauge->gameObject()->activeSelf());
  EXPECT_EQ(gauge->fillAmount(), 0);
  // The gauge steps at 1, 2 and 3 seconds, so each value is seen twice; the last step reads 1, not
  // 1.05.
  const std::vector<float> fills = GaugeSamples(3.5f);
  EXPECT_EQ(fills, (std::vector<float>{0, 0.35f, 0.35f, 0.7f, 0.7f, 1, 1}));
  EXPECT_EQ(SpawnCount("FireEffect"), 1);
  EXPECT_FALSE(gm->levelCompleted());
  // Ends 4.05 seconds after the shift, just past the second for which the full gauge is held.
  host.StepSeconds(0.55f);
  EXPECT_TRUE(gm->levelCompleted());
  EXPECT_TRUE(gm->LevelCompletedPanel->activeSelf());
  EXPECT_EQ(gm->outcome(), "completed");
  EXPECT_EQ(RunReport::fields()["outcome"], "completed");
}

TEST_F(OutcomeTest, LeavingTheBayDuringTheCheckResetsIt) {
  Build();
  Play();
  InBay();
  gm->OnParkGear();
  host.StepSeconds(2.5f);
  EXPECT_EQ(gauge->fillAmount(), 0.7f);
  gm->OnNotPark("Back");
  EXPECT_FALSE(gauge->gameObject()->activeSelf());
  EXPECT_EQ(gauge->fillAmount(), 0);
  EXPECT_FALSE(gm->ParkhandObj->activeSelf());
  // Reaches 5.5 seconds after the shift; a check still running would have completed the level at
  // 4.
  host.StepSeconds(3);
  EXPECT_FALSE(gm->levelCompleted());
  // Front and Middle were not left, so Back alone makes the bay whole again.
  gm->OnPark("Back");
  gm->OnParkGear();  // back in and parked again: from 0
  host.StepSeconds(1.5f);
  EXPECT_EQ(gauge->fillAmount(), 0.35f);
}

TEST_F(OutcomeTest, TwoParkShiftsLeaveOneCheckThatCompletesOnce) {
  Build();
  Play();
  InBay();
  gm->OnParkGear();
  host.StepSeconds(0.5f);
  gm->OnParkGear();  // the R to P way passes park twice
  // This is 1.6 seconds after the first shift. Were both checks running, their steps at 1.0 and
  // 1.5 would have brought the gauge to 0.7.
  host.StepSeconds(1.1f);
  EXPECT_EQ(gauge->fillAmount(), 0.35f);  // one second after the second shift
  host.StepSeconds(4);
  EXPECT_TRUE(gm->levelCompleted());
  EXPECT_EQ(SpawnCount("FireEffect"), 1);
}

// The hit is held on screen for a second, the hit object flashing, before the page opens whole.
TEST_F(OutcomeTest, ACrashIsHeldASecondWithTheHitMarkedThenTheFailedPageOpensWithRetry) {
  BuildWithCrashSound();
  GameObject* hit = nullptr;
  MeshRenderer* surface = nullptr;
  // The renderer sits on a child of the hit object, so the flash has to reach below the object
  // that carries the mark.
  host.Build([&] {
    hit = GameObject::Create("Pole");
    hit->SetTag("Obstacle");
    GameObject* face = GameObject::Create("Face", hit);
    surface = face->AddComponent<MeshRenderer>();
    surface->SetMaterial(std::make_shared<Material>());
  });
  Play();
  gm->LevelFailedByCrash(hit);
  EXPECT_EQ(audio->playCount("crash"), 1);
  EXPECT_FALSE(gm->steeringLeft->activeSelf());
  host.StepSeconds(0.05f);
  EXPECT_TRUE(gm->crashHolding());
  EXPECT_FALSE(gm->levelFailedObj->activeSelf());
  EXPECT_EQ(gm->outcome(), "playing");
  ASSERT_NE(hit->GetComponent<game::CrashMark>(), nullptr);
  EXPECT_EQ(surface->material()->emissionColor().r, 1.0f);
  gm->LevelFailedByCrash(hit);  // a second touch during the hold only sounds
  EXPECT_EQ(audio->playCount("crash"), 2);
  // Now 0.95 seconds after the first touch, with the page still closed; the next 0.1 passes the
  // full second.
  host.StepSeconds(0.9f);
  EXPECT_FALSE(gm->levelFailedObj->activeSelf());
  host.StepSeconds(0.1f);
  EXPECT_TRUE(gm->levelFailedObj->activeSelf());
  EXPECT_TRUE(gm->retryFailedBtn->activeSelf()) << "laid out from the start";
  EXPECT_EQ(gm->outcome(), "failed");
  EXPECT_EQ(RunReport::fields()["crashShown"], true);
  host.StepSeconds(1);
  EXPECT_EQ(hit->GetComponent<game::CrashMark>(), nullptr);
  EXPECT_EQ(surface->material()->emissionColor().r, 0.0f) << "the flash ends";
}

TEST_F(OutcomeTest, ATimeOutFailureReportsNoCrashHold) {
  Build();
  Play();
  // Shortens the countdown so that the continue offer opens within 3.1 seconds; closing it fails
  // the level without a crash.
  gm->levelTime = 3;
  host.StepSeconds(3.1f);
  gm->OnCloseSaveMe();
  EXPECT_TRUE(gm->retryFailedBtn->activeSelf());
  EXPECT_EQ(RunReport::fields()["crashShown"], false);
}

TEST_F(OutcomeTest, ACrashDuringTheHoldOfTheCheckStillFailsAndNoPageOpensEarly) {
  Build();
  Play();
  for (const char* part : {"Front", "Back", "Middle"}) gm->OnPark(part);
  gm->OnParkGear();
  host.StepSeconds(3.5f);  // the check's last step falls inside the hold
  gm->LevelFailedByCrash();
  // Now 4.1 seconds after the shift, past the check's completion at 4 but before the hold ends at
  // 4.5. The last wait reaches 4.6.
  host.StepSeconds(0.6f);
  EXPECT_FALSE(gm->levelCompleted());
  EXPECT_FALSE(gm->levelFailedObj->activeSelf());
  host.StepSeconds(0.5f);
  EXPECT_TRUE(gm->levelFailed());
}

TEST_F(OutcomeTest, ACrashDuringTheContinueOfferOnlyPlaysTheSound) {
  BuildWithCrashSound();
  Play();
  gm->levelTime = 3;
  host.StepSeconds(3.1f);
  ASSERT_TRUE(gm->saveMePanel->activeSelf());
  gm->LevelFailedByCrash();
  gm->LevelFailedByCrash();
  EXPECT_EQ(audio->playCount("crash"), 2);
  EXPECT_FALSE(gm->levelFailedObj->activeSelf());
  EXPECT_TRUE(gm->saveMePanel->activeSelf());
  EXPECT_EQ(gm->outcome(), "continue offer");
}

TEST_F(OutcomeTest, ACrashDuringTheCheckWinsAndTheCheckDoesNotComplete) {
  Build();
  Play();
  InBay();
  gm->OnParkGear();
  host.StepSeconds(1.5f);
  gm->LevelFailedByCrash();
  // Reaches 5.5 seconds after the shift, past both the end of the hold at 2.5 and the check's
  // completion at 4.
  host.StepSeconds(4);
  EXPECT_TRUE(gm->crashShown());
  EXPECT_TRUE(gm->levelFailed());
  EXPECT_FALSE(gm->levelCompleted());
  EXPECT_FALSE(gm->LevelCompletedPanel->activeSelf());
}

TEST_F(OutcomeTest, DecliningTheContinueOfferFailsTheLevel) {
  Build();
  Play();
  gm->levelTime = 3;
  host.StepSeconds(3.1f);
  // Declining opens the failed page within the call: no step runs before the checks below, and
  // there is no hold.
  gm->OnCloseSaveMe();
  EXPECT_FALSE(gm->saveMePanel->activeSelf());
  EXPECT_TRUE(gm->levelFailedObj->activeSelf());
  EXPECT_EQ(gm->outcome(), "failed");
}

TEST_F(OutcomeTest, PausingDuringTheCheckHoldsTheGauge) {
  Build();
  Play();
  InBay();
  gm->OnParkGear();
  host.StepSeconds(1.5f);
  gm->OnPauseBtn();
  host.StepSeconds(5);
  EXPECT_EQ(gauge->fillAmount(), 0.35f);
  EXPECT_FALSE(gm->levelCompleted());
  gm->OnHidePause();
  // 1.5 seconds before the pause and 3 after it make 4.5 of check time, past the 4 it needs; the 5
  // paused seconds add nothing.
  host.StepSeconds(3);
  EXPECT_TRUE(gm->levelCompleted());
}

}  // namespace
}  // namespace leveltest
