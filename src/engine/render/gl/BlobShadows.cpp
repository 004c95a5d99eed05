#include "engine/render/gl/BlobShadows.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/Prefetch.h"

namespace engine {

namespace {
constexpr float kReach = 1.4f;  // the patch reaches a little past the outline
constexpr float kLift = 0.02f;  // above the ground, below anything standing on it
}  // namespace

void BlobShadows::Build(const std::vector<const MeshRenderer*>& renderers) {
  std::vector<Mat4> matrices;
  matrices.reserve(renderers.size());
  for (const MeshRenderer* r : renderers)
    matrices.push_back(r ? r->transform().localToWorldMatrix() : Mat4(1));
  Build(renderers, matrices);
}

void BlobShadows::Build(const std::vector<const MeshRenderer*>& renderers,
                        const std::vector<Mat4>& matrices) {
  vertices_.clear();
  const float settings[4] = {groundHeight, fadeHeight, strength, minimumHeight};
  if (std::memcmp(settings, settings_, sizeof settings) != 0) {
    patches_.clear();
    std::memcpy(settings_, settings, sizeof settings);
  }
  const size_t n = std::min(renderers.size(), matrices.size());
  if (patches_.size() < n) patches_.resize(n);
  for (size_t i = 0; i < n; ++i) {
    PrefetchMaterialsAhead(renderers, i, 8);
    if (i + 4 < n) Prefetch(&patches_[i + 4]);
    if (const MeshRenderer* r = renderers[i]; r && r->castShadow() && r->mesh())
      Add(*r, matrices[i], i);
  }
}

void BlobShadows::Add(const MeshRenderer& r, const Mat4& model, size_t index) {
  const bool flat = !r.materials().empty() && r.materials()[0] &&
                    (r.materials()[0]->transparent() || r.materials()[0]->unlit());
  Patch& p = patches_[index];
  const unsigned revision = r.mesh()->revision();
  if (p.renderer != &r || p.mesh != r.mesh().get() || p.revision != revision || p.flat != flat ||
      std::memcmp(&p.model, &model, sizeof model) != 0) {
    p.renderer = &r;
    p.mesh = r.mesh().get();
    p.revision = revision;
    p.flat = flat;
    p.model = model;
    p.vertices = flat ? 0 : Work(r, model, p.quad);
  }
  vertices_.insert(vertices_.end(), p.quad, p.quad + p.vertices);
}

int BlobShadows::Work(const MeshRenderer& r, const Mat4& model, BlobVertex* out) const {
  const Vec3 e = r.mesh()->bounds.extents;
  const Vec3 centre = Vec3(model * Vec4(r.mesh()->bounds.center, 1));
  Vec3 axes[3] = {Vec3(model[0]) * e.x, Vec3(model[1]) * e.y, Vec3(model[2]) * e.z};
  const float halfHeight = std::abs(axes[0].y) + std::abs(axes[1].y) + std::abs(axes[2].y);
  const float base = centre.y - halfHeight;
  const float above = base - groundHeight;
  if (halfHeight * 2 < minimumHeight || above > fadeHeight || above < -0.1f) return 0;

  // The two axes that lie most along the ground span the footprint.
  for (Vec3& a : axes) a.y = 0;
  std::sort(std::begin(axes), std::end(axes),
            [](const Vec3& a, const Vec3& b) { return glm::length(a) > glm::length(b); });
  const Vec3 u = axes[0] * kReach, v = axes[1] * kReach;
  if (glm::length(u) < 1e-4f || glm::length(v) < 1e-4f) return 0;

  const float s = strength * (1 - std::clamp(above, 0.0f, fadeHeight) / fadeHeight);
  const Vec3 c{centre.x, groundHeight + kLift, centre.z};
  auto corner = [&](float a, float b) {
    const Vec3 p = c + u * a + v * b;
    return BlobVertex{{p.x, p.y, p.z}, {a * kReach, b * kReach}, s};
  };
  const BlobVertex q[4] = {corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)};
  const BlobVertex triangles[6] = {q[0], q[1], q[2], q[0], q[2], q[3]};
  std::copy(std::begin(triangles), std::end(triangles), out);
  return 6;
}

}  // namespace engine
