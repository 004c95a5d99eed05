/*
 * Stores an object as slot and instance number, and looks it up again in whichever engine is
 * current.
 */
#include "engine/core/ObjectHandle.h"

#include "engine/core/Engine.h"

namespace engine {

ObjectHandle::ObjectHandle(GameObject* object) {
  // A null object leaves generation 0, so get() returns nullptr.
  if (!object) return;
  slot_ = object->slot_;
  generation_ = object->GetInstanceID();
}

GameObject* ObjectHandle::get() const {
  if (generation_ == 0) return nullptr;
  const Engine* e = Engine::current();
  return e ? e->Resolve(slot_, generation_) : nullptr;
}

}  // namespace engine
