// Cost of one engine frame in a busy scene: 2000 objects with an Update each, 500 running
// routines and 500 running tweens. Reported as ns per object per frame (goal: under 50).
// BM_EngineFrameWithWorld adds what a level has: a mesh renderer on every object, a physics
// world of static colliders and a few moving bodies, and components made in shuffled order
// (so they do not lie in memory in the order the frame visits them).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "content/meshes/BoxMesh.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"

namespace {

using namespace engine;

constexpr int kObjects = 2000;
constexpr int kRoutines = 500;
constexpr int kTweens = 500;
constexpr float kDt = 1 / 60.f;

// One per object: an empty Update, and on some objects a routine that never ends.
class Ticker : public Component {
 public:
  enum class Loop { None, EveryFrame, Timed };
  explicit Ticker(Loop loop) : loop_(loop) {}

  void Start() override {
    if (loop_ == Loop::EveryFrame) StartRoutine(EveryFrame());
    if (loop_ == Loop::Timed) StartRoutine(Timed());
  }
  void Update() override {}

 private:
  Routine EveryFrame() {
    for (;;) co_await NextFrame{};
  }
  Routine Timed() {
    for (;;) co_await WaitForSeconds{0.05f};
  }
  Loop loop_;
};

// Long tweens of every kind that start over when they end.
void Shuttle(GameObject* o, int kind, float to) {
  TweenArgs args = TweenArgs::Position({to, to, to}).Over(3).Easing("easeInOutSine");
  args.Then([o, kind, to] { Shuttle(o, kind, 2 - to); });
  switch (kind % 4) {
    case 0:
      tween::MoveTo(o, std::move(args));
      break;
    case 1:
      tween::ScaleTo(o, std::move(args));
      break;
    case 2:
      tween::RotateTo(o, TweenArgs(args).Local());
      break;
    default:
      tween::ValueTo(o, 0, to, std::move(args), [](float v) { benchmark::DoNotOptimize(v); });
  }
}

void BuildScene(Engine& e) {
  for (int i = 0; i < kObjects; ++i) {
    GameObject* o = e.CreateObject("Obj" + std::to_string(i));
    const Ticker::Loop loop = i >= kRoutines ? Ticker::Loop::None
                              : i % 2 == 0   ? Ticker::Loop::EveryFrame
                                             : Ticker::Loop::Timed;
    o->AddComponent<Ticker>(loop);
    if (i >= kObjects - kTweens) Shuttle(o, i, 2);
  }
}

void BM_EngineFrame(benchmark::State& state) {
  Time::Reset();
  Engine e;
  e.MakeCurrent();
  BuildScene(e);
  e.Frame(kDt);  // Starts run, routines begin
  const auto begin = std::chrono::steady_clock::now();
  for (auto _ : state) e.Frame(kDt);
  const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - begin;
  state.counters["ns_per_object"] =
      spent.count() / (static_cast<double>(state.iterations()) * kObjects);
  state.counters["routines"] = static_cast<double>(e.routines().runningCount());
  state.counters["tweens"] = static_cast<double>(e.Get<TweenSystem>().runningCount());
}
BENCHMARK(BM_EngineFrame);

void BuildWorld(Engine& e) {
  std::vector<GameObject*> objects;
  for (int i = 0; i < kObjects; ++i) {
    GameObject* o = e.CreateObject("Obj" + std::to_string(i));
    o->transform().SetPosition(
        {static_cast<float>(i % 50) * 3, 0.5f, static_cast<float>(i / 50) * 3});
    objects.push_back(o);
  }
  std::mt19937 shuffle(7);
  auto shuffled = [&] {
    std::vector<GameObject*> order = objects;
    std::shuffle(order.begin(), order.end(), shuffle);
    return order;
  };
  auto material = std::make_shared<Material>();
  for (GameObject* o : shuffled()) {
    auto* r = o->AddComponent<MeshRenderer>();
    r->SetMesh(game::BoxMesh::Unit());
    r->SetMaterial(material);
  }
  int index = 0;
  for (GameObject* o : shuffled()) {
    const int i = index++;
    o->AddComponent<Ticker>(i < kRoutines / 2 ? Ticker::Loop::EveryFrame : Ticker::Loop::None);
  }
  GameObject* ground = e.CreateObject("Ground");
  ground->transform().SetPosition({75, -0.5f, 30});
  ground->AddComponent<BoxCollider>()->SetSize({400, 1, 400});
  index = 0;
  for (GameObject* o : shuffled()) {
    o->AddComponent<BoxCollider>();
    if (index++ < 20) o->AddComponent<Rigidbody>();  // a few that fall and settle
  }
}

void BM_EngineFrameWithWorld(benchmark::State& state) {
  Time::Reset();
  Engine e;
  e.MakeCurrent();
  BuildWorld(e);
  for (int i = 0; i < 120; ++i) e.Frame(kDt);  // bodies come to rest
  const auto begin = std::chrono::steady_clock::now();
  for (auto _ : state) e.Frame(kDt);
  const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - begin;
  state.counters["ns_per_object"] =
      spent.count() / (static_cast<double>(state.iterations()) * kObjects);
}
BENCHMARK(BM_EngineFrameWithWorld);

// The tween step alone: 500 running tweens of every kind.
void BM_TweenStep(benchmark::State& state) {
  Time::Reset();
  Engine e;
  e.MakeCurrent();
  for (int i = 0; i < kTweens; ++i) Shuttle(e.CreateObject("T"), i, 2);
  TweenSystem& tweens = e.Get<TweenSystem>();
  for (auto _ : state) tweens.AfterRoutines(kDt);
}
BENCHMARK(BM_TweenStep);

}  // namespace
