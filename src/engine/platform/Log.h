#pragma once
// Plain log lines, no levels: to stderr and, once a log file is open, to it. Never pass a key,
// token or password. Control characters and invalid UTF-8 are replaced (PrintableText), so a
// line is always one printable line.
//
// In the file each line starts with its local time ("2027-01-04 16:55:03.120 "). When the file
// reaches kRotateBytes it becomes "<path>.1" (replacing an older one) and a new file begins,
// so the log never takes more than about twice that.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Log {
 public:
  static constexpr std::uintmax_t kRotateBytes = 1024 * 1024;

  static void Line(std::string_view text);
  // Also appends every later line to this file (created when missing). `rotateBytes` is the
  // size at which it is rotated (tests choose a small one).
  static void OpenFile(const std::string& path, std::uintmax_t rotateBytes = kRotateBytes);
  static void CloseFile();
  // Only to the log file: the run's heading lines and the online services' chatter, which
  // would be noise on the terminal.
  static void FileLine(std::string_view text);
  // Tests silence stderr; the file (if any) still receives lines.
  static void SetQuiet(bool quiet);
};

}  // namespace engine
