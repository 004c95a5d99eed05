#include "frontend/VehicleCatalog.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"

namespace game {

namespace {

using engine::Color;

VehicleInfo Entry(const char* name, int price, float speed, float brake, float handling,
                  float topSpeed, Color color, engine::Vec3 size) {
  return {name, price, speed, brake, handling, topSpeed, color, size};
}

float Number(const nlohmann::json& j, const char* key, float fallback) {
  const auto it = j.find(key);
  return it != j.end() && it->is_number() ? it->get<float>() : fallback;
}

// A colour as [r, g, b] in 0..1 or as "#rrggbb".
Color ColorOf(const nlohmann::json& j, Color fallback) {
  if (j.is_array() && j.size() >= 3 && j[0].is_number() && j[1].is_number() && j[2].is_number())
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
  if (j.is_string()) {
    const std::string s = j.get<std::string>();
    if (s.size() == 7 && s[0] == '#') {
      try {
        const unsigned long rgb = std::stoul(s.substr(1), nullptr, 16);
        return Color::FromBytes(static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
                                static_cast<uint8_t>(rgb));
      } catch (const std::exception&) {
      }
    }
  }
  return fallback;
}

void Merge(const nlohmann::json& j, VehicleInfo& v) {
  if (!j.is_object()) return;
  if (auto it = j.find("name"); it != j.end() && it->is_string()) v.name = it->get<std::string>();
  v.price = static_cast<int>(Number(j, "price", static_cast<float>(v.price)));
  v.speed = Number(j, "speed", v.speed);
  v.brake = Number(j, "brake", v.brake);
  v.handling = Number(j, "handling", v.handling);
  v.topSpeed = Number(j, "topSpeed", v.topSpeed);
  for (const char* key : {"bodyColor", "color", "colour"})
    if (auto it = j.find(key); it != j.end()) v.bodyColor = ColorOf(*it, v.bodyColor);
  const nlohmann::json* body = j.contains("body") ? &j["body"] : &j;
  v.bodySize = {Number(*body, "width", v.bodySize.x), Number(*body, "height", v.bodySize.y),
                Number(*body, "length", v.bodySize.z)};
}

}  // namespace

std::vector<VehicleInfo> VehicleCatalog::Placeholder() {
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

std::vector<VehicleInfo> VehicleCatalog::Load(const std::string& path) {
  std::vector<VehicleInfo> list = Placeholder();
  std::ifstream in(path);
  if (!in) return list;
  try {
    const nlohmann::json doc = nlohmann::json::parse(in);
    const nlohmann::json& entries =
        doc.is_object() && doc.contains("vehicles") ? doc["vehicles"] : doc;
    if (!entries.is_array()) throw std::runtime_error("expected a list of vehicles");
    for (size_t i = 0; i < entries.size() && i < list.size(); ++i) Merge(entries[i], list[i]);
  } catch (const std::exception& e) {
    engine::Log::Line(path + ": " + e.what() + "; the garage uses its built-in vehicles");
    return Placeholder();
  }
  return list;
}

const std::vector<VehicleInfo>& VehicleCatalog::All() {
  static const std::vector<VehicleInfo> list = Load(ZELMORVANE_SOURCE_DIR "/data/vehicles.json");
  return list;
}

}  // namespace game
