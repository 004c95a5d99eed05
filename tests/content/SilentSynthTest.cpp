// A run nobody hears (headless) makes its clips silent: the same lengths, no synthesis.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "content/sounds/SoundRecipes.h"
#include "content/sounds/Synth.h"

namespace {

using game::SoundRecipes;
using game::Synth;

TEST(SilentSynth, ClipsKeepTheirLengthButHoldNoSound) {
  for (auto make : {SoundRecipes::Click, SoundRecipes::Star, SoundRecipes::Explode,
                    SoundRecipes::Idle, SoundRecipes::Reverse}) {
    Synth::silent = false;
    const auto heard = make();
    // The flag is static and shared by the recipes, so it is set just before the call it is meant
    // for and put back straight after, ahead of the checks and the next recipe.
    Synth::silent = true;
    const auto silent = make();
    Synth::silent = false;
    SCOPED_TRACE(heard->name);
    EXPECT_EQ(silent->name, heard->name);
    EXPECT_EQ(silent->samples.size(), heard->samples.size());
    EXPECT_FLOAT_EQ(silent->length(), heard->length());
    EXPECT_TRUE(std::all_of(silent->samples.begin(), silent->samples.end(),
                            [](float s) { return s == 0; }));
    // This also keeps the check above from passing on nothing: all_of holds for an empty range,
    // any_of does not, and the sizes are equal.
    EXPECT_TRUE(
        std::any_of(heard->samples.begin(), heard->samples.end(), [](float s) { return s != 0; }));
  }
}

}  // namespace
