#pragma once
// What a player reads or presses on the screen now: every shown text (with words in it) and
// every active button of the canvases drawn under a given sorting order, with its place in
// canvas units; what a picture drawn over it hides whole (opaque) or keeps the pointer from
// (a pop-up's backdrop over the page below) is left out. Layout tests compare it
// with the strips the game's overlays take.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDrawOrder.h"

namespace testsupport {

struct ShownElement {
  std::string path;  // names from the canvas down, "/"-joined
  engine::Rect rect;
};

inline std::string PathOf(const engine::GameObject* o) {
  std::string path = o->name();
  for (const engine::Transform* t = o->transform().parent(); t; t = t->parent())
    path = t->gameObject()->name() + "/" + path;
  return path;
}

inline bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

// A hair of tolerance: layouts that touch an edge are clear of it.
inline engine::Rect Shrunk(const engine::Rect& r, float by = 0.5f) {
  return {r.x + by, r.y + by, r.width - 2 * by, r.height - 2 * by};
}

inline bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
  return inner.xMin() >= outer.xMin() && inner.yMin() >= outer.yMin() &&
         inner.xMax() <= outer.xMax() && inner.yMax() <= outer.yMax();
}

// In drawing order; an element that a later opaque or pointer-taking picture covers whole is
// left out.
inline std::vector<ShownElement> ShownContent(engine::Engine& engine, int belowSortingOrder) {
  struct Drawn {
    const engine::GameObject* object;
    engine::Rect rect;
    bool content, opaque;
  };
  std::vector<Drawn> drawn;
  for (engine::Canvas* canvas : engine::UIDrawOrder::Canvases(engine)) {
    if (canvas->sortingOrder() >= belowSortingOrder) continue;
    for (engine::GameObject* o : engine::UIDrawOrder::Objects(*canvas)) {
      const auto* rt = o->GetComponent<engine::RectTransform>();
      if (!rt) continue;
      const engine::Rect r = rt->WorldRect();
      if (r.width <= 0 || r.height <= 0) continue;
      const auto* text = o->GetComponent<engine::Text>();
      const auto* button = o->GetComponent<engine::Button>();
      const auto* image = o->GetComponent<engine::Image>();
      const bool words =
          text && text->enabled() && !text->text().empty() && text->color().a > 0.05f;
      const bool opaque = image && image->enabled() &&
                          (image->raycastTarget || (image->color().a > 0.98f &&
                                                    image->type() == engine::Image::Type::Simple));
      drawn.push_back({o, r, words || (button && button->enabled()), opaque});
    }
  }
  std::vector<ShownElement> out;
  for (size_t i = 0; i < drawn.size(); ++i) {
    if (!drawn[i].content) continue;
    bool covered = false;
    for (size_t j = i + 1; j < drawn.size() && !covered; ++j)
      covered = drawn[j].opaque && Inside(drawn[i].rect, drawn[j].rect);
    if (!covered) out.push_back({PathOf(drawn[i].object), drawn[i].rect});
  }
  return out;
}

}  // namespace testsupport
