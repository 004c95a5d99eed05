/*
 * Finds a level's display name without building the level. LevelTitle looks in its cache, then
 * reads the file and hands the text to LevelNameIn, whose event handler stops the JSON parser once
 * the top-level "name" has been met.
 */
#include "content/level/LevelTitles.h"

#include <map>
#include <nlohmann/json.hpp>
#include <utility>

#include "content/json/JsonFile.h"
#include "content/level/LevelLoader.h"
#include "engine/platform/SmallFile.h"

namespace game {

namespace {

using nlohmann::json;

constexpr size_t kMaxNameLength = 60;  // as the level reader allows

// Follows the parser's events only until the top-level "name" has its value.
class NameFinder : public json::json_sax_t {
 public:
  std::string name;

  bool key(string_t& k) override {
    // Set anew at each key, so the flag speaks of the latest key only; the depth keeps a "name"
    // inside a nested object from being taken.
    atName_ = depth_ == 1 && k == "name";
    return true;
  }
  bool string(string_t& v) override {
    // A name that is too long is not stored, yet the parse still ends here, and the title falls
    // back to the number.
    if (atName_ && v.size() <= kMaxNameLength) name = v;
    return Value();
  }
  bool null() override { return Value(); }
  bool boolean(bool) override { return Value(); }
  bool number_integer(number_integer_t) override { return Value(); }
  bool number_unsigned(number_unsigned_t) override { return Value(); }
  bool number_float(number_float_t, const string_t&) override { return Value(); }
  bool binary(binary_t&) override { return Value(); }
  bool start_object(std::size_t) override { return Open(); }
  bool start_array(std::size_t) override { return Open(); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    return false;
  }

 private:
  // False ends the parse: the name's value has been seen.
  bool Value() { return !atName_; }
  bool Open() {
    if (atName_) return false;  // a name that is no text
    ++depth_;
    return true;
  }
  bool Close() {
    --depth_;
    return true;
  }

  int depth_ = 0;
  bool atName_ = false;
};

}  // namespace

std::string LevelNameIn(const std::string& text) {
  NameFinder finder;
  // The result is ignored because it is false both for broken text and for a parse stopped on
  // purpose; finder.name tells them apart.
  json::sax_parse(text, &finder);
  return finder.name;
}

std::string LevelTitle(int mode, int level) {
  static std::map<std::pair<int, int>, std::string> known;
  const auto key = std::make_pair(mode, level);
  if (auto it = known.find(key); it != known.end()) return it->second;
  std::string text, name;
  engine::SmallFileError error;
  if (LevelCountOfMode(mode) >= level && level >= 1 &&
      engine::ReadSmallFile(LevelPath(mode, level), JsonFile::kMaxBytes, text, error))
    name = LevelNameIn(text);
  std::string title = name.empty() ? "LEVEL " + std::to_string(level) : name;
  // The fallback is remembered too, so an unreadable file is not tried again.
  known[key] = title;
  return title;
}

}  // namespace game
