// The physics follows a static collider or trigger only when its object, or one above it,
// changed. A scene whose static colliders are moved, turned, scaled, re-parented and made in
// every way a level does must play out exactly as when every one of them is compared with its
// object each frame: the same events, the same body paths, the same ray hits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "PhysicsScene.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

using namespace physicstest;
using engine::Host;

constexpr int kFrames = 90;

struct Scene {
  std::vector<std::string> log;  // events and, each frame, the slider's place and ray hits
  GameObject* gate = nullptr;    // a parent of a row of triggers
  GameObject* lone = nullptr;    // a trigger of its own
  GameObject* wall = nullptr;    // a static box that changes parents
  GameObject* spinner = nullptr;
  GameObject* slider = nullptr;  // the body that meets them
  int frame = 0;
};

// Moves the scenery at set frames of the frame's update, as game code does.
struct Director : engine::Component {
  explicit Director(Scene& s) : scene(s) {}
  Scene& scene;
  void FixedUpdate() override {
    scene.slider->GetComponent<engine::Rigidbody>()->SetVelocity({15, 0, 0});
    if (scene.frame == 40) {  // made during a step, moved in the same frame's update
      GameObject* late = Box("Late", {30, 0, 0}, {1, 4, 4}, 0);
      late->GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
    }
  }
  void Update() override {
    const int f = ++scene.frame;
    scene.spinner->transform().Rotate({0, 7, 0});
    if (f == 5) scene.gate->transform().SetPosition({4, 0, 0});
    if (f == 12) scene.lone->transform().SetPosition({6, 0, 0});
    if (f == 20) scene.wall->SetParent(scene.gate);
    if (f == 28) scene.gate->transform().SetPosition({5, 0, 0});
    if (f == 34) scene.gate->transform().SetLocalScale({1.2f, 1, 1});
    if (f == 41)  // the step before this update made it
      if (GameObject* late = engine::Engine::current()->Find("Late"))
        late->transform().SetPosition({11, 0, 0});
    if (f == 50) scene.wall->SetParent(nullptr);
    if (f == 56) scene.gate->transform().SetPosition({0, 0, 0});
    if (f == 60) scene.wall->transform().SetLocalPosition({14, 0, 0.5f});
  }
  void LateUpdate() override {
    char line[96];
    const Vec3 p = scene.slider->transform().position();
    std::snprintf(line, sizeof line, "frame %d slider %.4f %.4f %.4f", scene.frame, p.x, p.y, p.z);
    scene.log.push_back(line);
    for (float z : {-3.0f, 0.0f, 0.5f, 3.0f}) {
      engine::RaycastHit hit;
      const bool found = engine::Physics::Raycast({-20, 0, z}, {1, 0, 0}, &hit, 100,
                                                  engine::Physics::kDefaultRaycastLayers,
                                                  engine::QueryTriggerInteraction::Collide);
      std::snprintf(line, sizeof line, "ray %.1f: %s %.4f", z,
                    found ? hit.collider->name().c_str() : "-", found ? hit.distance : 0.0f);
      scene.log.push_back(line);
    }
  }
};

// One run; `compareAll` has every static collider compared with its object each frame.
std::vector<std::string> Play(bool compareAll, unsigned long* compared) {
  Scene s;
  {
    Host host(0.02f);
    host.Build([&] {
      s.gate = GameObject::Create("Gate");
      for (int i = 0; i < 5; ++i) {
        GameObject* post = Box("Post", {0, 0, -2.0f + static_cast<float>(i)}, {0.5f, 1, 0.5f}, 0);
        post->GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
        post->SetParent(s.gate);
      }
      for (int i = 0; i < 40; ++i)  // still scenery that nothing moves
        Box("Rock", {-10 + static_cast<float>(i), 0, 8}, {0.5f, 0.5f, 0.5f}, 0);
      s.lone = Box("Lone", {0, 0, 20}, {1, 2, 2}, 0);
      s.lone->GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
      s.wall = Box("Wall", {18, 0, 0.5f}, {0.5f, 2, 1}, 0);
      s.spinner = Box("Spinner", {12, 0, 3}, {0.3f, 2, 3}, 0);
      s.slider = Box("Slider", {-4, 0, 0}, {0.8f, 0.8f, 0.8f});
      s.slider->GetComponent<engine::Rigidbody>()->SetUseGravity(false);
      s.slider->AddComponent<EventLog>(s.log);
      s.slider->AddComponent<Director>(s);
    });
    engine::PhysicsWorld& world = host.engine().Get<engine::PhysicsWorld>();
    for (int f = 0; f < kFrames; ++f) {
      if (compareAll) world.RecheckAllObjects();
      host.Step();
    }
    *compared = world.objectsCompared();
  }
  return s.log;
}

TEST(StaticColliders, FollowingOnlyWhatChangedPlaysLikeComparingEveryOne) {
  unsigned long changedOnly = 0, everyOne = 0;
  const std::vector<std::string> followed = Play(false, &changedOnly);
  const std::vector<std::string> reference = Play(true, &everyOne);
  ASSERT_EQ(followed.size(), reference.size());
  for (size_t i = 0; i < followed.size(); ++i) ASSERT_EQ(followed[i], reference[i]) << "line " << i;
  // The run meets every kind of event and every object.
  auto has = [&](const std::string& line) {
    return std::find(followed.begin(), followed.end(), line) != followed.end();
  };
  for (const char* event : {"Enter:Post", "Exit:Post", "Enter:Lone", "Exit:Lone", "Enter:Late",
                            "Hit:Wall:Slider:Untagged"})
    EXPECT_TRUE(has(event)) << event;
  // The still rocks are compared only when colliders come or go, not every frame.
  EXPECT_LT(changedOnly * 5, everyOne);
}

}  // namespace
