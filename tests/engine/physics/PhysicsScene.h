#pragma once
// Small builders for physics tests: a ground slab, boxes and balls, and a component that
// writes down the physics events it hears.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace physicstest {

using engine::GameObject;
using engine::Vec3;

// A static slab whose top face is at y = 0.
inline GameObject* Ground(float size = 100) {
  GameObject* g = GameObject::Create("Ground");
  g->transform().SetPosition({0, -0.5f, 0});
  g->AddComponent<engine::BoxCollider>()->SetSize({size, 1, size});
  return g;
}

inline GameObject* Box(const std::string& name, Vec3 at, Vec3 size, float mass = 1) {
  GameObject* o = GameObject::Create(name);
  o->transform().SetPosition(at);
  o->AddComponent<engine::BoxCollider>()->SetSize(size);
  if (mass > 0) o->AddComponent<engine::Rigidbody>()->SetMass(mass);
  return o;
}

inline GameObject* Ball(const std::string& name, Vec3 at, float radius, float mass = 1) {
  GameObject* o = GameObject::Create(name);
  o->transform().SetPosition(at);
  o->AddComponent<engine::SphereCollider>()->SetRadius(radius);
  if (mass > 0) o->AddComponent<engine::Rigidbody>()->SetMass(mass);
  return o;
}

// Writes "Event:otherObject[:thisCollider]" lines, one per event.
struct EventLog : engine::Component {
  explicit EventLog(std::vector<std::string>& out) : lines(out) {}
  std::vector<std::string>& lines;
  void OnTriggerEnter(engine::Collider* c) override { lines.push_back("Enter:" + c->name()); }
  void OnTriggerStay(engine::Collider* c) override { lines.push_back("Stay:" + c->name()); }
  void OnTriggerExit(engine::Collider* c) override { lines.push_back("Exit:" + c->name()); }
  void OnCollisionEnter(const engine::Collision& c) override {
    lines.push_back("Hit:" + c.gameObject->name() + ":" + c.thisCollider->name() + ":" +
                    c.gameObject->tag());
  }
  int Count(const std::string& line) const {
    int n = 0;
    for (const auto& l : lines) n += l == line;
    return n;
  }
};

}  // namespace physicstest
