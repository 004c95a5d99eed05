/*
 * Packs small pictures into one shared GL texture and reports where each lies. Place checks that a
 * picture suits the atlas, asks packer_ for room, copies the pixels in through Upload and returns
 * the rectangle. It does not make room itself: on Full the caller can Clear and place its pictures
 * again, and rectangles handed out before that no longer hold.
 */
#include "engine/render/gl/GlUiAtlas.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/render/gl/GlApi.h"
#include "engine/render/gl/GpuIds.h"

namespace engine {

namespace {
constexpr int kWhite = 4;  // the plain-colour corner: 4 x 4 white pixels at the origin
}

GlUiAtlas::~GlUiAtlas() {
  if (name_) glDeleteTextures(1, &name_);
}

unsigned GlUiAtlas::name() {
  if (name_) return name_;
  glGenTextures(1, &name_);
  glBindTexture(GL_TEXTURE_2D, name_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSize, kSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // Only level 0 exists, and GL's default minifying filter expects mipmaps, so it has to be
  // replaced.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Runs after name_ is set, so that it also writes the white corner into the new texture.
  Clear();
  return name_;
}

void GlUiAtlas::Clear() {
  entries_.clear();
  packer_.Clear();
  ShelfPacker::Spot corner;
  // Taken first, straight after emptying, as the white pixels below are written at 0, 0 whatever
  // spot comes back.
  packer_.Place(kWhite, kWhite, corner);
  if (!name_) return;
  const std::vector<unsigned char> white(kWhite * kWhite * 4, 255);
  glBindTexture(GL_TEXTURE_2D, name_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kWhite, kWhite, GL_RGBA, GL_UNSIGNED_BYTE, white.data());
}

void GlUiAtlas::Release(unsigned gpuId) { entries_.erase(gpuId); }

bool GlUiAtlas::Has(const Texture& t) const {
  auto it = entries_.find(t.gpuId);
  return it != entries_.end() && it->second.owner == &t && it->second.revision == t.revision();
}

bool GlUiAtlas::Suitable(const Texture& t) {
  // The 2 is the border on both sides: the largest picture is 1022 x 256, since kMaxHeight is 258.
  return t.filterLinear && t.width() + 2 <= kSize && t.height() + 2 <= kMaxHeight;
}

Vec4 GlUiAtlas::Where(const Entry& e) const {
  // Pixels to texture coordinates: a picture 256 wide spans 0.25 of the atlas.
  const float k = 1.0f / kSize;
  return {static_cast<float>(e.x) * k, static_cast<float>(e.y) * k, static_cast<float>(e.w) * k,
          static_cast<float>(e.h) * k};
}

// Rows go in bottom first, as texture coordinate v = 0 is the picture's bottom row; the
// border repeats the outermost pixels.
void GlUiAtlas::Upload(const Texture& t, const Entry& e) {
  const int w = e.w + 2, h = e.h + 2;
  std::vector<unsigned char> pixels(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  const unsigned char* src = t.pixels().data();
  for (int y = 0; y < h; ++y) {
    // The clamp repeats the edge rows. For a height of 3, y = 0 to 4 reads rows 2, 2, 1, 0, 0.
    const int row = t.height() - 1 - std::clamp(y - 1, 0, t.height() - 1);
    unsigned char* out = pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(w) * 4;
    const unsigned char* in = src + static_cast<size_t>(row) * static_cast<size_t>(t.width()) * 4;
    std::memcpy(out + 4, in, static_cast<size_t>(t.width()) * 4);
    std::memcpy(out, in, 4);
    std::memcpy(out + static_cast<size_t>(w - 1) * 4, in + static_cast<size_t>(t.width() - 1) * 4,
                4);
  }
  glBindTexture(GL_TEXTURE_2D, name());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // The entry marks the picture inside its border, so the copy starts one pixel before it on both
  // axes.
  glTexSubImage2D(GL_TEXTURE_2D, 0, e.x - 1, e.y - 1, w, h, GL_RGBA, GL_UNSIGNED_BYTE,
                  pixels.data());
}

GlUiAtlas::Placement GlUiAtlas::Place(const Texture* t, Vec4& where) {
  // Must come before anything is stored: making the texture calls Clear, which would wipe an entry
  // added earlier.
  name();
  if (!t) {
    // The middle of the white corner, 2 / 1024, where smoothing reads only white pixels. The zero
    // size sends every vertex to this point.
    const float centre = (kWhite * 0.5f) / kSize;
    where = {centre, centre, 0, 0};
    return Placement::Placed;
  }
  if (!Suitable(*t)) return Placement::Unsuitable;
  if (t->gpuId == 0) t->gpuId = NextGpuId();
  auto it = entries_.find(t->gpuId);
  if (it != entries_.end() && it->second.owner != t) {
    entries_.erase(it);
    it = entries_.end();
  }
  if (it == entries_.end()) {
    ShelfPacker::Spot spot;
    if (!packer_.Place(t->width() + 2, t->height() + 2, spot)) return Placement::Full;
    it = entries_
             .emplace(t->gpuId,
                      Entry{t, t->revision(), spot.x + 1, spot.y + 1, t->width(), t->height()})
             .first;
    Upload(*t, it->second);
  } else if (it->second.revision != t->revision()) {
    // The atlas keeps its own revision per entry, because gpuRevision on the texture tracks the
    // copy in GlTextureCache.
    it->second.revision = t->revision();
    Upload(*t, it->second);
  }
  where = Where(it->second);
  return Placement::Placed;
}

}  // namespace engine
