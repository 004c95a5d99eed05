#pragma once
// A part of the UI that can be left out as a whole: while `shown` is false nothing under its
// object is drawn or takes the pointer, yet the objects stay active, so their tweens and
// timed sequences go on.
#include "engine/core/Component.h"
#include "engine/ui/UiChanges.h"

namespace engine {

class CanvasGroup : public Component {
 public:
  CanvasGroup() { SetDrawRole(DrawRole::CanvasGroup); }
  bool shown() const { return shown_; }
  void SetShown(bool on) {
    if (on == shown_) return;
    shown_ = on;
    UiChanges::Structure();
  }

 private:
  bool shown_ = true;
};

}  // namespace engine
