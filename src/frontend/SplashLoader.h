#pragma once
// The splash scene's controller: shows the splash picture for 4 seconds, keeps the services'
// parent object for the whole run, then opens the sign-in page, or the menu once the
// sign-in credit has been granted.
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace engine {
class GameObject;
class RawImage;
}  // namespace engine

namespace game {

class SplashLoader : public engine::Component {
 public:
  engine::RawImage* bg = nullptr;
  engine::GameObject* adsParents = nullptr;
  float lowestAndroidVersion = 5;  // kept for the scene; not read

  void Start() override;

 private:
  engine::Routine LoadNext();
};

}  // namespace game
