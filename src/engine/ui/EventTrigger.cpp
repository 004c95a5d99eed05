/*
 * Keeps listeners grouped by event type and calls those of the type that fired, in the order they
 * were added.
 */
#include "engine/ui/EventTrigger.h"

namespace engine {

void EventTrigger::AddListener(EventTriggerType type,
                               std::function<void(const PointerEventData&)> listener) {
  for (Entry& e : triggers)
    if (e.eventID == type) {
      e.callback.AddListener(std::move(listener));
      return;
    }
  // Reached only when no entry has this type, so AddListener does not create duplicates.
  triggers.push_back({type, {}});
  triggers.back().callback.AddListener(std::move(listener));
}

void EventTrigger::Fire(EventTriggerType type, const PointerEventData& data) const {
  // Copy the matching events first: a listener may add entries.
  std::vector<UIEvent<const PointerEventData&>> due;
  for (const Entry& e : triggers)
    if (e.eventID == type) due.push_back(e.callback);
  // Listeners added during this loop are first heard at the next event.
  for (const auto& callback : due) callback.Invoke(data);
}

}  // namespace engine
