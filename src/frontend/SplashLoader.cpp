#include "frontend/SplashLoader.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderWarmUp.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "services/JAllCalls.h"

namespace game {

void SplashLoader::Start() {
  // The picture covers the whole screen, whatever its size.
  if (bg) engine::RectTransform::Ensure(*bg->gameObject()).Stretch();
  if (adsParents) engine::DontDestroyOnLoad(adsParents);
  // The splash shows for seconds with little to draw: time to make the drawing ready.
  engine::RenderWarmUp::Request();
  StartRoutine(LoadNext());
}

engine::Routine SplashLoader::LoadNext() {
  co_await engine::WaitForSeconds{4};
  engine::SceneManager::LoadScene(JAllCalls::IsSignInGoogleCreditGet() ? "Menu" : "SignInPage");
}

}  // namespace game
