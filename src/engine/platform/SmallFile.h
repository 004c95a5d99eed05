#pragma once
// Reads a data or settings file whole, safely: only a regular file, opened without waiting
// (a FIFO in its place cannot hold the game up), and never more than `maxBytes`, counted as
// read rather than trusted from what the file says of its size (a link to /dev/zero).
#include <cstddef>
#include <string>

namespace engine {

struct SmallFileError {
  bool missing = false;  // the file is not there (or cannot be reached)
  std::string what;      // "is not a regular file", "is larger than 4 MB" ...
};

bool ReadSmallFile(const std::string& path, size_t maxBytes, std::string& text,
                   SmallFileError& error);
std::string SizeText(size_t bytes);  // "4 MB", "512 KB", "10 bytes"

}  // namespace engine
