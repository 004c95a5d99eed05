#pragma once
// Reads a data file as JSON. A missing file, anything but a regular file, a file past the size
// cap, a syntax error (with its line and column), a field written twice in the same object, a
// number too large for a double and nesting past kMaxDepth are problems; the text is never
// half accepted and reading never throws.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "content/json/Problems.h"

namespace game {

class JsonFile {
 public:
  // Larger files are refused: no level or vehicle list comes near this.
  static constexpr size_t kMaxBytes = 4 * 1024 * 1024;
  // Deeper nesting is refused: our files nest a handful of levels.
  static constexpr size_t kMaxDepth = 64;

  // The parsed document, or nullopt with the reasons in `problems`.
  static std::optional<nlohmann::json> Read(const std::string& path, Problems& problems);
  // The same for text already in memory (problems still name `problems.file()`).
  static std::optional<nlohmann::json> Parse(const std::string& text, Problems& problems);

  // The bytes of a regular file of at most `maxBytes`, however the file reports its size
  // (FIFOs, devices and folders are refused without waiting on them).
  static bool ReadText(const std::string& path, size_t maxBytes, std::string& text,
                       Problems& problems);

  // Line and column (both from 1) of the byte at `offset` (from 0).
  static std::pair<int, int> LineAndColumn(const std::string& text, size_t offset);
};

}  // namespace game
