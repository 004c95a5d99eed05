#pragma once
// Draws the local ads: a full-screen overlay with the ad card (title, a line, a progress bar
// for videos, a close or skip button) and the banner strip at the top. It lives on its own
// object that survives scene loads, created when the first local ad needs it, and drives the
// local ads' clock every frame.
#include "engine/ui/ScreenOverlay.h"

namespace engine {

class GameObject;
class Image;
class Text;

class LocalAdStage : public ScreenOverlay<LocalAdStage> {
 public:
  static constexpr const char* kObjectName = "LocalAdStage";
  static constexpr int kSortingOrder = 5000;  // above everything
  // Creates the stage in the current engine when there is none.
  static void Ensure();

  GameObject* overlay = nullptr;
  GameObject* banner = nullptr;
  Text* title = nullptr;
  Text* line = nullptr;
  Text* closeLabel = nullptr;
  GameObject* closeButton = nullptr;
  GameObject* progressBack = nullptr;
  Image* progress = nullptr;

  void Update() override;

 private:
  friend class ScreenOverlay<LocalAdStage>;
  void Build();
  void Show();
};

}  // namespace engine
