#pragma once
// GPU copies of engine textures, uploaded on first use and again after Texture::Apply().
// Rows are flipped on upload so texture coordinate v = 0 is the bottom row of the picture,
// the way mesh and UI coordinates count.
#include <unordered_map>

namespace engine {

class Texture;

class GlTextureCache {
 public:
  GlTextureCache();
  GlTextureCache(const GlTextureCache&) = delete;
  GlTextureCache& operator=(const GlTextureCache&) = delete;
  ~GlTextureCache();

  // The GL texture for `texture` (a plain white one for null), current with its pixels.
  unsigned Get(const Texture* texture);
  unsigned white() const { return white_; }
  // Whether the texture has its own GL texture, current with its pixels.
  bool Has(const Texture& texture) const;
  // The asset with this handle went away.
  void Release(unsigned gpuId);

 private:
  struct Entry {
    unsigned name;
    const Texture* owner;
  };
  static void Upload(const Texture& texture, unsigned name);

  std::unordered_map<unsigned, Entry> entries_;
  unsigned white_ = 0;
};

}  // namespace engine
