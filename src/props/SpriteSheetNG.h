#pragma once
// Plays a sprite sheet of `_uvTieX` columns and `_uvTieY` rows at `_fps` cells a second by
// moving the main texture's window over it: left to right through every row, top row first.
#include "engine/core/Component.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class SpriteSheetNG : public engine::Component {
 public:
  int _uvTieX = 1;
  int _uvTieY = 1;
  float _fps = 10;

  int iX = 0;
  int iY = 1;
  engine::Vec2 _size{1, 1};
  engine::MeshRenderer* _myRenderer = nullptr;
  int _lastIndex = -1;

  void Start() override;
  void Update() override;
};

}  // namespace game
