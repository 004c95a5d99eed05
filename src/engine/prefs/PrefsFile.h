#pragma once
// File chores of the preference store: moving a damaged store aside without ever
// overwriting anything, and making renames and new files survive a power cut.
#include <optional>
#include <string>

namespace engine {

class PrefsFile {
 public:
  // Renames `path` (and its SQLite side files) to "<path>.broken-YYYYMMDD-HHMMSS", adding
  // "-2", "-3"... when that name is taken. Returns the new name, or nullopt with `error` set.
  static std::optional<std::string> MoveAside(const std::string& path, std::string& error);
  // Flushes the folder holding `path`, so a rename or a newly made file in it is on disk.
  static void SyncFolderOf(const std::string& path);
};

}  // namespace engine
