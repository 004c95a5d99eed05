/*
 * Disables the button on its own object once the subscription counts, from the saved state at
 * Start or from the event while the component is enabled.
 */
#include "popups/SubscribeButton.h"

#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "services/JAllCalls.h"
#include "services/JFreeCredit.h"

namespace game {

void SubscribeButton::Start() {
  if (JAllCalls::instance && JAllCalls::IsSubscribeChannel()) OnSubscribed();
}

void SubscribeButton::OnEnable() {
  engine::Log::FileLine("Subscribed Event Added");
  JFreeCredit::OnSubscribed.Add(this, [this] { OnSubscribed(); });
}

void SubscribeButton::OnDisable() {
  engine::Log::FileLine("Subscribed Event Removed");
  JFreeCredit::OnSubscribed.Remove(this);
}

// Removes the callback here as well as in OnDisable, because it captures `this` and must not
// outlive the component.
void SubscribeButton::OnDestroy() { JFreeCredit::OnSubscribed.Remove(this); }

void SubscribeButton::OnSubscribed() {
  if (auto* button = GetComponent<engine::Button>()) button->SetInteractable(false);
}

void SubscribeButton::SubscribeNow() {
  if (JAllCalls* facade = JAllCalls::instance) facade->OnYoutubeSubscribeClick();
}

}  // namespace game
