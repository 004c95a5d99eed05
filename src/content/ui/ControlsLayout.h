#pragma once
// Sizes the driving controls (steering wheels, pedals, gear selector) for the window: they
// take a share of the window's height that shrinks as the window grows (a large window has
// room to spare, a small one needs controls a finger or a mouse can still hit), times the
// player's choice of small, medium or large (kept in the preferences as "ControlsSize": 0, 1
// or 2). Each control keeps its corner and grows or shrinks towards it, so the middle of the
// screen, where the car and the bay are, stays clear.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"

namespace engine {
class GameObject;
}

namespace game::ui {

enum class ControlsSize { Small = 0, Medium = 1, Large = 2 };
ControlsSize ControlsSizeSetting();
void SetControlsSizeSetting(ControlsSize size);
const char* ControlsSizeName(ControlsSize size);  // "SMALL", "MEDIUM", "LARGE"

// The scale of the controls (1: as laid out in the 1280 x 720 reference canvas) for a window
// of `width` x `height` pixels.
float ControlsScale(int width, int height, ControlsSize size);

// The settings row for the size: a caption and three buttons ("ControlsSmall", "ControlsMedium",
// "ControlsLarge"), the chosen one lit orange; a press stores the choice, and the controls of
// a level being played follow at once. `first` is the centre of the first button, the others
// follow `step` to the right.
void BuildControlsSizeChoice(engine::GameObject* parent, const std::string& caption,
                             engine::Vec2 captionAt, engine::Vec2 captionSize, engine::Vec2 first,
                             engine::Vec2 buttonSize, float step, int fontSize);

class ControlsLayout : public engine::Component {
 public:
  // A control whose offset from its corner and size follow the scale.
  void Add(engine::GameObject* control);
  void Update() override { Apply(false); }
  void Start() override { Apply(true); }
  float scale() const { return scale_; }

 private:
  struct Control {
    engine::GameObject* object;
    engine::Vec2 corner;  // at scale 1
  };
  static void Place(const Control& c, float scale);
  void Apply(bool always);
  // What the scale was worked out from.
  struct Seen {
    int width = 0, height = 0;
    unsigned changes = 0;
    friend bool operator==(const Seen&, const Seen&) = default;
  };
  Seen seen_;

  std::vector<Control> controls_;
  float scale_ = 1;
};

}  // namespace game::ui
