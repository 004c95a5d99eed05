#pragma once
// Easing curves of the tweens: each maps the linear progress t in [0, 1] to the eased
// progress (0 at t = 0, 1 at t = 1; "back", "elastic" and "spring" overshoot in between).
#include <string_view>

namespace engine {

enum class EaseType {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InSine,
  OutSine,
  InOutSine,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
  InElastic,
  OutElastic,
  InOutElastic,
  Spring,
};

float Ease(EaseType type, float t);

// "linear", "easeInQuad" … "easeInOutElastic", "spring" (letter case is ignored).
// Any other name gives ease-out exponential, the default curve of the game's tweens.
EaseType EaseFromName(std::string_view name);

}  // namespace engine
