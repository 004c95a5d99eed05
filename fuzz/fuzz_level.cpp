// libFuzzer target: the level reader, from the bytes of a level file to its checks.
#include <cstddef>
#include <cstdint>
#include <string>

#include "content/level/LevelLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto result = game::ParseLevel(text, "fuzz.json");
  if (!result) (void)result.error();
  return 0;
}
