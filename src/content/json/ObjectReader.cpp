/*
 * Turns the fields of a JSON object into checked values. A getter looks its key up through Field,
 * which also records the name in asked_, then tests type and range and falls back after reporting
 * a problem. Required getters handle absence first and leave the checking to their overload with a
 * fallback. Nested objects get readers of their own that share the same Problems. Finish must come
 * after the last read, because it compares the object's keys with asked_ and then detaches the
 * reader. Readers point into the parsed document, which has to outlive them.
 */
#include "content/json/ObjectReader.h"

#include <cctype>
#include <cstdio>

#include "engine/platform/PrintableText.h"

namespace game {

using nlohmann::json;

namespace {

std::string RangeText(const std::string& what, double min, double max) {
  return what + " from " + ObjectReader::FormatNumber(min) + " to " +
         ObjectReader::FormatNumber(max);
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  // The cast matters because tolower is undefined for negative values, which a plain char can hold
  // for non-ASCII bytes.
  const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
  return -1;
}

std::optional<engine::Color> ParseColour(const std::string& text) {
  // Both accepted lengths leave an even number of digits after the '#', so text[i + 1] below stays
  // inside the string. "#ff8000" gives 255, 128, 0 and keeps the preset alpha of 255.
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  uint8_t bytes[4] = {0, 0, 0, 255};
  for (size_t i = 1, b = 0; i < text.size(); i += 2, ++b) {
    const int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    bytes[b] = static_cast<uint8_t>(hi * 16 + lo);
  }
  return engine::Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

}  // namespace

ObjectReader::ObjectReader(const json* value, std::string path, Problems& problems)
    : value_(value), path_(std::move(path)), problems_(&problems) {
  // A value of the wrong type is reported once here and then handled like a missing object, so
  // reading its fields adds no further problems.
  if (value_ && !value_->is_object()) {
    problems_->Add(path_, "expected an object, found " + Describe(*value_));
    value_ = nullptr;
  }
}

std::string ObjectReader::FieldPath(std::string_view key) const {
  return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
}

bool ObjectReader::Has(std::string_view key) const {
  return value_ && value_->find(key) != value_->end();
}

void ObjectReader::Problem(std::string_view key, const std::string& message) {
  problems_->Add(FieldPath(key), message);
}

const json* ObjectReader::Field(std::string_view key, bool required, const std::string& expected) {
  // Recorded before the early returns, so that an absent optional field still appears among the
  // known names in Finish, and one with a bad value is not reported again as unknown.
  asked_.insert(std::string(key));
  if (!value_) return nullptr;
  const auto it = value_->find(key);
  // An explicit null counts as present: it gets past this test and fails the caller's type check
  // instead.
  if (it == value_->end()) {
    if (required) Problem(key, "missing (expected " + expected + ")");
    return nullptr;
  }
  return &*it;
}

std::string ObjectReader::FormatNumber(double value) {
  char text[32];
  // %g keeps six significant digits and drops trailing zeros: 0.5 stays "0.5", while 1234567
  // becomes "1.23457e+06".
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

std::string ObjectReader::Describe(const json& value) {
  switch (value.type()) {
    case json::value_t::null:
      return "null";
    case json::value_t::boolean:
      return value.get<bool>() ? "true" : "false";
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
    case json::value_t::number_float:
      return FormatNumber(value.get<double>());
    case json::value_t::string: {
      std::string s = value.get<std::string>();
      // Sizes are in bytes; the limit of 37 leaves room for the three dots within 40.
      if (s.size() > 40) s = std::string(engine::CutAtCharacter(s, 37)) + "...";
      return "\"" + s + "\"";
    }
    case json::value_t::array:
      return "an array";
    case json::value_t::object:
      return "an object";
    default:
      return "something else";
  }
}

// The range texts are made only for a problem: reading a good file formats no numbers.
float ObjectReader::Number(std::string_view key, float min, float max) {
  // Has comes first so that the range text is built only when the field is absent. The result is
  // then min, which keeps the value within the caller's range.
  if (!Has(key)) {
    Field(key, true, RangeText("a number", min, max));
    return min;
  }
  return Number(key, min, max, min);
}

float ObjectReader::Number(std::string_view key, float min, float max, float fallback) {
  const json* v = Field(key, false, {});
  if (!v) return fallback;
  // The type test must come first, since get<double> throws on a value that is not a number or
  // boolean. Both bounds are inclusive.
  const bool fits = v->is_number() && v->get<double>() >= min && v->get<double>() <= max;
  if (!fits) {
    Problem(key, "expected " + RangeText("a number", min, max) + ", found " + Describe(*v));
    return fallback;
  }
  return static_cast<float>(v->get<double>());
}

int ObjectReader::Integer(std::string_view key, int min, int max) {
  if (!Has(key)) {
    Field(key, true, RangeText("a whole number", min, max));
    return min;
  }
  return Integer(key, min, max, min);
}

int ObjectReader::Integer(std::string_view key, int min, int max, int fallback) {
  const json* v = Field(key, false, {});
  if (!v) return fallback;
  // 3.0 is stored as a float and refused, although it is whole. Comparing as long long makes
  // 3000000000 out of range rather than letting it wrap in the cast to int.
  if (!v->is_number_integer() || v->get<long long>() < min || v->get<long long>() > max) {
    Problem(key, "expected " + RangeText("a whole number", min, max) + ", found " + Describe(*v));
    return fallback;
  }
  return static_cast<int>(v->get<long long>());
}

bool ObjectReader::Bool(std::string_view key) {
  // This lookup reports only absence; the overload looks the field up again and reports a wrong
  // type, so one fault gives one problem.
  if (!Field(key, true, "true or false")) return false;
  return Bool(key, false);
}

bool ObjectReader::Bool(std::string_view key, bool fallback) {
  const json* v = Field(key, false, "true or false");
  if (!v) return fallback;
  if (!v->is_boolean()) {
    Problem(key, "expected true or false, found " + Describe(*v));
    return fallback;
  }
  return v->get<bool>();
}

std::string ObjectReader::Text(std::string_view key, size_t maxLength) {
  const std::string expected = "a text of at most " + std::to_string(maxLength) + " characters";
  if (!Field(key, true, expected)) return "";
  return Text(key, maxLength, "");
}

std::string ObjectReader::Text(std::string_view key, size_t maxLength,
                               const std::string& fallback) {
  const std::string expected = "a text of at most " + std::to_string(maxLength) + " characters";
  const json* v = Field(key, false, expected);
  if (!v) return fallback;
  if (!v->is_string() || v->get_ref<const std::string&>().size() > maxLength) {
    Problem(key, "expected " + expected + ", found " + Describe(*v));
    return fallback;
  }
  return v->get<std::string>();
}

namespace {
std::string ChoiceText(const std::vector<std::string_view>& choices) {
  std::string text = "one of";
  // "one of" is six characters long, so a size of 6 marks the first choice, which gets a space;
  // later ones get a comma.
  for (auto c : choices)
    text += std::string(text.size() > 6 ? ", " : " ") + "\"" + std::string(c) + "\"";
  return text;
}
}  // namespace

int ObjectReader::Choice(std::string_view key, const std::vector<std::string_view>& choices) {
  if (!Field(key, true, ChoiceText(choices))) return 0;
  return Choice(key, choices, 0);
}

// The index follows the order of `choices`, so reordering that list changes what callers receive.
// Matching is exact, including case.
int ObjectReader::Choice(std::string_view key, const std::vector<std::string_view>& choices,
                         int fallback) {
  const std::string expected = ChoiceText(choices);
  const json* v = Field(key, false, expected);
  if (!v) return fallback;
  if (v->is_string()) {
    int index = 0;
    for (auto c : choices) {
      if (v->get_ref<const std::string&>() == c) return index;
      ++index;
    }
  }
  Problem(key, "expected " + expected + ", found " + Describe(*v));
  return fallback;
}

engine::Color ObjectReader::Colour(std::string_view key) {
  if (!Field(key, true, "a colour \"#rrggbb\"")) return engine::Color::white;
  return Colour(key, engine::Color::white);
}

engine::Color ObjectReader::Colour(std::string_view key, engine::Color fallback) {
  const std::string expected = "a colour \"#rrggbb\" or \"#rrggbbaa\"";
  const json* v = Field(key, false, expected);
  if (!v) return fallback;
  if (v->is_string()) {
    // Text that is no colour falls through to the same problem as a value that is not text.
    if (auto c = ParseColour(v->get<std::string>())) return *c;
  }
  Problem(key, "expected " + expected + ", found " + Describe(*v));
  return fallback;
}

engine::Vec3 ObjectReader::Vec3(std::string_view key, float min, float max) {
  ObjectReader v = Object(key);
  // Braces evaluate left to right, so problems come in x, y, z order. If the object is missing,
  // the three reads quietly give min.
  const engine::Vec3 result{v.Number("x", min, max), v.Number("y", min, max),
                            v.Number("z", min, max)};
  v.Finish();
  return result;
}

engine::Vec3 ObjectReader::Vec3(std::string_view key, float min, float max, float yFallback) {
  ObjectReader v = Object(key);
  const engine::Vec3 result{v.Number("x", min, max), v.Number("y", min, max, yFallback),
                            v.Number("z", min, max)};
  v.Finish();
  return result;
}

engine::Vec2 ObjectReader::GroundVec(std::string_view key, float min, float max) {
  ObjectReader v = Object(key);
  const engine::Vec2 result{v.Number("x", min, max), v.Number("z", min, max)};
  v.Finish();
  return result;
}

ObjectReader ObjectReader::Object(std::string_view key) {
  return ObjectReader(Field(key, true, "an object"), FieldPath(key), *problems_);
}

// Only an absent field gives nullopt. A present value of the wrong type gives a reader that has
// reported it and is no longer valid.
std::optional<ObjectReader> ObjectReader::OptionalObject(std::string_view key) {
  const json* v = Field(key, false, "an object");
  if (!v) return std::nullopt;
  return ObjectReader(v, FieldPath(key), *problems_);
}

void ObjectReader::Objects(std::string_view key, size_t minCount, size_t maxCount, bool required,
                           const std::function<void(ObjectReader&)>& each) {
  const std::string count = minCount == maxCount
                                ? std::to_string(minCount)
                                : std::to_string(minCount) + " to " + std::to_string(maxCount);
  const std::string expected = "a list of " + count + " objects";
  const json* v = Field(key, required, expected);
  if (!v) return;
  if (!v->is_array() || v->size() < minCount || v->size() > maxCount) {
    const std::string found = v->is_array() ? std::to_string(v->size()) + " entries" : Describe(*v);
    Problem(key, "expected " + expected + ", found " + found);
    // A list of the wrong length is still read, so its entries' problems show up in the same run.
    // With 12 entries and a maximum of 10, the count is reported and the first 10 are read.
    if (!v->is_array()) return;
  }
  for (size_t i = 0; i < v->size() && i < maxCount; ++i) {
    ObjectReader element(&(*v)[i], FieldPath(key) + "[" + std::to_string(i) + "]", *problems_);
    // The element reader lives for one turn of the loop, so `each` must not keep a reference to
    // it.
    each(element);
    element.Finish();
  }
}

void ObjectReader::Refuse(std::string_view key, const std::string& message) {
  // Marks the name as asked for, so that Finish does not report the refused field a second time.
  asked_.insert(std::string(key));
  if (Has(key)) Problem(key, message);
}

void ObjectReader::Finish() {
  if (!value_) return;
  for (const auto& [key, unused] : value_->items()) {
    if (asked_.count(key)) continue;
    std::string known;
    for (const auto& k : asked_) known += (known.empty() ? "" : ", ") + k;
    Problem(key, "unknown field (expected one of: " + known + ")");
  }
  asked_.clear();
  // Later reads return their fallbacks and a second Finish does nothing.
  value_ = nullptr;  // report once
}

}  // namespace game
