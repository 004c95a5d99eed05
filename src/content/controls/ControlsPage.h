#pragma once
// The controls page: each driving action with its keyboard key and its controller button,
// each a button that rebinds it. Pressing one waits for the next key (or controller button);
// a key another action already has is refused with a message; Escape (or the controller's B)
// keeps the old one. Every change goes at once to the settings file ("keys"). Reached from
// the menu's settings and the pause page; Escape, B or Back closes it.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/input/Input.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class ControlsPage : public engine::Component {
 public:
  struct Action {
    engine::Key key;
    const char* label;
  };
  // The actions listed, in the page's order.
  static const std::vector<Action>& Actions();
  // The action's label, or the key's own name for keys that are not listed.
  static std::string LabelOf(engine::Key key);

  static ControlsPage* instance;
  // Builds the page over everything else in the current scene (once; a second call keeps
  // the open one).
  static ControlsPage* Open();

  void Close();
  // Waiting for a new key (or button) of this row.
  void StartRebind(size_t row, engine::InputDevice device);
  bool waiting() const { return waitingRow_ >= 0; }
  const std::string& message() const;

  void OnDestroy() override;

 private:
  struct Row {
    engine::Button* keyboard = nullptr;
    engine::Button* pad = nullptr;
  };
  void Build();
  bool Capture(std::string_view name, std::optional<engine::Key> key);
  void Assign(const std::string& name);
  void ResetAll();
  void Refresh();
  void Say(const std::string& text);

  std::vector<Row> rows_;
  engine::Text* message_ = nullptr;
  int waitingRow_ = -1;
  engine::InputDevice waitingDevice_ = engine::InputDevice::Keyboard;
};

}  // namespace game
