#pragma once
// The scenery props' object templates, made by code: the breakable crate, barrel and bin
// ("CrateBreakable" …, each a breakable object whose children are its pieces), their whole
// swappable forms ("Crate", "Barrel", "Bin"), a brazier with its fire ("FireProp"), falling
// snow over a square ("SnowProp"; scale it to the square's side in tens of metres) and an
// animated sign ("AnimatedSign").
#include <string>

#include "engine/core/GameObject.h"

namespace game {

void RegisterPropTemplates();

// The breakable copy's template for a whole prop's template ("Crate" → "CrateBreakable").
std::string BreakableTemplate(const std::string& whole);

// Snow falling over a square of side `size` metres.
engine::GameObject* SnowOver(engine::GameObject* parent, float size);
// A sign on two posts whose face plays a sheet of columns x rows cells at fps.
engine::GameObject* SignProp(engine::GameObject* parent, int columns, int rows, float fps);

}  // namespace game
