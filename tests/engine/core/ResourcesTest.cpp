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
  EXPECT_TRUE(made->transform().Find("First")->gameObject()->GetComponent<SiblingSeeker>()->foundSibling);
  EXPECT_FLOAT_EQ(made->transform().position().y, 2);
  EXPECT_EQ(Resources::Instantiate("NoSuchTemplate"), nullptr);
}

}  // namespace
