/*
 * Shows one level's progress by switching objects on and off and replacing a texture and a text.
 * The lock is read for the mode stored in GameData, while OnModeChage takes picture and name from
 * its argument, so the new mode must be stored before that call.
 */
#include "frontend/LevelButtons.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "progress/GameData.h"

namespace game {

void LevelButtons::SetStar() {
  for (engine::GameObject* s : stars)
    if (s) s->SetActive(false);
  const int earned = GameData::GetCurrentLevelStar(levelNo, GameData::GetMode());
  // Both limits count: 3 stars earned with 2 star objects lights just those two.
  for (int i = 0; i < earned && static_cast<size_t>(i) < stars.size(); ++i)
    if (stars[static_cast<size_t>(i)]) stars[static_cast<size_t>(i)]->SetActive(true);
  ShowName(GameData::GetMode());
  CheckLock();
}

void LevelButtons::CheckLock() {
  if (lockObj) lockObj->SetActive(!GameData::IsLevelUnlock(levelNo, GameData::GetMode()));
}

// A mode number outside a list leaves the earlier picture or name in place.
void LevelButtons::OnModeChage(int modeNo) {
  if (imageToChange && modeNo >= 0 && static_cast<size_t>(modeNo) < modeImages.size())
    imageToChange->SetTexture(modeImages[static_cast<size_t>(modeNo)]);
  ShowName(modeNo);
  CheckLock();
}

void LevelButtons::ShowName(int modeNo) {
  if (nameTxt && modeNo >= 0 && static_cast<size_t>(modeNo) < modeNames.size())
    nameTxt->SetText(modeNames[static_cast<size_t>(modeNo)]);
}

}  // namespace game
