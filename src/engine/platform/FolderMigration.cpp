/*
 * Moves the log and its ".1" companion from the data folder to the state folder, by renaming or,
 * failing that, by copying. A file already at the target is left alone, and so is the old one.
 */
#include "engine/platform/FolderMigration.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace engine {

bool FolderMigration::MoveFile(const std::string& from, const std::string& to) {
  std::error_code ec;
  if (!fs::is_regular_file(from, ec) || fs::exists(to, ec)) return false;
  fs::rename(from, to, ec);
  if (!ec) return true;
  // Another file system: a whole copy first, and the old file removed only after it.
  const std::string temporary = to + ".moving";
  if (!fs::copy_file(from, temporary, fs::copy_options::overwrite_existing, ec) ||
      fs::file_size(temporary, ec) != fs::file_size(from, ec)) {
    fs::remove(temporary, ec);
    return false;
  }
  // The copy gets its final name only when complete, so a broken copy never stands under it.
  fs::rename(temporary, to, ec);
  if (ec) {
    fs::remove(temporary, ec);
    return false;
  }
  // A failed removal still counts as moved, since the target is whole.
  fs::remove(from, ec);
  return true;
}

void FolderMigration::MoveOldFiles(const GameFolders& folders) {
  if (folders.single || fs::path(folders.data) == fs::path(folders.state)) return;
  const std::string oldLog = DataDir::LogPath(folders.data),
                    newLog = DataDir::LogPath(folders.state);
  MoveFile(oldLog + ".1", newLog + ".1");
  MoveFile(oldLog, newLog);
}

}  // namespace engine
