/*
 * Checks how an AudioSource turns calls, and the enabling or destroying of its object, into
 * commands for the audio backend. A fresh NullAudioBackend is installed in the global Audio state
 * for each test, and its play counts, volumes and playing flags are read back through a plain
 * pointer. Time passes only through host steps of 0.1 s, so the clip lengths are chosen to end
 * between or after known steps.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/host/Host.h"

using namespace engine;

namespace {

// Silent samples are enough, since only the length matters: 0.2 s at 1000 samples a second makes
// 200 samples.
std::shared_ptr<AudioClip> Clip(const char* name, float seconds) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->sampleRate = 1000;
  clip->samples.assign(static_cast<size_t>(seconds * 1000), 0.0f);
  return clip;
}

class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Audio::Reset();
    auto owned = std::make_unique<NullAudioBackend>();
    // The pointer is taken before ownership moves to Audio, because owned is empty afterwards.
    books = owned.get();
    Audio::SetBackend(std::move(owned));
  }
  void TearDown() override { Audio::Reset(); }

  // A source on a new object, built the way scenes are built.
  AudioSource* MakeSource(std::shared_ptr<AudioClip> clip, bool playOnAwake) {
    AudioSource* s = nullptr;
    // The clip and the flag are set inside the callback so that they are in place when the source
    // wakes; set later, playOnAwake would come too late for the first play.
    host.Build([&] {
      s = GameObject::Create("Speaker")->AddComponent<AudioSource>();
      s->clip = std::move(clip);
      s->playOnAwake = playOnAwake;
    });
    return s;
  }

  Host host{0.1f};
  NullAudioBackend* books = nullptr;
};

// One click and two coins count. Calls made while the source is disabled, its object inactive or
// its clip null are dropped, not saved for later.
TEST_F(AudioSourceTest, PlaysAreCountedPerClipAndOnlyFromLiveSources) {
  AudioSource* s = MakeSource(Clip("click", 0.2f), false);
  s->Play();
  s->PlayOneShot(Clip("coin", 0.1f));
  s->PlayOneShot(Clip("coin", 0.1f), 0.5f);
  s->SetEnabled(false);
  s->Play();
  s->SetEnabled(true);
  s->gameObject()->SetActive(false);
  s->Play();
  s->PlayOneShot(Clip("coin", 0.1f));
  s->gameObject()->SetActive(true);
  s->clip = nullptr;
  s->Play();
  EXPECT_EQ(books->playCount("click"), 1);
  EXPECT_EQ(books->playCount("coin"), 2);
  EXPECT_EQ(books->totalPlays(), 3);
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysEachTimeTheSourceIsEnabled) {
  AudioSource* s = MakeSource(Clip("engine", 1), true);
  EXPECT_EQ(books->playCount("engine"), 1);
  EXPECT_TRUE(s->isPlaying());
  s->gameObject()->SetActive(false);
  EXPECT_FALSE(s->isPlaying());  // deactivating stops the sound
  s->gameObject()->SetActive(true);
  // No step has run in between, so the second count comes from the reactivation alone.
  EXPECT_EQ(books->playCount("engine"), 2);
  MakeSource(Clip("quiet", 1), false);
  EXPECT_EQ(books->playCount("quiet"), 0);
}

TEST_F(AudioSourceTest, ClipEndsAfterItsLengthUnlessItLoops) {
  AudioSource* once = MakeSource(Clip("horn", 0.35f), false);
  AudioSource* loop = MakeSource(Clip("idle", 0.35f), false);
  loop->SetLoop(true);
  once->Play();
  loop->Play();
  // Three steps reach 0.3 s, short of the clip's 0.35 s; the fourth reaches 0.4 s and ends it.
  host.Step(3);
  EXPECT_TRUE(once->isPlaying());
  host.Step(1);
  EXPECT_FALSE(once->isPlaying());
  host.Step(20);
  EXPECT_TRUE(loop->isPlaying());
  loop->Stop();
  EXPECT_FALSE(loop->isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsTheRestOfTheClip) {
  AudioSource* s = MakeSource(Clip("music", 0.5f), false);
  s->Play();
  host.Step(2);
  s->Pause();
  EXPECT_FALSE(s->isPlaying());
  // This pause of 1 s is longer than the whole clip. After 0.2 s played, 0.3 s must remain, so two
  // more steps leave it sounding and the next two end it.
  host.Step(10);
  s->UnPause();
  host.Step(2);
  EXPECT_TRUE(s->isPlaying());
  host.Step(2);
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, MasterVolumeAndMuteReachTheBackend) {
  AudioListener::SetVolume(0.25f);
  EXPECT_FLOAT_EQ(books->masterVolume(), 0.25f);
  // Values above 1 are cut to 1.
  AudioListener::SetVolume(3);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 1);

  AudioSource* s = MakeSource(Clip("wind", 1), false);
  s->SetVolume(0.6f);
  s->Play();
  EXPECT_FLOAT_EQ(books->volumeOf(s->id()), 0.6f);
  // Muting reaches the backend as a volume of 0.
  s->SetMute(true);
  EXPECT_FLOAT_EQ(books->volumeOf(s->id()), 0);
  s->SetMute(false);
  s->SetVolume(0.3f);
  EXPECT_FLOAT_EQ(books->volumeOf(s->id()), 0.3f);

  AudioListener::SetVolume(0);
  auto fresh = std::make_unique<NullAudioBackend>();
  NullAudioBackend* next = fresh.get();
  Audio::SetBackend(std::move(fresh));  // a new backend starts at the current master volume
  EXPECT_FLOAT_EQ(next->masterVolume(), 0);
}

TEST_F(AudioSourceTest, DestroyingTheObjectStopsItsSound) {
  AudioSource* s = MakeSource(Clip("siren", 5), true);
  // The id is copied because the source is gone after the step that carries out Destroy. The clip
  // lasts 5 s, so it cannot have ended by itself.
  const AudioSourceId id = s->id();
  ASSERT_TRUE(books->IsPlaying(id));
  Destroy(s->gameObject());
  host.Step();
  EXPECT_FALSE(books->IsPlaying(id));
}

}  // namespace
