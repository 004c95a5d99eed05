// Button clicks: the click template outlives a scene load and then removes itself.
#include "MenuHarness.h"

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
