#pragma once
// Downloaded pictures kept on disk (the cache folder's "pictures"), so a later start shows
// them without downloading again. Each picture is one file named by the SHA-256 of its address,
// beside a small record of the address, the size and the SHA-256 of the bytes. Before use the
// bytes are checked against the record: a picture cut short, changed or unreadable is removed
// and refused, and the caller downloads it again. Without a folder nothing is kept.
#include <optional>
#include <string>

namespace engine {

class PictureCache {
 public:
  // Pictures older than this are downloaded again, so a changed picture reaches the player.
  static constexpr int kMaxAgeDays = 7;

  static void SetFolder(const std::string& cacheDir);  // empty: no cache
  static const std::string& folder();
  // The bytes kept for this address, when present, fresh and whole.
  static std::optional<std::string> Load(const std::string& address);
  // Keeps the bytes of this address; false when they could not be written.
  static bool Store(const std::string& address, const std::string& bytes);
  // Where the bytes of this address are kept (the tests spoil them).
  static std::string FileFor(const std::string& address);

  static std::string Sha256Hex(const std::string& bytes);
};

}  // namespace engine
