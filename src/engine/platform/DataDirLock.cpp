/*
 * Claims a folder by opening a lock file in it and taking an exclusive flock without waiting. On
 * failure Claim returns null with a status and error text; on success the returned object owns the
 * descriptor, and destroying it closes the file and so gives up the lock.
 */
#include "engine/platform/DataDirLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace engine {

std::unique_ptr<DataDirLock> DataDirLock::Claim(const std::string& dir, Status& status,
                                                std::string& error) {
  // Set first, so the early returns below need only fill in the error.
  status = Status::kUnusable;
  std::error_code ec;
  if (fs::exists(dir, ec) && !fs::is_directory(dir, ec)) {
    error = "it is not a folder";
    return nullptr;
  }
  fs::create_directories(dir, ec);
  if (ec) {
    error = ec.message();
    return nullptr;
  }
  // Making our own file there is the one sure test that the folder can hold the saves.
  const std::string path = (fs::path(dir) / "zelmorvane.lock").string();
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
  if (fd < 0) {
    error = std::strerror(errno);
    return nullptr;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved at once, because close may overwrite errno.
    const int why = errno;
    ::close(fd);
    if (why == EWOULDBLOCK) {
      status = Status::kInUse;
      error = "another copy of the game is using it";
    } else {
      error = std::strerror(why);
    }
    return nullptr;
  }
  status = Status::kHeld;
  return std::unique_ptr<DataDirLock>(new DataDirLock(fd));
}

DataDirLock::~DataDirLock() { ::close(fd_); }

}  // namespace engine
