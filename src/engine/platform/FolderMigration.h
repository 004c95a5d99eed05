#pragma once
// Earlier versions kept everything in the data folder. The log now lives in the state folder
// and the window's settings in the config folder (WindowState moves those); this moves the
// files once: a file is moved only when nothing is at its new place yet, and a move that cannot
// be done leaves the old file where it was, so nothing is ever lost.
#include "engine/platform/DataDir.h"

namespace engine {

class FolderMigration {
 public:
  // The log and its old copy, from the data folder to the state folder.
  static void MoveOldFiles(const GameFolders& folders);
  // Moves one file (rename, or copy and remove across file systems). False, and the file
  // left where it was, when `to` exists or the move fails.
  static bool MoveFile(const std::string& from, const std::string& to);
};

}  // namespace engine
