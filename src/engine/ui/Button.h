#pragma once
// A pressable control: a click (press and release over it) calls the onClick listeners.
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Button : public Selectable {
 public:
  UIEvent<> onClick;

  void OnPointerClick(const PointerEventData& e) override;
};

}  // namespace engine
