/*
 * Passes each change to every listening log as a bare pointer that the log does not own. Forget
 * takes the pointer out again when a Graphic or RectTransform is destroyed. A log that reaches the
 * limit drops its lists and keeps just the overflow flag until Clear().
 */
#include "engine/ui/UiChanges.h"

#include <algorithm>

#include "engine/core/SceneChanges.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

constexpr size_t kMaxListed = 4096;  // past this, building everything again is cheaper

template <class T>
void Add(UiChangeLog& log, std::vector<const T*>& list, const T& item) {
  // Repeats are not filtered: a graphic changed twice is listed twice and counts twice towards the
  // limit.
  if (log.overflowed) return;
  if (list.size() >= kMaxListed) {
    log.Clear();
    // Set after Clear(), which would switch it off again.
    log.overflowed = true;
    return;
  }
  list.push_back(&item);
}

// An element's transform moved, turned or scaled it.
void ElementMoved(const Transform& t) {
  if (const auto* rt =
          t.gameObject()->GetDrawable<RectTransform>(Component::DrawRole::RectTransform))
    UiChanges::Placement(*rt);
}

}  // namespace

void UiChanges::Look(const Graphic& graphic) {
  for (UiChangeLog* log : logs_) Add(*log, log->looks, graphic);
}

void UiChanges::Placement(const RectTransform& rect) {
  for (UiChangeLog* log : logs_) Add(*log, log->placements, rect);
}

void UiChanges::Structure() { SceneChanges::Note(); }

void UiChanges::Forget(const Graphic& graphic) {
  for (UiChangeLog* log : logs_) std::erase(log->looks, &graphic);
}

void UiChanges::Forget(const RectTransform& rect) {
  for (UiChangeLog* log : logs_) std::erase(log->placements, &rect);
}

void UiChanges::Listen(UiChangeLog* log) {
  // One hook serves all logs, so a second listener just sets it again.
  Transform::elementChanged = ElementMoved;
  logs_.push_back(log);
}

void UiChanges::Unlisten(UiChangeLog* log) { std::erase(logs_, log); }

}  // namespace engine
