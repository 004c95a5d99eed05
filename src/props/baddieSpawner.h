#pragma once
// Places up to `goalPopulation` zombies in the square of side `spawnAreaSize` round itself,
// one attempt per frame: a random kind from `baddieList` at a random point of the square,
// dropped onto whatever ground a ray finds below it. Where there is no ground it simply
// tries again the next frame. Zombies that come back after a burst are not counted.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace game {

class baddieSpawner : public engine::Component {
 public:
  engine::GameObject* baddieTarget = nullptr;  // what the zombies walk towards (the car)
  int goalPopulation = 5;
  float spawnAreaSize = 20;
  // Parallel lists of object templates: each kind, its burst effect and its puddle.
  std::vector<std::string> baddieList, baddieParticleList, baddiePuddleList;
  int currentPopulation = 0;

  void Update() override;

 private:
  void TrySpawn();
};

// A uniform random point of the square of side `size` round `centre`, 5 units above it.
engine::Vec3 RandomDropPoint(engine::Vec3 centre, float size);

}  // namespace game
