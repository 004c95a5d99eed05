/*
 * Raises the population by at most one per frame until it meets the goal. An attempt picks a kind,
 * looks for ground with a downward ray, creates the template there and gives a zombie its target,
 * effects and home area. Nothing here lowers the count.
 */
#include "props/baddieSpawner.h"

#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Resources.h"
#include "props/zombie.h"

namespace game {

namespace {

// The effect lists may be shorter than the list of kinds; a missing entry reads as an empty name.
// The static gives the returned reference something lasting to refer to.
const std::string& Entry(const std::vector<std::string>& list, size_t i) {
  static const std::string none;
  return i < list.size() ? list[i] : none;
}

}  // namespace

engine::Vec3 RandomDropPoint(engine::Vec3 centre, float size) {
  // A size of 20 gives offsets from -10 to 10.
  const float dx = engine::Random::Range(-size / 2, size / 2);
  const float dz = engine::Random::Range(-size / 2, size / 2);
  return centre + engine::Vec3{dx, 5, dz};
}

void baddieSpawner::Update() {
  if (currentPopulation < goalPopulation) TrySpawn();
}

void baddieSpawner::TrySpawn() {
  if (baddieList.empty()) return;
  // This index also picks the matching puddle and burst effect, so the three lists must keep the
  // same order.
  const size_t kind =
      static_cast<size_t>(engine::Random::Range(0, static_cast<int>(baddieList.size())));
  const engine::Vec3 centre = transform().position();
  engine::RaycastHit ground;
  if (!engine::Physics::Raycast(RandomDropPoint(centre, spawnAreaSize), {0, -1, 0}, &ground))
    return;
  const std::string& name = baddieList[kind];
  engine::GameObject* baddie =
      engine::Resources::Instantiate(name, ground.point, transform().rotation());
  if (baddie && (name == "char_zombie" || name == "char_skeleton")) {
    if (auto* z = baddie->GetComponent<zombie>()) {
      z->targetBrains = baddieTarget;
      z->puddleObj = Entry(baddiePuddleList, kind);
      z->particlesEmitter = Entry(baddieParticleList, kind);
      // The spawner's centre, not the landing point, so the zombie's area is the spawner's whole
      // square.
      z->spawnerPos = centre;
      z->spawnAreaSize = spawnAreaSize;
    }
  }
  // Counted whatever Instantiate returned, so a template that yields nothing is not tried again
  // without end.
  ++currentPopulation;
}

}  // namespace game
