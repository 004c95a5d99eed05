/*
 * Keeps a table that pairs keys with the names of physical keys and buttons. A key may have
 * several names, and where one is wanted the first in the table counts. Rebind, Assign and
 * FromJson take entries out before they add new ones, so that a name leads to one key. The saved
 * form holds just the keys whose names differ from the defaults.
 */
#include "engine/input/KeyBindings.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

// Ignores case. The casts are needed because tolower is undefined for negative char values.
bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

std::vector<KeyBinding> MakeDefaults() {
  std::vector<KeyBinding> t = {
      {Key::Escape, "Escape"},
      {Key::Enter, "Return"},
      {Key::Space, "Space"},
      {Key::Backspace, "Backspace"},
      {Key::Tab, "Tab"},
      {Key::LeftShift, "Left Shift"},
      {Key::RightShift, "Right Shift"},
      {Key::LeftCtrl, "Left Ctrl"},
      {Key::RightCtrl, "Right Ctrl"},
      {Key::Left, "Left"},
      {Key::Right, "Right"},
      {Key::Up, "Up"},
      {Key::Down, "Down"},
  };
  // Relies on A to Z standing in order in the enum: i = 2 gives Key::C and "C". The digits and
  // function keys below depend on their order in the same way.
  for (int i = 0; i < 26; ++i)
    t.push_back({static_cast<Key>(static_cast<int>(Key::A) + i),
                 std::string(1, static_cast<char>('A' + i))});
  for (int i = 0; i < 10; ++i)
    t.push_back({static_cast<Key>(static_cast<int>(Key::Alpha0) + i),
                 std::string(1, static_cast<char>('0' + i))});
  for (int i = 0; i < 12; ++i)
    t.push_back({static_cast<Key>(static_cast<int>(Key::F1) + i), "F" + std::to_string(i + 1)});
  // Comes after "Escape", as the pad names do, so NameOf and IdOf still return the keyboard name
  // for this key.
  t.push_back({Key::Escape, "AC Back"});
  // Game controller buttons ("Pad " and SDL's button name): Start pauses like the back key,
  // the face buttons pick the gears D, R and P (keys 1, 2, 3), Y the headlights, the right
  // shoulder button holds the handbrake (Space), the direction pad steers like the arrows.
  const std::vector<KeyBinding> pad = {
      {Key::Escape, "Pad Start"},
      {Key::Escape, "Pad Back"},
      {Key::Alpha1, "Pad A"},
      {Key::Alpha2, "Pad B"},
      {Key::Alpha3, "Pad X"},
      {Key::L, "Pad Y"},
      {Key::Left, "Pad DPLeft"},
      {Key::Right, "Pad DPRight"},
      {Key::Up, "Pad DPUp"},
      {Key::Down, "Pad DPDown"},
      {Key::Space, "Pad RightShoulder"},
  };
  t.insert(t.end(), pad.begin(), pad.end());
  return t;
}

}  // namespace

const std::vector<KeyBinding>& KeyBindings::Defaults() {
  static const std::vector<KeyBinding> table = MakeDefaults();
  return table;
}

KeyBindings::KeyBindings() : table_(Defaults()) {}

std::optional<Key> KeyBindings::KeyFromName(std::string_view name) const {
  for (const KeyBinding& b : table_)
    if (SameName(b.name, name)) return b.key;
  return std::nullopt;
}

// Returns an empty string for an unbound key. The reference points into the table, so copy the
// name if the bindings may change while it is in use.
const std::string& KeyBindings::NameOf(Key key) const {
  static const std::string none;
  for (const KeyBinding& b : table_)
    if (b.key == key) return b.name;
  return none;
}

// Leaves the key with this one name, dropping its others on the keyboard and pad alike. A key that
// held the name loses it: after Rebind(Key::Space, "W"), Key::W has no name.
bool KeyBindings::Rebind(Key key, std::string name) {
  if (name.empty() || key == Key::Count) return false;
  std::erase_if(table_,
                [&](const KeyBinding& b) { return b.key == key || SameName(b.name, name); });
  table_.push_back({key, std::move(name)});
  return true;
}

void KeyBindings::ResetToDefaults() { table_ = Defaults(); }

// The prefix must match exactly, case and space included, although name lookup ignores case.
InputDevice KeyBindings::DeviceOf(std::string_view name) {
  return name.rfind("Pad ", 0) == 0 ? InputDevice::Pad : InputDevice::Keyboard;
}

const std::string& KeyBindings::NameOf(Key key, InputDevice device) const {
  static const std::string none;
  for (const KeyBinding& b : table_)
    if (b.key == key && DeviceOf(b.name) == device) return b.name;
  return none;
}

// Unlike Rebind, replaces only the key's names on the same device: giving Space the name "W"
// removes "Space" but keeps "Pad RightShoulder". A name owned by a key in `kept` is refused, and
// `holder`, if given, receives that key.
bool KeyBindings::Assign(Key key, std::string name, const std::vector<Key>& kept, Key* holder) {
  if (name.empty() || key == Key::Count) return false;
  if (const auto owner = KeyFromName(name)) {
    // Nothing changes here, so the key's other names stay: assigning "Pad Back" to Escape keeps
    // "Pad Start" as well.
    if (*owner == key) return true;
    if (std::find(kept.begin(), kept.end(), *owner) != kept.end()) {
      if (holder) *holder = *owner;
      return false;
    }
  }
  const InputDevice device = DeviceOf(name);
  std::erase_if(table_, [&](const KeyBinding& b) {
    return (b.key == key && DeviceOf(b.name) == device) || SameName(b.name, name);
  });
  table_.push_back({key, std::move(name)});
  return true;
}

// The key's first default name, which does not change when the player rebinds it. Saved bindings
// use it as their field name, so reordering the defaults could change what old saves mean.
const std::string& KeyBindings::IdOf(Key key) {
  static const std::string none;
  for (const KeyBinding& b : Defaults())
    if (b.key == key) return b.name;
  return none;
}

// Matches exactly, case included, and only the first default name counts: "AC Back" is a name of
// Escape but not an id.
std::optional<Key> KeyBindings::KeyFromId(std::string_view id) {
  for (int k = 0; k < kKeyCount; ++k)
    if (IdOf(static_cast<Key>(k)) == id) return static_cast<Key>(k);
  return std::nullopt;
}

namespace {
std::vector<std::string> NamesOf(const std::vector<KeyBinding>& table, Key key) {
  std::vector<std::string> names;
  for (const KeyBinding& b : table)
    if (b.key == key) names.push_back(b.name);
  // Sorted so that ToJson's comparison with the defaults ignores the order of the entries.
  std::sort(names.begin(), names.end());
  return names;
}
}  // namespace

nlohmann::json KeyBindings::ToJson() const {
  nlohmann::json out = nlohmann::json::object();
  for (int k = 0; k < kKeyCount; ++k) {
    const Key key = static_cast<Key>(k);
    const auto names = NamesOf(table_, key);
    // A key left without names is written as an empty list, or loading would give it its defaults
    // back. Space moved to "W" saves as "Space": ["W"] and "W": [].
    if (names != NamesOf(Defaults(), key)) out[IdOf(key)] = names;
  }
  return out;
}

void KeyBindings::FromJson(const nlohmann::json& json, std::string& problems) {
  // Keys absent from the JSON keep their defaults, and a value that is not an object means all
  // defaults, with no problem reported.
  ResetToDefaults();
  if (!json.is_object()) return;
  // Every changed key loses its default names first, so names can move between keys.
  std::vector<std::pair<Key, std::vector<std::string>>> wanted;
  for (const auto& [id, names] : json.items()) {
    const auto key = KeyFromId(id);
    // An empty list passes and leaves the key unbound. One empty or non-string entry rejects the
    // whole list, and the key keeps its default names.
    const bool listOfNames =
        names.is_array() && std::all_of(names.begin(), names.end(), [](const auto& n) {
          return n.is_string() && !n.template get<std::string>().empty();
        });
    if (!key || !listOfNames) {
      problems += "unknown key binding '" + id + "'; ";
      continue;
    }
    wanted.emplace_back(*key, names.get<std::vector<std::string>>());
    std::erase_if(table_, [&](const KeyBinding& b) { return b.key == *key; });
  }
  for (const auto& [key, names] : wanted) {
    for (const std::string& name : names) {
      // The earlier holder keeps a name claimed twice. With "Space": ["W"] but no entry for W,
      // Key::W still holds "W", so Space ends up with no name and the clash is reported.
      if (KeyFromName(name)) {
        problems += "'" + name + "' is bound twice; ";
        continue;
      }
      table_.push_back({key, name});
    }
  }
}

}  // namespace engine
