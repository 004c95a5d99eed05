#pragma once
// Appearance of local notifications, kept by the ad orchestrator in its `settings`. The
// notification adapter may read it; nothing else does.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"

namespace game {

struct JAdsSettings {
  std::shared_ptr<engine::Texture> LocalNotificationLargeIcon;
  std::shared_ptr<engine::Texture> LocalNotificationSmallIcon;
  std::shared_ptr<engine::AudioClip> LocalNotificationSound;
  bool ShowWhenAppIsForeground = false;
  bool EnableVibrationLocal = false;
  int LocalNotificationWakeLockTimer = 2;
  int DialogTheme = 0;
};

}  // namespace game
