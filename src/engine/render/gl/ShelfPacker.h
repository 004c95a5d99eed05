#pragma once
// Places rectangles in a square, row by row ("shelves"): each goes right of the last on the
// current shelf, or on a new shelf above when the row is full. Nothing is ever moved or
// freed one by one; Clear() empties the square. No OpenGL here.

namespace engine {

class ShelfPacker {
 public:
  explicit ShelfPacker(int size) : size_(size) {}

  struct Spot {
    int x = 0, y = 0;
  };
  // Where a w x h rectangle goes; false when the square has no room left for it.
  bool Place(int w, int h, Spot& spot);
  void Clear();
  int size() const { return size_; }

 private:
  int size_;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
};

}  // namespace engine
