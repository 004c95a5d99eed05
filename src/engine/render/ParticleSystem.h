#pragma once
// A simple world-space particle emitter (dust, sparks, confetti). While playing it emits
// `emissionRate` particles per game second from the object's position, each flying along a
// random direction within `spreadAngle` degrees of the object's forward at `startSpeed`,
// pulled by `gravity`, and gone after `lifetime`. A non-looping system stops emitting after
// `duration`. It runs on the game clock and draws from its own random sequence (seeded from
// the run's seed and `randomSeed`), so the game's random numbers do not depend on effects.
// Simulate() hands the stepping to its caller: from then on the system moves only when
// asked, until Play() is called again.
#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"

namespace engine {

struct Particle {
  Vec3 position;
  Vec3 velocity;
  float age = 0;
  float lifetime = 1;
  float size = 1;
  Color color;
};

class ParticleSystem : public Component {
 public:
  ParticleSystem() { SetDrawRole(DrawRole::Particles); }
  float duration = 5;
  bool loop = true;
  bool playOnAwake = true;
  float emissionRate = 10;  // particles per second
  float lifetime = 1;
  float startSpeed = 5;
  float startSize = 1;
  Color startColor = Color::white;
  Vec3 gravity{0, 0, 0};   // acceleration, world units per second squared
  float spreadAngle = 25;  // degrees off forward; 180 sprays every way
  int maxParticles = 1000;
  uint32_t randomSeed = 1;

  void Play();
  // Stops emitting; the particles in flight live out their lifetime.
  void Stop();
  void Clear() { particles_.clear(); }
  // Emits `count` particles at once (bursts), playing or not.
  void Emit(int count);
  // Advances the system by `seconds` (from the start when `restart`), with the systems of
  // the object's children when `withChildren`, and leaves further stepping to the caller.
  void Simulate(float seconds, bool withChildren = true, bool restart = true);

  // False in a run that never draws: particles then keep only their number and ages (what
  // IsAlive and the counts need), not where they fly.
  static inline bool tracksMotion = true;

  bool isPlaying() const { return playing_; }
  // Playing, or particles still in flight.
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }

  void OnEnable() override;
  void Update() override;

 private:
  void SeedOnce();
  void Advance(float dt);
  Vec3 RandomDirection();
  float Random01();

  std::vector<Particle> particles_;
  std::minstd_rand random_{1};
  bool seeded_ = false;
  bool playing_ = false;
  bool driven_ = false;  // stepped by Simulate, not by Update
  float playTime_ = 0;
  float emitDebt_ = 0;
};

}  // namespace engine
