#include "content/vehicles/GarageVehicles.h"

#include "content/vehicles/VehicleData.h"
#include "engine/platform/Log.h"
#include "frontend/VehicleCatalog.h"

namespace game {

VehicleInfo GarageEntry(const VehicleData& v) {
  VehicleInfo info;
  info.name = v.name;
  info.price = v.garage.price;
  info.speed = v.garage.speed;
  info.brake = v.garage.brake;
  info.handling = v.garage.handling;
  info.topSpeed = v.garage.topSpeed;
  info.bodyColor = v.body.colour;
  info.bodySize = v.body.size;
  return info;
}

bool InstallGarageVehicles() {
  const VehicleList* list = ShippedVehicles();
  if (!list) {
    engine::Log::Line("the garage shows its built-in vehicles");
    return false;
  }
  std::vector<VehicleInfo> entries;
  for (const VehicleData& v : list->vehicles) entries.push_back(GarageEntry(v));
  return VehicleCatalog::Use(std::move(entries));
}

}  // namespace game
