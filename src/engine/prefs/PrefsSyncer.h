#pragma once
// Takes the disk flushes off the game's thread. The store commits each write into its
// write-ahead log without waiting for the disk: the write is then in the system's hands and
// survives the game being killed. This thread, on its own connection, checkpoints the log a
// moment after each burst of writes, which flushes it and the store to the disk, so a power
// cut costs at most the last moment of play and the frame never waits on a flush. It is the
// only one that checkpoints while the store is open.
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

class PrefsSyncer {
 public:
  // A store file that was just made also has its folder entry flushed, first thing.
  explicit PrefsSyncer(std::string path, bool newFile = false);
  ~PrefsSyncer();  // flushes what is left, then stops
  PrefsSyncer(const PrefsSyncer&) = delete;
  PrefsSyncer& operator=(const PrefsSyncer&) = delete;

  // A commit went into the log: flush it soon.
  void Wrote();
  // How many checkpoints ran (tests and benchmarks).
  int checkpoints() const;

 private:
  void Run();
  void Checkpoint();

  std::string path_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  bool newFile_;
  bool dirty_ = false;
  bool stop_ = false;
  int checkpoints_ = 0;
  std::thread thread_;
};

}  // namespace engine
