#pragma once
// Tells the interface renderers what changed since they last built their triangles, so each
// builds again only that: a graphic's look (colour, picture, fill, text, a control's tint)
// and an element's placement (its RectTransform's fields or its transform). Changes to what
// is drawn at all and in which order (objects activated, made, destroyed, re-parented or
// re-ordered; components enabled, disabled or destroyed; a group shown or hidden; a canvas's
// order) are counted in SceneChanges. Each renderer keeps its own log; with none listening a
// change costs nothing.
#include <vector>

namespace engine {

class Graphic;
class RectTransform;

struct UiChangeLog {
  std::vector<const Graphic*> looks;
  std::vector<const RectTransform*> placements;
  bool overflowed = false;  // too many to list: everything is built again
  void Clear() {
    looks.clear();
    placements.clear();
    overflowed = false;
  }
};

class UiChanges {
 public:
  static void Look(const Graphic& graphic);
  static void Placement(const RectTransform& rect);
  // What is drawn, or its order, changed (SceneChanges::Note).
  static void Structure();
  // Going away: no log may keep it.
  static void Forget(const Graphic& graphic);
  static void Forget(const RectTransform& rect);

  static void Listen(UiChangeLog* log);
  static void Unlisten(UiChangeLog* log);

 private:
  static inline std::vector<UiChangeLog*> logs_;
};

// Where a renderer keeps a graphic's or an element's drawing: valid for the renderer and
// build that wrote it.
struct UiSlot {
  unsigned owner = 0;  // the renderer (0: none)
  unsigned build = 0;  // its build of the whole interface
  int index = -1;
};

}  // namespace engine
