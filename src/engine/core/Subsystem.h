#pragma once
// A part of the engine that takes its turn in the frame: physics, tweens, input edges,
// drawing. The engine owns its subsystems and calls them in the documented frame order.

namespace engine {

class GameObject;
class Component;

class Subsystem {
 public:
  virtual ~Subsystem() = default;
  // One fixed step: runs after FixedUpdate of every component; sends trigger and contact events.
  virtual void PhysicsStep(float /*dt*/) {}
  // After Update and the due routines: tweens advance here.
  virtual void AfterRoutines(float /*dt*/) {}
  // After LateUpdate.
  virtual void Draw() {}
  // Last thing in a frame, after deferred destruction and a scene load.
  virtual void EndFrame() {}
  // Called just before the object (and later its children) leaves the scene.
  virtual void OnObjectDestroyed(GameObject*) {}
  virtual void OnComponentDestroyed(Component*) {}
  // The object stopped (false) or started (true) being active in the hierarchy.
  virtual void OnActiveChanged(GameObject*, bool /*active*/) {}
};

}  // namespace engine
