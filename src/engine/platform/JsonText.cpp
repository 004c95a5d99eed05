/*
 * Parses JSON in one pass while a callback notes repeated field names, and turns either kind of
 * failure into a discarded value plus a reason. After a failed parse the same text is parsed
 * again, because only the exception tells the byte, which is then counted into a line and column.
 * The reason is a bare predicate, so the caller can put the file's name in front.
 */
#include "engine/platform/JsonText.h"

#include <set>
#include <vector>

namespace engine {
namespace {

using nlohmann::json;

std::string Where(const std::string& text, size_t offset) {
  const auto [line, column] = JsonLineAndColumn(text, offset);
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

std::pair<int, int> JsonLineAndColumn(const std::string& text, size_t offset) {
  int line = 1, column = 1;
  for (size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return {line, column};
}

json ParseJsonText(const std::string& text, std::string& error) {
  error.clear();
  // One set of field names for each object being read; arrays hold an empty place.
  std::vector<std::set<std::string>> open;
  std::string twice;
  const json::parser_callback_t watch = [&](int, json::parse_event_t event, json& value) {
    switch (event) {
      case json::parse_event_t::object_start:
      case json::parse_event_t::array_start:
        open.emplace_back();
        break;
      case json::parse_event_t::object_end:
      case json::parse_event_t::array_end:
        if (!open.empty()) open.pop_back();
        break;
      case json::parse_event_t::key:
        // A nested object has its own set: {"a":1,"b":{"a":2}} passes, {"a":1,"a":2} does not.
        if (!open.empty() && !open.back().insert(value.get<std::string>()).second && twice.empty())
          twice = value.get<std::string>();
        break;
      default:
        break;
    }
    return true;
  };
  json doc = json::parse(text, watch, /*allow_exceptions=*/false);
  if (doc.is_discarded()) {
    // The parser says where only through its exception; ask once more for the place.
    try {
      json again = json::parse(text);  // throws, saying where
      again.clear();
      error = "is not JSON";
    } catch (const json::parse_error& e) {
      // The parser counts bytes from 1: byte 6 is offset 5, column 6 on the first line.
      error = "is not JSON (syntax error at " + Where(text, e.byte == 0 ? 0 : e.byte - 1) + ")";
    } catch (const json::exception&) {
      error = "is not JSON (a number out of range)";
    }
    return json::value_t::discarded;
  }
  if (!twice.empty()) {
    error = "gives the field \"" + twice + "\" twice";
    return json::value_t::discarded;
  }
  return doc;
}

}  // namespace engine
