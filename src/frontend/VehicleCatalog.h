#pragma once
// The twelve vehicles of the garage: name, price, performance bars, top speed and the look of
// the display model. Read from data/vehicles.json when that file is there; otherwise (or for
// anything the file leaves out) the built-in list below is used.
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

  // Vehicle n (1 to 12) is entry n - 1. Loaded once per run.
  static const std::vector<VehicleInfo>& All();
  // The built-in list.
  static std::vector<VehicleInfo> Placeholder();
  // The list from a vehicles file; the built-in entry fills every missing vehicle or field.
  // A file that cannot be read or parsed gives the built-in list and a log line.
  static std::vector<VehicleInfo> Load(const std::string& path);
};

}  // namespace game
