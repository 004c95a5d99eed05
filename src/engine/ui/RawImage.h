#pragma once
// A texture shown as is (downloaded pictures): `uvRect` picks the part of it to show,
// in texture fractions with (0, 0) at the lower-left.
#include <memory>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

namespace engine {

class RawImage : public Graphic {
 public:
  RawImage() { SetDrawRole(DrawRole::RawImage); }

  const std::shared_ptr<Texture>& texture() const { return texture_; }
  void SetTexture(std::shared_ptr<Texture> texture) {
    if (texture == texture_) return;
    texture_ = std::move(texture);
    UiChanges::Look(*this);
  }
  const Rect& uvRect() const { return uvRect_; }
  void SetUvRect(const Rect& r) { Set(uvRect_, r); }

 private:
  std::shared_ptr<Texture> texture_;
  Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
