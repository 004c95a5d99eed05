#pragma once
// Reads a data file as JSON. A missing file, a syntax error (with its line and column) and a
// field written twice in the same object are problems; the text is never half accepted.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "content/json/Problems.h"

namespace game {

class JsonFile {
 public:
  // Larger files are refused: no level or vehicle list comes near this.
  static constexpr size_t kMaxBytes = 4 * 1024 * 1024;

  // The parsed document, or nullopt with the reasons in `problems`.
  static std::optional<nlohmann::json> Read(const std::string& path, Problems& problems);
  // The same for text already in memory (problems still name `problems.file()`).
  static std::optional<nlohmann::json> Parse(const std::string& text, Problems& problems);

  // Line and column (both from 1) of the byte at `offset` (from 0).
  static std::pair<int, int> LineAndColumn(const std::string& text, size_t offset);
};

}  // namespace game
