// The ghost of a best run: it is where the recorded car was after as many physics steps, it
// has nothing that could touch the player's car, and it is drawn see-through while the
// player's car stays solid.
#include <gtest/gtest.h>

#include "content/meshes/BoxMesh.h"
#include "content/vehicles/CarBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/host/Host.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/GlFixture.h"
#include "replay/Ghost.h"

namespace {

using engine::GameObject;
using engine::Vec3;

game::Replay Track(std::vector<game::GhostPlace> places) {
  game::Replay r;
  r.track = std::move(places);
  r.trackEvery = 10;
  return r;
}

TEST(Ghost, IsWhereTheRecordedCarWasAfterAsManySteps) {
  engine::Host host(0.02f);  // one physics step a frame
  const game::VehicleData car = game::StandardCar();
  game::Ghost* ghost = nullptr;
  host.Build([&] {
    GameObject* o =
        game::BuildGhost(Track({{{0, 0.4f, 0}, 0}, {{0, 0.4f, 10}, 0}, {{10, 0.4f, 10}, 90}}), car);
    ghost = o->GetComponent<game::Ghost>();
  });
  const Vec3 offset{0, car.wheels.radius, car.wheels.offset};
  const struct {
    int steps;
    Vec3 body;  // where the recorded car's body was
    float yaw;
  } moments[] = {{5, {0, 0.4f, 5}, 0},
                 {10, {0, 0.4f, 10}, 0},
                 {15, {5, 0.4f, 10}, 45},
                 {40, {10, 0.4f, 10}, 90}};
  int stepped = 0;
  for (const auto& m : moments) {
    host.Step(m.steps - stepped);
    stepped = m.steps;
    ASSERT_EQ(ghost->steps(), m.steps);
    const engine::Quat turn = engine::AngleAxis(m.yaw, {0, 1, 0});
    const Vec3 at = ghost->transform().position();
    EXPECT_NEAR(glm::distance(at, m.body - turn * offset), 0, 1e-3f) << m.steps;
  }
  // Nothing of it takes part in the physics: no collider, no body.
  EXPECT_TRUE(ghost->gameObject()->GetComponentsInChildren<engine::Collider>(true).empty());
  EXPECT_TRUE(ghost->gameObject()->GetComponentsInChildren<engine::Rigidbody>(true).empty());
}

TEST(Ghost, TurnsTheShortWayRound) {
  game::Ghost ghost;
  ghost.track = {{{0, 0, 0}, 170}, {{0, 0, 0}, -170}};
  ghost.trackEvery = 10;
  EXPECT_NEAR(ghost.PlaceAt(5).yaw, 180, 1e-3f);
}

class GhostPicture : public gltest::GlFixture {};

// The ghost's pixels are a mix of the car and what is behind it, as its opacity says; the
// player's car beside it is drawn as if the ghost were not there.
TEST_F(GhostPicture, TheGhostIsSeeThroughAndThePlayersCarSolid) {
  const game::VehicleData car = game::StandardCar();
  GameObject* ghost = nullptr;
  engine::Camera* camera = nullptr;
  host().Build([&] {
    GameObject* eye = GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->transform().SetPosition({0, 1.4f, -8});
    eye->transform().LookAt({0, 0.7f, 0});
    camera = eye->AddComponent<engine::Camera>();
    GameObject* sun = GameObject::Create("Sun");
    sun->transform().SetEulerAngles({40, 20, 0});
    sun->AddComponent<engine::Light>();
    GameObject* wall = GameObject::Create("Wall");  // a light, even backdrop
    wall->transform().SetPosition({0, 2, 6});
    wall->transform().SetLocalScale({30, 8, 0.2f});
    auto* r = wall->AddComponent<engine::MeshRenderer>();
    r->SetMesh(game::BoxMesh::Unit());
    auto paint = std::make_shared<engine::Material>();
    paint->SetColor(engine::Color(0.85f, 0.9f, 0.95f, 1));
    paint->SetUnlit(true);
    r->SetMaterial(paint);
    GameObject* solid = game::BuildCarModel(nullptr, "PlayersCar", car);
    solid->transform().SetPosition({-1.7f, 0, 0});
    ghost = game::BuildGhost(Track({{{1.7f, car.wheels.radius, car.wheels.offset}, 0}}), car);
  });
  host().Step();
  const Vec3 ghostAt = camera->WorldToScreenPoint({1.7f, 0.75f, -1.0f});
  const Vec3 carAt = camera->WorldToScreenPoint({-1.7f, 0.75f, -1.0f});
  const auto pixel = [](const engine::PngImage& p, Vec3 at, int c) {
    return p.At(static_cast<int>(at.x), static_cast<int>(at.y), c);
  };
  const engine::PngImage seeThrough = Shoot("ghost_see_through");
  for (auto* r : ghost->GetComponentsInChildren<engine::MeshRenderer>(true))
    for (size_t i = 0; i < r->materials().size(); ++i) {
      engine::Material* m = r->MaterialInstance(i);
      engine::Color c = m->color();
      c.a = 1;
      m->SetColor(c);
      m->SetTransparent(false);
    }
  const engine::PngImage opaque = Shoot("ghost_opaque");
  ghost->SetActive(false);
  host().Step();
  const engine::PngImage gone = Shoot("ghost_gone");
  int differs = 0;
  for (int c = 0; c < 3; ++c) {
    const int mixed = pixel(seeThrough, ghostAt, c);
    const float expected = 0.35f * static_cast<float>(pixel(opaque, ghostAt, c)) +
                           0.65f * static_cast<float>(pixel(gone, ghostAt, c));
    EXPECT_NEAR(static_cast<float>(mixed), expected, 8) << "channel " << c;
    differs += std::abs(pixel(opaque, ghostAt, c) - pixel(gone, ghostAt, c));
    EXPECT_NEAR(pixel(seeThrough, carAt, c), pixel(gone, carAt, c), 2)
        << "the player's car, channel " << c;
  }
  EXPECT_GT(differs, 60) << "the car and the backdrop differ enough to tell a mix";
}

}  // namespace
