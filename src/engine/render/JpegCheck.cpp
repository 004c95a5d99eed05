#include "engine/render/JpegCheck.h"

#include <cstddef>
#include <cstdint>

namespace engine {
namespace {

// A byte of the file; past its end the decoder reads zeros, and so do we.
uint8_t At(const std::string& bytes, size_t i) {
  return i < bytes.size() ? static_cast<uint8_t>(bytes[i]) : 0;
}

// Where the marker that starts at `i` (an 0xFF) names itself: the decoder skips any run of
// 0xFF fill bytes before a marker's code, at the start of the file as anywhere else.
size_t MarkerCodeAt(const std::string& bytes, size_t i) {
  while (i < bytes.size() && At(bytes, i) == 0xFF) ++i;
  return i;
}

// The decoder takes a file for a JPEG when its first marker, fill bytes skipped, is the start
// of image.
bool ReadsAsJpeg(const std::string& bytes) {
  return At(bytes, 0) == 0xFF && At(bytes, MarkerCodeAt(bytes, 0)) == 0xD8;
}

// The Huffman tables each kind of scan reads, by class (0 DC, 1 AC) and number.
struct DefinedTables {
  bool defined[2][4] = {};
  bool progressive = false;

  // Walks one DHT segment as the decoder does, noting each table it builds; false when a
  // table would overflow.
  bool Define(const std::string& bytes, size_t start, long length) {
    size_t pos = start;
    for (long left = length - 2; left > 0;) {
      const uint8_t kind = At(bytes, pos);
      if ((kind >> 4) > 1 || (kind & 15) > 3) return true;  // the decoder refuses it itself
      int codes = 0;
      for (size_t k = 1; k <= 16; ++k) codes += At(bytes, pos + k);
      if (codes > 256) return false;
      defined[kind >> 4][kind & 15] = true;
      pos += 17 + static_cast<size_t>(codes);
      left -= 17 + codes;
    }
    return true;
  }

  // The decoder builds no table a file leaves out: a scan that names one would read tables
  // of whatever its memory held.
  bool ScanFinds(const std::string& bytes, size_t start) const {
    const int components = At(bytes, start + 2);
    const size_t after = start + 3 + 2 * static_cast<size_t>(components);
    const bool dcFirst = At(bytes, after) == 0 && (At(bytes, after + 2) >> 4) == 0;
    const bool needsDc = !progressive || dcFirst;
    const bool needsAc = !progressive || At(bytes, after) > 0;
    for (int c = 0; c < components; ++c) {
      const uint8_t tables = At(bytes, start + 4 + 2 * static_cast<size_t>(c));
      if (needsDc && (tables >> 4) <= 3 && !defined[0][tables >> 4]) return false;
      if (needsAc && (tables & 15) <= 3 && !defined[1][tables & 15]) return false;
    }
    return true;
  }
};

}  // namespace

bool JpegTablesFit(const std::string& bytes) {
  if (!ReadsAsJpeg(bytes)) return true;
  // Every place where the decoder could meet a table definition is checked, not only the
  // segments a well-formed file walks to: the decoder resynchronises on stray bytes and on
  // markers inside coded data, and a table it meets there is built all the same. A
  // well-formed picture holds 0xFF 0xC4 only where it defines a table.
  DefinedTables tables;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (At(bytes, i) != 0xFF) continue;
    const size_t code = MarkerCodeAt(bytes, i);
    if (code >= bytes.size()) break;
    const uint8_t marker = At(bytes, code);
    if (marker == 0xC4) {
      const long length = (At(bytes, code + 1) << 8) | At(bytes, code + 2);
      if (!tables.Define(bytes, code + 3, length)) return false;
    }
    if (marker == 0xC2) tables.progressive = true;
    if (marker == 0xDA && !tables.ScanFinds(bytes, code + 1)) return false;
    i = code;
  }
  return true;
}

}  // namespace engine
