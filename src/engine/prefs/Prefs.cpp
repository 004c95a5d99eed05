#include "engine/prefs/Prefs.h"

#include <cmath>
#include <memory>
#include <mutex>

#include "engine/platform/Log.h"
#include "engine/prefs/PrefsFile.h"
#include "engine/prefs/PrefsStore.h"

namespace engine {
namespace {

std::mutex prefsMutex;
std::unique_ptr<PrefsStore> current;
std::string problem;

PrefsStore& Current() {
  if (!current) current = PrefsStore::OpenInMemory();
  return *current;
}

template <typename T>
const T* Read(std::string_view key) {
  const PrefsStore::Value* v = Current().Find(key);
  return v ? std::get_if<T>(v) : nullptr;
}

std::string Unkept(const std::string& reason) {
  return " (" + reason + "); changes made this session will not be kept.";
}

// Opens the file store; a broken one is moved aside for a fresh one. Falls back to memory
// and fills `note` whenever the player's saved preferences are not what we got.
std::unique_ptr<PrefsStore> OpenOrRecover(const std::string& path, std::string& note) {
  PrefsStore::OpenResult first = PrefsStore::Open(path);
  if (first.status == PrefsStore::Status::kOk) return std::move(first.store);
  const std::string what = "The saved preferences at " + path;
  if (first.status == PrefsStore::Status::kUnavailable) {
    note = what + " could not be opened" + Unkept(first.error);
    return PrefsStore::OpenInMemory();
  }
  std::string moveError;
  const std::optional<std::string> moved = PrefsFile::MoveAside(path, moveError);
  if (!moved) {
    note = what + " could not be read and could not be moved aside" + Unkept(moveError);
    return PrefsStore::OpenInMemory();
  }
  note = what + " could not be read; they were moved to " + *moved +
         " and a fresh store was started.";
  PrefsStore::OpenResult fresh = PrefsStore::Open(path);
  if (fresh.status == PrefsStore::Status::kOk) return std::move(fresh.store);
  note += " That store could not be opened either" + Unkept(fresh.error);
  return PrefsStore::OpenInMemory();
}

}  // namespace

void Prefs::Open(const std::string& filePath) {
  std::lock_guard lock(prefsMutex);
  current.reset();  // the old connection goes first: it may be the same file
  problem.clear();
  current = OpenOrRecover(filePath, problem);
  if (!problem.empty()) Log::Line(problem);
}

void Prefs::OpenInMemory() {
  std::lock_guard lock(prefsMutex);
  problem.clear();
  current = PrefsStore::OpenInMemory();
}

void Prefs::Close() {
  std::lock_guard lock(prefsMutex);
  current.reset();
}

int Prefs::GetInt(std::string_view key, int def) {
  std::lock_guard lock(prefsMutex);
  const int* v = Read<int>(key);
  return v ? *v : def;
}

void Prefs::SetInt(std::string_view key, int value) {
  std::lock_guard lock(prefsMutex);
  Current().Set(key, value);
}

float Prefs::GetFloat(std::string_view key, float def) {
  std::lock_guard lock(prefsMutex);
  const float* v = Read<float>(key);
  return v ? *v : def;
}

void Prefs::SetFloat(std::string_view key, float value) {
  if (std::isnan(value)) {
    Log::Line("The preference \"" + std::string(key) + "\" was not saved: it is not a number.");
    return;
  }
  std::lock_guard lock(prefsMutex);
  Current().Set(key, value);
}

std::string Prefs::GetString(std::string_view key, std::string_view def) {
  std::lock_guard lock(prefsMutex);
  const std::string* v = Read<std::string>(key);
  return v ? *v : std::string(def);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
  std::lock_guard lock(prefsMutex);
  Current().Set(key, std::string(value));
}

bool Prefs::HasKey(std::string_view key) {
  std::lock_guard lock(prefsMutex);
  return Current().Find(key) != nullptr;
}

void Prefs::DeleteKey(std::string_view key) {
  std::lock_guard lock(prefsMutex);
  Current().Delete(key);
}

void Prefs::DeleteAll() {
  std::lock_guard lock(prefsMutex);
  Current().DeleteAll();
}

std::string Prefs::lastProblem() {
  std::lock_guard lock(prefsMutex);
  return problem;
}

}  // namespace engine
