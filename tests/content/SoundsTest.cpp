#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/sounds/SoundRecipes.h"
#include "content/sounds/Sounds.h"

using game::Sounds;

namespace {

struct Expected {
  const char* name;
  float seconds;
  bool loops;
};

const std::vector<Expected> kClips = {
    {"click", 0.05f, false}, {"beep", 0.2f, false},      {"star", 0.6f, false},
    {"coin", 0.35f, false},  {"explode", 1.2f, false},   {"crash", 0.6f, false},
    {"brake", 0.8f, false},  {"idle", 1.0f, true},       {"rev", 1.0f, true},
    {"reverse", 1.0f, true}, {"switchIn", 0.25f, false}, {"switchOut", 0.25f, false},
};

float Peak(const std::vector<float>& s) {
  float p = 0;
  for (float v : s) p = std::max(p, std::abs(v));
  return p;
}

TEST(Sounds, EveryClipHasItsLengthAndIsAudibleWithoutClipping) {
  for (const Expected& e : kClips) {
    const auto clip = Sounds::Get(e.name);
    ASSERT_TRUE(clip) << e.name;
    EXPECT_EQ(clip->name, e.name);
    EXPECT_NEAR(clip->length(), e.seconds, 1.0f / clip->sampleRate) << e.name;
    const float peak = Peak(clip->samples);
    EXPECT_LE(peak, 0.9f + 1e-6f) << e.name << " leaves headroom";
    EXPECT_GT(peak, 0.3f) << e.name << " is loud enough to hear";
    for (float v : clip->samples) ASSERT_TRUE(std::isfinite(v)) << e.name;
  }
}

TEST(Sounds, OneShotsFadeOutAndLoopsJoinWithoutAClick) {
  for (const Expected& e : kClips) {
    const auto& s = Sounds::Get(e.name)->samples;
    ASSERT_GT(s.size(), 100u);
    if (e.loops) {
      // The jump from the last sample back to the first is no bigger than a normal step.
      float largestStep = 0;
      for (size_t i = 1; i < s.size(); ++i)
        largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
      EXPECT_LE(std::abs(s.front() - s.back()), largestStep) << e.name;
    } else {
      EXPECT_LT(std::abs(s.back()), 0.05f) << e.name << " ends near silence";
    }
  }
}

TEST(Sounds, KnownByNameAndMadeOnce) {
  EXPECT_EQ(Sounds::Names().size(), kClips.size());
  EXPECT_EQ(Sounds::Get("beep"), Sounds::Get("beep"));
  EXPECT_EQ(Sounds::Get("no such sound"), nullptr);
}

}  // namespace

namespace {

// The windowed game makes its sounds on a thread of its own while the window opens; a sound
// asked for at once (a click on the first frame) is the whole clip, made once.
TEST(Sounds, ClipsAskedForWhileTheBackgroundMakesThemAreWhole) {
  Sounds::SynthesiseInBackground();
  const std::vector<std::pair<std::string, std::shared_ptr<engine::AudioClip> (*)()>> recipes = {
      {"click", game::SoundRecipes::Click},
      {"idle", game::SoundRecipes::Idle},
      {"reverse", game::SoundRecipes::Reverse},
      {"explode", game::SoundRecipes::Explode}};
  for (const auto& [name, recipe] : recipes) {
    const auto clip = Sounds::Get(name);
    ASSERT_TRUE(clip) << name;
    EXPECT_EQ(clip->samples, recipe()->samples) << name;
    EXPECT_EQ(Sounds::Get(name), clip) << name << " is made once";
  }
  Sounds::SynthesiseInBackground();  // a second start does nothing
  EXPECT_EQ(Sounds::Names().size(), kClips.size());
}

}  // namespace
