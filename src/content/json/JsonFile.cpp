#include "content/json/JsonFile.h"

#include <set>
#include <vector>

#include "engine/platform/JsonText.h"
#include "engine/platform/SmallFile.h"

namespace game {

namespace {

using nlohmann::json;

// Builds the document from the parser's events and checks what the document model cannot
// tell afterwards: a field given twice in one object (it would keep only the last value), a
// number too large for a double (with the field it belongs to) and nesting past kMaxDepth.
// Each open object or array keeps only its own key or index, so memory follows the file's
// size, never the square of its depth.
class DocumentBuilder {
 public:
  DocumentBuilder(json& root, Problems& problems) : dom_(root, false), problems_(problems) {}

  bool null() { return Value() && dom_.null(); }
  bool boolean(bool v) { return Value() && dom_.boolean(v); }
  bool number_integer(json::number_integer_t v) { return Value() && dom_.number_integer(v); }
  bool number_unsigned(json::number_unsigned_t v) { return Value() && dom_.number_unsigned(v); }
  bool number_float(json::number_float_t v, const std::string& s) {
    return Value() && dom_.number_float(v, s);
  }
  bool string(std::string& v) { return Value() && dom_.string(v); }
  bool binary(json::binary_t& v) { return Value() && dom_.binary(v); }

  bool start_object(std::size_t n) { return Open(true) && dom_.start_object(n); }
  bool start_array(std::size_t n) { return Open(false) && dom_.start_array(n); }
  bool end_object() { return Close() && dom_.end_object(); }
  bool end_array() { return Close() && dom_.end_array(); }

  bool key(std::string& k) {
    Frame& f = frames_.back();
    f.key = k;
    f.started = true;
    if (!f.keys.insert(k).second) problems_.Add(Path(), "field given twice");
    return dom_.key(k);
  }

  bool parse_error(std::size_t position, const std::string& /*token*/,
                   const nlohmann::detail::exception& e) {
    error_ = Error{position, e.id, e.what()};
    return false;
  }

  struct Error {
    size_t position;
    int id;
    std::string what;
  };
  const std::optional<Error>& error() const { return error_; }
  bool tooDeep() const { return tooDeep_; }

  // The dotted path of the value being read now ("bay.size.x", "coins[2]").
  std::string Path() const { return PathWith(false); }
  // The same for a value the parser refused before it began (the next array element).
  std::string PathOfNext() const { return PathWith(true); }

 private:
  struct Frame {
    bool isObject = false;
    bool started = false;  // a key was read (objects) or an element begun (arrays)
    std::string key;
    size_t index = 0;
    std::set<std::string> keys;
  };

  std::string PathWith(bool nextElement) const {
    std::string path;
    for (size_t i = 0; i < frames_.size(); ++i) {
      const Frame& f = frames_[i];
      const bool last = i + 1 == frames_.size();
      if (f.isObject) {
        if (f.started) path += (path.empty() ? "" : ".") + f.key;
      } else if (f.started || (last && nextElement)) {
        const size_t index = last && nextElement && f.started ? f.index + 1 : f.index;
        path += "[" + std::to_string(index) + "]";
      }
    }
    return path;
  }

  // Called as an element begins: counts array elements so Path() names the right one.
  void Begin() {
    if (frames_.empty()) return;
    Frame& f = frames_.back();
    if (f.isObject) {
      f.started = true;
    } else if (f.started) {
      ++f.index;
    } else {
      f.started = true;
    }
  }
  bool Value() {
    Begin();
    return true;
  }
  bool Open(bool isObject) {
    Begin();
    if (frames_.size() >= JsonFile::kMaxDepth) {
      tooDeep_ = true;
      problems_.Add(Path(), "nested deeper than " + std::to_string(JsonFile::kMaxDepth) +
                                " levels of objects and arrays");
      return false;
    }
    Frame frame;
    frame.isObject = isObject;
    frames_.push_back(std::move(frame));
    return true;
  }
  bool Close() {
    frames_.pop_back();
    return true;
  }

  nlohmann::detail::json_sax_dom_parser<json> dom_;
  Problems& problems_;
  std::vector<Frame> frames_;
  std::optional<Error> error_;
  bool tooDeep_ = false;
};

// The parser's own words without its internal prefix and position.
std::string ParserWords(const std::string& what) {
  const size_t cut = what.find("syntax error");
  return cut == std::string::npos ? what : what.substr(cut);
}

}  // namespace

std::pair<int, int> JsonFile::LineAndColumn(const std::string& text, size_t offset) {
  return engine::JsonLineAndColumn(text, offset);
}

std::optional<json> JsonFile::Parse(const std::string& text, Problems& problems) {
  const size_t before = problems.size();
  json doc;
  DocumentBuilder builder(doc, problems);
  // Never throws: every problem comes back through the builder.
  json::sax_parse(text, &builder, json::input_format_t::json, true, false);
  if (const auto& error = builder.error()) {
    constexpr int kNumberOverflow = 406;
    if (error->id == kNumberOverflow) {
      problems.Add(builder.PathOfNext(),
                   "expected a number a double can hold, found one too large");
    } else {
      // The position counts from 1 and points at the character that broke the syntax.
      const auto [line, column] =
          LineAndColumn(text, error->position > 0 ? error->position - 1 : 0);
      problems.AddAt(line, column, "not valid JSON: " + ParserWords(error->what));
    }
    return std::nullopt;
  }
  if (builder.tooDeep() || problems.size() != before) return std::nullopt;
  return doc;
}

std::optional<json> JsonFile::Read(const std::string& path, Problems& problems) {
  std::string text;
  if (!ReadText(path, kMaxBytes, text, problems)) return std::nullopt;
  return Parse(text, problems);
}

bool JsonFile::ReadText(const std::string& path, size_t maxBytes, std::string& text,
                        Problems& problems) {
  engine::SmallFileError error;
  if (engine::ReadSmallFile(path, maxBytes, text, error)) return true;
  problems.AddFile(error.what);
  return false;
}

}  // namespace game
