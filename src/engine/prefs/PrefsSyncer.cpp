#include "engine/prefs/PrefsSyncer.h"

#include <sqlite3.h>

#include <chrono>

#include "engine/prefs/PrefsFile.h"

namespace engine {
namespace {
// Writes that come close together (a level's results) share one flush.
constexpr auto kGather = std::chrono::milliseconds(200);
}  // namespace

PrefsSyncer::PrefsSyncer(std::string path, bool newFile)
    : path_(std::move(path)), newFile_(newFile), thread_([this] { Run(); }) {}

PrefsSyncer::~PrefsSyncer() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void PrefsSyncer::Wrote() {
  {
    std::lock_guard lock(mutex_);
    dirty_ = true;
  }
  wake_.notify_all();
}

int PrefsSyncer::checkpoints() const {
  std::lock_guard lock(mutex_);
  return checkpoints_;
}

void PrefsSyncer::Run() {
  // A new store's folder entry reaches the disk a moment after the start, like its writes,
  // so a first start does not wait on the disk either.
  if (newFile_) PrefsFile::SyncFolderOf(path_);
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return dirty_ || stop_; });
    if (!dirty_) return;  // stopping with nothing left to flush
    if (!stop_) wake_.wait_for(lock, kGather, [&] { return stop_; });
    dirty_ = false;
    lock.unlock();
    Checkpoint();
    lock.lock();
    ++checkpoints_;
  }
}

void PrefsSyncer::Checkpoint() {
  sqlite3* db = nullptr;
  // A connection of its own: SQLite connections are not shared between threads here.
  if (sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_busy_timeout(db, 1000);  // only this thread waits, never the frame
    sqlite3_exec(db, "PRAGMA synchronous=FULL; PRAGMA wal_checkpoint(PASSIVE)", nullptr, nullptr,
                 nullptr);
  }
  sqlite3_close(db);
}

}  // namespace engine
