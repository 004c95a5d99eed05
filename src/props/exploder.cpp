#include "props/exploder.h"

#include "engine/prefs/Prefs.h"
#include "engine/scene/Resources.h"
#include "level/GameManager.h"

namespace game {

void exploder::Awake() {
  for (engine::Transform* child : transform().children()) debrisList.push_back(child->gameObject());
}

void exploder::explode(engine::Vec3) {
  if (hit) return;
  hit = true;
  Invoke("startCleanup", waitBeforeCleanup);
}

void exploder::BreakOpen() {
  if (engine::Prefs::GetString("Sound", "") == "On") engine::Resources::Instantiate("ExplodeSound");
  isExplode = true;
  explode(transform().position());
}

void exploder::OnMouseDown() {
  if (isExplode) return;
  if (engine::Prefs::GetString("Sound", "") == "On") engine::Resources::Instantiate("ExplodeSound");
  if (GameManager::instance) GameManager::instance->ShowRewards(rewardNo);
  isExplode = true;
  explode(transform().position());
}

void exploder::ExplodeNow() {
  if (!isExplode) BreakOpen();
}

void exploder::Update() {}

}  // namespace game
