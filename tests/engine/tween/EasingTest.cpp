/*
 * Pins the easing curves from two sides: by value at one sample point for chosen names, and by
 * their ends for a wide set of names. In the first two tests a name goes through EaseFromName and
 * the resulting type into Ease, so a wrong lookup and a wrong formula both surface as a wrong
 * number. The last test uses the enum directly and checks that overshooting curves really pass
 * outside 0 to 1.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/tween/Easing.h"

namespace engine {
namespace {

struct EaseCase {
  const char* name;
  float t;
  float expected;
};

TEST(Easing, NamedCurvesGiveTheirValues) {
  // Expected values follow from the closed forms: easeOutQuart at 0.5 is 1 - 0.5^4 = 0.9375, and
  // easeInOutQuad at 0.25 is 2 * 0.25^2 = 0.125.
  const EaseCase cases[] = {
      {"linear", 0.5f, 0.5f},
      {"easeInQuad", 0.5f, 0.25f},
      {"easeOutQuad", 0.5f, 0.75f},
      {"easeInOutQuad", 0.25f, 0.125f},
      {"easeInCubic", 0.5f, 0.125f},
      {"easeOutQuart", 0.5f, 0.9375f},
      {"easeInQuint", 0.5f, 0.03125f},
      {"easeOutSine", 0.5f, std::sqrt(0.5f)},
      {"easeInOutSine", 0.5f, 0.5f},
      {"easeInCirc", 0.5f, 1 - std::sqrt(0.75f)},
      {"easeOutExpo", 0.5f, 0.96875f},
      {"easeInExpo", 0.5f, 0.03125f},
      {"easeOutBounce", 0.5f, 0.765625f},
      {"easeInBack", 0.5f, 0.125f * (2.70158f - 2 * 1.70158f)},  // dips below 0 first
      {"bounce", 0.5f, 0.96875f},                                // unknown: ease-out exponential
      {"", 0.5f, 0.96875f},
      {"EASEINQUAD", 0.5f, 0.25f},  // letter case does not matter
  };
  for (const auto& c : cases)
    EXPECT_NEAR(Ease(EaseFromName(c.name), c.t), c.expected, 1e-5f) << c.name << " at " << c.t;
}

TEST(Easing, EveryCurveRunsFromZeroToOne) {
  for (const char* family :
       {"Quad", "Cubic", "Quart", "Quint", "Sine", "Expo", "Circ", "Back", "Bounce", "Elastic"})
    for (const char* form : {"easeIn", "easeOut", "easeInOut"}) {
      const std::string name = std::string(form) + family;
      const EaseType type = EaseFromName(name);
      // An unknown name falls back to OutExpo, so that result for another name means the lookup
      // missed it.
      if (name != "easeOutExpo") {
        EXPECT_NE(type, EaseType::OutExpo) << name << " is not known";
      }
      EXPECT_NEAR(Ease(type, 0), 0, 1e-6f) << name;
      EXPECT_NEAR(Ease(type, 1), 1, 1e-6f) << name;
    }
  for (EaseType type : {EaseType::Linear, EaseType::Spring}) {
    EXPECT_NEAR(Ease(type, 0), 0, 1e-6f);
    EXPECT_NEAR(Ease(type, 1), 1, 1e-6f);
  }
}

TEST(Easing, OvershootingCurvesLeaveTheRange) {
  EXPECT_GT(Ease(EaseType::OutBack, 0.6f), 1.0f);
  EXPECT_GT(Ease(EaseType::Spring, 0.5f), 1.0f);
  EXPECT_LT(Ease(EaseType::InElastic, 0.9f), 0.0f);
}

}  // namespace
}  // namespace engine
