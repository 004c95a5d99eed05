/*
 * Uses the UI components directly, with no canvas or pointer, to pin down their defaults, ranges
 * and listener calls. A Host is created before any GameObject in the tests that need one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/host/Host.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

using namespace engine;

namespace {

TEST(UIModel, ImageShowsAllOfItselfUntilToldOtherwise) {
  Host host;
  Image* img = GameObject::Create("Bar")->AddComponent<Image>();
  EXPECT_EQ(img->type(), Image::Type::Simple);
  EXPECT_EQ(img->fillAmount(), 1);
  EXPECT_EQ(img->fillOrigin(), 0);
  EXPECT_TRUE(img->raycastTarget);
  EXPECT_EQ(img->color(), Color::white);
  // Amounts outside 0 to 1 are clamped to the nearer end instead of being refused.
  for (auto [given, kept] :
       std::vector<std::pair<float, float>>{{0.3f, 0.3f}, {-0.2f, 0}, {1.5f, 1}}) {
    img->SetFillAmount(given);
    EXPECT_EQ(img->fillAmount(), kept) << given;
  }
}

TEST(UIModel, ButtonListenersCanAllBeRemoved) {
  Host host;
  Button* b = GameObject::Create("Play")->AddComponent<Button>();
  int first = 0, second = 0;
  b->onClick.AddListener([&] { ++first; });
  b->onClick.AddListener([&] { ++second; });
  b->onClick.Invoke();
  EXPECT_EQ(first + second, 2);
  b->onClick.RemoveAllListeners();
  b->onClick.Invoke();
  EXPECT_EQ(first + second, 2);
  EXPECT_EQ(b->onClick.listenerCount(), 0);
}

TEST(UIModel, ListenerMayReplaceTheListenersWhileBeingCalled) {
  UIEvent<> e;
  int old = 0, replacement = 0;
  // Which listeners run is settled when Invoke starts: the second one is still called after its
  // removal, so old reaches 2, and the replacement waits for the next Invoke.
  e.AddListener([&] {
    ++old;
    e.RemoveAllListeners();
    e.AddListener([&] { ++replacement; });
  });
  e.AddListener([&] { ++old; });  // still called this time
  e.Invoke();
  EXPECT_EQ(old, 2);
  EXPECT_EQ(replacement, 0);
  e.Invoke();
  EXPECT_EQ(replacement, 1);
}

TEST(UIModel, SliderValueStaysInRangeAndReportsOnlyChanges) {
  Host host;
  Slider* s = GameObject::Create("Slider")->AddComponent<Slider>();
  s->minValue = 1;
  s->maxValue = 5;
  s->wholeNumbers = true;
  std::vector<float> heard;
  s->onValueChanged.AddListener([&](float v) { heard.push_back(v); });
  // Values are rounded to 3, 3 and, after clamping 9, to 5. The second 3 is no change and is not
  // reported.
  s->SetValue(3.4f);
  s->SetValue(3.2f);  // still 3
  s->SetValue(9);
  s->SetValueWithoutNotify(2);
  EXPECT_EQ(heard, (std::vector<float>{3, 5}));
  EXPECT_EQ(s->value(), 2);
  // The value 2 lies a quarter of the way from 1 to 5: (2 - 1) / (5 - 1).
  EXPECT_FLOAT_EQ(s->normalizedValue(), 0.25f);
}

}  // namespace
