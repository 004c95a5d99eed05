/*
 * Builds two shader programs and draws a batcher's batches with them, one instanced call for each
 * batch that has indices to draw. Init() comes first; then, for each camera, Upload() and the
 * view's `fog`, and after them Draw() with the same batcher, since a batch names its copies by
 * their place in the uploaded buffer. Draw() takes its sequence from DrawOrder(), the buffers from
 * the mesh cache, and changes program through Variant::Begin() where textured and untextured
 * batches meet.
 */
#include "engine/render/gl/GlMeshPass.h"

#include <algorithm>
#include <cstddef>
#include <glm/gtc/type_ptr.hpp>
#include <limits>

#include "engine/render/Mesh.h"
#include "engine/render/gl/GlApi.h"
#include "engine/render/gl/GlMeshCache.h"
#include "engine/render/gl/GlTextureCache.h"
#include "engine/render/gl/MeshBatcher.h"

namespace engine {

namespace {

// Lighting is worked out per vertex: the sun is a directional light, so on a flat face every
// vertex gets the colour every pixel would, and the software rasteriser shades a pixel with one
// interpolated colour instead of a normal, a texture fetch and the light sum.
const char* kVertex = R"(
layout(location = 0) in vec4 aPosition;  // w: the sub-mesh of the vertex
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 iRow0;  // the placement's rows
layout(location = 4) in vec4 iRow1;
layout(location = 5) in vec4 iRow2;
layout(location = 6) in uvec4 iColors;     // per slot, RGBA bytes
layout(location = 7) in uvec4 iEmissions;  // per slot, RGB bytes and "unlit" in alpha
layout(location = 8) in vec4 iUvScaleOffset;
uniform mat4 uViewProjection;
uniform int uAllSubMeshes;  // 1: each vertex takes the colours of its sub-mesh's slot
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
// The haze as a plane along the view: dot(uFogPlane.xyz, p) + uFogPlane.w is 0 where it begins
// and 1 where it is whole. Depth is affine in the position, so it interpolates exactly across
// even the ground's large triangles.
uniform vec4 uFogPlane;
out vec4 vColor;  // lit colour (plus emission without a texture), alpha
out float vFog;
#ifdef TEXTURED
out vec2 vUv;
out vec3 vEmission;
#endif
vec4 Unpack(uint c) { return vec4(uvec4(c, c >> 8u, c >> 16u, c >> 24u) & 0xFFu) / 255.0; }
// The normal matrix up to a positive scale: the cofactors of the placement (from the rows'
// cross products), turned over for a mirrored placement as the inverse transpose would be.
vec3 WorldNormal(vec3 r0, vec3 r1, vec3 r2) {
  vec3 n = aNormal * mat3(cross(r1, r2), cross(r2, r0), cross(r0, r1));
  return normalize(dot(r0, cross(r1, r2)) < 0.0 ? -n : n);
}
void main() {
  vec4 p = vec4(aPosition.xyz, 1.0);
  vec3 world = vec3(dot(iRow0, p), dot(iRow1, p), dot(iRow2, p));
  gl_Position = uViewProjection * vec4(world, 1.0);
  vFog = dot(uFogPlane.xyz, world) + uFogPlane.w;
  int slot = uAllSubMeshes != 0 ? int(aPosition.w + 0.5) : 0;
  vec4 color = Unpack(iColors[slot]), emission = Unpack(iEmissions[slot]);
  vec3 light = vec3(1.0);
  if (emission.a < 0.5) {
    vec3 n = WorldNormal(iRow0.xyz, iRow1.xyz, iRow2.xyz);
    float diffuse = max(dot(n, -uLightDirection), 0.0);
    // A little more ambient from the sky than from the ground keeps shaded sides readable.
    light = uAmbient * (0.85 + 0.15 * n.y) + uLightColor * diffuse;
  }
#ifdef TEXTURED
  vColor = vec4(color.rgb * light, color.a);
  vEmission = emission.rgb;
  vUv = aUv * iUvScaleOffset.xy + iUvScaleOffset.zw;
#else
  vColor = vec4(color.rgb * light + emission.rgb, color.a);
#endif
}
)";

// Emission is added after the texture is multiplied in, so a dark texel does not dim it. The haze
// changes only the colour and leaves alpha as it is; vFog is negative in front of the haze's
// start, which the clamp turns into none, and a uFogMost of 0 switches the haze off.
const char* kFragment = R"(
in vec4 vColor;
in float vFog;
uniform vec3 uFogColor;
uniform float uFogMost;
#ifdef TEXTURED
in vec2 vUv;
in vec3 vEmission;
uniform sampler2D uTexture;
#endif
out vec4 fragColor;
void main() {
#ifdef TEXTURED
  vec4 texel = texture(uTexture, vUv);
  fragColor = vec4(texel.rgb * vColor.rgb + vEmission, texel.a * vColor.a);
#else
  fragColor = vColor;
#endif
  fragColor.rgb = mix(fragColor.rgb, uFogColor, clamp(vFog, 0.0, uFogMost));
}
)";

// The index range of every sub-mesh at once (they lie one after another).
SubMesh AllSubMeshes(const Mesh& m) {
  const SubMesh first = m.GetSubMesh(0), last = m.GetSubMesh(m.subMeshCount() - 1);
  // With a first range starting at 6 and a last one of 12 indices starting at 30, the result
  // starts at 6 and has 30 + 12 - 6 = 36 indices.
  return {first.indexStart, last.indexStart + last.indexCount - first.indexStart};
}

// The instance attributes at `offset` into the instance buffer (see MeshInstance).
void PointInstances(size_t offset) {
  // Works on the vertex array and the GL_ARRAY_BUFFER bound at the time of the call. Moving the
  // pointers is how a batch reaches its first copy, because OpenGL 3.3 has no instanced draw that
  // takes a base instance.
  const GLsizei stride = sizeof(MeshInstance);
  const GLuint first = GlMeshCache::kFirstInstanceAttribute;
  const auto at = [offset](size_t field) { return reinterpret_cast<void*>(offset + field); };
  for (GLuint row = 0; row < 3; ++row)
    glVertexAttribPointer(first + row, 4, GL_FLOAT, GL_FALSE, stride,
                          at(offsetof(MeshInstance, modelRows) + row * 4 * sizeof(float)));
  glVertexAttribIPointer(first + 3, 4, GL_UNSIGNED_INT, stride, at(offsetof(MeshInstance, colors)));
  glVertexAttribIPointer(first + 4, 4, GL_UNSIGNED_INT, stride,
                         at(offsetof(MeshInstance, emissions)));
  glVertexAttribPointer(first + 5, 4, GL_FLOAT, GL_FALSE, stride,
                        at(offsetof(MeshInstance, uvScaleOffset)));
}

}  // namespace

GlMeshPass::~GlMeshPass() {
  // Zero until Init() has succeeded, so a pass that never got that far makes no GL call here.
  if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
}

bool GlMeshPass::Variant::Build(bool textured, std::string& error) {
  // The define goes in front of both stages, so the outputs of one and the inputs of the other
  // agree.
  const std::string head = textured ? "#define TEXTURED\n" : "";
  if (!shader.Build((head + kVertex).c_str(), (head + kFragment).c_str(), error)) return false;
  viewProjection = shader.Uniform("uViewProjection");
  lightDirection = shader.Uniform("uLightDirection");
  lightColor = shader.Uniform("uLightColor");
  ambient = shader.Uniform("uAmbient");
  allSubMeshes = shader.Uniform("uAllSubMeshes");
  fogColor = shader.Uniform("uFogColor");
  fogPlane = shader.Uniform("uFogPlane");
  fogMost = shader.Uniform("uFogMost");
  return true;
}

void GlMeshPass::Variant::Begin(const Mat4& viewProjectionMatrix, const SceneLighting& light,
                                const SceneFog& fog) {
  // glUniform calls write to the program in use, so this has to come before them.
  shader.Use();
  glUniformMatrix4fv(viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjectionMatrix));
  // Normalising a vector of almost no length would divide by about zero and spoil the lighting
  // with it; such a light shines straight down instead.
  const Vec3 dir =
      glm::length(light.direction) > 1e-6f ? glm::normalize(light.direction) : Vec3{0, -1, 0};
  glUniform3f(lightDirection, dir.x, dir.y, dir.z);
  glUniform3f(lightColor, light.color.r * light.intensity, light.color.g * light.intensity,
              light.color.b * light.intensity);
  glUniform3f(ambient, light.ambient.r, light.ambient.g, light.ambient.b);
  // The floor keeps the division defined when start and end coincide. With start 10, end 30 and
  // the eye at the origin, scale is 0.05 and the plane's w is -0.5, so a point 20 deep gets 20 *
  // 0.05 - 0.5 = 0.5, half way into the haze.
  const float scale = 1 / std::max(fog.end - fog.start, 1e-3f);
  const Vec3 f = fog.forward * scale;
  glUniform4f(fogPlane, f.x, f.y, f.z, -(glm::dot(fog.forward, fog.eye) + fog.start) * scale);
  glUniform3f(fogColor, fog.color.r, fog.color.g, fog.color.b);
  glUniform1f(fogMost, fog.most);
  // -1 equals neither setting, so the next SetAllSubMeshes() is certain to send the uniform.
  allSubMeshesSet = -1;
}

void GlMeshPass::Variant::SetAllSubMeshes(bool all) {
  // Spares the call when consecutive batches agree. The program must be in use, which Begin() sees
  // to.
  if (allSubMeshesSet == static_cast<int>(all)) return;
  glUniform1i(allSubMeshes, all ? 1 : 0);
  allSubMeshesSet = all ? 1 : 0;
}

bool GlMeshPass::Init(std::string& error) {
  if (!plain_.Build(false, error) || !textured_.Build(true, error)) return false;
  textured_.shader.Use();
  // Texture unit 0 is the one Draw() makes active before it binds textures.
  glUniform1i(textured_.shader.Uniform("uTexture"), 0);
  glGenBuffers(1, &instanceBuffer_);
  return true;
}

void GlMeshPass::Upload(const MeshBatcher& batches) {
  const auto& instances = batches.instances();
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  // Replaces the buffer's whole contents, so the batches of a batcher uploaded earlier can no
  // longer be drawn from it.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(MeshInstance)),
               instances.data(), GL_STREAM_DRAW);
}

// Looks at the mesh alone, so the scale of a placement does not turn a layer into a solid or the
// other way round.
bool GlMeshPass::FlatLayer(const Mesh& mesh) { return mesh.bounds.extents.y <= kFlatLayer; }

// The opaque solids go first, the batch with the nearest copy first, so that the depth test
// turns away the pixels of what lies behind them before they are shaded. The flat layers
// (ground, grass, roads, paint) go last, in the batcher's order, as each lies a few millimetres
// over the one before it: their large areas are the costliest pixels of the frame, and
// wherever a solid stands on them they are not shaded at all. See-through batches keep the
// batcher's order, back to front.
const std::vector<const MeshBatch*>& GlMeshPass::DrawOrder(const MeshBatcher& batches,
                                                           bool transparent) {
  const auto& list = transparent ? batches.transparent() : batches.opaque();
  // The list is a member so that it keeps its room between calls. The returned reference is good
  // until the next call, and its pointers as long as the batcher's lists stay unchanged.
  order_.clear();
  if (transparent) {
    for (const MeshBatch& b : list) order_.push_back(&b);
    return order_;
  }
  nearest_.clear();
  const std::vector<MeshInstance>& instances = batches.instances();
  for (const MeshBatch& b : list) {
    if (FlatLayer(*b.mesh)) continue;
    // Squared distances sort the same way as real ones and need no root: copies 3 and 5 away give
    // 9 and 25, and the batch counts as 9. The distance goes to the copy's origin, not to its
    // surface.
    float best = std::numeric_limits<float>::max();
    for (int i = b.first; i < b.first + b.count; ++i) {
      const Vec3 d = instances[static_cast<size_t>(i)].translation() - fog.eye;
      best = std::min(best, glm::dot(d, d));
    }
    nearest_.push_back({best, &b});
  }
  std::sort(nearest_.begin(), nearest_.end(),
            [](const Near& x, const Near& y) { return x.distance < y.distance; });
  for (const Near& n : nearest_) order_.push_back(n.batch);
  // A second walk over the list rather than a sort, which keeps the layers in the batcher's order.
  for (const MeshBatch& b : list)
    if (FlatLayer(*b.mesh)) order_.push_back(&b);
  return order_;
}

int GlMeshPass::Draw(const MeshBatcher& batches, bool transparent, const Mat4& viewProjection,
                     const SceneLighting& light, GlMeshCache& meshes, GlTextureCache& textures) {
  const auto& list = transparent ? batches.transparent() : batches.opaque();
  if (list.empty()) return 0;
  glActiveTexture(GL_TEXTURE0);
  Variant* current = nullptr;
  int calls = 0;
  const auto& order = DrawOrder(batches, transparent);
  for (size_t i = 0; i < order.size(); ++i) {
    // Counts places in the order, skipped batches included: with 8 per flush it happens before the
    // batches at 8, 16 and so on.
    if (flushInParts && i > 0 && i % kDrawsPerFlush == 0) glFlush();
    const MeshBatch& b = *order[i];
    // May upload the mesh here and now, which changes the bound vertex array and array buffer; the
    // bindings for the draw are therefore made further down.
    const GlMesh* gl = meshes.Get(*b.mesh);
    if (!gl) continue;
    const bool all = b.subMesh == MeshBatch::kAllSubMeshes;
    const SubMesh sub = all ? AllSubMeshes(*b.mesh) : b.mesh->GetSubMesh(b.subMesh);
    // Keeps the range inside the indices uploaded. With 12 of them, a range of 6 from 9 is cut to
    // 3, and one from 20 starts at 12 with none left and is skipped. As start is at most
    // indexCount, the subtraction cannot wrap.
    const uint32_t start =
        std::min<uint32_t>(sub.indexStart, static_cast<uint32_t>(gl->indexCount));
    const uint32_t count =
        std::min<uint32_t>(sub.indexCount, static_cast<uint32_t>(gl->indexCount) - start);
    if (count == 0) continue;
    Variant& variant = b.texture ? textured_ : plain_;
    // The view's uniforms belong to a program, so each change of program sends them anew.
    if (current != &variant) {
      current = &variant;
      variant.Begin(viewProjection, light, fog);
    }
    variant.SetAllSubMeshes(all);
    if (b.texture) glBindTexture(GL_TEXTURE_2D, textures.Get(b.texture));
    // A mirrored placement turns the winding round, and without the switch culling would remove
    // the faces towards the viewer.
    glFrontFace(b.mirrored ? GL_CCW : GL_CW);
    glBindVertexArray(gl->vao);
    // The attribute pointers take their buffer from this binding, and an upload in Get() leaves
    // the mesh's own vertex buffer bound.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    PointInstances(static_cast<size_t>(b.first) * sizeof(MeshInstance));
    // The start is given in bytes: index 30 lies at byte 120.
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                            reinterpret_cast<void*>(static_cast<size_t>(start) * sizeof(uint32_t)),
                            b.count);
    ++calls;
  }
  glBindVertexArray(0);
  // Back to the winding DrawScene() sets, as the last batch may have been a mirrored one.
  glFrontFace(GL_CW);
  return calls;
}

}  // namespace engine
