#pragma once
// A kept reference to a scene object that may go first (props, sounds and trails remove
// themselves). It names the object's slot in its engine and the generation that the slot held
// when the handle was made: once the object is freed the slot's next object has another
// generation, so a reused slot or address is never taken for the old object. Resolving it is
// one lookup, not a walk over the scene.
#include <cstdint>

namespace engine {

class GameObject;

class ObjectHandle {
 public:
  ObjectHandle() = default;
  ObjectHandle(GameObject* object);  // NOLINT(google-explicit-constructor): kept like a pointer

  // The object while it is in the scene and not destroyed; nullptr otherwise.
  GameObject* get() const;
  GameObject* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  // Forgets the object.
  void Reset() { *this = ObjectHandle{}; }
  // Refers to the same object (whether or not it is still there).
  bool operator==(const ObjectHandle&) const = default;

 private:
  uint32_t slot_ = 0;
  uint64_t generation_ = 0;  // 0: refers to nothing
};

}  // namespace engine
