/*
 * Turns JPEG or PNG bytes into RGBA textures, at once through DecodePicture or in the background
 * through PictureDecoder. Decode queues a job for one worker thread, or decodes it on the spot
 * when threads are off or only the size is wanted. Either way the job lands in finished_, and
 * AfterRoutines later runs its callback on the thread that calls it. mutex_ guards both queues,
 * busy_ and stopping_, and is released while the worker decodes and while callbacks run.
 */
#include "engine/render/PictureDecoder.h"

// A private copy of the stb decoder, limited to the two formats the picture server sends.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_JPEG
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
// With this limit the header read already fails for an oversized side, so WhyRefused has to
// explain that case too.
#define STBI_MAX_DIMENSIONS engine::kMaxPictureSide
#include <stb_image.h>

#include <cstdint>
#include <limits>
#include <string>

#include "engine/platform/OwnThreads.h"
#include "engine/render/JpegCheck.h"

namespace engine {

namespace {

std::string Sides(int64_t width, int64_t height) {
  return std::to_string(width) + "x" + std::to_string(height);
}

std::string NoPixels(int64_t width, int64_t height) {
  return "picture has no pixels (" + Sides(width, height) + ")";
}

std::string TooLarge(int64_t width, int64_t height) {
  return "picture too large: " + Sides(width, height) + " (at most " +
         std::to_string(kMaxPictureSide) + " a side and " + std::to_string(kMaxPicturePixels) +
         " pixels)";
}

// Needs four readable bytes from `at`. The cast stops a byte above 127 from being sign-extended:
// 00 00 02 80 gives 2 * 256 + 128 = 640.
uint32_t BigEndianAt(const std::string& bytes, size_t at) {
  uint32_t v = 0;
  for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<uint8_t>(bytes[at + i]);
  return v;
}

// Why the decoder refused a picture, in words. Once every format has refused it the decoder
// says only "unknown image type", even of a picture too large for it, so a PNG's header is
// read here for the size it claims.
std::string WhyRefused(const std::string& bytes) {
  // An 8-byte signature, then the first chunk's 4-byte length and 4-byte type, put the width at 16
  // and the height at 20, hence at least 24 bytes.
  if (bytes.rfind("\x89PNG\r\n\x1a\n", 0) == 0 && bytes.size() >= 24) {
    const uint32_t width = BigEndianAt(bytes, 16), height = BigEndianAt(bytes, 20);
    if (width == 0 || height == 0) return NoPixels(width, height);
    if (width > kMaxPictureSide || height > kMaxPictureSide) return TooLarge(width, height);
    return "picture does not decode: corrupt PNG";
  }
  if (bytes.size() >= 2 && static_cast<uint8_t>(bytes[0]) == 0xFF &&
      static_cast<uint8_t>(bytes[1]) == 0xD8)
    return "picture does not decode: corrupt JPEG";
  return "not a JPEG or PNG picture";
}

}  // namespace

std::shared_ptr<Texture> DecodePicture(const std::string& name, const std::string& bytes,
                                       std::string& error, DecodeDepth depth) {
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
    error = WhyRefused(bytes);
    return nullptr;
  }
  if (width < 1 || height < 1) {
    error = NoPixels(width, height);
    return nullptr;
  }
  // Both limits apply, since two allowed sides can still multiply to too many pixels. The product
  // is taken in 64 bits so it cannot overflow an int.
  if (width > kMaxPictureSide || height > kMaxPictureSide ||
      static_cast<int64_t>(width) * height > kMaxPicturePixels) {
    error = TooLarge(width, height);
    return nullptr;
  }
  if (depth == DecodeDepth::SizeOnly) {
    auto blank = std::make_shared<Texture>(name, width, height);
    blank->wrap = TextureWrap::Clamp;
    return blank;
  }
  // The 4 asks for RGBA whatever the file holds; `channels` still receives the file's own count,
  // so the size below uses 4: a 3x2 picture takes 24 bytes.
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

// A decode under way is finished before the join returns; jobs still queued are dropped, and no
// callback runs for them or for finished ones.
PictureDecoder::~PictureDecoder() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  decoded_.notify_all();
  if (worker_.joinable()) worker_.join();
}

void PictureDecoder::Decode(std::string name, std::string bytes, Done done, DecodeDepth depth) {
  if (!kOwnThreads || depth == DecodeDepth::SizeOnly) {
    // Decoded now (a header takes no time); handed back in the frame's AfterRoutines turn all
    // the same.
    Job job{std::move(name), std::move(bytes), std::move(done), depth, nullptr, {}};
    job.texture = DecodePicture(job.name, job.bytes, job.error, depth);
    job.bytes = {};
    std::lock_guard lock(mutex_);
    finished_.push_back(std::move(job));
    return;
  }
  {
    std::lock_guard lock(mutex_);
    queued_.push_back({std::move(name), std::move(bytes), std::move(done), depth, nullptr, {}});
    // The thread starts with the first queued job and waits for this lock before it looks at the
    // queue.
    if (!worker_.joinable()) worker_ = std::thread([this] { Work(); });
  }
  wake_.notify_one();
}

int PictureDecoder::pending() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(queued_.size() + finished_.size()) + busy_;
}

void PictureDecoder::WaitUntilDecoded() {
  std::unique_lock lock(mutex_);
  // Decoded does not mean delivered: finished jobs still count in pending() until AfterRoutines
  // takes them.
  decoded_.wait(lock, [this] { return stopping_ || (queued_.empty() && busy_ == 0); });
}

void PictureDecoder::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queued_.empty(); });
    if (stopping_) return;
    Job job = std::move(queued_.front());
    queued_.pop_front();
    // Raised under the same lock as the pop, so a waiter never sees an empty queue and no busy
    // worker while this job is undecoded.
    ++busy_;
    lock.unlock();
    job.texture = DecodePicture(job.name, job.bytes, job.error, job.depth);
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
    // Swapping the jobs out lets a callback call Decode without locking mutex_ twice; whatever
    // that finishes waits for the next turn.
    ready.swap(finished_);
  }
  for (Job& job : ready)
    if (job.done) job.done(std::move(job.texture), job.error);
}

}  // namespace engine
