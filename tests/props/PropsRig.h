#pragma once
// A flat floor under a camera, the game's prop templates, and helpers to find what the props
// create, for the tests of the scenery props. Random numbers start from a fixed seed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ingame/WorldKit.h"
#include "content/ingame/WorldPhysics.h"
#include "content/props/PropLayout.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"

namespace propstest {

using namespace engine;

struct PropsTest : ::testing::Test {
  Host host{1.0f / 50.0f};

  PropsTest() {
    Log::SetQuiet(true);
    Random::Seed(3);
    game::RegisterScenePropTemplates();
  }

  // A 60 x 60 floor with its top at y = 0, seen by a camera high above it.
  void Floor(Vec3 centre = {0, 0, 0}, float size = 60) {
    host.Build([&] {
      GameObject* eye = GameObject::Create("Eye");
      eye->SetTag("MainCamera");
      eye->AddComponent<Camera>();
      eye->transform().SetPosition(centre + Vec3{0, 60, -40});
      eye->transform().LookAt(centre);
      GameObject* floor = game::world::Block(nullptr, "Floor", centre + Vec3{0, -1, 0},
                                             {size, 1, size}, Color::gray);
      game::world::Solid(floor, {1, 1, 1});
    });
  }

  // A body that moves only where it is put, with one box collider named `name`.
  GameObject* Mover(const std::string& name, Vec3 at) {
    GameObject* o = nullptr;
    host.Build([&] {
      o = GameObject::Create(name);
      o->AddComponent<BoxCollider>()->SetSize({1, 1, 1});
      o->AddComponent<Rigidbody>()->SetIsKinematic(true);
      o->transform().SetPosition(at);
    });
    return o;
  }

  std::vector<GameObject*> Named(const std::string& name) {
    std::vector<GameObject*> found;
    for (const auto& o : host.engine().objects())
      if (!o->destroyed() && o->name() == name) found.push_back(o.get());
    return found;
  }
};

}  // namespace propstest
