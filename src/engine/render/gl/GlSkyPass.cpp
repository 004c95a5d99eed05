/*
 * Paints the sky as a screen-wide triangle strip whose row colours are worked out on the CPU. Init
 * has to succeed first, as it builds the shader and records the vertex layout in vao_. Draw then
 * sends a camera ray through each row, takes the colour for the ray's upward slope from At,
 * refills vbo_ and draws. It leaves depth writes and face culling switched on.
 */
#include "engine/render/gl/GlSkyPass.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/GlApi.h"

namespace engine {

namespace {

// At the far depth (z = w), so the depth test leaves every drawn surface in front of it.
const char* kSkyVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec3 aColor;
out vec3 vColor;
void main() {
  gl_Position = vec4(aPosition, 1.0, 1.0);
  vColor = aColor;
}
)";

const char* kSkyFragment = R"(
in vec3 vColor;
out vec4 fragColor;
void main() { fragColor = vec4(vColor, 1.0); }
)";

Color Mix(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

}  // namespace

GlSkyPass::~GlSkyPass() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (vbo_) glDeleteBuffers(1, &vbo_);
}

bool GlSkyPass::Init(std::string& error) {
  if (!shader_.Build(kSkyVertex, kSkyFragment, error)) return false;
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
  glEnableVertexAttribArray(1);
  // The colour follows the two position floats, so it starts 8 bytes into each Vertex.
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<void*>(2 * sizeof(float)));
  glBindVertexArray(0);
  return true;
}

Color GlSkyPass::At(const Camera& camera, float up) {
  // Hazy right at the horizon, clearing to the overhead colour by about 30 degrees up.
  const float t = std::clamp((up - 0.01f) / 0.5f, 0.0f, 1.0f);
  // Smoothstep easing: up = 0.26 gives t = 0.5 and an even mix, up to 0.01 is pure haze, and from
  // 0.51 it is the clear colour.
  return Mix(camera.skyHorizon, camera.clearColor, t * t * (3 - 2 * t));
}

int GlSkyPass::Draw(const Camera& camera) {
  if (camera.skyHorizon.a <= 0) return 0;
  strip_.clear();
  const float w = static_cast<float>(Screen::width), h = static_cast<float>(Screen::height);
  // kRows bands have kRows + 1 edges, so 14 bands make 15 rows and 30 vertices.
  for (int row = 0; row <= kRows; ++row) {
    const float s = static_cast<float>(row) / kRows;  // 0 at the top
    const Ray ray = camera.ScreenPointToRay({w * 0.5f, h * s});
    const Color c = At(camera, ray.direction.y);
    // Screen rows count down from the top while clip space counts up: row 7 of 14 has s = 0.5 and
    // y = 0.
    const float y = 1 - 2 * s;
    strip_.push_back({-1, y, {c.r, c.g, c.b}});
    strip_.push_back({1, y, {c.r, c.g, c.b}});
  }
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  // Each band runs left, right, then down, which is clockwise on screen; culling with GL's default
  // winding would drop it.
  glDisable(GL_CULL_FACE);
  shader_.Use();
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(strip_.size() * sizeof(Vertex)),
               strip_.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, static_cast<GLsizei>(strip_.size()));
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  return 1;
}

}  // namespace engine
