/*
 * Keeps a list of key and name pairs and answers lookups in both directions by scanning it from
 * the front, so list order decides which name stands first for a key. The defaults are built once
 * and copied into a table at construction and on reset, so rebinding changes just that copy.
 */
#include "engine/input/KeyBindings.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

// The size test comes first because std::equal reads as many characters of b as a has. The casts
// are needed because tolower is undefined for most negative values, which a plain char can hold.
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
  // Relies on A to Z being consecutive in Key, as the loops below do for the digits and function
  // keys: i = 3 gives Key::D and "D".
  for (int i = 0; i < 26; ++i)
    t.push_back({static_cast<Key>(static_cast<int>(Key::A) + i),
                 std::string(1, static_cast<char>('A' + i))});
  for (int i = 0; i < 10; ++i)
    t.push_back({static_cast<Key>(static_cast<int>(Key::Alpha0) + i),
                 std::string(1, static_cast<char>('0' + i))});
  for (int i = 0; i < 12; ++i)
    t.push_back({static_cast<Key>(static_cast<int>(Key::F1) + i), "F" + std::to_string(i + 1)});
  // Added after the main entries, as the pad names are, so that NameOf(Key::Escape) finds "Escape"
  // first.
  t.push_back({Key::Escape, "AC Back"});
  // Game controller buttons ("Pad " and SDL's button name): Start pauses like the back key,
  // the face buttons pick the gears D, R and P (keys 1, 2, 3), Y the headlights, the
  // direction pad steers like the arrows.
  const std::vector<KeyBinding> pad = {
      {Key::Escape, "Pad Start"}, {Key::Escape, "Pad Back"},   {Key::Alpha1, "Pad A"},
      {Key::Alpha2, "Pad B"},     {Key::Alpha3, "Pad X"},      {Key::L, "Pad Y"},
      {Key::Left, "Pad DPLeft"},  {Key::Right, "Pad DPRight"}, {Key::Up, "Pad DPUp"},
      {Key::Down, "Pad DPDown"},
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

const std::string& KeyBindings::NameOf(Key key) const {
  // Static, so the reference returned for an unbound key stays valid after the call.
  static const std::string none;
  for (const KeyBinding& b : table_)
    if (b.key == key) return b.name;
  return none;
}

bool KeyBindings::Rebind(Key key, std::string name) {
  if (name.empty() || key == Key::Count) return false;
  // Removes by key and by name before adding. From the defaults, Rebind(Key::W, "Up") drops "W"
  // from Key::W and "Up" from Key::Up, which keeps "Pad DPUp".
  std::erase_if(table_,
                [&](const KeyBinding& b) { return b.key == key || SameName(b.name, name); });
  table_.push_back({key, std::move(name)});
  return true;
}

void KeyBindings::ResetToDefaults() { table_ = Defaults(); }

}  // namespace engine
