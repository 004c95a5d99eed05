/*
 * Builds the zombie and the skeleton, their loose pieces, particle bursts and puddles from simple
 * shapes, and gives engine Resources a builder for each under a fixed name. Both kinds go through
 * the same functions and differ only in their Look, so a figure and its pieces share colours and
 * limb thickness. The names tie things together: a baddie carries the name of its pieces, and the
 * level's spawners list the figures, bursts and puddles by name. Renaming a template therefore
 * means changing those users too.
 */
#include "content/props/BaddieTemplates.h"

#include <cmath>
#include <string>

#include "content/ingame/WorldKit.h"
#include "content/meshes/BoxMesh.h"
#include "content/meshes/MeshBuilder.h"
#include "content/props/ZombieBody.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Resources.h"
#include "level/DestroyInSec.h"
#include "props/exploder.h"
#include "props/puddle.h"
#include "props/zombie.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec3;
using world::Block;
using world::Paint;

// `name` and `pieces` are template names as well as object names, so both must match what
// RegisterBaddieTemplates registers.
struct Look {
  const char* name;
  const char* pieces;
  Color skin, shirt, trousers, eyes;
  float limb;  // thickness of arms and legs
  bool bones;  // a ribcage instead of a shirt
};

const Look kZombie{"char_zombie",
                   "ZombiePieces",
                   Color::FromBytes(120, 160, 95),
                   Color::FromBytes(70, 85, 120),
                   Color::FromBytes(75, 60, 45),
                   Color::FromBytes(255, 60, 40),
                   0.2f,
                   false};
// Skin, shirt and trousers share one bone colour, because the common builders still ask for all
// three.
const Look kSkeleton{"char_skeleton",
                     "SkeletonPieces",
                     Color::FromBytes(232, 226, 205),
                     Color::FromBytes(232, 226, 205),
                     Color::FromBytes(232, 226, 205),
                     Color::FromBytes(120, 220, 255),
                     0.11f,
                     true};

// Heights of the figure, metres above its feet.
constexpr float kHip = 0.92f, kShoulder = 1.48f, kNeck = 1.52f;

// An empty joint: whatever hangs from it is placed relative to it, so turning the joint swings the
// limb about its upper end.
GameObject* Pivot(GameObject* parent, const char* name, Vec3 at) {
  GameObject* o = GameObject::Create(name, parent);
  o->transform().SetLocalPosition(at);
  return o;
}

void Head(GameObject* parent, const Look& look, Vec3 at) {
  GameObject* head = GameObject::Create("Head", parent);
  head->transform().SetLocalPosition(at);
  Block(head, "Skull", {0, 0, 0}, {0.32f, 0.34f, 0.3f}, look.skin);
  // The skull is 0.3 deep, so its face lies at 0.15; the thin eye plates sit just beyond that to
  // stay visible.
  for (float x : {-0.075f, 0.075f}) {
    GameObject* eye = world::MeshObject(head, "Eye", BoxMesh::Unit(), {Paint(look.eyes, true)});
    eye->transform().SetLocalPosition({x, 0.2f, 0.152f});
    eye->transform().SetLocalScale({0.07f, 0.05f, 0.01f});
  }
}

void Torso(GameObject* parent, const Look& look) {
  if (look.bones) {
    // The height comes to 1.48 - 0.92 + 0.04 = 0.6, which takes the spine from the hip up to 1.52,
    // exactly where the head starts. The solid torso below uses the same sum.
    Block(parent, "Spine", {0, kHip, -0.04f}, {0.07f, kShoulder - kHip + 0.04f, 0.07f}, look.skin);
    // Ribs stand at 1.1, 1.2, 1.3 and 1.4 metres, alternating between 0.36 and 0.33 wide.
    for (int i = 0; i < 4; ++i)
      Block(parent, "Rib", {0, kHip + 0.18f + 0.1f * static_cast<float>(i), 0},
            {0.36f - 0.03f * static_cast<float>(i % 2), 0.04f, 0.2f}, look.skin);
    Block(parent, "Pelvis", {0, kHip - 0.08f, 0}, {0.32f, 0.12f, 0.16f}, look.trousers);
  } else {
    Block(parent, "Torso", {0, kHip, 0}, {0.48f, kShoulder - kHip + 0.04f, 0.26f}, look.shirt);
    Block(parent, "Belt", {0, kHip - 0.06f, 0}, {0.46f, 0.12f, 0.25f}, look.trousers);
  }
}

// The moving figure: limbs hang from their pivots so the body can swing them.
void Figure(GameObject* model, const Look& look) {
  Torso(model, look);
  for (int side = 0; side < 2; ++side) {
    const float x = side == 0 ? -1.0f : 1.0f;
    // Side 0 is the negative x side. The leg starts a full hip height below this joint, which puts
    // its lower end at the figure's feet, at height 0.
    GameObject* hip = Pivot(model, side == 0 ? "HipL" : "HipR", {x * 0.12f, kHip, 0});
    Block(hip, "Leg", {0, -kHip, 0}, {look.limb, kHip, look.limb + 0.02f}, look.trousers);
    Block(hip, "Foot", {0, -kHip, 0.05f}, {look.limb, 0.08f, 0.3f}, look.trousers);
    GameObject* shoulder =
        Pivot(model, side == 0 ? "ShoulderL" : "ShoulderR", {x * 0.31f, kShoulder, 0});
    // The arm reaches from 1.48 down to 0.86, a little below the hip.
    Block(shoulder, "Arm", {0, -0.62f, 0}, {look.limb * 0.8f, 0.62f, look.limb * 0.8f}, look.skin);
  }
  Head(model, look, {0, kNeck, 0.02f});
}

// The root carries the physics and the zombie script, while everything visible goes under "Model",
// so animation can move the figure without shifting the trigger.
GameObject* MakeBaddie(GameObject* parent, const Look& look) {
  GameObject* o = GameObject::Create(look.name, parent);
  auto* body = o->AddComponent<engine::Rigidbody>();
  body->SetMass(60);
  body->SetUseGravity(false);  // it walks at the height it rose at: the ground is flat
  body->SetFreezeRotation(true);
  body->SetIsKinematic(true);
  // A trigger: the car bursts a zombie but never bumps into one.
  auto* sphere = o->AddComponent<engine::SphereCollider>();
  // The trigger spans heights 0.2 to 1.6 and reaches past the arms on each side, so a hit
  // registers slightly before the car meets the figure.
  sphere->SetRadius(0.7f);
  sphere->SetCenter({0, 0.9f, 0});
  sphere->SetIsTrigger(true);
  // Only the name is stored here; the pieces themselves are a separate template.
  o->AddComponent<zombie>()->exploderObj = look.pieces;
  GameObject* model = GameObject::Create("Model", o);
  auto* anim = model->AddComponent<engine::Animator>();
  // The figure starts hidden, and leaving that state is up to whatever drives the animator.
  anim->Play("hidden");
  Figure(model, look);
  // Added last, so the animator and all the joints already exist when this component arrives.
  model->AddComponent<ZombieBody>();
  return o;
}

// The pieces stand where the figure's parts stood; wheels and rays pass through them.
GameObject* MakePieces(GameObject* parent, const Look& look) {
  GameObject* o = GameObject::Create(look.pieces, parent);
  auto* zone = o->AddComponent<engine::BoxCollider>();
  zone->SetSize({0.6f, 1.8f, 0.6f});
  zone->SetCenter({0, 0.9f, 0});
  const float l = look.limb;
  // Pieces are direct children without joints, so each can fly off by itself. The skeleton also
  // gets one solid torso block here, in bone colour, in place of its spine and ribs.
  Block(o, "Torso", {0, kHip, 0}, {0.46f, kShoulder - kHip, 0.24f}, look.shirt);
  Block(o, "Skull", {0, kNeck, 0}, {0.32f, 0.34f, 0.3f}, look.skin);
  for (float x : {-1.0f, 1.0f}) {
    Block(o, "Leg", {x * 0.12f, 0, 0}, {l, kHip, l}, look.trousers);
    Block(o, "Arm", {x * 0.31f, kShoulder - 0.62f, 0}, {l * 0.8f, 0.62f, l * 0.8f}, look.skin);
  }
  // Only children present at this moment are changed, so a piece added after the loop would still
  // be hit by rays.
  for (engine::Transform* piece : o->transform().children())
    piece->gameObject()->layer = engine::Physics::kIgnoreRaycastLayer;
  auto* breakable = o->AddComponent<exploder>();
  breakable->debrisForce = 0.3f;
  breakable->waitBeforeCleanup = 3;
  return o;
}

// The root holds the timer and the child holds the tilt, so the burst can be placed and turned
// without losing its upward spray.
GameObject* MakeBurst(GameObject* parent, const char* name, Color colour, float gravity) {
  GameObject* o = GameObject::Create(name, parent);
  GameObject* spray = GameObject::Create("Spray", o);
  spray->transform().SetLocalEulerAngles({-90, 0, 0});  // forward points up
  auto* p = spray->AddComponent<engine::ParticleSystem>();
  p->loop = false;
  // 0.15 seconds at 400 a second gives about 60 particles, well under the limit of 120. The last
  // ones fade after about 1.05 seconds, so DestroyInSec must wait at least that long.
  p->duration = 0.15f;
  p->emissionRate = 400;
  p->lifetime = 0.9f;
  p->startSpeed = 4.5f;
  p->startSize = 0.18f;
  p->startColor = colour;
  p->gravity = {0, gravity, 0};
  p->spreadAngle = 75;
  p->maxParticles = 120;
  o->AddComponent<DestroyInSec>();
  return o;
}

// A flat blob a little below the puddle's origin, which lies 0.1 above the ground.
std::shared_ptr<engine::Mesh> BlobMesh() {
  MeshBuilder b("Puddle");
  const int n = 14;
  // With the origin 0.1 above the ground, the blob lies 0.015 above it, enough to keep the two
  // surfaces from flickering through each other.
  const float y = -0.085f;
  for (int i = 0; i < n; ++i) {
    const float a0 = 6.2831853f * static_cast<float>(i) / n,
                a1 = 6.2831853f * static_cast<float>(i + 1) / n;
    // The sine makes the outline uneven, with radii between 0.62 and 0.98. It depends only on the
    // index, so the blob has the same shape each time.
    const auto r = [](int k) { return 0.8f + 0.18f * std::sin(static_cast<float>(k) * 2.7f); };
    b.Triangle({0, y, 0}, {std::sin(a0) * r(i), y, std::cos(a0) * r(i)},
               {std::sin(a1) * r(i + 1), y, std::cos(a1) * r(i + 1)}, {0, 1, 0});
  }
  return b.Finish();
}

GameObject* MakePuddle(GameObject* parent, const char* name, Color colour, Color trail) {
  // Built at the first puddle and shared by both kinds; only the paint differs, so a change to
  // this mesh would show in every puddle.
  static const auto blob = BlobMesh();
  GameObject* o = GameObject::Create(name, parent);
  auto* zone = o->AddComponent<engine::BoxCollider>();
  // The box is centred on the origin, so it reaches 0.3 above and below it and still covers the
  // ground under the blob.
  zone->SetSize({1.6f, 0.6f, 1.6f});
  zone->SetIsTrigger(true);
  world::MeshObject(o, "Blob", blob, {Paint(colour)})
      ->GetComponent<engine::MeshRenderer>()
      ->SetCastShadow(false);
  o->AddComponent<puddle>()->tireTrailMat = Paint(trail);
  return o;
}

void Register(const char* name, engine::Resources::Template make) {
  engine::Resources::Register(name, std::move(make));
}

}  // namespace

// The builders capture nothing, since the two looks last as long as the program. Run this before
// anything asks Resources for these names.
void RegisterBaddieTemplates() {
  Register(kZombie.name, [](GameObject* p) { return MakeBaddie(p, kZombie); });
  Register(kSkeleton.name, [](GameObject* p) { return MakeBaddie(p, kSkeleton); });
  Register(kZombie.pieces, [](GameObject* p) { return MakePieces(p, kZombie); });
  Register(kSkeleton.pieces, [](GameObject* p) { return MakePieces(p, kSkeleton); });
  Register("ZombieBurst", [](GameObject* p) {
    return MakeBurst(p, "ZombieBurst", Color::FromBytes(120, 20, 20), -9);
  });
  // Weaker gravity than the zombie's burst, -3 against -9, lets the dust hang in the air longer.
  Register("BoneDust", [](GameObject* p) {
    return MakeBurst(p, "BoneDust", Color::FromBytes(225, 220, 200), -3);
  });
  Register("ZombiePuddle", [](GameObject* p) {
    return MakePuddle(p, "ZombiePuddle", Color::FromBytes(95, 10, 12),
                      Color::FromBytes(90, 15, 15));
  });
  Register("SkeletonPuddle", [](GameObject* p) {
    return MakePuddle(p, "SkeletonPuddle", Color::FromBytes(150, 146, 130),
                      Color::FromBytes(120, 118, 108));
  });
}

}  // namespace game
