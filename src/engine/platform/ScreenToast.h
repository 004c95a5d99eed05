#pragma once
// The toast service that draws in the game window: it hands each message to the current
// engine's toast layer, which keeps its own canvas above every scene.
#include "engine/platform/Toast.h"

namespace engine {

class ScreenToast : public ToastService {
 public:
  void Show(const std::string& text, float seconds) override;
  void ShowNotice(const std::string& title, const std::string& body, float seconds) override;
};

}  // namespace engine
