// The look of the 3D scenes in pictures: the ground's painted grain, the headlights' pool,
// standing water, kerbs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "content/ingame/WorldKit.h"
#include "content/ingame/WorldPhysics.h"
#include "content/level/LevelProps.h"
#include "content/meshes/GroundMesh.h"
#include "content/meshes/KerbMesh.h"
#include "content/meshes/SceneTextures.h"
#include "content/props/PropLayout.h"
#include "content/vehicles/CarBuilder.h"
#include "driving/vehicleController.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/BlobShadows.h"
#include "engine/render/gl/FrameScene.h"
#include "engine/render/gl/GlFixture.h"

using namespace gltest;

namespace {

class ScenePicturesTest : public GlFixture {
 protected:
  static void MakeSun() { GlFixture::MakeSun({90, 0, 0}); }
  static GameObject* MakeGround(std::shared_ptr<Material> look) {
    GameObject* g =
        game::world::MeshObject(nullptr, "Ground", game::GroundMesh::Build({80, 80}), {look, look});
    game::world::Solid(g, {80, 1, 80}, {0, -0.5f, 0});  // the car stands on it
    return g;
  }
  int GroundAt(const PngImage& p, Camera* cam, Vec3 world) {
    const Vec3 s = cam->WorldToScreenPoint(world);
    return Brightness(p, static_cast<int>(s.x), static_cast<int>(s.y));
  }
};

// Asphalt and grass show grit and patches, not one flat colour; without the picture the same
// ground is one colour.
TEST_F(ScenePicturesTest, TexturedGroundIsNotASingleColour) {
  struct Case {
    const char* name;
    std::shared_ptr<Texture> picture;
    Color colour;
  };
  const Case cases[] = {{"asphalt", game::SceneTextures::Asphalt(), game::world::colors::asphalt},
                        {"grass", game::SceneTextures::Grass(), game::world::colors::grass},
                        {"plain", nullptr, game::world::colors::asphalt}};
  for (const Case& c : cases) {
    Host fresh;  // a scene of its own
    fresh.Build([&] {
      MakeCamera({0, 6, -8}, {0, 0, 0});
      MakeSun();
      MakeGround(c.picture ? game::world::Surface(c.colour, c.picture)
                           : game::world::Paint(c.colour));
    });
    fresh.Step();
    backend().DrawFrame(fresh.engine());
    const std::string path = ::testing::TempDir() + std::string("ground_") + c.name + ".png";
    ASSERT_TRUE(backend().SaveScreenshot(path));
    const PngImage p = PngFile::Read(path);
    std::set<int> shades;
    double sum = 0, squares = 0;
    int n = 0;
    for (int y = kHeight / 2; y < kHeight; y += 2)
      for (int x = 0; x < kWidth; x += 2) {
        const int b = Brightness(p, x, y);
        shades.insert(b);
        sum += b;
        squares += double(b) * b;
        ++n;
      }
    const double spread = std::sqrt(std::max(0.0, squares / n - (sum / n) * (sum / n)));
    if (c.picture) {
      EXPECT_GT(shades.size(), 20u) << c.name;
      EXPECT_GT(spread, 3.0) << c.name;
    } else {
      EXPECT_LT(shades.size(), 4u) << "a plain ground is one colour";
    }
  }
}

// With the headlights on, the ground ahead of the car is lit, more so at dusk; behind the car
// and with them off, it is not.
TEST_F(ScenePicturesTest, HeadlightsLightThePatchAheadStrongestAtDusk) {
  const Color ambientBefore = Light::ambient;
  struct Result {
    int ahead, behind, aheadOff;
  };
  const auto shoot = [&](const char* name, Color ambient) {
    Light::ambient = ambient;
    Host fresh;
    Camera* cam = nullptr;
    game::vehicleController* car = nullptr;
    fresh.Build([&] {
      cam = MakeCamera({6, 9, -4}, {0, 0, 4});
      MakeSun();
      MakeGround(game::world::Paint(Color::FromBytes(70, 70, 76)));
      GameObject* o = game::BuildCar(game::StandardCar(), "Car", {0, 0, 0}, Quat{1, 0, 0, 0});
      car = o->GetComponent<game::vehicleController>();
    });
    for (int i = 0; i < 10; ++i) fresh.Step();
    const auto picture = [&](const std::string& which) {
      backend().DrawFrame(fresh.engine());
      const std::string path = ::testing::TempDir() + "headlights_" + name + which + ".png";
      EXPECT_TRUE(backend().SaveScreenshot(path));
      return PngFile::Read(path);
    };
    Result r{};
    if (!car->headsON) car->ToggleHeadlights();
    fresh.Step();
    const PngImage on = picture("_on");
    r.ahead = GroundAt(on, cam, {0, 0, 4.5f});
    r.behind = GroundAt(on, cam, {0, 0, -4.5f});
    car->ToggleHeadlights();
    fresh.Step();
    r.aheadOff = GroundAt(picture("_off"), cam, {0, 0, 4.5f});
    return r;
  };
  const Result day = shoot("day", Color{0.4f, 0.4f, 0.45f, 1});
  const Result dusk = shoot("dusk", Color{0.24f, 0.22f, 0.33f, 1});
  Light::ambient = ambientBefore;
  for (const Result& r : {day, dusk}) {
    EXPECT_GT(r.ahead, r.aheadOff + 20) << "lit ahead while on";
    EXPECT_NEAR(r.behind, r.aheadOff, 12) << "the ground behind is as it was";
  }
  EXPECT_GT(dusk.ahead - dusk.aheadOff, day.ahead - day.aheadOff) << "strongest at dusk";
}

// Standing water laid out by a level is a puddle: an uneven pale patch with a darker wet rim,
// the ground round it its own colour, and no sharp-cornered rectangle of the water's size.
TEST_F(ScenePicturesTest, StandingWaterIsAPuddleNotARectangle) {
  Camera* cam = nullptr;
  host().Build([&] {
    cam = MakeCamera({0, 7, -0.01f}, {0, 0, 0});
    MakeSun();
    MakeGround(game::world::Paint(game::world::colors::asphalt));
    game::LevelData level;
    game::Puddle water;
    water.position = {0, 0, 0};
    water.size = {3, 2.5f};
    level.puddles.push_back(water);
    game::BuildPropLayout(GameObject::Create("Level"), level);
  });
  host().Step();
  const PngImage p = Shoot("standing_water");
  const int ground = GroundAt(p, cam, {3, 0, 0});
  const int middle = GroundAt(p, cam, {0, 0, 0});
  EXPECT_GT(middle, ground + 60) << "the water shows the sky's sheen";
  // Just inside each corner of the water's rectangle the ground shows as it is.
  for (float x : {-1.42f, 1.42f})
    for (float z : {-1.17f, 1.17f})
      EXPECT_NEAR(GroundAt(p, cam, {x, 0, z}), ground, 10) << "corner " << x << ", " << z;
  // Between the water and the dry ground, a rim darker than both.
  int darkest = middle;
  for (float x = 0; x < 1.5f; x += 0.02f) darkest = std::min(darkest, GroundAt(p, cam, {x, 0, 0}));
  EXPECT_LT(darkest, ground - 15) << "the wet rim";
}

// A street with pavements is edged with kerb stones: seen along the street from the driver's
// height, each shows a lit top and a darker face towards the road, and the kerb stops where a
// side street's road meets the street.
TEST_F(ScenePicturesTest, KerbsEdgeTheRoadWithALitTopAndADarkerFaceAndLeaveJunctionsOpen) {
  Camera* cam = nullptr;
  constexpr float kWidth = 10;
  const float edge = kWidth / 2;
  host().Build([&] {
    cam = MakeCamera({0, 1.4f, -6}, {edge, 0, 2});
    MakeSun();
    MakeGround(game::world::Paint(game::world::colors::grass));
    game::Road street{{0, -40}, {0, 40}, kWidth, 2.5f, true};
    game::Road side{{edge, 6}, {30, 6}, 8, 2.5f, false};  // joins from the right
    game::props::Streets(nullptr, {street, side});
  });
  host().Step();
  const PngImage p = Shoot("kerbs");
  constexpr float h = game::KerbMesh::kEdgingHeight, w = game::KerbMesh::kEdgingWidth;
  for (float z : {-2.0f, 0.0f, 1.0f}) {
    const int top = GroundAt(p, cam, {edge + w * 0.5f, h, z});
    const int face = GroundAt(p, cam, {edge, h * 0.4f, z});
    const int road = GroundAt(p, cam, {edge - 0.6f, 0, z});
    EXPECT_GT(top, face + 40) << "lit top over the face at " << z;
    EXPECT_GT(top, road + 150) << "a stone, lighter than the road, at " << z;
  }
  // Across the side street's mouth the road runs on into it, with no stone on the way.
  const int mouth = GroundAt(p, cam, {edge + w * 0.5f, 0.01f, 6});
  const int road = GroundAt(p, cam, {edge - 0.6f, 0, 6});
  EXPECT_NEAR(mouth, road, 30) << "no kerb across the side street";
}

// The streets of a level lay no shadow patch on the ground: their layers lie flat, and their
// kerbs, one mesh spanning every street, would otherwise darken all the ground between them.
TEST(StreetShadows, AStreetSetCastsNoPatch) {
  Host host;
  host.Build([] {
    game::props::Streets(nullptr, {game::Road{{0, -40}, {0, 40}, 10, 2.5f, true},
                                   game::Road{{40, -40}, {40, 40}, 10, 2.5f, true},
                                   game::Road{{5, 0}, {35, 0}, 8, 2.5f, false}});
  });
  host.Step();
  BlobShadows shadows;
  shadows.Build(*FrameScene::Collect(host.engine()).meshes);
  EXPECT_EQ(shadows.casters(), 0);
}

}  // namespace
