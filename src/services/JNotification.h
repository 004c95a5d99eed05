#pragma once
// The notification adapter: short toasts now; local notifications come with their own work.
#include <string>

#include "engine/core/Component.h"

namespace game {

class JNotification : public engine::Component {
 public:
  static inline JNotification* instance = nullptr;

  void Awake() override { instance = this; }
  void OnDestroy() override;

  virtual void ToastMessage(const std::string& text);
  void InitializeNotification() {}
};

}  // namespace game
