#pragma once
// JSON text read strictly: a syntax error, or a field given twice in one object (the document
// would silently keep only the last value), is refused with a reason that names where. Never
// throws.
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

namespace engine {

// The document, or a discarded value with `error` set ("field \"x\" given twice", "syntax
// error at line 3, column 7").
nlohmann::json ParseJsonText(const std::string& text, std::string& error);

// The line and column (both from 1) of the character at `offset` in `text`.
std::pair<int, int> JsonLineAndColumn(const std::string& text, size_t offset);

}  // namespace engine
