/*
 * Switches a coin gift between claimable and waiting: the timer's message makes it ready, and a
 * claim pays, asks for the next period and then refreshes the menu.
 */
#include "popups/FreeCoinsGift.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "frontend/Menu.h"
#include "progress/GameData.h"
#include "services/JNotification.h"

namespace game {

// Brings both objects in line with the flag's starting value, however the scene left them.
void FreeCoinsGift::Start() { Show(isReady); }

void FreeCoinsGift::Show(bool ready) {
  isReady = ready;
  if (claimObj) claimObj->SetActive(ready);
  if (waitingObj) waitingObj->SetActive(!ready);
}

void FreeCoinsGift::GainSomethingByTime() {
  if (!isReady) Show(true);
}

void FreeCoinsGift::OnClaimGift() {
  if (!isReady) return;  // one claim pays once
  // Clears isReady before paying, so a repeated press stops at the check above.
  Show(false);
  {
    engine::PrefsBatch claim;  // the coins and the next due time go together
    GameData::AddCoins(coins);
    gameObject()->SendMessage("StartNextTime", engine::SendMessageOptions::DontRequireReceiver);
  }
  if (Menu* m = Menu::instance) m->UpdateCurrency();
  if (JNotification* n = JNotification::instance)
    n->ToastMessage("Free gift: " + std::to_string(coins) + " coins");
}

}  // namespace game
