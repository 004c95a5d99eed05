// The renderer's warm-up: what a scene hides (and what the next one will draw) reaches the
// GPU a little each frame after the scene's first, every drawing-state sample is drawn once
// off screen, the frame's own figures stay its own, and the loading bar finishes it all
// before the level starts.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "GlFixture.h"
#include "content/Scenes.h"
#include "content/ingame/UiPictures.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWarmUp.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/FrameDrawer.h"
#include "frontend/Menu.h"

using namespace gltest;

namespace {

std::shared_ptr<Mesh> Triangle(const std::string& name) {
  auto m = std::make_shared<Mesh>(name);
  m->positions = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
  m->indices = {0, 1, 2};
  m->RecalculateNormals();
  m->RecalculateBounds();
  return m;
}

// What the scene below hides until later: meshes, a mesh's picture, interface pictures.
struct Hidden {
  std::vector<std::shared_ptr<Mesh>> meshes;
  std::shared_ptr<Texture> meshPicture = std::make_shared<Texture>("Bricks", 16, 16, Color::red);
  std::shared_ptr<Texture> icon = std::make_shared<Texture>("Icon", 32, 32, Color::green);
  std::shared_ptr<Texture> sharp = std::make_shared<Texture>("Sharp", 8, 8, Color::blue);
};

Hidden* hidden = nullptr;

void BuildHiddenScene() {
  GameObject* eye = GameObject::Create("Main Camera");
  eye->SetTag("MainCamera");
  eye->AddComponent<Camera>();
  GameObject* later = GameObject::Create("Later");
  for (size_t i = 0; i < hidden->meshes.size(); ++i) {
    auto* r = GameObject::Create("Prop", later)->AddComponent<MeshRenderer>();
    r->SetMesh(hidden->meshes[i]);
    auto material = std::make_shared<Material>();
    if (i == 0) material->SetTexture(hidden->meshPicture);
    r->SetMaterials({material});
  }
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  RectTransform::Ensure(*canvas);
  GameObject* panel = GameObject::Create("Panel", canvas);
  RectTransform::Ensure(*panel).SetSizeDelta({100, 100});
  panel->AddComponent<Image>()->SetSprite(hidden->icon);
  GameObject* sharp = GameObject::Create("SharpPicture", panel);
  RectTransform::Ensure(*sharp).SetSizeDelta({50, 50});
  hidden->sharp->filterLinear = false;
  sharp->AddComponent<RawImage>()->SetTexture(hidden->sharp);
  later->SetActive(false);
  panel->SetActive(false);
}

class WarmUpTest : public GlFixture {
 protected:
  void LoadHiddenScene(int meshes) {
    for (int i = 0; i < meshes; ++i) scene.meshes.push_back(Triangle("Prop" + std::to_string(i)));
    hidden = &scene;
    SceneManager::Register("WarmUpTestScene", BuildHiddenScene);
    ASSERT_TRUE(host().LoadScene("WarmUpTestScene"));
  }
  int ResidentMeshes() {
    int n = 0;
    for (const auto& m : scene.meshes) n += backend().Resident(*m) ? 1 : 0;
    return n;
  }
  void Frame() {
    host().Step();
    backend().DrawFrame(host().engine());
  }
  Hidden scene;
};

TEST_F(WarmUpTest, HiddenMeshesAndPicturesAreOnTheGpuBeforeTheyShow) {
  LoadHiddenScene(3);
  Frame();  // the scene's first frame draws what it shows and nothing more
  EXPECT_EQ(ResidentMeshes(), 0);
  EXPECT_FALSE(backend().Resident(*scene.icon));
  EXPECT_TRUE(backend().warmingUp());
  for (int i = 0; i < 100 && backend().warmingUp(); ++i) Frame();
  EXPECT_FALSE(backend().warmingUp());
  EXPECT_FALSE(RenderWarmUp::busy());
  EXPECT_EQ(ResidentMeshes(), 3);
  EXPECT_TRUE(backend().Resident(*scene.meshPicture));
  EXPECT_TRUE(backend().Resident(*scene.icon));   // in the interface atlas
  EXPECT_TRUE(backend().Resident(*scene.sharp));  // sharp pixels: its own texture
}

TEST_F(WarmUpTest, ItIsSpreadOverFramesAndLeavesTheFramesOwnFigures) {
  LoadHiddenScene(40);
  Frame();
  const int calls = backend().stats().drawCalls;
  int frames = 0, samples = 0;
  for (; frames < 200 && backend().warmingUp(); ++frames) {
    Frame();
    const RenderStats& s = backend().stats();
    EXPECT_LE(s.warmUpSamples, 1);
    EXPECT_LE(s.warmUpUploads, GlRenderBackend::kWarmUpUploadsPerFrame);
    EXPECT_EQ(s.drawCalls, calls) << "warm-up drawing counted in frame " << frames;
    samples += s.warmUpSamples;
    if (frames == 0) {
      EXPECT_LT(ResidentMeshes(), 40);
    }
  }
  EXPECT_EQ(ResidentMeshes(), 40);
  EXPECT_GE(frames, 40 / GlRenderBackend::kWarmUpUploadsPerFrame);
  EXPECT_GT(samples, 5) << "every drawing-state sample once";
  Frame();
  EXPECT_EQ(backend().stats().warmUpSamples + backend().stats().warmUpUploads, 0);
}

TEST_F(WarmUpTest, AFrameWithoutALoadedSceneDoesNone) {
  host().Build([] { GameObject::Create("Main Camera")->AddComponent<Camera>(); });
  RenderWarmUp::Request();
  for (int i = 0; i < 5; ++i) {
    Frame();
    EXPECT_EQ(backend().stats().warmUpSamples + backend().stats().warmUpUploads, 0);
  }
}

TEST_F(WarmUpTest, TheLoadingBarFinishesItBeforeTheLevelStarts) {
  engine::Log::SetQuiet(true);
  game::RegisterScenes();
  if (!SceneManager::Has("InGame")) GTEST_SKIP() << "no gameplay scene in this build";
  FrameDrawer::Install(host().engine(), backend());
  ASSERT_TRUE(host().LoadScene("Menu"));
  host().Step(60);
  ASSERT_NE(game::Menu::instance, nullptr);
  for (int i = 0; i < 300 && RenderWarmUp::busy(); ++i) host().Step();  // the menu's own
  ASSERT_FALSE(RenderWarmUp::busy());
  // Whether one frame's budget of a few milliseconds covers what the bar asks for depends on
  // the machine, so the test follows the level's own picture rather than busy() of a frame.
  ASSERT_FALSE(backend().Resident(*game::ui::SteeringWheelPicture())) << "the menu never draws it";
  game::Menu::instance->StartRoutine(game::Menu::instance->LoadGame());
  bool busyAtTheEnd = true, wheelReady = false;
  for (int i = 0; i < 600 && host().engine().activeSceneName() == "Menu"; ++i) {
    busyAtTheEnd = RenderWarmUp::busy();
    wheelReady = backend().Resident(*game::ui::SteeringWheelPicture());
    host().Step();
  }
  ASSERT_EQ(host().engine().activeSceneName(), "InGame");
  EXPECT_FALSE(busyAtTheEnd) << "warm-up still running when the level loaded";
  EXPECT_TRUE(wheelReady) << "the steering wheel's picture was not on the GPU before the level";
}

}  // namespace
