// Button clicks: the click template outlives a scene load and then removes itself.
#include "MenuHarness.h"
#include "content/sounds/SoundRecipes.h"
#include "content/sounds/Sounds.h"
#include "engine/audio/NullAudioBackend.h"

using namespace fe;

namespace {

using ClickSound = MenuHarness;

int LiveClicks(engine::Host& host) {
  int n = 0;
  for (const auto& o : host.engine().objects()) n += !o->destroyed() && o->name() == "ButtonClick";
  return n;
}

TEST_F(ClickSound, ClickSurvivesTheSceneLoadAndGoesAway) {
  game::Menu& m = OpenMenu();
  m.OnClick();
  EXPECT_EQ(LiveClicks(host), 1);
  ASSERT_TRUE(host.LoadScene("SignInPage"));
  EXPECT_EQ(LiveClicks(host), 1);
  Wait(0.5f);
  EXPECT_EQ(LiveClicks(host), 0);
}

}  // namespace

namespace {

// The sounds are still being made on their own thread when the first button is pressed:
// the click still plays, the whole clip.
TEST_F(ClickSound, AClickBeforeTheSoundsAreReadyStillPlaysTheWholeClip) {
  auto owned = std::make_unique<engine::NullAudioBackend>();
  engine::NullAudioBackend* books = owned.get();
  engine::Audio::SetBackend(std::move(owned));
  game::Sounds::SynthesiseInBackground();
  game::Menu& m = OpenMenu();
  m.OnClick();
  EXPECT_EQ(books->playCount("click"), 1);
  const auto clip = game::Sounds::Get("click");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->samples, game::SoundRecipes::Click()->samples);
  engine::Audio::Reset();
}

}  // namespace
