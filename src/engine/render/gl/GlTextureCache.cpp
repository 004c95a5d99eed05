/*
 * Keeps a GL texture for each engine texture drawn from here, found by the gpuId handle stored on
 * the Texture itself. Get makes the GL texture on first use and fills it through Upload, then
 * uploads again whenever the texture's revision differs from the gpuRevision noted at the last
 * copy. Has makes the same checks without uploading, and Release drops one copy. A GL context must
 * be current from construction to destruction.
 */
#include "engine/render/gl/GlTextureCache.h"

#include <cstring>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/render/gl/GlApi.h"
#include "engine/render/gl/GpuIds.h"
#include "engine/render/gl/MipLevels.h"

namespace engine {

GlTextureCache::GlTextureCache() {
  const unsigned char white[4] = {255, 255, 255, 255};
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GlTextureCache::~GlTextureCache() {
  for (auto& [id, e] : entries_) glDeleteTextures(1, &e.name);
  glDeleteTextures(1, &white_);
}

void GlTextureCache::Upload(const Texture& t, unsigned name) {
  const size_t row = static_cast<size_t>(t.width()) * 4;
  std::vector<unsigned char> flipped(t.pixels().size());
  // Output row 0 takes the last input row: with a height of 3 the rows are read in the order 2, 1,
  // 0.
  for (int y = 0; y < t.height(); ++y)
    std::memcpy(flipped.data() + static_cast<size_t>(y) * row,
                t.pixels().data() + static_cast<size_t>(t.height() - 1 - y) * row, row);
  glBindTexture(GL_TEXTURE_2D, name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // This redefines level 0 under the same name, so handles already given out stay good after a new
  // upload.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width(), t.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               flipped.data());
  const GLint wrap = t.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  if (t.filterLinear) {
    const std::vector<MipLevel> levels = MipLevelsBelow(t.width(), t.height(), flipped.data());
    // levels holds only the sizes below the full picture, so its first item is GL level 1.
    for (size_t i = 0; i < levels.size(); ++i)
      glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(i + 1), GL_RGBA8, levels[i].width,
                   levels[i].height, 0, GL_RGBA, GL_UNSIGNED_BYTE, levels[i].rgba.data());
    // Tells GL where the chain ends; if it stopped short of 1 x 1 without this, the texture would
    // count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(levels.size()));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    t.blendMipLevels ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  } else {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  }
}

unsigned GlTextureCache::Get(const Texture* t) {
  if (!t) return white_;
  auto it = entries_.find(t->gpuId);
  // An entry under this handle that belongs to another Texture object counts as a miss. The
  // texture then gets a fresh handle below, which leaves the other one's entry alone.
  if (it == entries_.end() || it->second.owner != t) {
    Entry e{0, t};
    glGenTextures(1, &e.name);
    // A handle the interface atlas gave it stays: both then hear of its release.
    if (t->gpuId == 0 || it != entries_.end()) t->gpuId = NextGpuId();
    it = entries_.emplace(t->gpuId, e).first;
    Upload(*t, e.name);
    t->gpuRevision = t->revision();
  } else if (t->gpuRevision != t->revision()) {
    Upload(*t, it->second.name);
    t->gpuRevision = t->revision();
  }
  return it->second.name;
}

bool GlTextureCache::Has(const Texture& t) const {
  auto it = entries_.find(t.gpuId);
  return it != entries_.end() && it->second.owner == &t && t.gpuRevision == t.revision();
}

void GlTextureCache::Release(unsigned gpuId) {
  auto it = entries_.find(gpuId);
  // The handle may be known only to the interface atlas, so finding nothing here is normal.
  if (it == entries_.end()) return;
  glDeleteTextures(1, &it->second.name);
  entries_.erase(it);
}

}  // namespace engine
