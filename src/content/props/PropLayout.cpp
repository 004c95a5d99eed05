/*
 * Turns a level's data into scene objects. BuildPropLayout passes each list in LevelData to its
 * own helper, and all of them parent their objects to the level root. Breakables and fires are
 * created by template name, so RegisterScenePropTemplates has to run first; a prop that cannot be
 * created is skipped. AimPropsAt and the camera part of LightLevel change only objects that exist
 * when they are called, so they belong after the spawners, house lights and cameras have been
 * made.
 */
#include "content/props/PropLayout.h"

#include "content/ingame/WorldKit.h"
#include "content/ingame/WorldPhysics.h"
#include "content/meshes/MeshBuilder.h"
#include "content/meshes/SceneTextures.h"
#include "content/props/BaddieTemplates.h"
#include "content/props/LevelAmbient.h"
#include "content/props/PropTemplates.h"
#include "content/props/StandingPuddle.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "props/baddieSpawner.h"
#include "props/houseLights.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Vec3;

namespace {

// Position and yaw are relative to the parent, and pitch and roll are reset to zero, so props
// stand upright.
void Place(GameObject* o, Vec3 position, float yaw) {
  o->transform().SetLocalPosition(position);
  o->transform().SetLocalEulerAngles({0, yaw, 0});
}

const char* WholeName(BreakableKind kind) {
  switch (kind) {
    case BreakableKind::Crate:
      return "Crate";
    case BreakableKind::Barrel:
      return "Barrel";
    case BreakableKind::Bin:
      return "Bin";
  }
  return "Crate";
}

void Breakables(GameObject* root, const LevelData& level) {
  for (const Breakable& b : level.breakables) {
    const std::string whole = WholeName(b.kind);
    // A swappable prop uses the plain name, such as "Crate", and is replaced by its pieces later;
    // otherwise the pieces, "CrateBreakable", stand there from the start.
    GameObject* o = engine::Resources::Instantiate(b.swap ? whole : BreakableTemplate(whole), root);
    if (o) Place(o, b.position, b.rotation);
  }
}

void Spawners(GameObject* root, const LevelData& level) {
  for (size_t i = 0; i < level.zombies.size(); ++i) {
    const ZombieSpawn& z = level.zombies[i];
    GameObject* o = GameObject::Create("ZombieSpawner" + std::to_string(i), root);
    Place(o, z.position, z.rotation);
    auto* spawner = o->AddComponent<baddieSpawner>();
    spawner->goalPopulation = z.population;
    spawner->spawnAreaSize = z.area;
    // The three lists run in parallel: entry n of each belongs to the same baddie, so they must
    // grow together. Kinds other than Skeleton count as zombies, and a kind listed twice is added
    // twice.
    for (BaddieKind kind : z.kinds) {
      const bool bones = kind == BaddieKind::Skeleton;
      spawner->baddieList.push_back(bones ? "char_skeleton" : "char_zombie");
      spawner->baddieParticleList.push_back(bones ? "BoneDust" : "ZombieBurst");
      spawner->baddiePuddleList.push_back(bones ? "SkeletonPuddle" : "ZombiePuddle");
    }
  }
}

// A square a metre wide just over the asphalt, the puddle's picture spread across it once.
std::shared_ptr<engine::Mesh> WaterMesh() {
  MeshBuilder b("Water");
  const float h = 0.011f;
  b.Quad({-0.5f, h, -0.5f}, {0.5f, h, -0.5f}, {0.5f, h, 0.5f}, {-0.5f, h, 0.5f}, {0, 1, 0}, {0, 0},
         {1, 0}, {1, 1}, {0, 1});
  return b.Finish();
}

// The standing water's look: its picture's own colours, blended over the ground.
std::shared_ptr<engine::Material> WaterLook() {
  auto look = std::make_shared<engine::Material>();
  look->SetTexture(SceneTextures::Puddle());
  look->SetTransparent(true);
  return look;
}

void Puddles(GameObject* root, const LevelData& level) {
  // All puddles share one mesh and one material, so a change to either shows in each of them; size
  // is set by scaling instead.
  static const auto water = WaterMesh();
  static const auto look = WaterLook();
  for (size_t i = 0; i < level.puddles.size(); ++i) {
    const Puddle& p = level.puddles[i];
    GameObject* o = GameObject::Create("Puddle" + std::to_string(i), root);
    Place(o, p.position, p.rotation);
    GameObject* surface = world::MeshObject(o, "Water", water, {look});
    // Only the surface is scaled. Scaling the puddle itself would stretch the trigger a second
    // time, as its size is already in metres. The level's size.y is the length along z.
    surface->transform().SetLocalScale({p.size.x, 1, p.size.y});
    surface->GetComponent<engine::MeshRenderer>()->SetCastShadow(false);
    world::Trigger(o, {p.size.x, 1, p.size.y}, {0, 0.5f, 0});
    o->AddComponent<StandingPuddle>()->tireTrailMat = world::Paint(Color::FromBytes(45, 50, 58));
  }
}

void Particles(GameObject* root, const LevelData& level) {
  for (const ParticleProp& p : level.particles) {
    // Snow is built directly because its size decides how many clouds it has, whereas fire is one
    // fixed template scaled afterwards.
    GameObject* o = p.kind == ParticleKind::Fire ? engine::Resources::Instantiate("FireProp", root)
                                                 : SnowOver(root, p.size);
    if (!o) continue;
    Place(o, p.position, 0);
    if (p.kind == ParticleKind::Fire) o->transform().SetLocalScale(Vec3(p.size));
  }
}

// Signs bypass the "AnimatedSign" template, whose grid and speed are fixed, because each one here
// brings its own.
void Signs(GameObject* root, const LevelData& level) {
  for (const AnimatedSign& s : level.signs)
    Place(SignProp(root, s.columns, s.rows, s.fps), s.position, s.rotation);
}

}  // namespace

void RegisterScenePropTemplates() {
  RegisterBaddieTemplates();
  RegisterPropTemplates();
}

// Nothing already under the root is cleared, so a second call for the same root would double every
// prop.
void BuildPropLayout(GameObject* levelRoot, const LevelData& level) {
  Breakables(levelRoot, level);
  Spawners(levelRoot, level);
  Puddles(levelRoot, level);
  Particles(levelRoot, level);
  Signs(levelRoot, level);
}

void AddHouseLights(GameObject* root) {
  // One lit and one dark material serve all the houses, so neither should be altered for a single
  // house.
  const auto on = world::Paint(Color::FromBytes(255, 214, 120), true);
  const auto off = world::Paint(world::colors::glass);
  for (engine::Transform* child : root->transform().children()) {
    GameObject* house = child->gameObject();
    // This tests for a prefix: "House3" passes, "GreenHouse" does not. Only direct children of the
    // root are looked at.
    if (house->name().rfind("House", 0) != 0) continue;
    auto* lights = house->AddComponent<houseLights>();
    lights->houseLightON = on;
    lights->houseLightOFF = off;
    // Windows must be direct children of the house with exactly this name; one without a renderer
    // is left out of the list.
    for (engine::Transform* part : house->transform().children())
      if (part->gameObject()->name() == "Window")
        if (auto* r = part->gameObject()->GetComponent<engine::MeshRenderer>())
          lights->lights.push_back(r);
  }
}

// Call it again when the car is replaced or spawners are added, since it sets the target once and
// does not follow later changes.
void AimPropsAt(GameObject* car) {
  engine::Engine* e = engine::Engine::current();
  if (!e) return;
  for (baddieSpawner* s : e->FindObjectsOfType<baddieSpawner>(true)) s->baddieTarget = car;
  for (houseLights* l : e->FindObjectsOfType<houseLights>(true)) l->targetObj = car;
}

// By day the ambient light is left as it is. At dusk LevelAmbient sits on the sun, so the earlier
// light returns when the sun object is destroyed.
void LightLevel(Lighting lighting) {
  const bool dusk = lighting == Lighting::Dusk;
  GameObject* sun = GameObject::Create("Sun");
  // At dusk the sun stands only 14 degrees above the horizon instead of 50, which gives long
  // shadows.
  sun->transform().SetEulerAngles(dusk ? Vec3{14, -60, 0} : Vec3{50, -30, 0});
  auto* light = sun->AddComponent<engine::Light>();
  light->intensity = dusk ? 0.6f : 1.1f;
  light->color = dusk ? Color::FromBytes(255, 160, 110) : Color::white;
  if (dusk) sun->AddComponent<LevelAmbient>()->color = Color{0.24f, 0.22f, 0.33f, 1};
  // The sky overhead and its haze at the horizon, which far surfaces fade into: a clear blue
  // day, or a violet dusk over a warm, low glow.
  if (engine::Engine* e = engine::Engine::current())
    for (engine::Camera* c : e->FindObjectsOfType<engine::Camera>(true)) {
      c->clearColor = dusk ? Color::FromBytes(62, 54, 94) : Color::FromBytes(92, 148, 212);
      c->skyHorizon = dusk ? Color::FromBytes(214, 146, 128) : Color::FromBytes(204, 220, 234);
    }
}

}  // namespace game
