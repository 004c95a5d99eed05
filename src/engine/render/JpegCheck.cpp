#include "engine/render/JpegCheck.h"

#include <cstddef>
#include <cstdint>

namespace engine {
namespace {

// A byte of the file; past its end the decoder reads zeros, and so do we.
uint8_t At(const std::string& bytes, size_t i) {
  return i < bytes.size() ? static_cast<uint8_t>(bytes[i]) : 0;
}

// Walks one DHT segment as the decoder does; false when a table would overflow.
bool TablesOfSegmentFit(const std::string& bytes, size_t start, long length) {
  size_t pos = start;
  for (long left = length - 2; left > 0;) {
    int codes = 0;
    for (size_t k = 1; k <= 16; ++k) codes += At(bytes, pos + k);
    if (codes > 256) return false;
    pos += 17 + static_cast<size_t>(codes);
    left -= 17 + codes;
  }
  return true;
}

bool StandsAlone(uint8_t marker) {
  return marker == 0x00 || marker == 0x01 || marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7);
}

}  // namespace

bool JpegTablesFit(const std::string& bytes) {
  if (At(bytes, 0) != 0xFF || At(bytes, 1) != 0xD8) return true;  // not a JPEG
  for (size_t i = 2; i + 1 < bytes.size();) {
    if (At(bytes, i) != 0xFF || At(bytes, i + 1) == 0xFF) {
      ++i;  // coded data or fill bytes
      continue;
    }
    const uint8_t marker = At(bytes, i + 1);
    if (marker == 0xD9) return true;  // end of image
    if (StandsAlone(marker)) {
      i += 2;
      continue;
    }
    const long length = (At(bytes, i + 2) << 8) | At(bytes, i + 3);
    if (marker == 0xC4 && !TablesOfSegmentFit(bytes, i + 4, length)) return false;
    i += 2 + static_cast<size_t>(length);
  }
  return true;
}

}  // namespace engine
