#include "engine/prefs/Prefs.h"

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <mutex>
#include <system_error>
#include <utility>

#include "engine/platform/Log.h"
#include "engine/prefs/PrefsFile.h"
#include "engine/prefs/PrefsStore.h"

namespace engine {
namespace {

std::mutex prefsMutex;
std::unique_ptr<PrefsStore> current;
std::string problem;
std::vector<std::string> notices;
bool toldCannotSave = false;  // the player has heard that progress is not being saved
int framesSinceRetry = 0;
// The file the session should be saving to while it cannot (a full disk, a folder or file
// that refused us at start): the game tries to open it again now and then.
std::string reopenPath;
int framesSinceReopen = 0;

PrefsStore& Current() {
  if (!current) current = PrefsStore::OpenInMemory();
  return *current;
}

template <typename T>
const T* Read(std::string_view key) {
  const PrefsStore::Value* v = Current().Find(key);
  // get_if gives null for a value of another kind, so a key last written as the float 2.5 looks
  // missing to GetInt. The pointer leads into the store's view, so callers copy the value before
  // they release the lock.
  return v ? std::get_if<T>(v) : nullptr;
}

std::string Unkept(const std::string& reason) {
  return " (" + reason + "); changes made this session will not be kept.";
}

void TellCannotSave(const std::string& reason) {
  // A refusing store comes through here after each write and retry; just the first adds a notice,
  // until Open or OpenInMemory resets the flag.
  if (toldCannotSave) return;
  toldCannotSave = true;
  notices.push_back("Progress cannot be saved: " + reason + ". It is kept until you quit.");
}

// After a write: the player hears once when the store starts refusing.
void CheckWrites() {
  if (current && !current->writeProblem().empty()) TellCannotSave(current->writeProblem());
}

// Opens the file store; a broken one is moved aside for a fresh one. Falls back to memory
// and fills `note` whenever the player's saved preferences are not what we got.
std::unique_ptr<PrefsStore> OpenOrRecover(const std::string& path, std::string& note) {
  PrefsStore::OpenResult first = PrefsStore::Open(path);
  if (first.status == PrefsStore::Status::kOk) return std::move(first.store);
  const std::string what = "The saved preferences at " + path;
  if (first.status != PrefsStore::Status::kBroken) reopenPath = path;
  if (first.status == PrefsStore::Status::kReadOnly) {
    note = what + " can only be read" + Unkept(first.error);
    TellCannotSave(first.error);
    return std::move(first.store);
  }
  if (first.status == PrefsStore::Status::kUnavailable) {
    note = what + " could not be opened" + Unkept(first.error);
    TellCannotSave("the save file could not be opened (" + first.error + ")");
    return PrefsStore::OpenInMemory();
  }
  std::string moveError;
  const std::optional<std::string> moved = PrefsFile::MoveAside(path, moveError);
  if (!moved) {
    note = what + " could not be read and could not be moved aside" + Unkept(moveError);
    TellCannotSave("the save file is damaged and could not be moved aside");
    return PrefsStore::OpenInMemory();
  }
  note =
      what + " could not be read; they were moved to " + *moved + " and a fresh store was started.";
  notices.push_back("Your saved progress was damaged; it was kept as " +
                    std::filesystem::path(*moved).filename().string() +
                    " and a fresh save was started.");
  PrefsStore::OpenResult fresh = PrefsStore::Open(path);
  if (fresh.status == PrefsStore::Status::kOk) return std::move(fresh.store);
  reopenPath = path;
  note += " That store could not be opened either" + Unkept(fresh.error);
  TellCannotSave("the fresh save file could not be opened (" + fresh.error + ")");
  return PrefsStore::OpenInMemory();
}

// Cheap first look, so a store that stays out of reach costs the frame almost nothing.
bool MightOpenForWriting(const std::string& path) {
  std::error_code error;
  if (std::filesystem::exists(path, error)) return ::access(path.c_str(), R_OK | W_OK) == 0;
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  return ::access(folder.empty() ? "." : folder.c_str(), W_OK | X_OK) == 0;
}

// The session moves onto the file once it can be written. A session that never saw the file
// writes its values only into an empty one: it never replaces saved progress it did not load.
void TryReopen() {
  if (!MightOpenForWriting(reopenPath)) return;
  if (current) current->ReleaseFile();
  PrefsStore::OpenResult reopened = PrefsStore::Open(reopenPath, /*waitMs=*/0);
  if (reopened.status == PrefsStore::Status::kBroken) reopenPath.clear();
  if (reopened.status != PrefsStore::Status::kOk) return;
  const bool sawTheFile = current && current->readOnly();
  const std::string path = std::exchange(reopenPath, {});
  if (!sawTheFile && reopened.store->heldRows()) {
    Log::Line("The saved preferences at " + path +
              " can be opened again; they hold saved progress, so this session's changes are "
              "not written over them.");
    notices.push_back("Your save file can be read again: restart the game to play on with it.");
    return;
  }
  const bool saved = !current || reopened.store->CarryOver(*current, /*wholeView=*/!sawTheFile);
  current = std::move(reopened.store);
  if (!saved) return;  // still refused: the changes stay pending and are retried
  Log::Line("The saved preferences at " + path + " are written again.");
  if (toldCannotSave) notices.push_back("Progress is saved again.");
  toldCannotSave = false;
}

}  // namespace

void Prefs::Open(const std::string& filePath) {
  std::lock_guard lock(prefsMutex);
  current.reset();  // the old connection goes first: it may be the same file
  problem.clear();
  notices.clear();
  toldCannotSave = false;
  reopenPath.clear();
  current = OpenOrRecover(filePath, problem);
  if (!problem.empty()) Log::Line(problem);
}

void Prefs::OpenInMemory() {
  std::lock_guard lock(prefsMutex);
  problem.clear();
  notices.clear();
  toldCannotSave = false;
  reopenPath.clear();
  current = PrefsStore::OpenInMemory();
}

void Prefs::Close() {
  std::lock_guard lock(prefsMutex);
  current.reset();
  reopenPath.clear();
}

int Prefs::GetInt(std::string_view key, int def) {
  std::lock_guard lock(prefsMutex);
  const int* v = Read<int>(key);
  return v ? *v : def;
}

void Prefs::SetInt(std::string_view key, int value) {
  std::lock_guard lock(prefsMutex);
  Current().Set(key, value);
  CheckWrites();
}

float Prefs::GetFloat(std::string_view key, float def) {
  std::lock_guard lock(prefsMutex);
  const float* v = Read<float>(key);
  return v ? *v : def;
}

void Prefs::SetFloat(std::string_view key, float value) {
  // SQLite stores a bound NaN as NULL, which the table's NOT NULL column refuses; the failed row
  // would roll back the other pending changes with it.
  if (std::isnan(value)) {
    Log::Line("The preference \"" + std::string(key) + "\" was not saved: it is not a number.");
    return;
  }
  std::lock_guard lock(prefsMutex);
  Current().Set(key, value);
  CheckWrites();
}

std::string Prefs::GetString(std::string_view key, std::string_view def) {
  std::lock_guard lock(prefsMutex);
  const std::string* v = Read<std::string>(key);
  return v ? *v : std::string(def);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
  std::lock_guard lock(prefsMutex);
  Current().Set(key, std::string(value));
  CheckWrites();
}

bool Prefs::HasKey(std::string_view key) {
  std::lock_guard lock(prefsMutex);
  // A value of any kind counts, so this can be true where GetInt still returns its default.
  return Current().Find(key) != nullptr;
}

void Prefs::DeleteKey(std::string_view key) {
  std::lock_guard lock(prefsMutex);
  Current().Delete(key);
  CheckWrites();
}

void Prefs::DeleteAll() {
  std::lock_guard lock(prefsMutex);
  Current().DeleteAll();
  CheckWrites();
}

bool Prefs::hasPendingWrites() {
  std::lock_guard lock(prefsMutex);
  // Looks at `current` directly, so that asking does not create a store.
  return current && current->hasPending();
}

int Prefs::commitCount() {
  std::lock_guard lock(prefsMutex);
  return Current().commits();
}

void Prefs::SetCommitWatcher(std::function<void()> watcher) {
  std::lock_guard lock(prefsMutex);
  PrefsStore::afterCommit = std::move(watcher);
}

void Prefs::RetryPending() {
  std::lock_guard lock(prefsMutex);
  if (!reopenPath.empty() && ++framesSinceReopen >= kReopenFrames) {
    framesSinceReopen = 0;
    TryReopen();
  }
  if (!current || !current->hasPending()) return;
  if (++framesSinceRetry < kRetryFrames) return;
  framesSinceRetry = 0;
  current->Commit();
  CheckWrites();
}

std::vector<std::string> Prefs::TakeNotices() {
  std::lock_guard lock(prefsMutex);
  // Taken and emptied under one lock, so two callers cannot get the same message.
  return std::exchange(notices, {});
}

void Prefs::AddNotice(std::string text) {
  std::lock_guard lock(prefsMutex);
  notices.push_back(std::move(text));
}

void Prefs::BeginBatch() {
  std::lock_guard lock(prefsMutex);
  Current().BeginBatch();
}

void Prefs::EndBatch() {
  std::lock_guard lock(prefsMutex);
  // Batches nest by a depth in the store: an inner end takes it from 2 to 1 and commits nothing,
  // the outer one reaches 0 and commits, which is why refusals are checked here.
  Current().EndBatch();
  CheckWrites();
}

std::string Prefs::lastProblem() {
  std::lock_guard lock(prefsMutex);
  return problem;
}

}  // namespace engine
