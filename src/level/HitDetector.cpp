/*
 * Turns the car's contacts into a lost level by passing those with obstacles on to the level
 * controller.
 */
#include "level/HitDetector.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collision.h"
#include "level/GameManager.h"

namespace game {

void HitDetector::Start() { GameM = engine::FindObjectOfType<GameManager>(); }

void HitDetector::OnCollisionEnter(const engine::Collision& collision) {
  if (collision.gameObject) TouchedTag(collision.gameObject->tag(), collision.gameObject);
}

void HitDetector::TouchedTag(std::string_view tag, engine::GameObject* hit) {
  if (tag != "Obstacle") return;
  // Covers a call before Start, or a Start that found no controller.
  if (!GameM) GameM = engine::FindObjectOfType<GameManager>();
  if (GameM) GameM->LevelFailedByCrash(hit);
}

}  // namespace game
