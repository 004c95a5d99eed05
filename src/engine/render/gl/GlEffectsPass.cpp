/*
 * Draws three kinds of blended overlay, each with its own shader program, vertex array and buffer,
 * which Init has to make before the first draw. Each Draw call returns 0 early when it has nothing
 * to do; otherwise it sets the overlay state, sets its uniforms, brings its buffer up to date,
 * issues one draw and puts the depth and culling state back. Shadows and trails stay on the GPU
 * between frames and go up again by revision number, shadows even patch by patch, while particles
 * are sent afresh on each call. The shaders do the per-frame work of widening, facing and fading,
 * so unchanged trail vertices can still age.
 */
#include "engine/render/gl/GlEffectsPass.h"

#include <algorithm>
#include <cstddef>
#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <type_traits>

#include "engine/render/gl/GlApi.h"

namespace engine {

namespace {

// Positions arrive in world space, so one matrix is enough. The local position and the box are
// passed on to be interpolated, which lets the fragment shader measure the distance to the outline
// at each pixel. The locations here must match the Attribute calls in Init, as they must for the
// other two vertex shaders.
const char* kBlobVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aLocal;
layout(location = 2) in vec2 aBox;
layout(location = 3) in float aStrength;
uniform mat4 uViewProjection;
out vec2 vLocal;
out vec2 vBox;
out float vStrength;
void main() {
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
  vLocal = aLocal;
  vBox = aBox;
  vStrength = aStrength;
}
)";

// A rounded rectangle, in rims (see BlobVertex): by the distance to its outline, negative
// inside, whole strength from 3/4 rim inside, three quarters of it on the outline, fading to
// none 1.5 rims out, with a long faint tail that reads as the light the object keeps off.
const char* kBlobFragment = R"(
in vec2 vLocal;
in vec2 vBox;
in float vStrength;
out vec4 fragColor;
void main() {
  vec2 q = abs(vLocal) - vBox;
  float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - 1.0;
  fragColor = vec4(0.0, 0.0, 0.0, vStrength * (1.0 - smoothstep(-0.75, 1.5, d)));
}
)";

// A corner of a trail's ribbon: pushed sideways from its point, across the trail and the
// line to the eye, by half the ribbon's width at its age, and faded by that age.
const char* kTrailVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aAlong;
layout(location = 2) in float aTime;
layout(location = 3) in float aSide;
layout(location = 4) in vec2 aWidths;
layout(location = 5) in float aLife;
layout(location = 6) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform float uNow;
out vec2 vLocal;
out vec4 vColor;
vec3 SideOf(vec3 along, vec3 toEye) {
  vec3 side = cross(along, toEye);
  if (length(side) < 1e-6) side = cross(along, vec3(0.0, 1.0, 0.0));
  if (length(side) < 1e-6) side = vec3(1.0, 0.0, 0.0);
  return normalize(side);
}
void main() {
  float t = aLife > 0.0 ? clamp((uNow - aTime) / aLife, 0.0, 1.0) : 0.0;
  float halfWidth = (aWidths.x + (aWidths.y - aWidths.x) * t) * 0.5;
  vec3 p = aPosition + SideOf(aAlong, uEye - aPosition) * (halfWidth * aSide);
  gl_Position = uViewProjection * vec4(p, 1.0);
  vLocal = vec2(0.0, aSide);
  vColor = vec4(aColor.rgb, aColor.a * (1.0 - t));
}
)";

// One point per particle, read straight from its system's storage (Particle): a square facing
// the camera as wide on screen as the particle, fading out over its life. A point is one
// vertex where a square would be four, and the software rasteriser's cost is per vertex.
const char* kParticleVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in float aAge;
layout(location = 2) in float aLifetime;
layout(location = 3) in float aSize;
layout(location = 4) in vec4 aColor;
uniform mat4 uViewProjection;
uniform float uPixelsPerUnit;  // at depth 1
uniform float uLargestPoint;
out vec4 vColor;
void main() {
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
  gl_PointSize = clamp(aSize * uPixelsPerUnit / max(gl_Position.w, 1e-4), 1.0, uLargestPoint);
  float life = aLifetime > 0.0 ? clamp(aAge / aLifetime, 0.0, 1.0) : 1.0;
  vColor = vec4(aColor.rgb, aColor.a * (1.0 - life));
}
)";

// A round sprite, soft towards its rim.
const char* kParticleFragment = R"(
in vec4 vColor;
out vec4 fragColor;
void main() {
  float edge = length(gl_PointCoord * 2.0 - 1.0);
  fragColor = vec4(vColor.rgb, vColor.a * (1.0 - smoothstep(0.4, 1.0, edge)));
}
)";

// A ribbon, soft along its edges.
const char* kTrailFragment = R"(
in vec2 vLocal;
in vec4 vColor;
out vec4 fragColor;
void main() {
  fragColor = vec4(vColor.rgb, vColor.a * (1.0 - smoothstep(0.75, 1.0, abs(vLocal.y))));
}
)";

// Leaves both new objects bound, and the attribute calls that follow depend on it: they record
// their layout in the bound vertex array and take the bound array buffer as their source.
void MakeBuffer(unsigned& vao, unsigned& vbo) {
  glGenVertexArrays(1, &vao);
  glGenBuffers(1, &vbo);
  glBindVertexArray(vao);
  glBindBuffer(GL_ARRAY_BUFFER, vbo);
}

// The stride is in bytes but the offset is counted in floats: an offset of 3 becomes byte 12. This
// suits vertices made of nothing but floats.
void Attribute(GLuint index, int size, size_t stride, size_t offsetFloats) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                        reinterpret_cast<void*>(offsetFloats * sizeof(float)));
}

// Here the offset is in bytes, as offsetof gives it, and the stride is the whole Particle, so any
// fields the shader does not read are stepped over.
void ParticleAttribute(GLuint index, int size, size_t offset) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(Particle),
                        reinterpret_cast<void*>(offset));
}

// Replaces the buffer's whole store, so its size may change from call to call. The vertex array
// keeps pointing at the same buffer name and needs no new setup.
template <class V>
void Fill(unsigned vbo, const std::vector<V>& vertices) {
  glBindBuffer(GL_ARRAY_BUFFER, vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(V)),
               vertices.data(), GL_STREAM_DRAW);
}

// Shared state of the see-through passes: depth tested, not written, no face culling.
void BeginOverlay() {
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
}

// Depth writes must come back on here, since the mask also governs glClear: left off, the next
// depth clear would do nothing. The depth test stays enabled, and the blend function stays as the
// last pass set it, which is why each pass sets its own. Unbinding the vertex array keeps later
// element buffer bindings from landing in it.
void EndOverlay() {
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

}  // namespace

// Needs the GL context still current. Names still 0, as after an Init that failed early, are
// ignored by GL.
GlEffectsPass::~GlEffectsPass() {
  glDeleteVertexArrays(1, &blobVao_);
  glDeleteBuffers(1, &blobVbo_);
  glDeleteBuffers(1, &blobEbo_);
  glDeleteVertexArrays(1, &effectVao_);
  glDeleteBuffers(1, &effectVbo_);
  glDeleteVertexArrays(1, &particleVao_);
  glDeleteBuffers(1, &particleVbo_);
}

// Call once, with the context current, before any drawing. The shaders are built first, so a
// failure returns with the message in error and no buffers made.
bool GlEffectsPass::Init(std::string& error) {
  if (!blob_.Build(kBlobVertex, kBlobFragment, error)) return false;
  if (!effect_.Build(kTrailVertex, kTrailFragment, error)) return false;
  if (!particle_.Build(kParticleVertex, kParticleFragment, error)) return false;
  particleViewProjection_ = particle_.Uniform("uViewProjection");
  particlePixelsPerUnit_ = particle_.Uniform("uPixelsPerUnit");
  particleLargest_ = particle_.Uniform("uLargestPoint");
  // These values stand if the query writes nothing. The upper end is then kept at 1 or more,
  // because the shader clamps sizes between 1 and it, and GLSL leaves clamp undefined when the
  // minimum exceeds the maximum.
  float sizes[2] = {1, 64};
  glGetFloatv(gl::kPointSizeRange, sizes);
  largestPoint_ = std::max(sizes[1], 1.0f);
  blobViewProjection_ = blob_.Uniform("uViewProjection");
  effectViewProjection_ = effect_.Uniform("uViewProjection");
  trailEye_ = effect_.Uniform("uEye");
  trailNow_ = effect_.Uniform("uNow");

  MakeBuffer(blobVao_, blobVbo_);
  Attribute(0, 3, sizeof(BlobVertex), 0);
  Attribute(1, 2, sizeof(BlobVertex), 3);
  Attribute(2, 2, sizeof(BlobVertex), 5);
  Attribute(3, 1, sizeof(BlobVertex), 7);
  glGenBuffers(1, &blobEbo_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, blobEbo_);  // part of the shadows' vertex array
  MakeBuffer(effectVao_, effectVbo_);
  // Offsets follow TrailVertex field by field: position 0 to 2, along 3 to 5, time 6, side 7,
  // widths 8 and 9, life 10, color 11 to 14. Adding or moving a field means changing these numbers
  // too.
  Attribute(0, 3, sizeof(TrailVertex), 0);
  Attribute(1, 3, sizeof(TrailVertex), 3);
  Attribute(2, 1, sizeof(TrailVertex), 6);
  Attribute(3, 1, sizeof(TrailVertex), 7);
  Attribute(4, 2, sizeof(TrailVertex), 8);
  Attribute(5, 1, sizeof(TrailVertex), 10);
  Attribute(6, 4, sizeof(TrailVertex), 11);
  MakeBuffer(particleVao_, particleVbo_);
  // Particles are copied to the GPU byte for byte: offsetof needs the standard layout, and
  // attribute 4 reads Color as four packed floats.
  static_assert(std::is_standard_layout_v<Particle> && sizeof(Color) == 4 * sizeof(float));
  ParticleAttribute(0, 3, offsetof(Particle, position));
  ParticleAttribute(1, 1, offsetof(Particle, age));
  ParticleAttribute(2, 1, offsetof(Particle, lifetime));
  ParticleAttribute(3, 1, offsetof(Particle, size));
  ParticleAttribute(4, 4, offsetof(Particle, color));
  glBindVertexArray(0);
  return true;
}

// Runs count in patches and must lie within vertices. The order matters: the vertex array is bound
// before IndexPatches, whose index buffer binding belongs to it, and both buffers are current
// before the draw.
int GlEffectsPass::DrawShadows(const std::vector<BlobVertex>& vertices, const PatchChanges& changes,
                               const std::vector<PatchRun>& runs, const Mat4& viewProjection) {
  if (runs.empty()) return 0;
  BeginOverlay();
  // The shader's colour is multiplied by zero, so only its alpha counts: 0.4 leaves 60% of what is
  // beneath.
  glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);  // darkens: destination times (1 - alpha)
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pulls the patches slightly towards the viewer in depth, so that those lying on a surface pass
  // the depth test instead of flickering against it.
  glPolygonOffset(-1, -2);
  blob_.Use();
  glUniformMatrix4fv(blobViewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glBindVertexArray(blobVao_);
  UploadShadows(vertices, changes);
  IndexPatches(vertices.size() / BlobShadows::kPatchVertices);
  runCounts_.clear();
  runOffsets_.clear();
  for (const PatchRun& run : runs) {
    // A run with first 10 and count 3 draws 3 * kPatchIndices indices, starting 10 * kPatchIndices
    // * 4 bytes into the index buffer.
    runCounts_.push_back(static_cast<int>(run.count) * BlobShadows::kPatchIndices);
    runOffsets_.push_back(reinterpret_cast<const void*>(
        size_t{run.first} * BlobShadows::kPatchIndices * sizeof(uint32_t)));
  }
  gl::MultiDrawElements(GL_TRIANGLES, runCounts_.data(), GL_UNSIGNED_INT, runOffsets_.data(),
                        static_cast<GLsizei>(runs.size()));
  glDisable(GL_POLYGON_OFFSET_FILL);
  EndOverlay();
  return 1;
}

// Chooses between no upload, a partial one and a whole one. A partial upload is valid only if the
// GPU holds exactly the revision the changes start from: holding 7, a change from 7 to 8 can be
// patched, but one from 8 to 9 means a step was missed and everything goes up. A different vertex
// count also forces a whole upload, as the store must be resized.
void GlEffectsPass::UploadShadows(const std::vector<BlobVertex>& vertices,
                                  const PatchChanges& changes) {
  glBindBuffer(GL_ARRAY_BUFFER, blobVbo_);
  const bool sameSize = vertices.size() == shadowVertices_;
  if (changes.revision != 0 && sameSize) {
    if (changes.revision == shadowsUploaded_) return;
    if (changes.before != 0 && changes.before == shadowsUploaded_ && changes.places &&
        UploadPlaces(vertices, *changes.places)) {
      shadowsUploaded_ = changes.revision;
      return;
    }
  }
  Fill(blobVbo_, vertices);
  shadowsUploaded_ = changes.revision;
  shadowVertices_ = vertices.size();
}

// Expects blobVbo_ bound and already the right size. A false return comes before anything is
// uploaded, so the caller can fall back to a whole upload. With no places it uploads nothing and
// returns true.
bool GlEffectsPass::UploadPlaces(const std::vector<BlobVertex>& vertices,
                                 const std::vector<uint32_t>& places) {
  // Stretches apart by this few patches go up as one; past this many, the whole is cheaper.
  constexpr uint32_t kGap = 8;
  constexpr int kMostStretches = 16;
  // Sorted in a copy, since the stretches are found by comparing neighbours and the caller's list
  // is const. Duplicates are harmless: their difference is 0.
  places_.assign(places.begin(), places.end());
  std::sort(places_.begin(), places_.end());
  int stretches = 0;
  for (size_t i = 0; i < places_.size(); ++i)
    if (i == 0 || places_[i] - places_[i - 1] > kGap) ++stretches;
  if (stretches > kMostStretches) return false;
  constexpr size_t patchBytes = BlobShadows::kPatchVertices * sizeof(BlobVertex);
  // Places 3, 5, 20, 21 give two stretches, patches 3 to 5 and 20 to 21, because 20 - 5 exceeds
  // kGap. Patch 4 is sent along unchanged.
  for (size_t i = 0; i < places_.size();) {
    size_t end = i + 1;
    while (end < places_.size() && places_[end] - places_[end - 1] <= kGap) ++end;
    const uint32_t from = places_[i], to = places_[end - 1] + 1;
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(from * patchBytes),
                    static_cast<GLsizeiptr>((to - from) * patchBytes),
                    &vertices[size_t{from} * BlobShadows::kPatchVertices]);
    i = end;
  }
  return true;
}

// The indices depend only on the patch number, never on the vertices, so the buffer is rebuilt
// only to grow: 300 patches make room for 600, and nothing more is done until 600 is passed.
void GlEffectsPass::IndexPatches(size_t patches) {
  if (patches <= indexedPatches_) return;
  // Room for twice as many as now, so that a growing crowd of casters asks for it rarely.
  indexedPatches_ = std::max<size_t>(patches * 2, 256);
  std::vector<uint32_t> indices(indexedPatches_ * BlobShadows::kPatchIndices);
  for (size_t p = 0; p < indexedPatches_; ++p)
    for (int i = 0; i < BlobShadows::kPatchIndices; ++i)
      indices[p * BlobShadows::kPatchIndices + static_cast<size_t>(i)] =
          static_cast<uint32_t>(p * BlobShadows::kPatchVertices) +
          static_cast<uint32_t>(BlobShadows::PatchIndex(i));
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
               indices.data(), GL_STATIC_DRAW);
}

// Both now and the vertices' times must count from the same base. Ageing and facing the eye come
// from the uniforms alone, so the upload is skipped while the revision stands.
int GlEffectsPass::DrawTrails(const std::vector<TrailVertex>& vertices, unsigned long revision,
                              const Mat4& viewProjection, Vec3 eye, float now) {
  if (vertices.empty()) return 0;
  BeginOverlay();
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  effect_.Use();
  glUniformMatrix4fv(effectViewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform3f(trailEye_, eye.x, eye.y, eye.z);
  glUniform1f(trailNow_, now);
  glBindVertexArray(effectVao_);
  if (revision == 0 || revision != trailsUploaded_) {
    Fill(effectVbo_, vertices);
    trailsUploaded_ = revision;
  }
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
  EndOverlay();
  return 1;
}

// count must equal the sum of the spans' counts: it sizes the store the spans are copied into and
// the number of points drawn.
int GlEffectsPass::DrawParticles(const std::vector<ParticleSpan>& spans, size_t count,
                                 const Mat4& viewProjection) {
  if (count == 0) return 0;
  BeginOverlay();
  gl::ProgramPointSize(true);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  particle_.Use();
  glUniformMatrix4fv(particleViewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
  GLint viewport[4] = {0, 0, 1, 1};
  glGetIntegerv(GL_VIEWPORT, viewport);
  // A unit across at depth 1 spans the clip matrix's y scale in half-heights of the view.
  const float yScale = glm::length(Vec3(glm::row(viewProjection, 1)));
  // With a y scale of 1.732 and a viewport 1080 high this is about 935 pixels, so a particle of
  // size 0.1 at depth 10 is about 9 pixels wide. The row's length equals the projection's y scale
  // only while the view matrix does not scale.
  glUniform1f(particlePixelsPerUnit_, yScale * static_cast<float>(viewport[3]) * 0.5f);
  glUniform1f(particleLargest_, largestPoint_);
  glBindVertexArray(particleVao_);
  glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
  // Passing null allocates a new store without filling it, so the driver need not wait for an
  // earlier draw still reading the old one. The spans are then laid end to end in it.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(Particle)), nullptr,
               GL_STREAM_DRAW);
  size_t at = 0;
  for (const ParticleSpan& span : spans) {
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(at * sizeof(Particle)),
                    static_cast<GLsizeiptr>(span.count * sizeof(Particle)), span.first);
    at += span.count;
  }
  glDrawArrays(GL_POINTS, 0, static_cast<GLsizei>(count));
  gl::ProgramPointSize(false);
  EndOverlay();
  return 1;
}

}  // namespace engine
