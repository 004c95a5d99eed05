#pragma once
// The driving side of the gameplay scene: the gameplay camera following the chosen car, the
// intro flight that ends by starting the level, the gear selector on its on-screen knob and
// buttons, and the two steering wheels.
#include "content/level/LevelData.h"
#include "engine/core/GameObject.h"

namespace game {

class GameManager;
struct GearControls;

// Where the gameplay camera sits behind the car, in the car's axes.
inline constexpr engine::Vec3 kFollowPosition{0, 7.52f, -11.7f};

engine::GameObject* BuildGameplayCamera(engine::GameObject* car, const engine::GameObject* marker);
// The flight through the level's intro points, looking at each point's look-at point, that
// ends where the gameplay camera starts, looking its way.
engine::GameObject* BuildIntroCamera(const IntroPath& intro, engine::GameObject* car,
                                     const engine::Transform& finish);
void BuildDrivingControls(GameManager& gm, const GearControls& gears);

}  // namespace game
