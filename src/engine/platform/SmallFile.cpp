/*
 * Opens a file, checks on the open descriptor that it is a regular one, and reads it in chunks up
 * to a limit. A failure leaves its reason in error.what, and an empty reason at the end is what
 * makes the result true. When reading fails part-way, text holds the bytes read so far.
 */
#include "engine/platform/SmallFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

// Uses the largest unit that divides evenly: 4194304 gives 4 MB, while 1536 stays 1536 bytes.
std::string SizeText(size_t bytes) {
  if (bytes % (1024 * 1024) == 0) return std::to_string(bytes / (1024 * 1024)) + " MB";
  if (bytes % 1024 == 0) return std::to_string(bytes / 1024) + " KB";
  return std::to_string(bytes) + " bytes";
}

bool ReadSmallFile(const std::string& path, size_t maxBytes, std::string& text,
                   SmallFileError& error) {
  error = {};
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    error.missing = errno == ENOENT || errno == EACCES || errno == ENOTDIR;
    error.what = error.missing ? "cannot be opened (missing or unreadable)"
                               : std::string("cannot be opened (") + std::strerror(errno) + ")";
    return false;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    error.what = S_ISDIR(info.st_mode) ? "is a folder, not a file" : "is not a regular file";
    ::close(fd);
    return false;
  }
  text.clear();
  char chunk[64 * 1024];
  for (;;) {
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      error.what = std::string("cannot be read (") + std::strerror(errno) + ")";
      break;
    }
    if (got == 0) break;
    // Checked before appending, so text never grows past maxBytes; a file of exactly maxBytes is
    // accepted.
    if (text.size() + static_cast<size_t>(got) > maxBytes) {
      error.what = "is larger than " + SizeText(maxBytes);
      break;
    }
    text.append(chunk, static_cast<size_t>(got));
  }
  ::close(fd);
  return error.what.empty();
}

}  // namespace engine
