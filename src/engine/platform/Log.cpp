/*
 * Writes cleaned lines to stderr and to an optional log file. Text goes through PrintableText
 * before the one mutex is taken; that mutex guards the file handle and the quiet flag, and keeps
 * lines from different threads from mixing.
 */
#include "engine/platform/Log.h"

#include <cstdio>
#include <mutex>

#include "engine/platform/PrintableText.h"

namespace engine {
namespace {
std::mutex logMutex;
std::FILE* logFile = nullptr;
bool quietStderr = false;
}  // namespace

void Log::Line(std::string_view raw) {
  // Lines often carry text from files and replies: one line each, nothing a terminal obeys.
  const std::string text = PrintableText(raw);
  std::lock_guard lock(logMutex);
  if (!quietStderr) std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
  if (logFile) {
    std::fprintf(logFile, "%.*s\n", static_cast<int>(text.size()), text.data());
    // Flushed per line, so lines already written outlast a crash of the game.
    std::fflush(logFile);
  }
}

void Log::OpenFile(const std::string& path) {
  std::lock_guard lock(logMutex);
  if (logFile) std::fclose(logFile);
  // If the open fails, logFile is null and later lines skip the file.
  logFile = std::fopen(path.c_str(), "a");
}

void Log::FileLine(std::string_view raw) {
  const std::string text = PrintableText(raw);
  std::lock_guard lock(logMutex);
  if (!logFile) return;
  std::fprintf(logFile, "%.*s\n", static_cast<int>(text.size()), text.data());
  std::fflush(logFile);
}

void Log::CloseFile() {
  std::lock_guard lock(logMutex);
  if (logFile) std::fclose(logFile);
  // Null again, so a later line does not go to the closed file.
  logFile = nullptr;
}

void Log::SetQuiet(bool quiet) {
  std::lock_guard lock(logMutex);
  quietStderr = quiet;
}

}  // namespace engine
