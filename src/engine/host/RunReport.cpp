#include "engine/host/RunReport.h"

#include <fstream>

#include "engine/platform/Log.h"

namespace engine {
namespace {
nlohmann::json& Fields() {
  static nlohmann::json fields = nlohmann::json::object();
  return fields;
}
unsigned long revisionCount = 0;
}  // namespace

void RunReport::Set(const std::string& field, nlohmann::json value) {
  Fields()[field] = std::move(value);
  ++revisionCount;
}
const nlohmann::json& RunReport::fields() { return Fields(); }
void RunReport::Clear() {
  Fields() = nlohmann::json::object();
  ++revisionCount;
}
unsigned long RunReport::revision() { return revisionCount; }

bool RunReport::WriteTo(const std::string& path) {
  std::ofstream out(path, std::ios::trunc);
  // Text that is not valid UTF-8 (a binary level file quoted in a problem) is repaired, so
  // the report is always valid JSON.
  out << Fields().dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  out.close();
  if (!out) {
    Log::Line("could not write the report to " + path);
    return false;
  }
  return true;
}

}  // namespace engine
