#pragma once
// The record of calls by name that nothing answered. Every component lists the methods it
// offers by name (ENGINE_NAMED_METHODS); the game's own Invoke, SendMessage and tween
// completions must name one of them, and a test walks every scene with this record to check
// it. A name made from outside data (a rule code of the ad configuration) may be unknown: it
// is logged once (FirstTime) and ignored.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;

class NamedCalls {
 public:
  // Whether `component` lists `method` among its calls by name.
  static bool Lists(const Component& component, std::string_view method);
  // `method` was asked of `receiver` (an object's name) and nothing there lists it.
  static void NoteMissing(std::string_view receiver, std::string_view method);
  // "receiver.method" of every such call since the last Forget, each once.
  static const std::vector<std::string>& missing();
  static void Forget();
  // True the first time in the run that `name` is asked for (to log an unknown name once).
  static bool FirstTime(std::string_view name);
};

}  // namespace engine
