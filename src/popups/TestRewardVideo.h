#pragma once
// A stand-in rewarded video for runs without the services: a panel that counts the video's
// seconds down and pays the pending reward when it is closed. With the services present it
// switches itself off.
#include "engine/core/Component.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace game {

class TestRewardVideo : public engine::Component {
 public:
  static inline TestRewardVideo* instance = nullptr;
  static inline float videoMaxTime = 15;

  engine::GameObject* panel = nullptr;
  engine::GameObject* closeBtn = nullptr;
  engine::Text* timeLeftTxt = nullptr;
  engine::Text* sliderCurrentValText = nullptr;
  engine::Slider* videoTimeSettingSlider = nullptr;
  float startTime = 0;
  float currentTime = 0;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void ShowRewardVideo();
  void OnClose();
  void SliderChange();
};

}  // namespace game
