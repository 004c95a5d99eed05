/*
 * Sizes the texture window to one cell, then moves it whenever the time since scene load reaches a
 * new cell number. That number only signals the change; iX and iY hold the position and advance
 * one cell per change.
 */
#include "props/SpriteSheetNG.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"

namespace game {

void SpriteSheetNG::Start() {
  _size = {1.0f / static_cast<float>(_uvTieX), 1.0f / static_cast<float>(_uvTieY)};
  _myRenderer = GetComponent<engine::MeshRenderer>();
  if (!_myRenderer) {
    SetEnabled(false);
    return;
  }
  if (engine::Material* m = _myRenderer->MaterialInstance()) m->SetMainTextureScale(_size);
}

void SpriteSheetNG::Update() {
  const int cells = std::max(1, _uvTieX * _uvTieY);
  const double seconds = engine::Time::time - engine::Time::sceneLoadTime;
  const int index = static_cast<int>(std::floor(seconds * _fps)) % cells;
  if (index == _lastIndex) return;
  // Rows count from 1: with four rows, iY 1 gives offset 0.75 and iY 4 gives 0.
  if (engine::Material* m = _myRenderer->MaterialInstance())
    m->SetMainTextureOffset(
        {static_cast<float>(iX) * _size.x, 1 - _size.y * static_cast<float>(iY)});
  if (++iX >= _uvTieX) {
    iX = 0;
    if (_uvTieY != 1) ++iY;
    if (iY > _uvTieY) iY = 1;
  }
  _lastIndex = index;
}

}  // namespace game
