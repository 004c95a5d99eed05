#pragma once
// The share of the window's pixels the 3D scene is drawn with (the interface is always drawn
// at full size): the player's choice of "Auto", 100 %, 75 % or 50 %, kept in the preferences
// as "RenderScale" (0 to 3). A scene drawn at 75 % has 56 % of the pixels to fill and is
// scaled up smoothly; on a software rasteriser filling pixels is most of a frame's cost.
#include <array>

namespace engine {

enum class RenderScaleChoice { Auto = 0, Full = 1, ThreeQuarters = 2, Half = 3 };

class RenderScale {
 public:
  static constexpr std::array<RenderScaleChoice, 4> kChoices = {
      RenderScaleChoice::Auto, RenderScaleChoice::Full, RenderScaleChoice::ThreeQuarters,
      RenderScaleChoice::Half};
  // The steps "Auto" moves between, largest first.
  static constexpr std::array<float, 3> kSteps = {1.0f, 0.75f, 0.5f};

  // The stored choice ("Auto" when none or a value no choice has).
  static RenderScaleChoice Setting();
  static void SetSetting(RenderScaleChoice choice);
  // Grows with every SetSetting, so a screen showing the choice can follow it cheaply.
  static unsigned changes();

  // "Auto", "100 %", "75 %", "50 %".
  static const char* Name(RenderScaleChoice choice);
  // The fixed scale of a choice; "Auto" has none (0).
  static float Fixed(RenderScaleChoice choice);
};

}  // namespace engine
