// libFuzzer target: the vehicle list reader (data/vehicles.json).
#include <cstddef>
#include <cstdint>
#include <string>

#include "content/vehicles/VehicleData.h"

// The length is passed along, so zero bytes in the input reach the parser instead of ending the
// text early.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto result = game::ParseVehicles(text, "vehicles.json");
  if (!result) (void)result.error();
  return 0;
}
