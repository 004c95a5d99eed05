#include "engine/render/gl/ShelfPacker.h"

#include <algorithm>

namespace engine {

bool ShelfPacker::Place(int w, int h, Spot& spot) {
  if (w <= 0 || h <= 0 || w > size_ || h > size_) return false;
  int x = shelfX_, y = shelfY_, height = shelfHeight_;
  if (x + w > size_) {  // the row is full: the next starts above the tallest in it
    y += height;
    x = 0;
    height = 0;
  }
  if (y + h > size_) return false;
  spot = {x, y};
  shelfX_ = x + w;
  shelfY_ = y;
  shelfHeight_ = std::max(height, h);
  return true;
}

void ShelfPacker::Clear() { shelfX_ = shelfY_ = shelfHeight_ = 0; }

}  // namespace engine
