/*
 * Builds interface objects in layers: Element places a bare rectangle, Box and Label add a picture
 * or a text to it, and MakeButton and OutlinedNumber combine those. Each builder returns what it
 * made, so the caller can adjust it afterwards.
 */
#include "content/ingame/UiKit.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game::ui {

GameObject* Canvas(const std::string& name, int sortingOrder) {
  GameObject* o = GameObject::Create(name);
  o->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
  engine::RectTransform::Ensure(*o);
  return o;
}

GameObject* Element(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 offset,
                    Vec2 size) {
  GameObject* o = GameObject::Create(name, parent);
  engine::RectTransform& rt = engine::RectTransform::Ensure(*o);
  // With both anchors on one point the element does not stretch, so sizeDelta is its actual size.
  rt.anchorMin = rt.anchorMax = rt.pivot = anchor;
  rt.sizeDelta = size;
  rt.SetAnchoredPosition(offset);
  return o;
}

GameObject* Fill(GameObject* parent, const std::string& name) {
  GameObject* o = GameObject::Create(name, parent);
  engine::RectTransform::Ensure(*o).Stretch();
  return o;
}

engine::Image* Box(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 offset, Vec2 size,
                   Color color, std::shared_ptr<engine::Texture> picture) {
  auto* image = Element(parent, name, anchor, offset, size)->AddComponent<engine::Image>();
  image->color = color;
  image->sprite = std::move(picture);
  return image;
}

engine::Text* Label(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 offset,
                    Vec2 size, const std::string& text, int fontSize, Color color,
                    engine::TextAnchor align) {
  auto* label = Element(parent, name, anchor, offset, size)->AddComponent<engine::Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->color = color;
  label->alignment = align;
  // Lets a click on a caption reach the button face under it.
  label->raycastTarget = false;
  return label;
}

engine::Button* MakeButton(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 offset,
                           Vec2 size, const std::string& caption, Color color,
                           std::function<void()> onClick) {
  engine::Image* face = Box(parent, name, anchor, offset, size, color);
  auto* button = face->gameObject()->AddComponent<engine::Button>();
  button->onClick.AddListener(std::move(onClick));
  // An empty caption makes no text child at all.
  if (!caption.empty()) {
    // The caption's size follows the button's height: 110 gives 46.2, cut to 46.
    engine::Text* text = Label(face->gameObject(), "Text", kCentre, {0, 0}, size, caption,
                               static_cast<int>(size.y * 0.42f));
    text->bold = true;
  }
  return button;
}

std::pair<engine::Text*, engine::Text*> OutlinedNumber(GameObject* parent, const std::string& name,
                                                       Vec2 offset, int fontSize, Color color) {
  // The box leaves room above and below the digits: font size 40 gives a height of 56.
  const Vec2 size{360, fontSize * 1.4f};
  // Created first to lie behind the text, 2 units right and 2 down.
  engine::Text* border = Label(parent, name + "Border", kCentre, offset + Vec2{2, -2}, size, "0",
                               fontSize, Color::black);
  engine::Text* text = Label(parent, name, kCentre, offset, size, "0", fontSize, color);
  border->bold = text->bold = true;
  // The two texts are independent, so a caller must write each new number to both.
  return {text, border};
}

}  // namespace game::ui
