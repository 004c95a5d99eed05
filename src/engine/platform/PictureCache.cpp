/*
 * Stores downloaded pictures as files, each with a JSON record that proves the bytes are complete.
 * Store writes the picture and then its record; Load reads both, compares them, checks the age,
 * and removes the pair if either test fails. FileFor gives both the same path for an address,
 * built from the folder that SetFolder chose under the mutex.
 */
#include "engine/platform/PictureCache.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/platform/Log.h"
#include "engine/platform/Sha256.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

std::mutex cacheMutex;
std::string cacheFolder;

std::optional<std::string> ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

bool WriteAll(const fs::path& file, const std::string& bytes) {
  // Written beside the target so that the rename stays within one folder and replaces the old file
  // in one step; a failed write leaves the old file untouched.
  const fs::path temporary = file.string() + ".new";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Also false when the file could not be opened. The block closes the stream before the rename.
    if (!out.flush()) return false;
  }
  std::error_code ec;
  fs::rename(temporary, file, ec);
  return !ec;
}

fs::path RecordFor(const fs::path& picture) { return picture.string() + ".json"; }

void Forget(const fs::path& picture) {
  std::error_code ec;
  fs::remove(picture, ec);
  fs::remove(RecordFor(picture), ec);
}

bool Stale(const fs::path& file) {
  std::error_code ec;
  const auto written = fs::last_write_time(file, ec);
  // A file whose time cannot be read counts as too old, so it is downloaded again.
  if (ec) return true;
  return fs::file_time_type::clock::now() - written >
         std::chrono::hours(24 * PictureCache::kMaxAgeDays);
}

}  // namespace

void PictureCache::SetFolder(const std::string& cacheDir) {
  std::lock_guard lock(cacheMutex);
  cacheFolder = cacheDir.empty() ? "" : (fs::path(cacheDir) / "pictures").string();
  std::error_code ec;
  if (!cacheFolder.empty()) fs::create_directories(cacheFolder, ec);
}

const std::string& PictureCache::folder() {
  // The mutex is not recursive, so this must not be called by code that already holds it.
  std::lock_guard lock(cacheMutex);
  return cacheFolder;
}

std::string PictureCache::Sha256Hex(const std::string& bytes) { return engine::Sha256Hex(bytes); }

std::string PictureCache::FileFor(const std::string& address) {
  const std::string dir = folder();
  if (dir.empty()) return "";
  return (fs::path(dir) / (Sha256Hex(address) + ".picture")).string();
}

std::optional<std::string> PictureCache::Load(const std::string& address) {
  const std::string file = FileFor(address);
  if (file.empty() || !fs::exists(file)) return std::nullopt;
  const auto recordText = ReadAll(RecordFor(file));
  const auto bytes = ReadAll(file);
  // With exceptions off, a missing or malformed record parses to a discarded value, which fails
  // is_object() below.
  const nlohmann::json record =
      nlohmann::json::parse(recordText.value_or(""), nullptr, /*allow_exceptions=*/false);
  // Testing `bytes` first keeps the later dereferences valid. The default size of -1 can match no
  // file. For example, a record of 5000 bytes beside a file cut to 4096 fails on size before any
  // hash is computed.
  const bool whole = bytes && record.is_object() && record.value("address", "") == address &&
                     record.value("size", -1LL) == static_cast<long long>(bytes->size()) &&
                     record.value("sha256", "") == Sha256Hex(*bytes);
  if (!whole) {
    Log::Line("picture cache: the kept copy of " + address + " is damaged; it is downloaded again");
    Forget(file);
    return std::nullopt;
  }
  // The record is written last and Load never rewrites it, so the age runs from the download, not
  // from the last use.
  if (Stale(RecordFor(file))) {
    Forget(file);
    return std::nullopt;
  }
  return bytes;
}

bool PictureCache::Store(const std::string& address, const std::string& bytes) {
  const std::string file = FileFor(address);
  if (file.empty()) return false;
  const nlohmann::json record = {{"address", address},
                                 {"size", static_cast<long long>(bytes.size())},
                                 {"sha256", Sha256Hex(bytes)}};
  // The picture first: a record only ever describes bytes already in place.
  if (WriteAll(file, bytes) && WriteAll(RecordFor(file), record.dump() + "\n")) return true;
  // Removes both files, so an older record cannot stay beside newer bytes.
  Forget(file);
  return false;
}

}  // namespace engine
