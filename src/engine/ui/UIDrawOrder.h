#pragma once
// The order the UI is drawn in, back to front, which is also the order the pointer sees it
// in reverse: root canvases by rising sortingOrder (equal orders in creation order), and
// inside a canvas its objects parent first, then the children in sibling order.
// Inactive objects and their children are left out, as are disabled canvases and groups
// that are not shown.
#include <vector>

namespace engine {

class Canvas;
class Engine;
class GameObject;

class UIDrawOrder {
 public:
  static std::vector<Canvas*> Canvases(const Engine& engine);
  static std::vector<GameObject*> Objects(const Canvas& canvas);
  // The same, appended to `out` (so a caller can reuse its vector).
  static void Collect(const Canvas& canvas, std::vector<GameObject*>& out);
};

}  // namespace engine
