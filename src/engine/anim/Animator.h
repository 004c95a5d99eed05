#pragma once
// An animation controller's parameters and its current named state. The game sets integer,
// boolean and trigger parameters and plays states by name; what a value means on screen
// (a gate that opens, a counter that blinks) is attached by content through onChanged,
// which hears every parameter change and every state played.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {

class Animator : public Component {
 public:
  float speed = 1;
  // (name of the parameter or state, this animator) after each change.
  std::function<void(const std::string&, Animator&)> onChanged;

  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  // A trigger stays set until something consumes it (ConsumeTrigger) or ResetTrigger.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool GetTrigger(std::string_view name) const;
  // True once for each SetTrigger: clears it.
  bool ConsumeTrigger(std::string_view name);

  void Play(std::string_view state);
  const std::string& currentState() const { return state_; }

 private:
  void Changed(const std::string& name);

  std::map<std::string, int, std::less<>> ints_;
  std::map<std::string, bool, std::less<>> bools_;
  std::map<std::string, bool, std::less<>> triggers_;
  std::string state_;
};

}  // namespace engine
