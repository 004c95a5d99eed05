#include "engine/render/gl/GlEffectsPass.h"

#include <epoxy/gl.h>

#include <glm/gtc/type_ptr.hpp>

namespace engine {

namespace {

const char* kBlobVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aLocal;
layout(location = 2) in float aStrength;
uniform mat4 uViewProjection;
out vec2 vLocal;
out float vStrength;
void main() {
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
  vLocal = aLocal;
  vStrength = aStrength;
}
)";

// A rounded rectangle (a superellipse) with a soft rim.
const char* kBlobFragment = R"(#version 330 core
in vec2 vLocal;
in float vStrength;
out vec4 fragColor;
void main() {
  vec2 a2 = vLocal * vLocal;
  float d = sqrt(sqrt(dot(a2, a2)));  // (x^4 + y^4)^(1/4), without pow's exp and log
  fragColor = vec4(0.0, 0.0, 0.0, vStrength * (1.0 - smoothstep(0.8, 1.4, d)));
}
)";

const char* kEffectVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aLocal;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vLocal;
out vec4 vColor;
void main() {
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
  vLocal = aLocal;
  vColor = aColor;
}
)";

// Shape 0: a ribbon, soft along its edges. Shape 1: a round sprite, soft towards its rim.
const char* kEffectFragment = R"(#version 330 core
in vec2 vLocal;
in vec4 vColor;
uniform int uShape;
out vec4 fragColor;
void main() {
  float edge = uShape == 0 ? abs(vLocal.y) : length(vLocal);
  float soft = uShape == 0 ? 1.0 - smoothstep(0.75, 1.0, edge) : 1.0 - smoothstep(0.4, 1.0, edge);
  fragColor = vec4(vColor.rgb, vColor.a * soft);
}
)";

void MakeBuffer(unsigned& vao, unsigned& vbo) {
  glGenVertexArrays(1, &vao);
  glGenBuffers(1, &vbo);
  glBindVertexArray(vao);
  glBindBuffer(GL_ARRAY_BUFFER, vbo);
}

void Attribute(GLuint index, int size, size_t stride, size_t offsetFloats) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                        reinterpret_cast<void*>(offsetFloats * sizeof(float)));
}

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

void EndOverlay() {
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

}  // namespace

GlEffectsPass::~GlEffectsPass() {
  glDeleteVertexArrays(1, &blobVao_);
  glDeleteBuffers(1, &blobVbo_);
  glDeleteVertexArrays(1, &effectVao_);
  glDeleteBuffers(1, &effectVbo_);
}

bool GlEffectsPass::Init(std::string& error) {
  if (!blob_.Build(kBlobVertex, kBlobFragment, error)) return false;
  if (!effect_.Build(kEffectVertex, kEffectFragment, error)) return false;
  blobViewProjection_ = blob_.Uniform("uViewProjection");
  effectViewProjection_ = effect_.Uniform("uViewProjection");
  effectShape_ = effect_.Uniform("uShape");

  MakeBuffer(blobVao_, blobVbo_);
  Attribute(0, 3, sizeof(BlobVertex), 0);
  Attribute(1, 2, sizeof(BlobVertex), 3);
  Attribute(2, 1, sizeof(BlobVertex), 5);
  MakeBuffer(effectVao_, effectVbo_);
  Attribute(0, 3, sizeof(EffectVertex), 0);
  Attribute(1, 2, sizeof(EffectVertex), 3);
  Attribute(2, 4, sizeof(EffectVertex), 5);
  glBindVertexArray(0);
  return true;
}

int GlEffectsPass::DrawShadows(const std::vector<BlobVertex>& vertices,
                               const Mat4& viewProjection) {
  if (vertices.empty()) return 0;
  BeginOverlay();
  glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);  // darkens: destination times (1 - alpha)
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-1, -2);
  blob_.Use();
  glUniformMatrix4fv(blobViewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glBindVertexArray(blobVao_);
  Fill(blobVbo_, vertices);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
  glDisable(GL_POLYGON_OFFSET_FILL);
  EndOverlay();
  return 1;
}

int GlEffectsPass::DrawEffects(const std::vector<EffectVertex>& vertices,
                               const Mat4& viewProjection, int shape) {
  if (vertices.empty()) return 0;
  BeginOverlay();
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  effect_.Use();
  glUniformMatrix4fv(effectViewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform1i(effectShape_, shape);
  glBindVertexArray(effectVao_);
  Fill(effectVbo_, vertices);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
  EndOverlay();
  return 1;
}

int GlEffectsPass::DrawTrails(const std::vector<EffectVertex>& vertices,
                              const Mat4& viewProjection) {
  return DrawEffects(vertices, viewProjection, 0);
}

int GlEffectsPass::DrawParticles(const std::vector<EffectVertex>& vertices,
                                 const Mat4& viewProjection) {
  return DrawEffects(vertices, viewProjection, 1);
}

}  // namespace engine
