#pragma once
// The twelve vehicles of the garage: name, price, performance bars, top speed and the look of
// the display model. The game's content installs the list of data/vehicles.json at start-up
// (Use); until it does, or when that file is broken, the built-in list below stands in.
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/MathUtil.h"

namespace game {

struct VehicleInfo {
  std::string name;
  int price = 0;
  float speed = 0, brake = 0, handling = 0;  // bar fills, 0 to 1
  float topSpeed = 0;                        // miles per hour
  engine::Color bodyColor = engine::Color::white;
  engine::Vec3 bodySize{1.8f, 1.4f, 4.2f};  // width, height, length in metres
};

class VehicleCatalog {
 public:
  static constexpr int kCount = 12;

  // Vehicle n (1 to 12) is entry n - 1.
  static const std::vector<VehicleInfo>& All();
  // The built-in list.
  static std::vector<VehicleInfo> Placeholder();
  // Makes `list` the garage's vehicles; a list that is not twelve long is refused (false)
  // and the current one stays.
  static bool Use(std::vector<VehicleInfo> list);
};

}  // namespace game
