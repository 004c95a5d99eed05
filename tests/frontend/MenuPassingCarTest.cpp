// The menu's passing car keeps to its lane: it never drives through a parked car or a block.
#include <gtest/gtest.h>

#include <set>

#include "MenuHarness.h"
#include "engine/render/Bounds.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace {

using namespace fe;

// The ground footprint (x, z) of everything drawn under `o`, in world space.
engine::Bounds Footprint(const engine::GameObject* o) {
  engine::Bounds box;
  // Tells the first corner from the rest. The box is set to that corner, so that its starting
  // value does not stretch the result.
  bool any = false;
  for (const auto* r : o->GetComponentsInChildren<engine::MeshRenderer>(true)) {
    if (!r->mesh()) continue;
    const engine::Bounds& b = r->mesh()->bounds;
    // The bits of c choose max or min for x, y and z: 5 (binary 101) is max x, min y, max z. All
    // eight corners are transformed, so a turned part is covered too, by a box along the world
    // axes.
    for (int c = 0; c < 8; ++c) {
      engine::Vec3 p = r->transform().TransformPoint({c & 1 ? b.max().x : b.min().x,
                                                      c & 2 ? b.max().y : b.min().y,
                                                      c & 4 ? b.max().z : b.min().z});
      p.y = 0;
      if (!any) box.SetMinMax(p, p);
      box.Encapsulate(p);
      any = true;
    }
  }
  return box;
}

// Compares x and z only. Boxes that merely touch do not overlap, since the comparisons are strict.
bool Overlap(const engine::Bounds& a, const engine::Bounds& b) {
  return a.min().x < b.max().x && b.min().x < a.max().x && a.min().z < b.max().z &&
         b.min().z < a.max().z;
}

class MenuPassingCar : public MenuHarness {};

TEST_F(MenuPassingCar, NeverDrivesThroughAParkedCarOrABlock) {
  OpenMenu();
  engine::GameObject* passing = nullptr;
  std::set<engine::GameObject*> standing;
  // The names may sit on a parent of the drawn parts, so each renderer is followed up to the root.
  // The set keeps a car with many parts once.
  for (engine::MeshRenderer* r : host.engine().FindObjectsOfType<engine::MeshRenderer>(true))
    for (engine::GameObject* o = r->gameObject(); o; o = o->parent()) {
      if (o->name() == "Passing") passing = o;
      if (o->name() == "Parked" || o->name() == "Block") standing.insert(o);
    }
  ASSERT_NE(passing, nullptr);
  // With nothing collected, the loop below would pass without testing anything.
  ASSERT_GT(standing.size(), 5u);
  for (int i = 0; i < 80; ++i) {  // more than one whole pass
    Wait(0.5f);
    const engine::Bounds car = Footprint(passing);
    for (const engine::GameObject* o : standing)
      ASSERT_FALSE(Overlap(car, Footprint(o)))
          << "at step " << i << " through a " << o->name() << " z " << Footprint(o).min().z << ".."
          << Footprint(o).max().z << " car z " << car.min().z << ".." << car.max().z << " at "
          << o->transform().position().x << ", " << o->transform().position().z;
  }
}

}  // namespace
