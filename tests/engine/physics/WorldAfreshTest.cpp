// A scene left and built again steps exactly as it did the first time: the physics world of an
// engine keeps nothing of the bodies that were in it before (a replay played after its run, in
// the same game, depends on it).
#include <gtest/gtest.h>

#include <bit>
#include <vector>

#include "PhysicsScene.h"
#include "engine/host/Host.h"
#include "engine/scene/SceneManager.h"

namespace physicstest {
namespace {

// A messy pile of boxes and balls dropped on the ground, a few taken away while it settles.
void BuildPile() {
  Ground();
  for (int i = 0; i < 24; ++i) {
    const float x = static_cast<float>((i * 7) % 5) * 0.45f - 1;
    const float z = static_cast<float>((i * 3) % 4) * 0.4f - 0.8f;
    const Vec3 at{x, 0.6f + 0.55f * static_cast<float>(i), z};
    if (i % 3 == 0)
      Ball("Ball" + std::to_string(i), at, 0.3f);
    else
      Box("Box" + std::to_string(i), at, {0.5f, 0.4f, 0.6f});
  }
}

// Where every body is after the pile has fallen, to the bit.
std::vector<uint32_t> Fall(engine::Host& host) {
  EXPECT_TRUE(host.LoadScene("Pile"));
  for (int frame = 0; frame < 240; ++frame) {
    host.Step();
    if (frame == 60 || frame == 90)
      for (const auto& o : host.engine().objects())
        if (o->name() == "Box" + std::to_string(frame / 10)) engine::Destroy(o.get());
  }
  std::vector<uint32_t> bits;
  for (const auto& o : host.engine().objects()) {
    if (o->destroyed() || !o->GetComponent<engine::Rigidbody>()) continue;
    const Vec3 p = o->transform().position();
    for (int i = 0; i < 3; ++i) bits.push_back(std::bit_cast<uint32_t>(p[i]));
  }
  return bits;
}

TEST(PhysicsWorld, TheSameSceneBuiltAgainStepsTheSameToTheBit) {
  engine::Host host(0.02f);
  engine::SceneManager::Register("Pile", BuildPile);
  const std::vector<uint32_t> first = Fall(host);
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(Fall(host), first);
  EXPECT_EQ(Fall(host), first);
}

}  // namespace
}  // namespace physicstest
