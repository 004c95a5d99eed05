#pragma once
// The zombie kinds and what they leave behind, as object templates made by code:
// "char_zombie" and "char_skeleton" (a low-poly figure under an animator with the states
// and flags "hidden", "alive" and "walk"), their burst pieces ("ZombiePieces",
// "SkeletonPieces"), burst effects ("ZombieBurst", "BoneDust") and puddles ("ZombiePuddle",
// "SkeletonPuddle").
namespace game {

void RegisterBaddieTemplates();

}  // namespace game
