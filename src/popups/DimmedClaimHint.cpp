/*
 * Turns a press on a claim button that is not interactable into a hint request for its day.
 */
#include "popups/DimmedClaimHint.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "popups/DailyReward.h"

namespace game {

void DimmedClaimHint::OnPointerClick(const engine::PointerEventData&) {
  auto* button = gameObject()->GetComponent<engine::Button>();
  if (!reward || !button || button->interactable()) return;
  reward->OnDimmedClaim(day);
}

}  // namespace game
