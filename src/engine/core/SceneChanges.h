#pragma once
// Counts the changes to what a walk over the scene finds: objects activated, deactivated,
// destroyed, re-parented or moved among their siblings, components added, enabled, disabled
// or destroyed. What was worked out from such a walk (the interface's triangles) stays good
// while the count stays the same.
namespace engine {

struct SceneChanges {
  static inline unsigned long count = 0;
  static void Note() { ++count; }
};

}  // namespace engine
