/*
 * Keeps the settings as one JSON object in memory, guarded by a single mutex, and mirrors it to
 * disk. Open replaces the object with what Read finds, Get copies a section out, and Set changes
 * one section and has WriteLocked rewrite the whole file. After Close, as before Open, there is no
 * path, so a write is skipped and counts as a success.
 */
#include "engine/platform/SettingsFile.h"

#include <filesystem>
#include <fstream>
#include <mutex>
#include <system_error>

#include "engine/platform/Log.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

std::mutex settingsMutex;
std::string settingsPath;
nlohmann::json sections = nlohmann::json::object();

nlohmann::json Read(const std::string& path) {
  std::ifstream in(path);
  if (!in) return nlohmann::json::object();
  nlohmann::json doc = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
  if (doc.is_object()) return doc;
  std::error_code ec;
  fs::rename(path, path + ".bad", ec);
  Log::Line("The settings file " + path + " is not valid JSON; it was kept as " + path +
            ".bad and the default settings are used.");
  return nlohmann::json::object();
}

// The caller must already hold settingsMutex; a std::mutex cannot be locked twice by one thread,
// so this must not lock it again.
bool WriteLocked() {
  if (settingsPath.empty()) return true;
  const std::string temporary = settingsPath + ".new";
  {
    // The inner block destroys the stream, and so closes the file, before the rename gives it the
    // real name.
    std::ofstream out(temporary, std::ios::trunc);
    out << sections.dump(2) << "\n";
    if (!out.flush()) return false;
  }
  std::error_code ec;
  fs::rename(temporary, settingsPath, ec);
  return !ec;
}

}  // namespace

void SettingsFile::Open(const std::string& path) {
  std::lock_guard lock(settingsMutex);
  settingsPath = path;
  sections = Read(path);
}

void SettingsFile::Close() {
  std::lock_guard lock(settingsMutex);
  settingsPath.clear();
  sections = nlohmann::json::object();
}

nlohmann::json SettingsFile::Get(std::string_view section) {
  std::lock_guard lock(settingsMutex);
  const auto it = sections.find(section);
  return it == sections.end() ? nlohmann::json() : *it;
}

bool SettingsFile::Set(std::string_view section, nlohmann::json value) {
  std::lock_guard lock(settingsMutex);
  sections[std::string(section)] = std::move(value);
  if (WriteLocked()) return true;
  Log::Line("Cannot write the settings file " + settingsPath + "; the change lasts this run only.");
  return false;
}

const std::string& SettingsFile::path() {
  std::lock_guard lock(settingsMutex);
  return settingsPath;
}

}  // namespace engine
