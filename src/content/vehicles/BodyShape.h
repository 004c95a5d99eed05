#pragma once
// The body styles a car can be built in: the player's vehicles and the parked cars of the
// levels share them.
#include <string_view>
#include <vector>

namespace game {

enum class BodyShape {
  Hatchback,
  Sedan,
  Coupe,
  Pickup,
  Van,
  Suv,
  Sports,
  Estate,
  Jeep,
  Microcar,
  Limousine,
  Minibus,
};

// The names used in data files, in the order of BodyShape.
inline const std::vector<std::string_view> kBodyShapeNames = {
    "hatchback", "sedan",  "coupe", "pickup",   "van",       "suv",
    "sports",    "estate", "jeep",  "microcar", "limousine", "minibus"};

}  // namespace game
