/*
 * Writes cleaned text lines to stderr and to an optional log file that is rotated by size. The
 * public methods take one mutex, which guards the file handle, path, limit, byte count and quiet
 * flag; the helpers ending in Locked expect it to be held already. Each file write checks the
 * counted size first, rotates if needed, then adds the line's length to the count.
 */
#include "engine/platform/Log.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "engine/platform/PrintableText.h"

namespace engine {
namespace {

std::mutex logMutex;
std::FILE* logFile = nullptr;
std::string logPath;
std::uintmax_t logLimit = Log::kRotateBytes;
std::uintmax_t logSize = 0;
bool quietStderr = false;

// "2027-01-04 16:55:03.120 ": the wall clock, only for the reader of the log.
std::string Stamp() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()) % 1000;
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[40];
  // Fills 19 characters for a four-digit year; the milliseconds are then appended at text + n,
  // giving 24 in all.
  const size_t n = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  std::snprintf(text + n, sizeof text - n, ".%03d ", static_cast<int>(ms.count()));
  return text;
}

void OpenLocked() {
  logFile = std::fopen(logPath.c_str(), "a");
  std::error_code ec;
  const auto size = std::filesystem::file_size(logPath, ec);
  // Appending continues an existing file, so its present size counts towards the limit.
  logSize = ec ? 0 : size;
}

// The full file becomes "<path>.1" and a new one starts; called with the lock held.
void RotateLocked() {
  std::fclose(logFile);
  std::error_code ec;
  std::filesystem::rename(logPath, logPath + ".1", ec);
  // If the rename failed, this reopens the same full file, and the next line tries to rotate
  // again.
  OpenLocked();
}

void ToFileLocked(const std::string& text) {
  if (!logFile) return;
  // Checked before writing, so the last line may pass the limit: with a limit of 100 and 99 bytes
  // counted, a 30-byte line makes 129 and the next line rotates.
  if (logSize >= logLimit) RotateLocked();
  // Reopening after a rotation can fail and leave no file.
  if (!logFile) return;
  const std::string line = Stamp() + text + "\n";
  std::fwrite(line.data(), 1, line.size(), logFile);
  std::fflush(logFile);
  logSize += line.size();
}

}  // namespace

void Log::Line(std::string_view raw) {
  // Lines often carry text from files and replies: one line each, nothing a terminal obeys.
  const std::string text = PrintableText(raw);
  std::lock_guard lock(logMutex);
  if (!quietStderr) std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
  ToFileLocked(text);
}

void Log::OpenFile(const std::string& path, std::uintmax_t rotateBytes) {
  std::lock_guard lock(logMutex);
  if (logFile) std::fclose(logFile);
  logPath = path;
  logLimit = rotateBytes;
  OpenLocked();
}

void Log::FileLine(std::string_view raw) {
  const std::string text = PrintableText(raw);
  std::lock_guard lock(logMutex);
  ToFileLocked(text);
}

void Log::CloseFile() {
  std::lock_guard lock(logMutex);
  if (logFile) std::fclose(logFile);
  // Null marks the file as closed, so later lines skip it and OpenFile does not close it twice.
  logFile = nullptr;
}

void Log::SetQuiet(bool quiet) {
  std::lock_guard lock(logMutex);
  quietStderr = quiet;
}

}  // namespace engine
