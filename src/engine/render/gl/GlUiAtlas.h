#pragma once
// One texture that holds the interface's small pictures (texts, icons, the painted UI
// pictures) side by side, so a whole canvas of panels, labels and icons draws in one call.
// A picture is copied in the first time it is drawn (again after Texture::Apply()), with a
// one-pixel border repeating its edge so smoothing never reaches a neighbour. When the atlas
// is full it starts again empty, and the frame places what it draws anew. Pictures too big
// for it, drawn with sharp (unsmoothed) pixels, tiled beyond their edges, or drawn clearly
// smaller than they are (they need their own smaller copies) keep their own texture.
#include <unordered_map>

#include "engine/core/MathUtil.h"
#include "engine/render/gl/ShelfPacker.h"

namespace engine {

class Texture;

class GlUiAtlas {
 public:
  static constexpr int kSize = 1024;
  static constexpr int kMaxHeight = kSize / 4 + 2;  // taller pictures (and border) keep their own

  enum class Placement { Placed, Unsuitable, Full };
  // Where `texture` lies in the atlas as (u, v, width, height) in atlas texture coordinates;
  // null (a plain colour) is a white corner. Copies it in when it is not there yet.
  Placement Place(const Texture* texture, Vec4& where);
  void Clear();
  // Whether `texture` lies in the atlas, current with its pixels.
  bool Has(const Texture& texture) const;
  static bool Suitable(const Texture& t);
  void Release(unsigned gpuId);
  unsigned name();  // the GL texture, made on first use
  int placed() const { return static_cast<int>(entries_.size()); }

  GlUiAtlas() = default;
  GlUiAtlas(const GlUiAtlas&) = delete;
  GlUiAtlas& operator=(const GlUiAtlas&) = delete;
  ~GlUiAtlas();

 private:
  struct Entry {
    const Texture* owner;
    unsigned revision;
    int x, y, w, h;  // the picture, inside its border
  };
  void Upload(const Texture& t, const Entry& e);
  Vec4 Where(const Entry& e) const;

  unsigned name_ = 0;
  ShelfPacker packer_{kSize};
  std::unordered_map<unsigned, Entry> entries_;
};

}  // namespace engine
