#pragma once
// Plain log lines, no levels: to stderr and, once a data folder is known, to a log file.
// Never pass a key, token or password. Control characters and invalid UTF-8 are replaced
// (PrintableText), so a line is always one printable line.
#include <string>
#include <string_view>

namespace engine {

class Log {
 public:
  static void Line(std::string_view text);
  // Also appends every later line to this file (created when missing).
  static void OpenFile(const std::string& path);
  static void CloseFile();
  // Only to the log file: the run's heading lines, which would be noise on the terminal.
  static void FileLine(std::string_view text);
  // Tests silence stderr; the file (if any) still receives lines.
  static void SetQuiet(bool quiet);
};

}  // namespace engine
