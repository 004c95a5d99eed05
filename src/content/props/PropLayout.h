#pragma once
// Puts a level's scenery props into its layout: breakable and swappable crates, barrels and
// bins, zombie spawners, standing puddles, fires, snow and animated signs; gives the road
// set's houses their window lights; and, once the player's car exists, points the zombies
// and the lights at it. Also the day or dusk light of the level.
#include "content/level/LevelData.h"
#include "engine/core/GameObject.h"

namespace game {

void RegisterScenePropTemplates();
void BuildPropLayout(engine::GameObject* levelRoot, const LevelData& level);
// Every house under `root` gets its windows as house lights.
void AddHouseLights(engine::GameObject* root);
// The zombies stalk `car`, and the house lights follow how near it is.
void AimPropsAt(engine::GameObject* car);
// The sun, the ambient light and the sky of the level.
void LightLevel(Lighting lighting);

}  // namespace game
