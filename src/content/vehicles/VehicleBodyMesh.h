#pragma once
// The body of a car in one of the game's body styles, made to the vehicle's size (x width,
// y height, z length; the nose along +z), centred on its origin: a bevelled lower body, a
// cabin placed and shaped as the style has it (a hatchback's ends at the tail, a van's runs
// the whole length, a sports car's is low and short) and the style's extras (a pick-up's
// bed, a jeep's spare wheel, a limousine's long side windows). Sub-meshes as the plain car
// body: 0 paint, 1 windows, 2 lamps.
#include <memory>

#include "content/vehicles/BodyShape.h"
#include "engine/core/MathUtil.h"
#include "engine/render/Mesh.h"

namespace game {

struct VehicleBodyMesh {
  static constexpr int kPaint = 0, kWindows = 1, kLamps = 2;
  // One mesh per style and size: parked cars of a level share them.
  static std::shared_ptr<engine::Mesh> Build(BodyShape shape, engine::Vec3 size);
  // "sedan" … as in the data files; unknown names give the sedan.
  static BodyShape ShapeNamed(std::string_view name);
};

}  // namespace game
