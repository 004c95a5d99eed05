#include "engine/platform/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {
std::mutex logMutex;
std::FILE* logFile = nullptr;
bool quietStderr = false;
}  // namespace

void Log::Line(std::string_view text) {
  std::lock_guard lock(logMutex);
  if (!quietStderr) std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
  if (logFile) {
    std::fprintf(logFile, "%.*s\n", static_cast<int>(text.size()), text.data());
    std::fflush(logFile);
  }
}

void Log::OpenFile(const std::string& path) {
  std::lock_guard lock(logMutex);
  if (logFile) std::fclose(logFile);
  logFile = std::fopen(path.c_str(), "a");
}

void Log::FileLine(std::string_view text) {
  std::lock_guard lock(logMutex);
  if (!logFile) return;
  std::fprintf(logFile, "%.*s\n", static_cast<int>(text.size()), text.data());
  std::fflush(logFile);
}

void Log::CloseFile() {
  std::lock_guard lock(logMutex);
  if (logFile) std::fclose(logFile);
  logFile = nullptr;
}

void Log::SetQuiet(bool quiet) {
  std::lock_guard lock(logMutex);
  quietStderr = quiet;
}

}  // namespace engine
