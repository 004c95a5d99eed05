/*
 * Stores placement as local values and works out world values by climbing the parents at each
 * call; of the world values only the matrix is kept. World setters convert into the parent's space
 * and write the local fields. Each such write is followed by Changed(), which reports the move and
 * marks the kept matrices below as stale. Changes to the tree or to sibling order are also counted
 * in SceneChanges.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/SceneChanges.h"

namespace engine {

Transform::~Transform() {
  // The log holds plain pointers, so an entry left behind would dangle.
  if (onMoveLog_) std::erase(*moveLog_, this);
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

Transform* Transform::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (Transform* child : children_) {
    if (child->owner_->name() != head) continue;
    if (slash == std::string_view::npos) return child;
    // Siblings may share a name: if the first "Body" has no "colBody" below it, the search goes on
    // to the next "Body".
    if (Transform* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

// A transform counts as a child of itself, which SetParent's check for loops allows for.
bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
  SceneChanges::Note();
  Changed();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  // A parent from this transform's own subtree would close a loop, and the walks up the parents
  // would never end.
  if (parent == parent_ || parent == this || (parent && parent->IsChildOf(this))) return;
  // Read before detaching, while the old parents still take part in the result.
  const Vec3 worldPos = position();
  const Quat worldRot = rotation();
  const Vec3 worldScale = lossyScale();
  DetachFromParent();
  parent_ = parent;
  SceneChanges::Note();
  // This transform must be stale when it joins the new parent: a parent that is already stale is
  // skipped by later marking, so a fresh child below it would keep an old matrix.
  Changed();
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    // Scale is divided out axis by axis: a world scale of 2 under a parent scale of 4 becomes 0.5.
    // An axis the parent flattens to 0 cannot be recovered and is set to 0.
    const Vec3 ps = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
    localScale_ = Vec3{ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                       ps.z != 0 ? worldScale.z / ps.z : 0};
    Changed();
  }
  owner_->OnParentChanged();
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  const auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetAsLastSibling() {
  if (!parent_ || parent_->children_.back() == this) return;
  // Only the order changes, not the placement, so the scene count goes up but Changed() is not
  // called.
  SceneChanges::Note();
  auto& s = parent_->children_;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  s.push_back(this);
}

void Transform::SetAsFirstSibling() {
  if (!parent_ || parent_->children_.front() == this) return;
  SceneChanges::Note();
  auto& s = parent_->children_;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  s.insert(s.begin(), this);
}

Vec3 Transform::localEulerAngles() const { return EulerAngles(localRotation_); }
void Transform::SetLocalEulerAngles(Vec3 degrees) {
  localRotation_ = Euler(degrees);
  Changed();
}

Quat Transform::rotation() const {
  Quat q = localRotation_;
  for (const Transform* p = parent_; p; p = p->parent_) q = p->localRotation_ * q;
  return q;
}

Vec3 Transform::lossyScale() const {
  Vec3 s = localScale_;
  // A plain product per axis that ignores rotation, so under a turned and unevenly scaled parent
  // it can differ from the scale in the matrix.
  for (const Transform* p = parent_; p; p = p->parent_) s *= p->localScale_;
  return s;
}

Vec3 Transform::position() const {
  Vec3 p = localPosition_;
  // Each parent scales, turns, then shifts the point: a local x of 3 under an unturned parent at x
  // 10 with scale 2 ends at 16.
  for (const Transform* t = parent_; t; t = t->parent_)
    p = t->localPosition_ + t->localRotation_ * (t->localScale_ * p);
  return p;
}

Vec3 Transform::eulerAngles() const { return EulerAngles(rotation()); }

void Transform::SetPosition(Vec3 p) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
  Changed();
}

void Transform::SetRotation(Quat q) {
  q = glm::normalize(q);
  // Taking the parent's rotation off on the left makes rotation() multiply back to q.
  localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * q) : q;
  Changed();
}

void Transform::SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }

void Transform::SetPositionAndRotation(Vec3 p, Quat q) {
  SetPosition(p);
  SetRotation(q);
}

namespace {

// Translation * rotation * scale, written out (the renderer asks for this for every object
// of every frame).
Mat4 LocalMatrix(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 r = glm::mat3_cast(rotation);
  Mat4 m;
  // Scaling the columns of the rotation applies scale before rotation, the same order as
  // TransformPoint.
  m[0] = Vec4(r[0] * scale.x, 0);
  m[1] = Vec4(r[1] * scale.y, 0);
  m[2] = Vec4(r[2] * scale.z, 0);
  m[3] = Vec4(position, 1);
  return m;
}

// a * b for matrices whose last row is 0 0 0 1.
Mat4 AffineProduct(const Mat4& a, const Mat4& b) {
  const glm::mat3 ar(a);
  Mat4 m;
  for (int i = 0; i < 3; ++i) m[i] = Vec4(ar * Vec3(b[i]), 0);
  m[3] = Vec4(ar * Vec3(b[3]) + Vec3(a[3]), 1);
  return m;
}

}  // namespace

const Mat4& Transform::localToWorldMatrix() const {
  if (!worldStale_) return world_;
  const Mat4 local = LocalMatrix(localPosition_, localRotation_, localScale_);
  // Asking the parent first refreshes every stale matrix above, so a fresh transform never sits
  // below a stale one. MarkWorldStale relies on this when it skips stale children.
  world_ = parent_ ? AffineProduct(parent_->localToWorldMatrix(), local) : local;
  worldStale_ = false;
  return world_;
}

void Transform::MarkWorldStale() const {
  worldStale_ = true;
  // Reached only when a fresh matrix turns stale, so several moves between two matrix requests are
  // reported once.
  if (moveWatcher_) moveWatcher_->Moved(moveWatchId_);
  for (const Transform* child : children_)
    if (!child->worldStale_) child->MarkWorldStale();
}

Mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vec3 Transform::TransformPoint(Vec3 p) const {
  Vec3 r = p;
  for (const Transform* t = this; t; t = t->parent_)
    r = t->localPosition_ + t->localRotation_ * (t->localScale_ * r);
  return r;
}

Vec3 Transform::InverseTransformPoint(Vec3 p) const {
  // Undoes the placements from the root down, the reverse of TransformPoint: with the parent at x
  // 10 and scale 2, 16 comes back as 3.
  const Vec3 local = parent_ ? parent_->InverseTransformPoint(p) : p;
  const Vec3 unrotated = glm::inverse(localRotation_) * (local - localPosition_);
  auto safeDiv = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
  return {safeDiv(unrotated.x, localScale_.x), safeDiv(unrotated.y, localScale_.y),
          safeDiv(unrotated.z, localScale_.z)};
}

void Transform::Translate(Vec3 delta, Space space) {
  // Only the direction is turned into world space; the length is not scaled, so delta stays in
  // world units.
  if (space == Space::Self) delta = rotation() * delta;
  SetPosition(position() + delta);
}

void Transform::Rotate(Vec3 eulerDegrees, Space space) {
  const Quat r = Euler(eulerDegrees);
  if (space == Space::Self) {
    // Multiplying on the right turns about the transform's own axes; the world case multiplies on
    // the left to turn about the world's.
    localRotation_ = glm::normalize(localRotation_ * r);
    Changed();
  } else {
    SetRotation(r * rotation());
  }
}

void Transform::RotateAround(Vec3 point, Vec3 axis, float degrees) {
  const Quat r = AngleAxis(degrees, axis);
  // Swings the offset from the point, then turns the transform by the same rotation so it keeps
  // its facing relative to the point.
  SetPosition(point + r * (position() - point));
  SetRotation(r * rotation());
}

void Transform::LookAt(Vec3 worldPoint, Vec3 up) {
  SetRotation(LookRotation(worldPoint - position(), up));
}

}  // namespace engine
