#pragma once
// Which physical key stands for each game key, by the platform's key names ("Escape", "A",
// "Left", "Return", "F11"; SDL scancode names). The platform layer looks a pressed key's
// name up with KeyFromName; a settings screen rebinds by name and can save the table as
// (Key, name) pairs. A key may have more than one name (Escape is also the phone's
// "AC Back"); a name belongs to at most one key.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Key.h"

namespace engine {

struct KeyBinding {
  Key key;
  std::string name;
};

class KeyBindings {
 public:
  KeyBindings();  // the default table

  // The default table: every key once in Key order, then the extra names.
  static const std::vector<KeyBinding>& Defaults();

  // The key bound to this physical key name (names compare without regard to case).
  std::optional<Key> KeyFromName(std::string_view name) const;
  // The first physical key name bound to `key`; empty when it has none.
  const std::string& NameOf(Key key) const;
  // Makes `name` the only physical key of `key`. A key that held the name before loses it,
  // so one physical key never means two things. False (and no change) for an empty name or
  // Key::Count.
  bool Rebind(Key key, std::string name);
  void ResetToDefaults();

  const std::vector<KeyBinding>& table() const { return table_; }

 private:
  std::vector<KeyBinding> table_;
};

}  // namespace engine
