/*
 * Works out the path of a reversing car and turns it into a three-colour mesh on the ground.
 * LateUpdate finds the car, switches the renderer and calls Rebuild, which measures the car, has
 * RearWheelPath compute two rows of points in the car's axes, and lays them out in world space as
 * quads. Each quad goes into the index list of its distance band, and the lists become sub-meshes
 * whose order must match the materials set in Start.
 */
#include "driving/ReverseGuide.h"

#include <algorithm>
#include <cmath>

#include "driving/GearManager.h"
#include "driving/SteeringWheel.h"
#include "driving/vehicleController.h"
#include "driving/wheel.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "progress/GameData.h"

namespace game {

using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float kStep = 0.25f;            // metres between the points of a line
constexpr float kLift = 0.03f;            // above the ground and its paint
constexpr float kBands[] = {1.5f, 3.0f};  // where red turns yellow, and yellow green

std::shared_ptr<engine::Material> Paint(engine::Color colour) {
  auto m = std::make_shared<engine::Material>();
  m->SetColor(colour);
  m->SetUnlit(true);
  return m;
}

// Counts the edges already reached: 1.25 m gives 0, 1.5 m gives 1 and 3 m gives 2. The small
// tolerance lets a distance a rounding error short of an edge count as on it.
int BandOf(float distance) {
  int band = 0;
  for (float edge : kBands) band += distance >= edge - 1e-4f;
  return band;
}

// A flat quad, seen from above and from below, in sub-mesh `band`.
void Quad(std::vector<std::vector<uint32_t>>& bands, std::vector<Vec3>& positions, int band, Vec3 a,
          Vec3 b, Vec3 c, Vec3 d) {
  // The corners must be given in order around the quad. The same four points are indexed in both
  // windings, which makes it visible from either side, at twelve indices a quad.
  const auto first = static_cast<uint32_t>(positions.size());
  positions.insert(positions.end(), {a, b, c, d});
  for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u, 0u, 2u, 1u, 0u, 3u, 2u})
    bands[band].push_back(first + i);
}

}  // namespace

// Walks backward in straight pieces, turning the heading after each one. `step` must be above zero
// or the loop would not end, and `speed` must not be negative, since it forms both limits of the
// clamp.
ReverseGuide::Tracks ReverseGuide::RearWheelPath(float steer, float speed, float steering,
                                                 float halfBase, float halfTrack, float length,
                                                 float step, float physicsStep) {
  // The driving loop turns a reversing car by 2 × (steer × step time × steering), at most
  // 2 × speed × 0.2 degrees a physics step, the other way round from driving forward.
  const float perStep = std::clamp(steer * physicsStep * steering, -speed * 0.2f, speed * 0.2f);
  // Example: steer 0.5, steering 40, physics step 0.02 and speed 2.5 give 0.4 per step, within the
  // limit of 0.5, so -0.8 degrees over 0.05 m, or -16 degrees a metre. Steering right thus swings
  // the rear to the right.
  const float degreesPerMetre = -2 * perStep / std::max(speed * physicsStep, 1e-4f);
  Tracks t;
  Vec2 centre{0, 0};
  float heading = 0;  // degrees, positive turns +z toward +x
  // The tolerance keeps the end point despite rounding: 5 m in steps of 0.25 gives 21 points.
  for (float d = 0; d <= length + 1e-4f; d += step) {
    const float a = heading * engine::kDeg2Rad;
    const Vec2 forward{std::sin(a), std::cos(a)}, right{std::cos(a), -std::sin(a)};
    const Vec2 rear = centre - forward * halfBase;
    t.left.push_back(rear - right * halfTrack);
    t.right.push_back(rear + right * halfTrack);
    centre -= forward * step;
    heading += degreesPerMetre * step;
  }
  return t;
}

void ReverseGuide::Start() {
  shown = GameData::GuideLinesOn();
  mesh_ = std::make_shared<engine::Mesh>("ReverseGuide");
  renderer_ = gameObject()->AddComponent<engine::MeshRenderer>();
  renderer_->SetMesh(mesh_);
  renderer_->SetCastShadow(false);
  // Red, yellow, green: the material's place in this list is the band number from BandOf.
  renderer_->SetMaterials({Paint(engine::Color::FromBytes(235, 60, 50)),
                           Paint(engine::Color::FromBytes(250, 205, 40)),
                           Paint(engine::Color::FromBytes(60, 215, 95))});
  renderer_->SetEnabled(false);
}

bool ReverseGuide::visible() const { return renderer_ && renderer_->enabled(); }

float ReverseGuide::SteerInput() const {
  // The on-screen wheel takes precedence over the car's own input; 100 degrees gives 0.5, and
  // anything past 200 counts as full lock.
  if (const SteeringWheel* w = SteeringWheel::instance)
    return engine::Clamp(w->GetAngle() / 200, -1, 1);
  return car ? car->inputX : 0;
}

void ReverseGuide::LateUpdate() {
  if (!car || !car->isActiveAndEnabled()) car = engine::FindObjectOfType<vehicleController>();
  const bool on = shown && car && car->physicsBody && GearManager::gearisIn == -1;
  if (renderer_) renderer_->SetEnabled(on);
  // `drawn` skips only the mesh work; the renderer is still switched, so visible() answers the
  // same either way.
  if (on && drawn) Rebuild();
}

// The lines start where the car ends: behind the back of its visible body.
float ReverseGuide::RearOfCar() const {
  const engine::Transform& body = car->physicsBody->transform();
  float rear = 0;
  if (car->vehicleBody)
    for (const engine::MeshRenderer* r :
         car->vehicleBody->GetComponentsInChildren<engine::MeshRenderer>(true)) {
      if (!r->mesh()) continue;
      const engine::Bounds& b = r->mesh()->bounds;
      // The three bits of `corner` choose max or min for x, y and z: corner 5 is max x, min y, max
      // z. Each corner goes through world space into the car body's axes, where the furthest point
      // behind has the most negative z.
      for (int corner = 0; corner < 8; ++corner) {
        const Vec3 local{corner & 1 ? b.max().x : b.min().x, corner & 2 ? b.max().y : b.min().y,
                         corner & 4 ? b.max().z : b.min().z};
        rear = std::max(rear, -body.InverseTransformPoint(r->transform().TransformPoint(local)).z);
      }
    }
  return rear;
}

// The lines in world space, laid on the ground under the car's wheels.
void ReverseGuide::Rebuild() {
  const engine::Transform& body = car->physicsBody->transform();
  const Vec3 lb = car->colLB ? car->colLB->transform().position() : body.position();
  const Vec3 lf = car->colLF ? car->colLF->transform().position() : body.position();
  const Vec3 rb = car->colRB ? car->colRB->transform().position() : body.position();
  const wheel* w = car->colLB ? car->colLB->GetComponent<wheel>() : nullptr;
  // The body is measured once per car, as going through its meshes every frame would be wasted
  // work; another car triggers a new measurement.
  if (measured_ != car) {
    rear_ = RearOfCar();
    measured_ = car;
  }
  // Half the wheelbase is the least distance used, so the lines do not start ahead of the rear
  // axle even when no body mesh was found.
  const float halfBase = std::max(glm::distance(lb, lf) * 0.5f, rear_);
  const float halfTrack = glm::distance(lb, rb) * 0.5f;
  const float groundY = lb.y - (w ? w->radius : 0.3f) + kLift;
  // The speed's sign is dropped because reversing may make it negative, and the floor gives a
  // standing car a path too.
  const float speed = std::max(std::abs(car->zVel), assumedSpeed);
  const Tracks tracks = RearWheelPath(SteerInput(), speed, car->steering, halfBase, halfTrack,
                                      length, kStep, engine::Time::fixedDeltaTime);
  Vec3 forward = body.forward(), right = body.right();
  // Flattened to the horizontal so that a pitched or rolled body does not tilt the lines; the
  // fallbacks cover an axis that points almost straight up.
  forward.y = right.y = 0;
  forward = glm::length(forward) > 1e-4f ? glm::normalize(forward) : engine::kForward;
  right = glm::length(right) > 1e-4f ? glm::normalize(right) : engine::kRight;
  const Vec3 origin{body.position().x, groundY, body.position().z};
  auto world = [&](Vec2 p) { return origin + right * p.x + forward * p.y; };

  mesh_->positions.clear();
  std::vector<std::vector<uint32_t>> bands(3);
  const float half = lineWidth * 0.5f;
  for (const auto* line : {&tracks.left, &tracks.right}) {
    for (size_t i = 0; i + 1 < line->size(); ++i) {
      const Vec3 a = world((*line)[i]), b = world((*line)[i + 1]);
      // Sideways to this piece of line, so the width stays constant through a curve; two points
      // that coincide have no direction and use the car's right instead.
      Vec3 across = glm::cross(engine::kUp, b - a);
      across = glm::length(across) > 1e-5f ? glm::normalize(across) * half : right * half;
      Quad(bands, mesh_->positions, BandOf(kStep * static_cast<float>(i)), a - across, a + across,
           b + across, b - across);
    }
  }
  // A bar across the path where each colour ends.
  for (size_t i = 1; i < tracks.left.size(); ++i) {
    const float d = kStep * static_cast<float>(i);
    const bool last = i + 1 == tracks.left.size();
    // With 5 m of path, bars fall at 1.5 m, 3 m and the end. Each takes the colour of the stretch
    // it closes, hence the band of d - kStep below.
    if (!last && BandOf(d) == BandOf(d - kStep)) continue;
    const Vec3 l = world(tracks.left[i]), r = world(tracks.right[i]);
    const Vec3 along = glm::normalize(glm::cross(r - l, engine::kUp)) * half;
    Quad(bands, mesh_->positions, BandOf(d - kStep), l - along, l + along, r + along, r - along);
  }
  mesh_->indices.clear();
  mesh_->subMeshes.clear();
  // Each sub-mesh is a start and a count in the joined index list, so the start is read before the
  // band is appended. An empty band still gets its entry, or later colours would shift to the
  // wrong material.
  for (const auto& band : bands) {
    mesh_->subMeshes.push_back(
        {static_cast<uint32_t>(mesh_->indices.size()), static_cast<uint32_t>(band.size())});
    mesh_->indices.insert(mesh_->indices.end(), band.begin(), band.end());
  }
  // Sized from the finished positions, so this has to follow the last Quad call.
  mesh_->normals.assign(mesh_->positions.size(), engine::kUp);
  mesh_->uvs.clear();
  mesh_->RecalculateBounds();
  mesh_->Apply();
}

}  // namespace game
