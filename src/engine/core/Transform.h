#pragma once
// Placement of a scene object: local position, rotation and scale under its parent,
// and the world placement derived from them.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/MathUtil.h"

namespace engine {

class GameObject;

enum class Space { Self, World };

// Told when a watched transform's world placement changes (its own or one above it), with the
// number it was given when the watch began.
class TransformWatcher {
 public:
  virtual void Moved(uint32_t id) = 0;

 protected:
  ~TransformWatcher() = default;
};

class Transform {
 public:
  explicit Transform(GameObject* owner) : owner_(owner) {}
  ~Transform();
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject* gameObject() const { return owner_; }
  Transform* parent() const { return parent_; }
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int i) const { return children_.at(static_cast<size_t>(i)); }
  Transform* root();
  // Direct child by name, or a slash-separated path of names ("Body/colBody").
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform* other) const;

  // Re-parents. With worldPositionStays the world placement is kept, otherwise the local one.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int GetSiblingIndex() const;
  void SetAsLastSibling();
  void SetAsFirstSibling();

  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  Vec3 localEulerAngles() const;
  void SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    Changed();
  }
  void SetLocalRotation(Quat q) {
    localRotation_ = glm::normalize(q);
    Changed();
  }
  void SetLocalScale(Vec3 s) {
    localScale_ = s;
    Changed();
  }

  // The physics follows static colliders once a frame. It gives their transforms (and their
  // parents') its move log, and a watched transform that changes puts itself on that log
  // once, until TakeOffMoveLog: a frame costs the physics only the transforms that moved.
  // A transform still on the log when it goes takes itself off.
  using MoveLog = std::vector<const Transform*>;
  void Watch(MoveLog* log) const { moveLog_ = log; }
  bool onMoveLog() const { return onMoveLog_; }
  void TakeOffMoveLog() const { onMoveLog_ = false; }
  // One watcher of world placement changes (the renderer's mesh scene); null ends the watch.
  // A watch begun on a transform whose placement was not asked for since it last changed
  // hears of the next change only after localToWorldMatrix was asked for.
  void SetMoveWatcher(TransformWatcher* watcher, uint32_t id) const {
    moveWatcher_ = watcher;
    moveWatchId_ = id;
  }
  TransformWatcher* moveWatcher() const { return moveWatcher_; }
  uint32_t moveWatchId() const { return moveWatchId_; }
  void SetLocalEulerAngles(Vec3 degrees);
  // The interface keeps its elements' placements between frames: it marks their transforms,
  // and a change to a marked one is passed to `elementChanged`.
  static inline void (*elementChanged)(const Transform&) = nullptr;
  void MarkElement() const { element_ = true; }

  Vec3 position() const;
  Quat rotation() const;
  Vec3 eulerAngles() const;
  Vec3 lossyScale() const;
  void SetPosition(Vec3 p);
  void SetRotation(Quat q);
  void SetEulerAngles(Vec3 degrees);
  void SetPositionAndRotation(Vec3 p, Quat q);

  Vec3 forward() const { return rotation() * kForward; }
  Vec3 up() const { return rotation() * kUp; }
  Vec3 right() const { return rotation() * kRight; }

  // Kept between calls; worked out again only after this transform or one above it changed.
  const Mat4& localToWorldMatrix() const;
  // Where localToWorldMatrix is kept (for the renderer, to ask for its memory ahead).
  const Mat4* keptWorldAddress() const { return &world_; }
  Mat4 worldToLocalMatrix() const;
  Vec3 TransformPoint(Vec3 p) const;
  Vec3 InverseTransformPoint(Vec3 p) const;
  Vec3 TransformDirection(Vec3 d) const { return rotation() * d; }
  Vec3 InverseTransformDirection(Vec3 d) const { return glm::inverse(rotation()) * d; }

  void Translate(Vec3 delta, Space space = Space::Self);
  void Rotate(Vec3 eulerDegrees, Space space = Space::Self);
  void RotateAround(Vec3 point, Vec3 axis, float degrees);
  void LookAt(Vec3 worldPoint, Vec3 up = kUp);

 private:
  friend class GameObject;
  friend class Engine;
  void DetachFromParent();

  GameObject* owner_;
  void Changed() const {
    if (moveLog_ && !onMoveLog_) {
      onMoveLog_ = true;
      moveLog_->push_back(this);
    }
    if (element_ && elementChanged) elementChanged(*this);
    if (!worldStale_) MarkWorldStale();
  }
  // The world matrix of this transform and of everything below it must be worked out again.
  // A stale transform's children are always stale too, so marking stops at stale ones.
  void MarkWorldStale() const;

  Transform* parent_ = nullptr;
  mutable bool onMoveLog_ = false;
  mutable bool element_ = false;
  mutable MoveLog* moveLog_ = nullptr;
  mutable uint32_t moveWatchId_ = 0;
  mutable TransformWatcher* moveWatcher_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 localPosition_{0, 0, 0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1, 1, 1};
  // localToWorldMatrix, kept until this transform or one above it changes.
  mutable bool worldStale_ = true;
  mutable Mat4 world_{1};
};

}  // namespace engine
