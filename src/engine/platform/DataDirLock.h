#pragma once
// One game per data folder: a copy of the game holds an exclusive lock on
// "<dir>/zelmorvane.lock" for as long as it runs. A second copy on the same folder cannot get
// it and must not start, or the two would overwrite each other's progress (coins lost).
// The lock goes with the process, however it ends.
#include <memory>
#include <string>

namespace engine {

class DataDirLock {
 public:
  enum class Status { kHeld, kInUse, kUnusable };

  // Creates `dir` when missing and takes its lock. kUnusable (with `error`) when the folder
  // cannot hold our files (it is a file, it cannot be created or written).
  static std::unique_ptr<DataDirLock> Claim(const std::string& dir, Status& status,
                                            std::string& error);
  ~DataDirLock();
  DataDirLock(const DataDirLock&) = delete;
  DataDirLock& operator=(const DataDirLock&) = delete;

 private:
  explicit DataDirLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace engine
