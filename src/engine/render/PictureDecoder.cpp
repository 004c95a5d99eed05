/*
 * Turns picture bytes into textures, on the calling thread with DecodePicture or in the background
 * with PictureDecoder. A job moves from queued_ through the single worker to finished_, and
 * AfterRoutines then runs its callback, so results come back in the order they were asked for. The
 * mutex guards both queues, busy_ and stopping_, but is not held while decoding or calling back.
 */
#include "engine/render/PictureDecoder.h"

// A private copy of the stb decoder, limited to the two formats the picture server sends.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_JPEG
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
// Qualified because stb_image.h is included outside the engine namespace.
#define STBI_MAX_DIMENSIONS engine::kMaxPictureSide
#include <stb_image.h>

#include <limits>

#include "engine/render/JpegCheck.h"

namespace engine {

std::shared_ptr<Texture> DecodePicture(const std::string& name, const std::string& bytes,
                                       std::string& error) {
  // stb_image takes the length as an int, so larger data cannot be passed on.
  if (bytes.empty() || bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
    error = "no picture data";
    return nullptr;
  }
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int length = static_cast<int>(bytes.size());
  // Before any stb_image call: reading the header alone already builds the tables.
  if (!JpegTablesFit(bytes)) {
    error = "picture does not decode: corrupt JPEG Huffman table";
    return nullptr;
  }
  int width = 0, height = 0, channels = 0;
  if (!stbi_info_from_memory(data, length, &width, &height, &channels)) {
    error = "not a JPEG or PNG picture";
    return nullptr;
  }
  // Both limits apply: a picture 4096 wide may be at most 1024 high, which is exactly 4194304
  // pixels.
  if (width < 1 || height < 1 || width > kMaxPictureSide || height > kMaxPictureSide ||
      static_cast<int64_t>(width) * height > kMaxPicturePixels) {
    error = "picture size " + std::to_string(width) + "x" + std::to_string(height) +
            " is out of bounds";
    return nullptr;
  }
  // The last argument asks for four channels whatever the file holds, so the size below uses 4 and
  // not channels.
  unsigned char* pixels = stbi_load_from_memory(data, length, &width, &height, &channels, 4);
  if (!pixels) {
    error = std::string("picture does not decode: ") + stbi_failure_reason();
    return nullptr;
  }
  const size_t size = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
  std::vector<uint8_t> rgba(pixels, pixels + size);
  stbi_image_free(pixels);
  auto texture = std::make_shared<Texture>(name, width, height, std::move(rgba));
  texture->wrap = TextureWrap::Clamp;
  return texture;
}

PictureDecoder::~PictureDecoder() {
  {
    std::lock_guard lock(mutex_);
    // Set under the lock so that the worker cannot miss it between testing its condition and
    // falling asleep. Jobs still queued or finished are dropped without their callbacks, and join
    // waits for a decode in progress.
    stopping_ = true;
  }
  wake_.notify_all();
  decoded_.notify_all();
  if (worker_.joinable()) worker_.join();
}

void PictureDecoder::Decode(std::string name, std::string bytes, Done done) {
  {
    std::lock_guard lock(mutex_);
    queued_.push_back({std::move(name), std::move(bytes), std::move(done), nullptr, {}});
    // The thread starts with the first picture; Work then waits for this lock before it looks at
    // the queue.
    if (!worker_.joinable()) worker_ = std::thread([this] { Work(); });
  }
  wake_.notify_one();
}

int PictureDecoder::pending() const {
  std::lock_guard lock(mutex_);
  // busy_ counts the picture being decoded, which is in neither queue.
  return static_cast<int>(queued_.size() + finished_.size()) + busy_;
}

void PictureDecoder::WaitUntilDecoded() {
  std::unique_lock lock(mutex_);
  decoded_.wait(lock, [this] { return stopping_ || (queued_.empty() && busy_ == 0); });
}

void PictureDecoder::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queued_.empty(); });
    if (stopping_) return;
    Job job = std::move(queued_.front());
    queued_.pop_front();
    ++busy_;
    // Decoding runs unlocked so that Decode, pending and AfterRoutines need not wait for it; the
    // job belongs to this thread meanwhile.
    lock.unlock();
    job.texture = DecodePicture(job.name, job.bytes, job.error);
    job.bytes = {};
    lock.lock();
    --busy_;
    finished_.push_back(std::move(job));
    decoded_.notify_all();
  }
}

void PictureDecoder::AfterRoutines(float) {
  std::deque<Job> ready;
  {
    std::lock_guard lock(mutex_);
    // Swapping the queue out lets a callback call Decode, which would otherwise deadlock on the
    // same mutex.
    ready.swap(finished_);
  }
  for (Job& job : ready)
    if (job.done) job.done(std::move(job.texture), job.error);
}

}  // namespace engine
