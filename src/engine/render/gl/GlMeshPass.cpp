#include "engine/render/gl/GlMeshPass.h"

#include <epoxy/gl.h>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/Mesh.h"
#include "engine/render/gl/GlMeshCache.h"
#include "engine/render/gl/GlTextureCache.h"
#include "engine/render/gl/MeshBatcher.h"

namespace engine {

namespace {

// Lighting is worked out per vertex: the sun is a directional light, so on a flat face every
// vertex gets the colour every pixel would, and the software rasteriser shades a pixel with one
// interpolated colour instead of a normal, a texture fetch and the light sum.
const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec3 aUv;  // z: the sub-mesh of the vertex
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
layout(location = 7) in vec4 iColor;
layout(location = 8) in vec4 iEmission;
layout(location = 9) in vec4 iUvScaleOffset;
layout(location = 10) in vec4 iColor1;
layout(location = 11) in vec4 iColor2;
layout(location = 12) in vec4 iColor3;
layout(location = 13) in vec4 iEmission1;
layout(location = 14) in vec4 iEmission2;
layout(location = 15) in vec4 iEmission3;
uniform mat4 uViewProjection;
uniform int uAllSubMeshes;  // 1: each vertex takes the colours of its sub-mesh's slot
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 vColor;  // lit colour (plus emission without a texture), alpha
#ifdef TEXTURED
out vec2 vUv;
out vec3 vEmission;
#endif
// The normal matrix up to a positive scale: the cofactors of the placement (the columns'
// cross products), turned over for a mirrored placement as the inverse transpose would be.
vec3 WorldNormal(mat3 m) {
  vec3 n = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1])) * aNormal;
  return normalize(dot(m[0], cross(m[1], m[2])) < 0.0 ? -n : n);
}
void main() {
  mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
  gl_Position = uViewProjection * (model * vec4(aPosition, 1.0));
  int slot = uAllSubMeshes != 0 ? int(aUv.z + 0.5) : 0;
  vec4 color = iColor, emission = iEmission;
  if (slot == 1) { color = iColor1; emission = iEmission1; }
  else if (slot == 2) { color = iColor2; emission = iEmission2; }
  else if (slot == 3) { color = iColor3; emission = iEmission3; }
  vec3 light = vec3(1.0);
  if (emission.a < 0.5) {
    vec3 n = WorldNormal(mat3(model));
    float diffuse = max(dot(n, -uLightDirection), 0.0);
    // A little more ambient from the sky than from the ground keeps shaded sides readable.
    light = uAmbient * (0.85 + 0.15 * n.y) + uLightColor * diffuse;
  }
#ifdef TEXTURED
  vColor = vec4(color.rgb * light, color.a);
  vEmission = emission.rgb;
  vUv = aUv.xy * iUvScaleOffset.xy + iUvScaleOffset.zw;
#else
  vColor = vec4(color.rgb * light + emission.rgb, color.a);
#endif
}
)";

const char* kFragment = R"(
in vec4 vColor;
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
}
)";

// The index range of every sub-mesh at once (they lie one after another).
SubMesh AllSubMeshes(const Mesh& m) {
  const SubMesh first = m.GetSubMesh(0), last = m.GetSubMesh(m.subMeshCount() - 1);
  return {first.indexStart, last.indexStart + last.indexCount - first.indexStart};
}

}  // namespace

GlMeshPass::~GlMeshPass() {
  if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
}

bool GlMeshPass::Variant::Build(bool textured, std::string& error) {
  const std::string head = std::string("#version 330 core\n") + (textured ? "#define TEXTURED\n" : "");
  if (!shader.Build((head + kVertex).c_str(), (head + kFragment).c_str(), error)) return false;
  viewProjection = shader.Uniform("uViewProjection");
  lightDirection = shader.Uniform("uLightDirection");
  lightColor = shader.Uniform("uLightColor");
  ambient = shader.Uniform("uAmbient");
  allSubMeshes = shader.Uniform("uAllSubMeshes");
  return true;
}

void GlMeshPass::Variant::Begin(const Mat4& viewProjectionMatrix, const SceneLighting& light) {
  shader.Use();
  glUniformMatrix4fv(viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjectionMatrix));
  const Vec3 dir =
      glm::length(light.direction) > 1e-6f ? glm::normalize(light.direction) : Vec3{0, -1, 0};
  glUniform3f(lightDirection, dir.x, dir.y, dir.z);
  glUniform3f(lightColor, light.color.r * light.intensity, light.color.g * light.intensity,
              light.color.b * light.intensity);
  glUniform3f(ambient, light.ambient.r, light.ambient.g, light.ambient.b);
  allSubMeshesSet = -1;
}

void GlMeshPass::Variant::SetAllSubMeshes(bool all) {
  if (allSubMeshesSet == static_cast<int>(all)) return;
  glUniform1i(allSubMeshes, all ? 1 : 0);
  allSubMeshesSet = all ? 1 : 0;
}

bool GlMeshPass::Init(std::string& error) {
  if (!plain_.Build(false, error) || !textured_.Build(true, error)) return false;
  textured_.shader.Use();
  glUniform1i(textured_.shader.Uniform("uTexture"), 0);
  glGenBuffers(1, &instanceBuffer_);
  return true;
}

void GlMeshPass::Upload(const MeshBatcher& batches) {
  const auto& instances = batches.instances();
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(MeshInstance)),
               instances.data(), GL_STREAM_DRAW);
}

bool GlMeshPass::FlatLayer(const Mesh& mesh) { return mesh.bounds.extents.y <= kFlatLayer; }

// Opaque solids go first, so the depth test turns away the ground's pixels that they hide
// before those are shaded; the flat layers (ground, grass, roads, paint) follow in the
// batcher's order, as each lies a few millimetres over the one before it.
const std::vector<const MeshBatch*>& GlMeshPass::DrawOrder(const std::vector<MeshBatch>& list,
                                                           bool transparent) {
  order_.clear();
  for (const MeshBatch& b : list)
    if (transparent || !FlatLayer(*b.mesh)) order_.push_back(&b);
  if (!transparent)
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
  for (const MeshBatch* batch : DrawOrder(list, transparent)) {
    const MeshBatch& b = *batch;
    const GlMesh* gl = meshes.Get(*b.mesh);
    if (!gl) continue;
    const bool all = b.subMesh == MeshBatch::kAllSubMeshes;
    const SubMesh sub = all ? AllSubMeshes(*b.mesh) : b.mesh->GetSubMesh(b.subMesh);
    const uint32_t start =
        std::min<uint32_t>(sub.indexStart, static_cast<uint32_t>(gl->indexCount));
    const uint32_t count =
        std::min<uint32_t>(sub.indexCount, static_cast<uint32_t>(gl->indexCount) - start);
    if (count == 0) continue;
    Variant& variant = b.texture ? textured_ : plain_;
    if (current != &variant) {
      current = &variant;
      variant.Begin(viewProjection, light);
    }
    variant.SetAllSubMeshes(all);
    if (b.texture) glBindTexture(GL_TEXTURE_2D, textures.Get(b.texture));
    glFrontFace(b.mirrored ? GL_CCW : GL_CW);
    glBindVertexArray(gl->vao);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const GLsizei stride = sizeof(MeshInstance);
    for (int i = 0; i < GlMeshCache::kInstanceAttributes; ++i) {
      const size_t offset = static_cast<size_t>(b.first) * sizeof(MeshInstance) +
                            static_cast<size_t>(i) * 4 * sizeof(float);
      glVertexAttribPointer(static_cast<GLuint>(GlMeshCache::kFirstInstanceAttribute + i), 4,
                            GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
    }
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                            reinterpret_cast<void*>(static_cast<size_t>(start) * sizeof(uint32_t)),
                            b.count);
    ++calls;
  }
  glBindVertexArray(0);
  glFrontFace(GL_CW);
  return calls;
}

}  // namespace engine
