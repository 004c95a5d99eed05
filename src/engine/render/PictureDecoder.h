#pragma once
// Downloaded pictures (JPEG or PNG bytes) into textures. Decoding a large JPEG takes longer
// than a frame, so PictureDecoder does it on its own worker thread and hands each result back
// on the main thread, in the frame's AfterRoutines turn. A picture that does not decode, or
// whose size is absurd, comes back as no texture.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Subsystem.h"
#include "engine/render/Texture.h"

namespace engine {

// Largest side and largest pixel count a picture may have; anything above is refused before
// a single pixel is decoded.
inline constexpr int kMaxPictureSide = 4096;
inline constexpr int64_t kMaxPicturePixels = 2048LL * 2048LL;

// How much of a picture a run needs: its pixels, or (a run that never shows it) only its
// size, read from the header with the same checks, as a blank texture of that size.
enum class DecodeDepth { Pixels, SizeOnly };

// Decodes on the calling thread (any thread). Null with `error` set when the bytes are not a
// picture or its size is out of bounds.
std::shared_ptr<Texture> DecodePicture(const std::string& name, const std::string& bytes,
                                       std::string& error, DecodeDepth depth = DecodeDepth::Pixels);

class PictureDecoder : public Subsystem {
 public:
  // Receives the texture, or null and the reason.
  using Done = std::function<void(std::shared_ptr<Texture>, const std::string& error)>;

  PictureDecoder() = default;
  PictureDecoder(const PictureDecoder&) = delete;
  PictureDecoder& operator=(const PictureDecoder&) = delete;
  ~PictureDecoder() override;

  // Queues the bytes; `done` runs on the main thread in a later frame.
  void Decode(std::string name, std::string bytes, Done done,
              DecodeDepth depth = DecodeDepth::Pixels);
  // Pictures queued or decoded and not yet handed back.
  int pending() const;
  // Blocks until every queued picture is decoded (headless runs: results reach the same frame
  // on every machine). They are still handed back in the next frame.
  void WaitUntilDecoded();

  void AfterRoutines(float dt) override;

 private:
  struct Job {
    std::string name;
    std::string bytes;
    Done done;
    DecodeDepth depth = DecodeDepth::Pixels;
    std::shared_ptr<Texture> texture;
    std::string error;
  };
  void Work();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable decoded_;
  std::deque<Job> queued_;
  std::deque<Job> finished_;
  int busy_ = 0;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace engine
