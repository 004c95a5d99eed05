// Blob shadows darken the ground right under their casters and nowhere else: a crowd of
// small casters, turned every way and some half out of the picture, leaves the ground far
// from all of them its own colour (no wedge or streak running off across the lot).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "GlFixture.h"
#include "content/meshes/BoxMesh.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

using namespace gltest;

namespace {

struct View {
  const char* name;
  Vec3 eye, target;
  float fieldOfView;
};

class ShadowStreaksPictureTest : public GlFixture, public ::testing::WithParamInterface<View> {
 protected:
  // Crates of a few sizes on a grid, each turned its own way.
  void MakeCrowd() {
    auto grey = std::make_shared<Material>();
    grey->SetColor(Color::FromBytes(110, 110, 110));
    auto red = std::make_shared<Material>();
    red->SetColor(Color::red);
    GameObject* ground = GameObject::Create("Ground");
    ground->transform().SetPosition({0, -0.5f, 0});
    ground->transform().SetLocalScale({200, 1, 200});
    auto* g = ground->AddComponent<MeshRenderer>();
    g->SetMesh(game::BoxMesh::Unit());
    g->SetMaterial(grey);
    g->SetCastShadow(false);
    int i = 0;
    for (int x = -28; x <= 28; x += 7)
      for (int z = -28; z <= 28; z += 7, ++i) {
        if (x == 0 && z == -14) continue;  // the car's place
        const float size = 0.3f + 0.25f * static_cast<float>(i % 4);
        const Vec3 scale{size, 0.4f + 0.3f * static_cast<float>(i % 3),
                         size * (1 + (i % 5) * 0.6f)};
        GameObject* o = GameObject::Create("Crate");
        o->transform().SetPosition({static_cast<float>(x) + 0.37f * (i % 3), scale.y / 2,
                                    static_cast<float>(z) - 0.29f * (i % 4)});
        o->transform().SetLocalScale(scale);
        o->transform().SetEulerAngles({0, static_cast<float>(i * 37 % 360), 0});
        auto* r = o->AddComponent<MeshRenderer>();
        r->SetMesh(game::BoxMesh::Unit());
        r->SetMaterial(red);
        casters_.push_back({o->transform().position(), PatchReach(scale)});
      }
    // A car body riding a little above the ground on its wheels.
    GameObject* car = GameObject::Create("Car");
    car->transform().SetPosition({0.5f, 0.82f, -14});
    car->transform().SetLocalScale({1.74f, 1.2f, 3.9f});
    auto* r = car->AddComponent<MeshRenderer>();
    r->SetMesh(game::BoxMesh::Unit());
    r->SetMaterial(red);
    casters_.push_back({car->transform().position(), PatchReach(car->transform().localScale())});
  }
  // Half the diagonal of a caster's patch: it reaches a little past the outline.
  static float PatchReach(Vec3 scale) { return 1.5f * 0.5f * glm::length(Vec2(scale.x, scale.z)); }
  // How far the ground point is from the nearest caster's outline, roughly (metres).
  float Clearance(Vec3 ground) const {
    float best = 1e9f;
    for (const auto& c : casters_)
      best = std::min(best, glm::length(Vec2(ground.x - c.at.x, ground.z - c.at.z)) - c.reach);
    return best;
  }
  struct Caster {
    Vec3 at;
    float reach;  // from its centre to its patch's farthest corner
  };
  std::vector<Caster> casters_;
};

TEST_P(ShadowStreaksPictureTest, GroundFarFromEveryCasterKeepsItsColour) {
  const View view = GetParam();
  Camera* cam = nullptr;
  host().Build([&] {
    cam = MakeCamera(view.eye, view.target);
    cam->fieldOfView = view.fieldOfView;
    MakeSun({90, 0, 0});  // straight down: the ground lit evenly
    MakeCrowd();
  });
  host().Step();
  const PngImage p = Shoot(std::string("shadow_streaks_") + view.name);
  // The open ground's own colour, seen where no caster is near.
  int open = -1, checked = 0, streaked = 0;
  std::string first;
  for (int pass = 0; pass < 2; ++pass)
    for (int y = 0; y < p.height; y += 3)
      for (int x = 0; x < p.width; x += 3) {
        const Ray ray = cam->ScreenPointToRay({x + 0.5f, y + 0.5f});
        if (ray.direction.y > -0.05f) continue;  // towards the horizon, or above it
        const Vec3 ground = ray.GetPoint(-ray.origin.y / ray.direction.y);
        if (std::abs(ground.x) > 90 || std::abs(ground.z) > 90) continue;
        if (Clearance(ground) < 0.5f) continue;               // under a patch or at its soft rim
        if (glm::length(ground - ray.origin) > 45) continue;  // crowded towards the horizon
        if (p.At(x, y, 0) > p.At(x, y, 1) + 30) continue;     // a crate in front
        const int b = Brightness(p, x, y);
        if (pass == 0) {
          open = std::max(open, b);
          continue;
        }
        ++checked;
        if (b < open - 24) {
          if (streaked++ == 0) first = std::to_string(x) + "," + std::to_string(y);
        }
      }
  ASSERT_GT(checked, 800) << "enough open ground in view";
  EXPECT_GT(open, 200) << "the ground is lit";
  EXPECT_EQ(streaked, 0) << "darkened open ground, first at " << first << " of " << checked;
}

INSTANTIATE_TEST_SUITE_P(Views, ShadowStreaksPictureTest,
                         ::testing::Values(View{"intro", {6, 12, -9.5f}, {0, 0, -3.5f}, 55},
                                           View{"from_above", {3, 26, -30}, {1, 0, -4}, 60},
                                           View{"low_corner", {-20, 7, -22}, {0, 0, 0}, 60},
                                           View{"steep", {0, 40, -8}, {0, 0, 0}, 45}),
                         [](const ::testing::TestParamInfo<View>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
