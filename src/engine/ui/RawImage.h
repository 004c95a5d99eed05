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
  std::shared_ptr<Texture> texture;
  Rect uvRect{0, 0, 1, 1};
};

}  // namespace engine
