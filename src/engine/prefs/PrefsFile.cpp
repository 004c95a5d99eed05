/*
 * Moves a store and its side files to a stamped name that is still free, then flushes the folder.
 * MoveAside tries one name after another through RenameNoReplace: EEXIST sends it on to the next
 * name, while another error on the store itself ends the attempt with its text.
 */
#include "engine/prefs/PrefsFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/platform/Clock.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

// rename() that fails with EEXIST instead of replacing `to`.
int RenameNoReplace(const std::string& from, const std::string& to) {
#ifdef RENAME_NOREPLACE
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  // These two mean that the file system or the kernel does not know the flag; other errors, EEXIST
  // among them, go back to the caller.
  if (errno != EINVAL && errno != ENOSYS) return -1;
#endif
  // This file system cannot refuse by itself: check first.
  std::error_code ec;
  // symlink_status does not follow links, so a dangling link also counts as a taken name.
  if (fs::exists(fs::symlink_status(to, ec))) {
    errno = EEXIST;
    return -1;
  }
  return std::rename(from.c_str(), to.c_str());
}

std::string Stamp() {
  const DateTime now = Clock::Now();
  char text[48];
  std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", now.year, now.month, now.day,
                now.hour, now.minute, now.second);
  return text;
}

}  // namespace

std::optional<std::string> PrefsFile::MoveAside(const std::string& path, std::string& error) {
  const std::string base = path + ".broken-" + Stamp();
  for (int n = 1; n <= 1000; ++n) {
    const std::string target = n == 1 ? base : base + "-" + std::to_string(n);
    if (RenameNoReplace(path, target) != 0) {
      if (errno == EEXIST) continue;
      error = std::strerror(errno);
      return std::nullopt;
    }
    // Side files go with it: a stale journal must not be replayed into the fresh store.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
      std::error_code ec;
      // SQLite finds a log by the store's name plus the suffix, so the pair must keep matching
      // names.
      if (fs::exists(path + suffix, ec)) RenameNoReplace(path + suffix, target + suffix);
    }
    SyncFolderOf(path);
    return target;
  }
  error = "too many stores already moved aside";
  return std::nullopt;
}

void PrefsFile::SyncFolderOf(const std::string& path) {
  fs::path folder = fs::path(path).parent_path();
  if (folder.empty()) folder = ".";
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace engine
