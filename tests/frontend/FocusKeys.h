#pragma once
// Menus by keys and controller buttons, as a player presses them through the window's event
// pump: taps by the physical key's name, the chosen button, the buttons that can take the
// focus, and walks over them.
#include <array>
#include <deque>
#include <set>
#include <string>

#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"

namespace fe {

class FocusKeys {
 public:
  explicit FocusKeys(engine::Host& host) : host_(host) {}

  // A press and release by the physical key's name.
  void Tap(const std::string& name) {
    engine::Input::PressKeyNamed(name);
    host_.Step();
    engine::Input::ReleaseKeyNamed(name);
    host_.Step();
  }
  engine::FocusNavigator& nav() { return *engine::FocusNavigator::instance; }
  engine::Button* Focused() { return nav().focused(); }
  std::set<engine::Button*> Reachable() {
    const auto r = nav().Reachable();
    return {r.begin(), r.end()};
  }
  // Every button one key press at a time from the chosen one, going back to each button
  // found to try its four directions.
  std::set<engine::Button*> WalkAll(const std::array<std::string, 4>& directions) {
    std::set<engine::Button*> seen{Focused()};
    std::deque<engine::Button*> todo{Focused()};
    while (!todo.empty()) {
      engine::Button* from = todo.front();
      todo.pop_front();
      for (const std::string& d : directions) {
        nav().Focus(from);
        Tap(d);
        if (seen.insert(Focused()).second) todo.push_back(Focused());
      }
    }
    return seen;
  }
  // Tab until `target` has the focus, then Enter; false when Tab never reached it.
  bool PressWithKeys(engine::GameObject* target) {
    for (size_t i = 0; i <= Reachable().size() + 1; ++i) {
      if (Focused() && Focused()->gameObject() == target) {
        Tap("Return");
        return true;
      }
      Tap("Tab");
    }
    return false;
  }
  static std::string Names(const std::set<engine::Button*>& buttons) {
    std::string out;
    for (engine::Button* b : buttons) out += b->gameObject()->name() + " ";
    return out;
  }

 private:
  engine::Host& host_;
};

}  // namespace fe
