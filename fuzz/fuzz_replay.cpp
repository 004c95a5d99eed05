// libFuzzer target: the replay file reader (the data folder's replays/, --replay). What it
// accepts must write back to a file it reads the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "replay/ReplayFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto read = game::DecodeReplay({data, size}, "fuzz.zrpl");
  if (!read) {
    (void)read.error();
    return 0;
  }
  const auto again = game::DecodeReplay(game::EncodeReplay(read.value()), "again.zrpl");
  if (!again || again.value().steps != read.value().steps ||
      again.value().frames != read.value().frames || again.value().taps != read.value().taps)
    std::abort();
  return 0;
}
