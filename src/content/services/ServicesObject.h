#pragma once
// The services framework's objects: the facade, the ad orchestrator with the house-ad
// configuration, the house-ad display and its screens, the ad-network adapters (switched on
// when the orchestrator has started), the games service, notifications, analytics and the
// social adapter, all under one parent ("adsParents") that survives scene loads.
namespace engine {
class GameObject;
}

namespace game {

engine::GameObject* BuildServices();
// Builds them once per run, whichever scene the run starts in; null when they (or a facade a
// test put in their place) already exist.
engine::GameObject* EnsureServices();

}  // namespace game
