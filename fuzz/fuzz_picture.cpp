// libFuzzer target: the picture decoder (downloaded JPEG and PNG bytes to a texture).
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/render/PictureDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::string error;
  (void)engine::DecodePicture("fuzz", bytes, error);
  return 0;
}
