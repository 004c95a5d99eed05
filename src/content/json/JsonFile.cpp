#include "content/json/JsonFile.h"

#include <fstream>
#include <set>
#include <sstream>
#include <vector>

namespace game {

namespace {

using nlohmann::json;

// Follows the parser through the document to spot a field given twice in one object, which
// the document model would silently collapse into the last value.
class DuplicateFinder {
 public:
  explicit DuplicateFinder(Problems& problems) : problems_(problems) {}

  bool operator()(int /*depth*/, json::parse_event_t event, json& parsed) {
    switch (event) {
      case json::parse_event_t::object_start:
        Push(true);
        break;
      case json::parse_event_t::array_start:
        Push(false);
        break;
      case json::parse_event_t::key:
        Key(parsed.get<std::string>());
        break;
      case json::parse_event_t::value:
        ElementDone();
        break;
      case json::parse_event_t::object_end:
      case json::parse_event_t::array_end:
        frames_.pop_back();
        ElementDone();
        break;
    }
    return true;
  }

 private:
  struct Frame {
    bool isObject;
    std::string path;
    std::set<std::string> keys;
    std::string key;
    size_t index = 0;
  };

  std::string ChildPath() const {
    if (frames_.empty()) return "";
    const Frame& f = frames_.back();
    if (f.isObject) return f.path.empty() ? f.key : f.path + "." + f.key;
    return f.path + "[" + std::to_string(f.index) + "]";
  }
  void Push(bool isObject) { frames_.push_back({isObject, ChildPath(), {}, {}, 0}); }
  void Key(const std::string& key) {
    Frame& f = frames_.back();
    f.key = key;
    if (!f.keys.insert(key).second) problems_.Add(ChildPath(), "field given twice");
  }
  void ElementDone() {
    if (!frames_.empty() && !frames_.back().isObject) ++frames_.back().index;
  }

  Problems& problems_;
  std::vector<Frame> frames_;
};

}  // namespace

std::pair<int, int> JsonFile::LineAndColumn(const std::string& text, size_t offset) {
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

std::optional<json> JsonFile::Parse(const std::string& text, Problems& problems) {
  const size_t before = problems.size();
  DuplicateFinder finder(problems);
  try {
    json doc = json::parse(text, std::ref(finder));
    if (problems.size() != before) return std::nullopt;
    return doc;
  } catch (const json::parse_error& e) {
    // e.byte counts from 1 and points at the character that broke the syntax.
    const size_t offset = e.byte > 0 ? e.byte - 1 : 0;
    const auto [line, column] = LineAndColumn(text, offset);
    std::string what = e.what();
    // Keep the parser's own words but drop its internal prefix and position.
    const size_t cut = what.find("syntax error");
    what = cut == std::string::npos ? what : what.substr(cut);
    problems.AddAt(line, column, "not valid JSON: " + what);
    return std::nullopt;
  }
}

std::optional<json> JsonFile::Read(const std::string& path, Problems& problems) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    problems.AddFile("cannot be opened (missing or unreadable)");
    return std::nullopt;
  }
  in.seekg(0, std::ios::end);
  const auto size = static_cast<long long>(in.tellg());
  in.seekg(0, std::ios::beg);
  if (size < 0 || static_cast<unsigned long long>(size) > kMaxBytes) {
    problems.AddFile("is larger than " + std::to_string(kMaxBytes / (1024 * 1024)) + " MB");
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), problems);
}

}  // namespace game
