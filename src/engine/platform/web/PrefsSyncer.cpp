// The browser's flushes: the store lives in memory under a folder that the page keeps in
// IndexedDB. A moment after each burst of writes the folder is written back to IndexedDB
// (the page's zelmorvaneFlush, which also runs when the tab is hidden or closed), so a closed
// tab loses no write the game was told had happened. Nothing runs on a thread of its own.
#include "engine/prefs/PrefsSyncer.h"

#include <emscripten.h>
#include <emscripten/eventloop.h>

namespace engine {
namespace {
// Writes that come close together (a level's results) share one flush.
constexpr int kGatherMs = 50;

PrefsSyncer* live = nullptr;
long timer = 0;

void FlushDue(void*) {
  timer = 0;
  if (live) live->Wrote();
}

}  // namespace

// A store that was just made reaches IndexedDB a moment after the start, like its writes.
PrefsSyncer::PrefsSyncer(std::string path, bool newFile)
    : path_(std::move(path)), newFile_(newFile) {
  live = this;
  if (newFile_) Wrote();
}

PrefsSyncer::~PrefsSyncer() {
  stop_ = true;
  live = nullptr;
  if (timer) emscripten_clear_timeout(timer);
  timer = 0;
  if (dirty_) Checkpoint();
}

// The first write of a burst sets the flush's time; the timer's call does the flush.
void PrefsSyncer::Wrote() {
  if (stop_) return;
  if (!dirty_) {
    dirty_ = true;
    if (!timer) timer = emscripten_set_timeout(FlushDue, kGatherMs, nullptr);
    return;
  }
  if (timer) return;  // a flush is already due
  dirty_ = false;
  Checkpoint();
}

int PrefsSyncer::checkpoints() const { return checkpoints_; }

void PrefsSyncer::Run() {}

void PrefsSyncer::Checkpoint() {
  ++checkpoints_;
  EM_ASM({
    if (Module.zelmorvaneFlush) Module.zelmorvaneFlush();
  });
}

}  // namespace engine
