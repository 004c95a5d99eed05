/*
 * Records the local values of a transform and its ancestors in one walk, and compares a later walk
 * link by link.
 */
#include "engine/physics/TransformStamp.h"

namespace engine::physics_detail {

void TransformStamp::Record(const Transform& t, const Transform* stop) {
  rest_.clear();
  count_ = 0;
  for (const Transform* p = &t; p && p != stop; p = p->parent()) {
    Link& l = count_ == 0 ? first_ : rest_.emplace_back();
    l = {p, p->localPosition(), p->localRotation(), p->localScale()};
    ++count_;
  }
}

TransformStamp::Change TransformStamp::CompareChain(const Transform& t,
                                                    const Transform* stop) const {
  Change change = first_.Same(t) ? Change::None : Change::Moved;
  size_t i = 0;
  for (const Transform* p = t.parent(); p && p != stop; p = p->parent(), ++i) {
    // A longer chain or another ancestor outranks Moved, so the walk goes on after a change in
    // values.
    if (i >= rest_.size() || rest_[i].transform != p) return Change::Reparented;
    if (change == Change::None && !rest_[i].Same(*p)) change = Change::Moved;
  }
  // Recorded ancestors left over mean the chain became shorter.
  return i == rest_.size() ? change : Change::Reparented;
}

}  // namespace engine::physics_detail
