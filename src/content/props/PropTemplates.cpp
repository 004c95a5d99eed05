/*
 * Builds the crates, barrels, bins, fire bowls, snow and signs that levels are dressed with, and
 * registers them by name. Crate, barrel and bin each come in two forms: a whole one that carries
 * the name of its breakable twin, and that twin, made of loose pieces under an exploder. One
 * function pointer for each form supplies the shapes, while Breakable and Swappable add the
 * collider and script common to all three. Snow and signs can also be built directly, for callers
 * that need their own size or grid.
 */
#include "content/props/PropTemplates.h"

#include "content/ingame/WorldKit.h"
#include "content/meshes/BoxMesh.h"
#include "content/meshes/MeshBuilder.h"
#include "content/meshes/WheelMesh.h"
#include "content/props/SignSheet.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Resources.h"
#include "props/SpriteSheetNG.h"
#include "props/exploder.h"
#include "props/fireTrail.h"
#include "props/snowFlakes.h"
#include "props/swapToExploder.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec3;
using world::Block;
using world::Paint;

namespace colour {
constexpr Color wood = Color::FromBytes(176, 128, 72), plank = Color::FromBytes(140, 98, 52);
constexpr Color barrel = Color::FromBytes(40, 105, 160), hoop = Color::FromBytes(70, 70, 76);
constexpr Color bin = Color::FromBytes(45, 120, 60), lid = Color::FromBytes(35, 90, 45);
constexpr Color iron = Color::FromBytes(55, 52, 50), coal = Color::FromBytes(30, 26, 24);
}  // namespace colour

// ---- Crate, barrel, bin: as pieces --------------------------------------------------------

void CratePieces(GameObject* o) {
  // Panels meet without overlapping: sides and ends are 0.9 - 2 * 0.08 = 0.74 high to fit between
  // bottom and top, and the ends are also 0.74 wide to fit between the sides. Their centres lie
  // 0.41 out, so the outer faces reach 0.45.
  const float s = 0.9f, t = 0.08f;
  Block(o, "Bottom", {0, 0, 0}, {s, t, s}, colour::plank);
  Block(o, "Top", {0, s - t, 0}, {s, t, s}, colour::plank);
  for (float z : {-1.0f, 1.0f})
    Block(o, "Side", {0, t, z * (s - t) / 2}, {s, s - 2 * t, t}, colour::wood);
  for (float x : {-1.0f, 1.0f})
    Block(o, "End", {x * (s - t) / 2, t, 0}, {t, s - 2 * t, s - 2 * t}, colour::wood);
}

void BarrelPieces(GameObject* o) {
  const int staves = 8;
  const float r = 0.34f, h = 1.0f;
  for (int i = 0; i < staves; ++i) {
    // Eight staves stand 45 degrees apart. At radius 0.34 each side of the ring is about 0.28
    // long, so staves 0.27 wide nearly close it.
    const float a = 360.0f * static_cast<float>(i) / staves;
    GameObject* stave = Block(o, "Stave", {0, 0, 0}, {0.27f, h, 0.06f}, colour::barrel);
    const engine::Quat turn = engine::Euler(0, a, 0);
    // Turning the offset places the stave on the circle, and giving it the same turn makes its
    // broad face point outwards. Both are needed, or the staves would all face one way.
    stave->transform().SetLocalPosition(turn * Vec3{0, h / 2, r});
    stave->transform().SetLocalRotation(turn);
  }
  Block(o, "Lid", {0, h - 0.05f, 0}, {0.5f, 0.05f, 0.5f}, colour::hoop);
}

void BinPieces(GameObject* o) {
  // Two walls take the full width and the other two fit between them, shortened by twice the
  // thickness. The lid starts at the walls' upper edge and overhangs them.
  const Vec3 size{0.7f, 1.05f, 0.75f};
  const float t = 0.06f;
  for (float z : {-1.0f, 1.0f})
    Block(o, "Wall", {0, 0, z * (size.z - t) / 2}, {size.x, size.y, t}, colour::bin);
  for (float x : {-1.0f, 1.0f})
    Block(o, "Wall", {x * (size.x - t) / 2, 0, 0}, {t, size.y, size.z - 2 * t}, colour::bin);
  Block(o, "Lid", {0, size.y, 0}, {size.x + 0.06f, 0.07f, size.z + 0.08f}, colour::lid);
}

// A breakable copy: a trigger round the prop and its pieces, which rays and wheels ignore.
GameObject* Breakable(GameObject* parent, const std::string& name, void (*pieces)(GameObject*)) {
  GameObject* o = GameObject::Create(name, parent);
  auto* zone = o->AddComponent<engine::BoxCollider>();
  zone->SetSize({1, 1.1f, 1});
  zone->SetCenter({0, 0.55f, 0});
  // The pieces must exist before the layer loop below, which sees only the current children, and
  // they are in place before the exploder is added.
  pieces(o);
  for (engine::Transform* piece : o->transform().children())
    piece->gameObject()->layer = engine::Physics::kIgnoreRaycastLayer;
  auto* breakable = o->AddComponent<exploder>();
  breakable->debrisForce = 0.5f;  // the pieces scatter round the car rather than fly off
  breakable->waitBeforeCleanup = 4;
  return o;
}

// ---- Crate, barrel, bin: whole ------------------------------------------------------------

void WholeCrate(GameObject* o) {
  Block(o, "Crate", {0, 0, 0}, Vec3(0.9f), colour::wood);
  // The bands are 0.02 wider than the crate, so they stand out 1 cm on each side instead of
  // sharing its surface.
  for (float y : {0.1f, 0.75f}) Block(o, "Band", {0, y, 0}, {0.92f, 0.06f, 0.92f}, colour::plank);
}

void WholeBarrel(GameObject* o) {
  // The drum is built once and shared by all whole barrels; its paint is passed in for each one.
  static const auto drum = WheelMesh::Build(0.37f, 1.0f, 14);
  GameObject* d = world::MeshObject(o, "Drum", drum, {Paint(colour::barrel), Paint(colour::hoop)});
  // Once tilted, the drum is 1 metre tall about its centre, so raising it by half of that sets it
  // on the ground.
  d->transform().SetLocalPosition({0, 0.5f, 0});
  d->transform().SetLocalEulerAngles({0, 0, 90});  // the axle stands up
  // Hoops are square blocks reaching 0.38 from the axis, just past the drum's radius of 0.37, so
  // they show all the way round.
  for (float y : {0.2f, 0.78f}) Block(o, "Hoop", {0, y, 0}, {0.76f, 0.04f, 0.76f}, colour::hoop);
}

void WholeBin(GameObject* o) {
  Block(o, "Body", {0, 0, 0}, {0.7f, 1.05f, 0.75f}, colour::bin);
  Block(o, "Lid", {0, 1.05f, 0}, {0.76f, 0.07f, 0.83f}, colour::lid);
  for (float x : {-0.25f, 0.25f})
    Block(o, "Wheel", {x, 0, -0.4f}, {0.08f, 0.18f, 0.18f}, world::colors::tyre);
}

// `name` must be the registered plain name, because the breakable twin's name is derived from it.
// The zone has the same size and centre as the twin's, so both forms cover the same space.
GameObject* Swappable(GameObject* parent, const std::string& name, void (*look)(GameObject*)) {
  GameObject* o = GameObject::Create(name, parent);
  look(o);
  auto* zone = o->AddComponent<engine::BoxCollider>();
  zone->SetSize({1, 1.1f, 1});
  zone->SetCenter({0, 0.55f, 0});
  zone->SetIsTrigger(true);
  o->AddComponent<swapToExploder>()->exploderObj = BreakableTemplate(name);
  return o;
}

// ---- Fire ---------------------------------------------------------------------------------

engine::ParticleSystem* Emitter(GameObject* parent, const char* name, Vec3 at, float pitch) {
  GameObject* o = GameObject::Create(name, parent);
  o->transform().SetLocalPosition(at);
  // A pitch of -90 sprays upwards and 90 downwards.
  o->transform().SetLocalEulerAngles({pitch, 0, 0});
  return o->AddComponent<engine::ParticleSystem>();
}

GameObject* FireProp(GameObject* parent) {
  static const auto bowl = WheelMesh::Build(0.45f, 0.35f, 12);
  GameObject* o = GameObject::Create("FireProp", parent);
  Block(o, "Stand", {0, 0, 0}, {0.16f, 0.55f, 0.16f}, colour::iron);
  GameObject* b = world::MeshObject(o, "Bowl", bowl, {Paint(colour::iron), Paint(colour::coal)});
  // Laid flat, the bowl spans heights 0.525 to 0.875: the stand's top at 0.55 reaches into it, and
  // the flames start just above its rim at 0.9.
  b->transform().SetLocalPosition({0, 0.7f, 0});
  b->transform().SetLocalEulerAngles({0, 0, 90});
  auto* solid = o->AddComponent<engine::BoxCollider>();  // scenery, not an obstacle
  solid->SetSize({0.9f, 0.9f, 0.9f});
  solid->SetCenter({0, 0.45f, 0});
  engine::ParticleSystem* flames = Emitter(o, "Flames", {0, 0.9f, 0}, -90);
  // About 45 * 0.7 = 32 flames are alive at a time, under the limit of 60; embers come to about 11
  // of 20. Raising a rate or lifetime may need a higher limit.
  flames->emissionRate = 45;
  flames->lifetime = 0.7f;
  flames->startSpeed = 1.6f;
  flames->startSize = 0.38f;
  flames->spreadAngle = 18;
  // Positive gravity pulls the flames upwards, so they speed up as they rise.
  flames->gravity = {0, 1.2f, 0};
  flames->startColor = Color::FromBytes(255, 140, 30);
  flames->maxParticles = 60;
  engine::ParticleSystem* embers = Emitter(o, "Embers", {0, 1.0f, 0}, -90);
  embers->emissionRate = 8;
  embers->lifetime = 1.4f;
  embers->startSpeed = 2.4f;
  embers->startSize = 0.08f;
  embers->spreadAngle = 30;
  embers->startColor = Color::FromBytes(255, 220, 90);
  embers->randomSeed = 2;
  embers->maxParticles = 20;
  o->AddComponent<fireTrail>();
  return o;
}

}  // namespace

// ---- Snow and the sign --------------------------------------------------------------------

GameObject* SnowOver(GameObject* parent, float size) {
  GameObject* o = GameObject::Create("SnowProp", parent);
  // A grid of clouds, one every 10 metres or so, each spraying flakes down and outwards.
  const int across = std::max(1, std::min(5, static_cast<int>(size / 10.0f + 0.5f)));
  const float step = size / static_cast<float>(across);
  for (int i = 0; i < across; ++i)
    for (int k = 0; k < across; ++k) {
      // Each cloud sits in the middle of its cell and the grid is centred on the prop: size 30
      // puts them at -10, 0 and 10, all 11 metres up.
      const Vec3 at{(static_cast<float>(i) + 0.5f) * step - size / 2, 11,
                    (static_cast<float>(k) + 0.5f) * step - size / 2};
      engine::ParticleSystem* cloud = Emitter(o, "Cloud", at, 90);  // forward points down
      // Emission grows with the cell's area, so snow looks equally dense at each size. A 10 metre
      // cell emits 10 flakes a second, about 90 alive over 9 seconds; the limit of 400 is reached
      // only at cells of about 21 metres.
      cloud->emissionRate = 0.1f * step * step;
      cloud->lifetime = 9;
      cloud->startSpeed = 0.9f;
      cloud->startSize = 0.12f;
      cloud->spreadAngle = 60;
      cloud->gravity = {0, -0.12f, 0};
      cloud->startColor = Color::FromBytes(250, 250, 255);
      // `k` stays below 7, so each cloud gets a different seed and the grid shows no repeated
      // pattern.
      cloud->randomSeed = static_cast<uint32_t>(3 + i * 7 + k);
      cloud->maxParticles = 400;
    }
  o->AddComponent<snowFlakes>();
  return o;
}

GameObject* SignProp(GameObject* parent, int columns, int rows, float fps) {
  GameObject* o = GameObject::Create("AnimatedSign", parent);
  for (float x : {-1.1f, 1.1f}) Block(o, "Post", {x, 0, 0}, {0.12f, 3.2f, 0.12f}, colour::iron);
  Block(o, "Frame", {0, 1.7f, 0.03f}, {2.5f, 1.4f, 0.1f}, colour::iron);
  MeshBuilder b("SignFace");
  // The picture faces negative z, 1 cm in front of the frame, whose front lies at -0.02. The frame
  // shows as a border of 5 cm above and below and 10 cm at the sides.
  b.Quad({-1.15f, 1.75f, -0.03f}, {-1.15f, 3.05f, -0.03f}, {1.15f, 3.05f, -0.03f},
         {1.15f, 1.75f, -0.03f}, {0, 0, -1}, {0, 0}, {0, 1}, {1, 1}, {1, 0});
  auto face = std::make_shared<engine::Material>();
  // The sheet is drawn with the same columns and rows that the animation gets below; if they
  // differed, a frame would show parts of several pictures.
  face->SetTexture(SignSheet(columns, rows));
  // Unlit, so the sign stays just as bright in a dusk level.
  face->SetUnlit(true);
  GameObject* f = world::MeshObject(o, "Face", b.Finish(), {face});
  auto* sheet = f->AddComponent<SpriteSheetNG>();
  sheet->_uvTieX = columns;
  sheet->_uvTieY = rows;
  sheet->_fps = fps;
  auto* solid = o->AddComponent<engine::BoxCollider>();  // scenery, not an obstacle
  solid->SetSize({2.5f, 3.2f, 0.3f});
  solid->SetCenter({0, 1.6f, 0});
  return o;
}

// The one place that forms this name; registration, whole props and the level layout all go
// through it.
std::string BreakableTemplate(const std::string& whole) { return whole + "Breakable"; }

void RegisterPropTemplates() {
  using engine::Resources;
  const struct {
    const char* name;
    void (*pieces)(GameObject*);
    void (*whole)(GameObject*);
  } kinds[] = {{"Crate", CratePieces, WholeCrate},
               {"Barrel", BarrelPieces, WholeBarrel},
               {"Bin", BinPieces, WholeBin}};
  for (const auto& k : kinds) {
    const std::string name = k.name;
    // The name and function pointer are captured by value, because the local table and string are
    // gone by the time a template is built later.
    Resources::Register(BreakableTemplate(name), [name, pieces = k.pieces](GameObject* p) {
      return Breakable(p, BreakableTemplate(name), pieces);
    });
    Resources::Register(
        name, [name, whole = k.whole](GameObject* p) { return Swappable(p, name, whole); });
  }
  Resources::Register("FireProp", FireProp);
  // These two fix a size of 30 and a grid of 4 by 2 at 10 frames a second for callers that ask by
  // name.
  Resources::Register("SnowProp", [](GameObject* p) { return SnowOver(p, 30); });
  Resources::Register("AnimatedSign", [](GameObject* p) { return SignProp(p, 4, 2, 10); });
}

}  // namespace game
