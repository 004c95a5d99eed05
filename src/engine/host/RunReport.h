#pragma once
// Facts about a run that the executable writes as one JSON object at exit (--report FILE).
// Game code adds its own fields (the outcome of a level, the score …).
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

class RunReport {
 public:
  static void Set(const std::string& field, nlohmann::json value);
  static const nlohmann::json& fields();
  static void Clear();
  // Rises with every Set and Clear: a writer that finds it where it left it knows the fields
  // it wrote are still there.
  static unsigned long revision();
  // False (with a log line) when the file cannot be written.
  static bool WriteTo(const std::string& path);
};

}  // namespace engine
