/*
 * Builds the menu's interface objects, from bare rectangles up to buttons, dialogs and bars. The
 * builders stack on each other: Group creates and places a child, Box and Label add a picture or
 * text to it, and MakeButton, Modal and Bar are put together from those. Fill and Strip set their
 * own anchors because they stretch with the parent instead of having a fixed size.
 */
#include "content/menu/MenuUi.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game::menu {

namespace {

engine::RectTransform& Place(GameObject* o, Hang h, Vec2 size, Vec2 pos) {
  engine::RectTransform& rt = engine::RectTransform::Ensure(*o);
  // With both anchors on one point the element does not stretch, so sizeDelta is its actual size.
  rt.anchorMin = rt.anchorMax = h.anchor;
  rt.pivot = h.pivot;
  rt.sizeDelta = size;
  rt.SetAnchoredPosition(pos);
  return rt;
}

}  // namespace

GameObject* MakeCanvas(const std::string& name, int sortingOrder) {
  GameObject* o = GameObject::Create(name);
  o->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
  engine::RectTransform::Ensure(*o);
  return o;
}

GameObject* Group(GameObject* parent, const std::string& name, Hang h, Vec2 size, Vec2 pos) {
  GameObject* o = GameObject::Create(name, parent);
  Place(o, h, size, pos);
  return o;
}

GameObject* Fill(GameObject* parent, const std::string& name) {
  GameObject* o = GameObject::Create(name, parent);
  engine::RectTransform::Ensure(*o).Stretch();
  return o;
}

engine::Image* Box(GameObject* parent, const std::string& name, Hang h, Vec2 size, Vec2 pos,
                   Color color) {
  GameObject* o = Group(parent, name, h, size, pos);
  auto* image = o->AddComponent<engine::Image>();
  image->color = color;
  return image;
}

engine::Text* Label(GameObject* parent, const std::string& name, const std::string& text,
                    int fontSize, Hang h, Vec2 size, Vec2 pos, engine::TextAnchor align,
                    Color color, bool bold) {
  GameObject* o = Group(parent, name, h, size, pos);
  auto* t = o->AddComponent<engine::Text>();
  t->text = text;
  t->fontSize = fontSize;
  t->alignment = align;
  t->color = color;
  t->bold = bold;
  t->raycastTarget = false;  // captions never take the pointer from what is under them
  return t;
}

engine::Button* MakeButton(GameObject* parent, const std::string& name, const std::string& caption,
                           Hang h, Vec2 size, Vec2 pos, Color color, std::function<void()> onClick,
                           int fontSize) {
  engine::Image* face = Box(parent, name, h, size, pos, color);
  auto* button = face->gameObject()->AddComponent<engine::Button>();
  // An empty function is not registered, because calling an empty std::function throws; such a
  // button simply has no action from here.
  if (onClick) button->onClick.AddListener(std::move(onClick));
  // The caption has the size of the face and lets the pointer through, so a press on the text
  // still reaches the button.
  if (!caption.empty())
    Label(face->gameObject(), "Caption", caption, fontSize, hang::centre, size, {0, 0},
          engine::TextAnchor::MiddleCenter, colors::text, true);
  return button;
}

engine::Image* Strip(GameObject* parent, const std::string& name, bool atTop, float height, float y,
                     Color color) {
  GameObject* o = GameObject::Create(name, parent);
  engine::RectTransform& rt = engine::RectTransform::Ensure(*o);
  rt.anchorMin = {0, atTop ? 1.0f : 0.0f};
  // The anchors span the parent's full width, so a sizeDelta of 0 in x adds nothing to it. Pivot
  // and anchors share one edge, so y is the distance from that edge: with `atTop`, a negative y
  // moves the strip down.
  rt.anchorMax = {1, atTop ? 1.0f : 0.0f};
  rt.pivot = {0.5f, atTop ? 1.0f : 0.0f};
  rt.sizeDelta = {0, height};
  rt.SetAnchoredPosition({0, y});
  auto* image = o->AddComponent<engine::Image>();
  image->color = color;
  return image;
}

GameObject* Modal(GameObject* canvas, const std::string& name, Vec2 boxSize, GameObject** box) {
  GameObject* layer = Fill(canvas, name);
  layer->AddComponent<engine::Image>()->color = colors::dim;
  engine::Image* b = Box(layer, "Box", hang::centre, boxSize, {0, 0}, colors::panel);
  if (box) *box = b->gameObject();
  // The layer, not the box, is what is switched off, so the returned object is the one to activate
  // when the dialog is to appear.
  layer->SetActive(false);
  return layer;
}

engine::Image* Bar(GameObject* parent, const std::string& name, Hang h, Vec2 size, Vec2 pos,
                   Color color) {
  engine::Image* track = Box(parent, name, h, size, pos, colors::dark);
  engine::Image* fill = Box(track->gameObject(), "Fill", hang::left, size, {0, 0}, color);
  // The fill is as large as the track, and progress shows by drawing part of the image, so its
  // size need not change.
  fill->type = engine::Image::Type::Filled;
  fill->fillMethod = engine::Image::FillMethod::Horizontal;
  fill->fillOrigin = 0;
  return fill;
}

}  // namespace game::menu
