/*
 * Moves a see-through car along a recorded track. FixedUpdate counts physics steps, Update adds
 * the frame's fraction of a step, and PlaceAt turns the sum into a position and heading between
 * two track places. BuildGhost assembles the model, fades its materials and gives the component
 * its track before placing it.
 */
#include "replay/Ghost.h"

#include <algorithm>
#include <cmath>

#include "content/vehicles/CarBuilder.h"
#include "content/vehicles/VehicleData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace game {

namespace {
constexpr float kSeeThrough = 0.35f;  // the ghost's opacity
}

GhostPlace Ghost::PlaceAt(double steps) const {
  if (track.empty()) return {};
  // With a place every 10 steps, step 25 gives 2.5, halfway from track[2] to track[3]. The two max
  // calls keep out negative steps and a zero divisor.
  const double at = std::max(steps, 0.0) / std::max(trackEvery, 1);
  const auto i = static_cast<size_t>(at);
  if (i + 1 >= track.size()) return track.back();
  const float t = static_cast<float>(at - static_cast<double>(i));
  const GhostPlace& a = track[i];
  const GhostPlace& b = track[i + 1];
  // Turns the short way round: from 350 to 10 degrees the difference of -340 becomes 20.
  float turn = std::fmod(b.yaw - a.yaw, 360.0f);
  if (turn > 180) turn -= 360;
  if (turn < -180) turn += 360;
  return {engine::Lerp(a.position, b.position, t), a.yaw + turn * t};
}

void Ghost::FixedUpdate() { ++steps_; }

// Between steps the ghost moves on by the frame's share of a step, so it glides.
void Ghost::Update() {
  const double share =
      engine::Time::fixedDeltaTime > 0
          ? (engine::Time::time - engine::Time::fixedTime) / engine::Time::fixedDeltaTime
          : 0;
  const GhostPlace p = PlaceAt(steps_ + std::clamp(share, 0.0, 1.0));
  const engine::Quat turn = engine::AngleAxis(p.yaw, {0, 1, 0});
  // The offset turns with the car, so the body's point, not the model's origin, lands on the
  // recorded place.
  transform().SetPosition(p.position - turn * bodyOffset);
  transform().SetRotation(turn);
}

engine::GameObject* BuildGhost(const Replay& replay, const VehicleData& vehicle) {
  engine::GameObject* root = engine::GameObject::Create("Ghost");
  BuildCarModel(root, "GhostModel", vehicle);
  for (auto* r : root->GetComponentsInChildren<engine::MeshRenderer>(true)) {
    r->SetCastShadow(false);
    for (size_t i = 0; i < r->materials().size(); ++i) {
      engine::Material* m = r->MaterialInstance(i);
      if (!m) continue;
      engine::Color c = m->color();
      c.a = kSeeThrough;
      m->SetColor(c);
      m->SetTransparent(true);
    }
  }
  auto* ghost = root->AddComponent<Ghost>();
  ghost->track = replay.track;
  ghost->trackEvery = replay.trackEvery;
  ghost->bodyOffset = {0, vehicle.wheels.radius, vehicle.wheels.offset};
  // Called by hand so the car already stands on its track when it is returned.
  ghost->Update();
  return root;
}

}  // namespace game
