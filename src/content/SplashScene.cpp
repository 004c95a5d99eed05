#include "content/SplashScene.h"

#include "engine/core/GameObject.h"
#include "progress/PrefSetUpManager.h"

namespace game {

void BuildSplashScene() {
  engine::GameObject* setup = engine::GameObject::Create("PrefSetUp");
  setup->AddComponent<PrefSetUpManager>();
}

}  // namespace game
