#pragma once
// Reads the fields of one JSON object by name, checking each one's type and range. Every
// problem goes to `Problems` with the field's full path ("obstacles[3].size.x") and what was
// expected; the reader then hands back the fallback so that reading goes on and every
// problem of a file is reported at once. Finish() refuses the fields nobody asked for.
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "content/json/Problems.h"
#include "engine/core/Color.h"
#include "engine/core/MathUtil.h"

namespace game {

class ObjectReader {
 public:
  // `value` may be null (a missing object already reported): every read then quietly
  // returns its fallback.
  ObjectReader(const nlohmann::json* value, std::string path, Problems& problems);

  bool valid() const { return value_ != nullptr; }
  const std::string& path() const { return path_; }
  std::string FieldPath(std::string_view key) const;
  bool Has(std::string_view key) const;

  // Required fields report a missing value; the ones with a fallback do not.
  float Number(std::string_view key, float min, float max);
  float Number(std::string_view key, float min, float max, float fallback);
  int Integer(std::string_view key, int min, int max);
  int Integer(std::string_view key, int min, int max, int fallback);
  bool Bool(std::string_view key);
  bool Bool(std::string_view key, bool fallback);
  std::string Text(std::string_view key, size_t maxLength);
  std::string Text(std::string_view key, size_t maxLength, const std::string& fallback);
  // One of `choices`; the index of the one given.
  int Choice(std::string_view key, const std::vector<std::string_view>& choices);
  int Choice(std::string_view key, const std::vector<std::string_view>& choices, int fallback);
  // "#rrggbb" or "#rrggbbaa".
  engine::Color Colour(std::string_view key);
  engine::Color Colour(std::string_view key, engine::Color fallback);
  // {"x", "y", "z"} objects; `yFallback` makes y optional (ground positions).
  engine::Vec3 Vec3(std::string_view key, float min, float max);
  engine::Vec3 Vec3(std::string_view key, float min, float max, float yFallback);
  // {"x", "z"}: a point or an extent on the ground.
  engine::Vec2 GroundVec(std::string_view key, float min, float max);

  ObjectReader Object(std::string_view key);
  std::optional<ObjectReader> OptionalObject(std::string_view key);
  // An array of objects with `minCount` … `maxCount` entries; `each` reads every one. A
  // missing optional array reads as empty.
  void Objects(std::string_view key, size_t minCount, size_t maxCount, bool required,
               const std::function<void(ObjectReader&)>& each);

  // Refuses a field that is present but not allowed here.
  void Refuse(std::string_view key, const std::string& message);

  // Reports every field that was present but never asked for.
  void Finish();

  // How a JSON value looks in a message: a number, "a string", "an array" …
  static std::string Describe(const nlohmann::json& value);
  static std::string FormatNumber(double value);

 private:
  const nlohmann::json* Field(std::string_view key, bool required, const std::string& expected);
  void Problem(std::string_view key, const std::string& message);

  const nlohmann::json* value_;
  std::string path_;
  Problems* problems_;
  std::set<std::string, std::less<>> asked_;
};

}  // namespace game
