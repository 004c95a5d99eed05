#pragma once
// The pieces a level file's world is made of, each standing on the ground at its object's
// origin: cars in their body style, pedestrians, the surroundings (houses, trees, lamps …),
// paint on the ground, the streets of the road set, and a floor button's barrier arm.
#include <string>
#include <vector>

#include "content/level/LevelData.h"
#include "engine/core/GameObject.h"

namespace game::props {

using engine::GameObject;

// A car body of `shape` ("sedan" …, empty for a sedan) with four wheels, `size` x width,
// y height, z length.
GameObject* ShapedCar(GameObject* parent, const std::string& name, const std::string& shape,
                      engine::Vec3 size, engine::Color colour);
GameObject* Person(GameObject* parent, const std::string& name, engine::Vec3 size,
                   engine::Color colour);
// Solid, but not an obstacle.
GameObject* SceneryProp(GameObject* parent, const Scenery& item, int index);
GameObject* MarkingProp(GameObject* parent, const Marking& mark, int index);
// Asphalt, pavements and centre lines of every street; junctions stay clear of lines.
GameObject* Streets(GameObject* parent, const std::vector<Road>& roads);
// The arm rises while its Controller's animator has "Index" 1, and falls at 0.
GameObject* BarrierArmProp(GameObject* parent, const BarrierArm& arm, int index);

}  // namespace game::props
