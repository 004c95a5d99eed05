#include "services/JNotification.h"

#include "engine/platform/Log.h"

namespace game {

void JNotification::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void JNotification::ToastMessage(const std::string& text) { engine::Log::Line("toast: " + text); }

}  // namespace game
