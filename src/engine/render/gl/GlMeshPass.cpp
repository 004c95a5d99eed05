#include "engine/render/gl/GlMeshPass.h"

#include <epoxy/gl.h>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/Mesh.h"
#include "engine/render/gl/GlMeshCache.h"
#include "engine/render/gl/GlTextureCache.h"
#include "engine/render/gl/MeshBatcher.h"

namespace engine {

namespace {

const char* kVertex = R"(#version 330 core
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
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vEmission;
flat out float vUnlit;
void main() {
  mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
  gl_Position = uViewProjection * (model * vec4(aPosition, 1.0));
  vNormal = transpose(inverse(mat3(model))) * aNormal;
  vUv = aUv.xy * iUvScaleOffset.xy + iUvScaleOffset.zw;
  int slot = uAllSubMeshes != 0 ? int(aUv.z + 0.5) : 0;
  vec4 color = iColor, emission = iEmission;
  if (slot == 1) { color = iColor1; emission = iEmission1; }
  else if (slot == 2) { color = iColor2; emission = iEmission2; }
  else if (slot == 3) { color = iColor3; emission = iEmission3; }
  vColor = color;
  vEmission = emission.rgb;
  vUnlit = emission.a;
}
)";

const char* kFragment = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec3 vEmission;
flat in float vUnlit;
uniform sampler2D uTexture;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 fragColor;
void main() {
  vec4 base = texture(uTexture, vUv) * vColor;
  vec3 rgb = base.rgb;
  if (vUnlit < 0.5) {
    vec3 n = normalize(vNormal);
    float diffuse = max(dot(n, -uLightDirection), 0.0);
    // A little more ambient from the sky than from the ground keeps shaded sides readable.
    vec3 ambient = uAmbient * (0.85 + 0.15 * n.y);
    rgb *= ambient + uLightColor * diffuse;
  }
  fragColor = vec4(rgb + vEmission, base.a);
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

bool GlMeshPass::Init(std::string& error) {
  if (!shader_.Build(kVertex, kFragment, error)) return false;
  viewProjection_ = shader_.Uniform("uViewProjection");
  lightDirection_ = shader_.Uniform("uLightDirection");
  lightColor_ = shader_.Uniform("uLightColor");
  ambient_ = shader_.Uniform("uAmbient");
  texture_ = shader_.Uniform("uTexture");
  allSubMeshes_ = shader_.Uniform("uAllSubMeshes");
  glGenBuffers(1, &instanceBuffer_);
  return true;
}

void GlMeshPass::Upload(const MeshBatcher& batches) {
  const auto& instances = batches.instances();
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(MeshInstance)),
               instances.data(), GL_STREAM_DRAW);
}

int GlMeshPass::Draw(const MeshBatcher& batches, bool transparent, const Mat4& viewProjection,
                     const SceneLighting& light, GlMeshCache& meshes, GlTextureCache& textures) {
  const auto& list = transparent ? batches.transparent() : batches.opaque();
  if (list.empty()) return 0;
  shader_.Use();
  glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
  const Vec3 dir =
      glm::length(light.direction) > 1e-6f ? glm::normalize(light.direction) : Vec3{0, -1, 0};
  glUniform3f(lightDirection_, dir.x, dir.y, dir.z);
  glUniform3f(lightColor_, light.color.r * light.intensity, light.color.g * light.intensity,
              light.color.b * light.intensity);
  glUniform3f(ambient_, light.ambient.r, light.ambient.g, light.ambient.b);
  glUniform1i(texture_, 0);
  glActiveTexture(GL_TEXTURE0);

  int calls = 0;
  for (const MeshBatch& b : list) {
    const GlMesh* gl = meshes.Get(*b.mesh);
    if (!gl) continue;
    const bool all = b.subMesh == MeshBatch::kAllSubMeshes;
    const SubMesh sub = all ? AllSubMeshes(*b.mesh) : b.mesh->GetSubMesh(b.subMesh);
    glUniform1i(allSubMeshes_, all ? 1 : 0);
    const uint32_t start =
        std::min<uint32_t>(sub.indexStart, static_cast<uint32_t>(gl->indexCount));
    const uint32_t count =
        std::min<uint32_t>(sub.indexCount, static_cast<uint32_t>(gl->indexCount) - start);
    if (count == 0) continue;
    glBindTexture(GL_TEXTURE_2D, textures.Get(b.texture));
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
