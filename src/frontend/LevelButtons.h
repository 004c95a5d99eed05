#pragma once
// One level button of level selection: its stars, its lock mark, and the picture and the
// level's name in the chosen mode. The stars are set once, when the button is created.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class RawImage;
class Text;
class Texture;
}  // namespace engine

namespace game {

class LevelButtons : public engine::Component {
 public:
  int levelNo = 1;
  std::vector<engine::GameObject*> stars;
  engine::GameObject* lockObj = nullptr;
  std::vector<std::shared_ptr<engine::Texture>> modeImages;  // by mode number
  engine::RawImage* imageToChange = nullptr;
  std::vector<std::string> modeNames;  // the level's name, by mode number
  engine::Text* nameTxt = nullptr;

  void Awake() override { SetStar(); }

  void SetStar();
  void CheckLock();
  void OnModeChage(int modeNo);
  void ShowName(int modeNo);
};

}  // namespace game
