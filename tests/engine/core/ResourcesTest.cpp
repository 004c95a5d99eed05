#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/host/Host.h"
#include "engine/scene/Resources.h"

using namespace engine;

namespace {

// Looks for its sibling when it wakes: only there if the whole template was built first.
struct SiblingSeeker : Component {
  bool foundSibling = false;
  void Awake() override { foundSibling = transform().parent()->Find("Second") != nullptr; }
};

TEST(Resources, TemplatesWakeWhenTheirTreeIsComplete) {
  Resources::Register("TwoParts", [](GameObject* parent) {
    GameObject* root = GameObject::Create("TwoParts", parent);
    GameObject::Create("First", root)->AddComponent<SiblingSeeker>();
    GameObject::Create("Second", root);
    return root;
  });
  Host host;
  GameObject* made = Resources::Instantiate("TwoParts", Vec3{1, 2, 3}, Quat{1, 0, 0, 0});
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(
      made->transform().Find("First")->gameObject()->GetComponent<SiblingSeeker>()->foundSibling);
  EXPECT_FLOAT_EQ(made->transform().position().y, 2);
  EXPECT_EQ(Resources::Instantiate("NoSuchTemplate"), nullptr);
}

// A template that turns itself (an effect spraying up) keeps that turn under the identity, and
// a given rotation turns it further.
TEST(Resources, ARotationTurnsTheTemplateFromItsOwnRotation) {
  Resources::Register("PointsUp", [](GameObject* parent) {
    GameObject* o = GameObject::Create("PointsUp", parent);
    o->transform().SetLocalEulerAngles({-90, 0, 0});
    return o;
  });
  Host host;
  const struct {
    Quat rotation;
    Vec3 forward;
  } cases[] = {{Quat{1, 0, 0, 0}, {0, 1, 0}}, {AngleAxis(90, {0, 0, 1}), {-1, 0, 0}}};
  for (const auto& c : cases) {
    GameObject* made = Resources::Instantiate("PointsUp", Vec3{0, 0, 0}, c.rotation);
    ASSERT_NE(made, nullptr);
    const Vec3 f = made->transform().forward();
    EXPECT_NEAR(glm::distance(f, c.forward), 0, 1e-4f) << f.x << " " << f.y << " " << f.z;
  }
  Resources::Unregister("PointsUp");
}

}  // namespace
