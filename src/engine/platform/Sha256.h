#pragma once
// SHA-256 of a byte string, as lower-case hex: the checksum the picture cache keeps beside
// each picture. Our own, so the desktop and the browser builds check pictures the same way
// without a crypto library.
#include <string>

namespace engine {

std::string Sha256Hex(const std::string& bytes);

}  // namespace engine
