#pragma once
// Calls functions for chosen pointer events on its object: the game's pedals and steering
// wheel listen to PointerDown, Drag and PointerUp this way.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/IPointerHandler.h"
#include "engine/ui/UIEvent.h"

namespace engine {

enum class EventTriggerType { PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag };

class EventTrigger : public Component, public IPointerHandler {
 public:
  struct Entry {
    EventTriggerType eventID;
    UIEvent<const PointerEventData&> callback;
  };
  std::vector<Entry> triggers;

  // Adds a listener to the entry for `type`, creating the entry when there is none.
  void AddListener(EventTriggerType type, std::function<void(const PointerEventData&)> listener);

  void OnPointerDown(const PointerEventData& e) override { Fire(EventTriggerType::PointerDown, e); }
  void OnPointerUp(const PointerEventData& e) override { Fire(EventTriggerType::PointerUp, e); }
  void OnPointerClick(const PointerEventData& e) override {
    Fire(EventTriggerType::PointerClick, e);
  }
  void OnBeginDrag(const PointerEventData& e) override { Fire(EventTriggerType::BeginDrag, e); }
  void OnDrag(const PointerEventData& e) override { Fire(EventTriggerType::Drag, e); }
  void OnEndDrag(const PointerEventData& e) override { Fire(EventTriggerType::EndDrag, e); }

 private:
  void Fire(EventTriggerType type, const PointerEventData& e) const;
};

}  // namespace engine
