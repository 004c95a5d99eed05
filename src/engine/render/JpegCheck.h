#pragma once
// A look at a JPEG's Huffman tables before stb_image decodes it. The system's stb_image
// (2.27) writes past its tables when a table's code counts add up to more than 256 (found by
// fuzz/fuzz_picture); such a picture is corrupt and is refused before decoding.
#include <string>

namespace engine {

// False for a JPEG with a table stb_image cannot hold; true for everything else (other
// formats, and JPEGs that stb_image will refuse by itself).
bool JpegTablesFit(const std::string& bytes);

}  // namespace engine
