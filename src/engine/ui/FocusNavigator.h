#pragma once
// Menus without a mouse. One navigator (on an object kept across scenes) chooses a button
// among those a click could reach now: active, interactable, on screen and not covered by
// anything at their centre (a pop-up's backdrop covers the page below it). Objects under a
// FocusIgnore (the driving controls) never take the focus.
//
//   arrows, D-pad, left stick   the nearest button that way
//   Tab / Shift+Tab             the next / previous button in reading order
//   Enter, Space, pad A         press the chosen button (a real press and release at its centre)
//   Escape, pad B               the way back: a BackButton the player can reach now is
//                               pressed (the key then reaches nothing else); else the
//                               screens' own back key
//
// When the chosen button goes away (a screen opens or closes) the last chosen button that is
// reachable again is chosen, else the first useful one: a FocusFirst button, else the largest
// (the screen's main action), the top-left one of equal ones. A frame of four bars shows the
// choice once a navigation key has been used; a pointer press hides it again.
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

class Button;
class Image;

// Marks a part of the interface whose buttons the navigator skips.
class FocusIgnore : public Component {};

// Marks the button chosen first when its screen opens.
class FocusFirst : public Component {};

// Marks a pop-up's way back (its close, OK or stay button): Escape and a controller's B press
// it while it can take the focus.
class BackButton : public Component {};

class FocusNavigator : public Component {
 public:
  static constexpr float kRepeatDelay = 0.4f;  // a held direction moves again after this
  static constexpr float kRepeatEvery = 0.15f;
  static constexpr float kStickPush = 0.6f;  // stick travel that counts as a push
  static constexpr float kFrameWidth = 4;    // reference pixels
  static constexpr int kIdleLookEvery = 6;   // frames between looks while nobody navigates

  static inline Color frameColor = Color::FromBytes(255, 200, 40);

  static FocusNavigator* instance;

  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

  Button* focused() const { return focused_; }
  bool frameShown() const { return shown_; }
  // The buttons that can take the focus now, in reading order.
  std::vector<Button*> Reachable() const;
  // Chooses this button (when reachable) and shows the frame.
  void Focus(Button* button);

 private:
  enum class Move { None, Up, Down, Left, Right, Next, Previous };
  Move ReadMove();
  Move Repeated(Move held, bool fresh);
  void Choose(const std::vector<Button*>& reachable);
  void Step(Move move, const std::vector<Button*>& reachable);
  void Press();
  bool PressBackButton();
  void BuildFrame();
  void PlaceFrame(const std::vector<Button*>& reachable);
  void Remember(Button* button);

  Button* focused_ = nullptr;
  std::vector<Button*> history_;  // chosen before, latest last
  bool shown_ = false;
  Move heldMove_ = Move::None;
  float heldFor_ = 0;
  float nextRepeat_ = 0;
  int idleFrames_ = 0;
  GameObject* frame_ = nullptr;
  Image* bars_[4] = {};
};

}  // namespace engine
