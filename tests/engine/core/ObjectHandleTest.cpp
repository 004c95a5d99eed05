// A kept handle finds its object while it is in the scene, and nothing once it is gone, even
// when a new object takes its slot.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/ObjectHandle.h"
#include "engine/host/Host.h"

using namespace engine;

namespace {

TEST(ObjectHandle, FindsItsObjectUntilItIsDestroyed) {
  Host host;
  GameObject* o = GameObject::Create("kept");
  const ObjectHandle h = o;
  EXPECT_EQ(h.get(), o);
  EXPECT_EQ(h->name(), "kept");
  Destroy(o);
  EXPECT_TRUE(h);  // removal waits for the end of the frame
  host.Step();
  EXPECT_EQ(h.get(), nullptr);
}

TEST(ObjectHandle, ANewObjectInTheSameSlotIsNotTheOldOne) {
  Host host;
  GameObject* first = GameObject::Create("first");
  const ObjectHandle old = first;
  Destroy(first);
  host.Step();
  GameObject* second = GameObject::Create("second");  // takes the freed slot
  const ObjectHandle now = second;
  EXPECT_EQ(now.get(), second);
  EXPECT_EQ(old.get(), nullptr);
  EXPECT_FALSE(old == now);
}

TEST(ObjectHandle, EmptyAndSceneLoadsAndOtherEngines) {
  EXPECT_FALSE(ObjectHandle{});
  EXPECT_FALSE(ObjectHandle(nullptr));
  ObjectHandle h;
  {
    Host host;
    h = GameObject::Create("in a scene that ends");
    EXPECT_TRUE(h);
  }
  Host other;  // another engine, whose slot 0 holds another object
  GameObject::Create("other");
  EXPECT_EQ(h.get(), nullptr);
}

}  // namespace
