// libFuzzer target: the house-ad configuration parser (the server's one-line reply).
#include <cstddef>
#include <cstdint>
#include <string>

#include "crosspromo/AdsDataHelper.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  game::AdsDataHelper helper;
  helper.Initialize(text, "1.0.0");
  return 0;
}
