/*
 * Checks the SDL backend in two parts: the static conversion of mono float clips to interleaved
 * 16-bit samples, which needs no device, and the voices of an open mixer, which are told apart by
 * source id. The second part is skipped when no audio driver opens.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/sdl/SdlAudioBackend.h"

using namespace engine;

namespace {

std::shared_ptr<AudioClip> Ramp(size_t n, int rate) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = "ramp";
  clip->sampleRate = rate;
  for (size_t i = 0; i < n; ++i)
    clip->samples.push_back(static_cast<float>(i) / static_cast<float>(n));
  return clip;
}

TEST(SdlAudioBackend, ConversionKeepsTheDurationAtTheDeviceRate) {
  struct Case {
    int clipRate, deviceRate, channels;
    float pitch;
    size_t frames;
  };
  // The 4410 samples last 0.2 s at 22050 Hz, which takes 8820 frames at 44100 Hz. Pitch 2 plays
  // twice as fast and halves 4410 to 2205.
  for (const Case& c : std::vector<Case>{{44100, 44100, 2, 1, 4410},
                                         {22050, 44100, 2, 1, 8820},
                                         {44100, 48000, 1, 1, 4800},
                                         {44100, 44100, 2, 2, 2205}}) {
    const auto out =
        SdlAudioBackend::Convert(*Ramp(4410, c.clipRate), c.deviceRate, c.channels, c.pitch);
    EXPECT_EQ(out.size(), c.frames * static_cast<size_t>(c.channels))
        << c.clipRate << " to " << c.deviceRate << " at pitch " << c.pitch;
  }
}

TEST(SdlAudioBackend, ConversionCopiesMonoToEveryChannelAndClipsOverload) {
  AudioClip clip;
  clip.samples = {0.5f, 2.0f, -3.0f};
  const auto out = SdlAudioBackend::Convert(clip, clip.sampleRate, 2, 1);
  ASSERT_EQ(out.size(), 6u);
  EXPECT_EQ(out[0], out[1]);
  // Half of 32767 is 16383.5, rounded up. Overload stops at the same size on both sides, so -32768
  // is not used.
  EXPECT_EQ(out[0], 16384);
  EXPECT_EQ(out[2], 32767);
  EXPECT_EQ(out[4], -32767);
}

// With SDL's dummy driver (set for the tests) the mixer runs without a sound card.
TEST(SdlAudioBackend, VoicesPlayStopAndPause) {
  auto backend = SdlAudioBackend::Open();
  if (!backend) GTEST_SKIP() << "no audio driver at all";
  auto clip = Ramp(44100, 44100);
  backend->Play(1, clip, {1, 1, true});
  EXPECT_TRUE(backend->IsPlaying(1));
  EXPECT_FALSE(backend->IsPlaying(2));
  backend->SetPaused(1, true);
  // A paused voice counts as not playing, though it still exists and can be resumed.
  EXPECT_FALSE(backend->IsPlaying(1));
  backend->SetPaused(1, false);
  backend->PlayOneShot(2, clip, 0.5f);
  EXPECT_TRUE(backend->IsPlaying(2));
  backend->Stop(1);
  EXPECT_FALSE(backend->IsPlaying(1));
  EXPECT_TRUE(backend->IsPlaying(2));
}

}  // namespace
