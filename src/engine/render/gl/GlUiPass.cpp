#include "engine/render/gl/GlUiPass.h"

#include <algorithm>
#include <cstddef>

#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlApi.h"
#include "engine/render/gl/GlTextureCache.h"
#include "engine/render/gl/UiGeometry.h"

namespace engine {

namespace {

const char* kVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aShape;
layout(location = 4) in vec4 aLook;
uniform vec2 uCanvasSize;
out vec2 vUv;
out vec4 vColor;
out vec4 vShape;
out vec4 vLook;
void main() {
  gl_Position = vec4(aPosition / uCanvasSize * 2.0 - 1.0, 0.0, 1.0);
  vUv = aUv;
  vColor = aColor;
  vShape = aShape;
  vLook = aLook;
}
)";

// Shaped images (UiLook) are worked out per screen pixel: the distance to the rounded
// rectangle gives the smoothed outline, the one-pixel light rim (brighter at the top) and the
// soft shadow, so they are as sharp at 2560 x 1440 as at 720 x 405.
const char* kFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec4 vShape;
in vec4 vLook;
uniform sampler2D uTexture;
out vec4 fragColor;
float RoundedBox(vec2 p, vec2 halfSize, float r) {
  vec2 q = abs(p) - halfSize + r;
  return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}
void main() {
  vec4 c = texture(uTexture, vUv) * vColor;
  float look = vLook.z;
  if (look < 0.5) {
    fragColor = c;
    return;
  }
  float d = RoundedBox(vShape.xy, vShape.zw, vLook.x);
  if (look > 2.5) {
    float blur = max(vLook.y, 1.0);
    fragColor = vec4(0.02, 0.03, 0.08, 0.38 * vColor.a * (1.0 - smoothstep(-blur, blur, d)));
    return;
  }
  float height = clamp(vShape.y / max(vShape.w, 1.0), -1.0, 1.0);
  vec3 rgb = c.rgb;
  if (look > 1.5) {
    rgb *= 1.0 + 0.07 * height;
    float rim = clamp(1.5 + d, 0.0, 1.0) * mix(0.22, 0.5, height * 0.5 + 0.5);
    rgb = mix(rgb, vec3(1.0), rim);
  }
  if (vLook.w > 0.5) rgb = mix(vec3(dot(rgb, vec3(0.3, 0.59, 0.11))), rgb, 0.15) * 0.75;
  fragColor = vec4(rgb, c.a * clamp(0.5 - d, 0.0, 1.0));
}
)";
}  // namespace

GlUiPass::~GlUiPass() {
  glDeleteVertexArrays(1, &vao_);
  glDeleteBuffers(1, &vbo_);
}

bool GlUiPass::Init(std::string& error) {
  if (!shader_.Build(kVertex, kFragment, error)) return false;
  canvasSize_ = shader_.Uniform("uCanvasSize");
  texture_ = shader_.Uniform("uTexture");
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  const GLsizei stride = sizeof(UiVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(2 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(4 * sizeof(float)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(UiVertex, shape)));
  glEnableVertexAttribArray(4);
  glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(UiVertex, look)));
  glBindVertexArray(0);
  return true;
}

namespace {

// Texture coordinates beyond 0..1 tile the picture, which only its own texture can do.
bool WithinPicture(const std::vector<UiVertex>& v, const UiBatch& b) {
  // In the atlas a coordinate outside the picture would read its neighbours. The small tolerance
  // lets rounding through: 1.0005 passes, 3 does not.
  for (int i = b.first; i < b.first + b.count; ++i)
    for (float c : v[static_cast<size_t>(i)].uv)
      if (c < -1e-3f || c > 1 + 1e-3f) return false;
  return true;
}

// Drawn clearly smaller than it is, a picture needs its own texture's smaller copies
// (mipmaps) to look smooth; the atlas has none. Judged by the batch's first triangles.
bool Shrunk(const std::vector<UiVertex>& v, const UiBatch& b, float pixelsPerUnit) {
  if (!b.texture || b.count < 3) return false;
  Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  // Six vertices are two triangles, enough for one rectangle; a longer batch is not looked at
  // further.
  for (int i = b.first; i < b.first + std::min(b.count, 6); ++i) {
    const Vec2 p{v[static_cast<size_t>(i)].position[0], v[static_cast<size_t>(i)].position[1]};
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  // Canvas units to screen pixels: 8 units at 2 pixels each are 16, below 0.75 * 64 = 48, so a
  // 64-pixel picture counts as shrunk.
  const Vec2 drawn = (hi - lo) * pixelsPerUnit;
  constexpr float kShrink = 0.75f;
  return drawn.x < kShrink * static_cast<float>(b.texture->width()) ||
         drawn.y < kShrink * static_cast<float>(b.texture->height());
}

}  // namespace

// Every picture of the frame into the atlas; when it runs full it starts again empty once,
// so what this frame draws is all there.
bool GlUiPass::PlaceAll(const UiGeometry& ui) {
  Vec4 where;
  for (const UiBatch& b : ui.batches())
    if (atlas_.Place(b.texture, where) == GlUiAtlas::Placement::Full) return false;
  return true;
}

void GlUiPass::Prepare(const UiGeometry& ui, GlTextureCache& textures, float pixelsPerUnit) {
  // A copy, because the texture coordinates are rewritten below while the geometry itself is
  // const.
  vertices_ = ui.vertices();
  runs_.clear();
  // Everything is placed before the first coordinate is rewritten: clearing the atlas halfway
  // would leave earlier batches pointing at places since given to other pictures. The second
  // result is not needed, as a picture that still finds no room falls back to its own texture in
  // the loop below.
  if (useAtlas && !PlaceAll(ui)) {
    atlas_.Clear();
    PlaceAll(ui);
  }
  for (const UiBatch& b : ui.batches()) {
    Vec4 where;
    unsigned texture = 0;
    if (useAtlas && WithinPicture(vertices_, b) && !Shrunk(vertices_, b, pixelsPerUnit) &&
        atlas_.Place(b.texture, where) == GlUiAtlas::Placement::Placed) {
      texture = atlas_.name();
      for (int i = b.first; i < b.first + b.count; ++i) {
        float* uv = vertices_[static_cast<size_t>(i)].uv;
        // Picture coordinates to atlas coordinates: with where.x = 0.25 and where.z = 0.0625, u =
        // 0.5 becomes 0.28125. For a plain colour the extent is 0, so each vertex gets the white
        // corner's centre.
        uv[0] = where.x + uv[0] * where.z;
        uv[1] = where.y + uv[1] * where.w;
      }
    } else {
      texture = textures.Get(b.texture);
    }
    // Joined only when the vertices follow on directly, so later batches still blend over earlier
    // ones. Atlas, own texture, atlas stays three runs.
    if (!runs_.empty() && runs_.back().texture == texture &&
        runs_.back().first + runs_.back().count == b.first)
      runs_.back().count += b.count;
    else
      runs_.push_back({texture, b.first, b.count});
  }
}

int GlUiPass::Draw(const UiGeometry& ui, Vec2 canvasSize, GlTextureCache& textures) {
  if (ui.batches().empty()) return 0;
  // Comes before the GL state below, since it may bind and upload textures. The scale is screen
  // pixels per canvas unit, 1920 / 960 = 2 for example; a canvas without width counts as 1.
  Prepare(ui, textures, canvasSize.x > 0 ? static_cast<float>(Screen::width) / canvasSize.x : 1);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Colour blends over; alpha accumulates so the picture stays opaque where the 3D view was.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  shader_.Use();
  glUniform2f(canvasSize_, canvasSize.x, canvasSize.y);
  glUniform1i(texture_, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // The whole buffer is given anew each time, so its size can follow the frame's vertex count.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(UiVertex)),
               vertices_.data(), GL_STREAM_DRAW);
  for (const Run& r : runs_) {
    glBindTexture(GL_TEXTURE_2D, r.texture);
    glDrawArrays(GL_TRIANGLES, r.first, r.count);
  }
  glBindVertexArray(0);
  // Leaves blending off and depth test and culling on, whatever they were before the call.
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  return static_cast<int>(runs_.size());
}

}  // namespace engine
