#pragma once
// The player's settings that are not progress (the window, the key bindings): one JSON file,
// settings.json in the config folder, a section per subject. Every change is written at once,
// through a temporary file and a rename, so the file is always whole. A file that cannot be
// read as settings is set aside as settings.json.bad (with a log line) and defaults are used.
// Without an open file (tests) the sections live in memory only.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

class SettingsFile {
 public:
  static void Open(const std::string& path);
  static void Close();  // forgets every section
  // The section, or null when it was never set.
  static nlohmann::json Get(std::string_view section);
  // False when the file could not be written (the value is still kept for this run).
  static bool Set(std::string_view section, nlohmann::json value);
  static const std::string& path();
};

}  // namespace engine
