/*
 * Keeps one vehicle list for the whole program, filled with the built-in entries the first time
 * All or Use asks for it. Use replaces the contents as a whole, and All returns a reference to
 * that same list, so a later Use also changes what earlier callers of All see.
 */
#include "frontend/VehicleCatalog.h"

namespace game {

namespace {

using engine::Color;

VehicleInfo Entry(const char* name, int price, float speed, float brake, float handling,
                  float topSpeed, Color color, engine::Vec3 size) {
  // Fills VehicleInfo by position, so this order must follow the struct's member order; four
  // neighbours are plain floats, and swapping two would still compile.
  return {name, price, speed, brake, handling, topSpeed, color, size};
}

std::vector<VehicleInfo>& Installed() {
  static std::vector<VehicleInfo> list = VehicleCatalog::Placeholder();
  return list;
}

}  // namespace

std::vector<VehicleInfo> VehicleCatalog::Placeholder() {
  // Position is the vehicle number: Hatchback, at price 0, is vehicle 1 and Supercar vehicle 12.
  return {
      Entry("Hatchback", 0, 0.4f, 0.9f, 0.6f, 50, Color::FromBytes(220, 60, 50),
            {1.7f, 1.45f, 3.8f}),
      Entry("Sedan", 1000, 0.6f, 0.7f, 0.4f, 60, Color::FromBytes(40, 110, 210),
            {1.8f, 1.45f, 4.6f}),
      Entry("Coupe", 5000, 0.75f, 0.5f, 0.8f, 75, Color::FromBytes(250, 190, 40),
            {1.8f, 1.3f, 4.3f}),
      Entry("Pick-up", 20000, 0.8f, 0.65f, 0.6f, 78, Color::FromBytes(90, 150, 70),
            {2.0f, 1.8f, 5.2f}),
      Entry("Van", 50000, 0.9f, 0.8f, 0.7f, 40, Color::FromBytes(235, 235, 235),
            {2.0f, 2.1f, 5.0f}),
      Entry("SUV", 80000, 0.7f, 0.75f, 0.65f, 80, Color::FromBytes(60, 60, 70), {2.0f, 1.8f, 4.8f}),
      Entry("Estate", 150000, 0.75f, 0.8f, 0.7f, 84, Color::FromBytes(150, 40, 120),
            {1.85f, 1.5f, 4.9f}),
      Entry("Roadster", 170000, 0.85f, 0.8f, 0.85f, 95, Color::FromBytes(230, 100, 30),
            {1.75f, 1.2f, 4.0f}),
      Entry("Jeep", 190000, 0.7f, 0.85f, 0.75f, 72, Color::FromBytes(120, 110, 60),
            {1.9f, 1.95f, 4.2f}),
      Entry("Sports", 220000, 0.92f, 0.85f, 0.9f, 112, Color::FromBytes(30, 180, 200),
            {1.9f, 1.2f, 4.5f}),
      Entry("Muscle", 250000, 0.95f, 0.8f, 0.75f, 120, Color::FromBytes(20, 20, 25),
            {1.95f, 1.35f, 4.8f}),
      Entry("Supercar", 275000, 1.0f, 0.95f, 0.95f, 135, Color::FromBytes(200, 20, 40),
            {2.0f, 1.15f, 4.6f}),
  };
}

bool VehicleCatalog::Use(std::vector<VehicleInfo> list) {
  // The count is checked before anything is moved, so a refused list of 11 or 13 leaves the
  // current one untouched.
  if (list.size() != static_cast<size_t>(kCount)) return false;
  Installed() = std::move(list);
  return true;
}

const std::vector<VehicleInfo>& VehicleCatalog::All() { return Installed(); }

}  // namespace game
