#pragma once
// Which physical key stands for each game key, by the platform's key names ("Escape", "A",
// "Left", "Return", "F11"; SDL scancode names). The platform layer looks a pressed key's
// name up with KeyFromName; a settings screen rebinds by name and can save the table as
// (Key, name) pairs. A key may have more than one name (Escape is also the phone's
// "AC Back"); a name belongs to at most one key.
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Key.h"

namespace engine {

// Keyboard keys and game-controller buttons ("Pad A", ...) are bound separately: a key has
// names of each.
enum class InputDevice { Keyboard, Pad };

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

  static InputDevice DeviceOf(std::string_view name);
  // The first name of `key` on that device; empty when it has none there.
  const std::string& NameOf(Key key, InputDevice device) const;
  // Makes `name` the only name of `key` on the name's device, keeping its names on the
  // other. Refused (false, and no change) when one of the `kept` keys (those the game reads)
  // already has the name: `holder` then says which; any other key gives the name up. Also
  // false for an empty name or Key::Count.
  bool Assign(Key key, std::string name, const std::vector<Key>& kept, Key* holder = nullptr);

  // The key's name in the settings file: its first default name ("Escape", "Return", "A",
  // "1", "F12").
  static const std::string& IdOf(Key key);
  static std::optional<Key> KeyFromId(std::string_view id);
  // {"<key id>": ["<name>", ...], ...} for every key whose names differ from the defaults.
  nlohmann::json ToJson() const;
  // The defaults with the file's keys in place. An entry that is not a known key with a list
  // of names, or a name another key already has, is left out and said in `problems`.
  void FromJson(const nlohmann::json& json, std::string& problems);

  const std::vector<KeyBinding>& table() const { return table_; }

 private:
  std::vector<KeyBinding> table_;
};

}  // namespace engine
