/*
 * Gives a card that is on the screen its level's picture, taking a painted one at once and
 * otherwise waiting for a frame in which no other card has painted.
 */
#include "content/menu/LevelCardPicture.h"

#include "content/LaunchOptions.h"
#include "content/menu/LevelPicture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "progress/GameData.h"

namespace game::menu {

namespace {
bool OnScreen(engine::GameObject* o) {
  const engine::Rect r = engine::RectTransform::Ensure(*o).WorldRect();
  const engine::Vec2 size = engine::Canvas::size();
  return r.xMax() > 0 && r.x < size.x && r.yMax() > 0 && r.y < size.y;
}
}  // namespace

void LevelCardPicture::LateUpdate() {
  if (!picture || LaunchOptions::nothingShown || !OnScreen(gameObject())) return;
  const int mode = GameData::GetMode() == 2 ? 2 : 1;
  const long long frame = engine::Time::frameCount;
  std::shared_ptr<engine::Texture> wanted = LevelPictureIfPainted(mode, levelNo);
  if (!wanted) {
    // paintedFrame_ is static, so the cards share it: four unpainted cards that come into view
    // together get their pictures over four frames.
    if (paintedFrame_ == frame) return;  // one new picture a frame
    paintedFrame_ = frame;
    wanted = LevelPicture(mode, levelNo);
  }
  if (picture->texture() != wanted) picture->SetTexture(wanted);
}

}  // namespace game::menu
