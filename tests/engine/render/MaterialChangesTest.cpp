// Materials and mesh renderers tell the renderer what changed: a new revision for every
// change, none for a setter that leaves things as they were.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/host/Host.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;

namespace {

// Revisions are compared before and after each call to decide whether a change was noticed.
// Material takes its numbers from a count shared by all materials, readable through
// lastRevision(), while a MeshRenderer reports one revision for its mesh, materials and shadow
// flag together. The table runs each setter twice on a new Material: the first call must move the
// revision, the second must not.
TEST(MaterialChanges, EveryChangeGivesANewRevisionAndARepeatNone) {
  // Made once and captured by reference, so the repeated call passes the very same texture.
  const auto picture = Texture::Solid("t", Color::red);
  const std::pair<std::string, std::function<void(Material&)>> changes[] = {
      {"colour", [](Material& m) { m.SetColor(Color::red); }},
      {"texture", [&](Material& m) { m.SetTexture(picture); }},
      {"tiling",
       [](Material& m) {
         m.SetMainTextureScale({2, 2});
       }},
      {"offset",
       [](Material& m) {
         m.SetMainTextureOffset({0.5f, 0});
       }},
      {"emission", [](Material& m) { m.SetEmissionColor(Color::white); }},
      {"unlit", [](Material& m) { m.SetUnlit(true); }},
      {"see-through", [](Material& m) { m.SetTransparent(true); }},
  };
  for (const auto& [what, change] : changes) {
    Material m;
    const unsigned before = m.revision();
    change(m);
    const unsigned after = m.revision();
    EXPECT_NE(after, before) << what;
    EXPECT_EQ(Material::lastRevision(), after) << what;
    change(m);
    EXPECT_EQ(m.revision(), after) << what << " set again to the same";
  }
}

TEST(MaterialChanges, ACopyIsAMaterialOfItsOwn) {
  Material a;
  a.SetColor(Color::green);
  Material b = a;
  EXPECT_EQ(b.color(), Color::green);
  // Equal looks do not mean equal revisions: a copy, whether constructed or assigned, gets its own
  // number.
  EXPECT_NE(b.revision(), a.revision());
  Material c;
  c = a;
  EXPECT_NE(c.revision(), a.revision());
}

TEST(MaterialChanges, RendererCountsChangesOfWhatItDraws) {
  Host host;
  auto* r = GameObject::Create("Thing")->AddComponent<MeshRenderer>();
  auto shared = std::make_shared<Material>();
  auto mesh = std::make_shared<Mesh>();
  unsigned seen = r->revision();
  // Moves `seen` forward on each call, so every check covers only the steps since the one before
  // it.
  auto changed = [&] {
    const bool moved = r->revision() != seen;
    seen = r->revision();
    return moved;
  };
  r->SetMesh(mesh);
  EXPECT_TRUE(changed()) << "mesh";
  r->SetMesh(mesh);
  EXPECT_FALSE(changed()) << "the same mesh again";
  r->SetMaterial(shared);
  EXPECT_TRUE(changed()) << "material";
  // The same material in a second slot still counts as a change, unlike setting the same mesh
  // twice.
  r->AddMaterial(shared);
  EXPECT_TRUE(changed()) << "another material";
  r->SetCastShadow(false);
  EXPECT_TRUE(changed()) << "shadow";
  r->SetCastShadow(false);
  EXPECT_FALSE(changed()) << "shadow as it was";
  // Asking for the instance is itself the change: the slot gets a private copy, and later calls
  // return that same pointer.
  Material* own = r->MaterialInstance(0);
  EXPECT_TRUE(changed()) << "a shared material made its own";
  EXPECT_NE(own, shared.get());
  EXPECT_EQ(r->MaterialInstance(0), own);
  EXPECT_FALSE(changed()) << "already its own";
  r->SetMaterials({});
  EXPECT_TRUE(changed()) << "materials taken away";
  EXPECT_EQ(r->material(), nullptr);
}

}  // namespace
