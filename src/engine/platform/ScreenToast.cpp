/*
 * Passes each toast or notice to the toast layer, and drops it silently while there is no current
 * engine.
 */
#include "engine/platform/ScreenToast.h"

#include "engine/core/Engine.h"
#include "engine/platform/ToastLayer.h"

namespace engine {

void ScreenToast::Show(const std::string& text, float seconds) {
  if (Engine::current()) ToastLayer::Get().Show(text, seconds);
}

void ScreenToast::ShowNotice(const std::string& title, const std::string& body, float seconds) {
  if (Engine::current()) ToastLayer::Get().ShowNotice(title, body, seconds);
}

}  // namespace engine
