#pragma once
// A ribbon left behind a moving object (skid marks, light streaks). Each LateUpdate it drops
// points that are older than `time` game seconds and, while emitting, adds the object's
// position once it has moved `minVertexDistance` from the last point. The renderer draws the
// ribbon through the points, `startWidth` at the newest, `endWidth` at the oldest.
#include <deque>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"

namespace engine {

struct TrailPoint {
  Vec3 position;
  double time;  // game clock when it was laid
};

class TrailRenderer : public Component {
 public:
  TrailRenderer() { SetDrawRole(DrawRole::Trail); }
  float time = 5;  // seconds a point lives
  float startWidth = 1;
  float endWidth = 1;
  float minVertexDistance = 0.1f;
  Color color = Color::white;
  bool emitting = true;

  const std::deque<TrailPoint>& points() const { return points_; }
  void Clear() {
    points_.clear();
    Changed();
  }
  // Changes whenever the points do; unique among all trails of the run (so the renderer can
  // keep a ribbon until its points change).
  unsigned long revision() const { return revision_; }

  void LateUpdate() override;

 private:
  void Changed() { revision_ = ++revisions_; }

  static inline unsigned long revisions_ = 0;
  std::deque<TrailPoint> points_;
  unsigned long revision_ = ++revisions_;
};

}  // namespace engine
