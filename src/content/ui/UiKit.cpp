#include "content/ui/UiKit.h"

#include <algorithm>

#include "content/ui/Icons.h"
#include "content/ui/PressMotion.h"
#include "content/ui/RaiseOnShow.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game::ui {

namespace type {
int Step(int size) {
  int step = size;
  for (int s : kSteps)
    if (s <= size) step = s;
  return step;
}
}  // namespace type

namespace {

// Small boxes (dividers, tracks, swatches) get small corners and no shadow; a see-through
// box casts none either, as it would show through.
engine::Image::Shape PanelShape(Vec2 size, Color color) {
  const float smaller = std::min(size.x, size.y);
  engine::Image::Shape s;
  s.radius = std::min(shape::kPanelRadius, smaller * 0.3f);
  s.edge = smaller >= 24;
  s.shadow = smaller >= 60 && color.a >= 0.95f ? shape::kPanelShadow : 0;
  return s;
}

// The largest caption size whose line is likely to fit `width`: bold capitals of the game
// font run about 0.7 of their size wide, small letters about 0.6.
int CaptionPixelsFor(const std::string& caption, float width) {
  float ems = 0;
  for (char c : caption) ems += c >= 'A' && c <= 'Z' ? 0.72f : c == ' ' ? 0.35f : 0.6f;
  return ems > 0 ? static_cast<int>(width / ems) : 1000;
}

}  // namespace

GameObject* Canvas(const std::string& name, int sortingOrder) {
  GameObject* o = GameObject::Create(name);
  o->AddComponent<engine::Canvas>()->SetSortingOrder(sortingOrder);
  engine::RectTransform::Ensure(*o);
  return o;
}

GameObject* Element(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 offset,
                    Vec2 size) {
  GameObject* o = GameObject::Create(name, parent);
  engine::RectTransform& rt = engine::RectTransform::Ensure(*o);
  // Equal minimum and maximum anchors make a point, so the size delta is the element's actual
  // size, whatever the parent's size.
  rt.SetAnchors(anchor, anchor);
  rt.SetPivot(anchor);
  rt.SetSizeDelta(size);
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
  image->SetColor(color);
  // A white box without a picture is waiting for one (SetSprite) and stays square.
  if (!picture && color != Color::white) image->SetShape(PanelShape(size, color));
  if (picture ? IsIconPicture(*picture) : color == Color::white)
    image->gameObject()->AddComponent<IconImage>();
  image->SetSprite(std::move(picture));
  return image;
}

engine::Text* Label(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 offset,
                    Vec2 size, const std::string& text, int fontSize, Color color,
                    engine::TextAnchor align, bool bold) {
  auto* label = Element(parent, name, anchor, offset, size)->AddComponent<engine::Text>();
  label->SetText(text);
  label->SetFontSize(type::Step(fontSize));
  label->SetColor(color);
  label->SetAlignment(align);
  label->SetBold(bold);
  label->SetResizeTextForBestFit(true);
  label->raycastTarget = false;  // captions never take the pointer from what is under them
  return label;
}

engine::Text* Title(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 offset,
                    Vec2 size, const std::string& text, int fontSize) {
  return Label(parent, name, anchor, offset, size, text, fontSize, colors::gold,
               engine::TextAnchor::MiddleCenter, true);
}

Color CaptionColor(Color face) {
  // Weighted brightness, with green counting most. colors::gold comes to about 0.78 and gets the
  // dark caption; colors::orange comes to about 0.62 and gets the light one.
  const float luma = 0.299f * face.r + 0.587f * face.g + 0.114f * face.b;
  return luma > 0.7f ? colors::dark : colors::text;
}

engine::Button* MakeButton(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 offset,
                           Vec2 size, const std::string& caption, Color color,
                           std::function<void()> onClick, int fontSize) {
  engine::Image* face = Box(parent, name, anchor, offset, size, color);
  const float smaller = std::min(size.x, size.y);
  face->SetShape({std::min(shape::kButtonRadius, smaller * 0.3f),
                  smaller >= 40 ? shape::kButtonShadow : 0, true});
  auto* button = face->gameObject()->AddComponent<engine::Button>();
  face->gameObject()->AddComponent<PressMotion>();
  if (onClick) button->onClick.AddListener(std::move(onClick));
  const std::optional<Icon> icon = IconForButton(name, caption);
  // A caption that only stood for the icon ("II", "<") gives way to it, and so does one on a
  // face too small to carry both; a wide face without a caption keeps the icon on the left,
  // for the labels its screen puts beside it.
  const bool symbol = caption == "II" || caption == "CAM" || caption == "<" || caption == ">";
  const bool small = size.x < size.y * 2;
  const bool iconOnly = icon && (symbol || small);
  const float iconSize = iconOnly ? smaller * 0.62f : size.y * 0.56f;
  if (icon) {
    const Color tint = IconIsColoured(*icon) ? Color::white : CaptionColor(color);
    if (iconOnly)
      AddIcon(face->gameObject(), "Icon", *icon, kCentre, {0, 0}, iconSize, tint);
    else
      AddIcon(face->gameObject(), "Icon", *icon, kLeft, {size.y * 0.18f, 0}, iconSize, tint);
  }
  if (!caption.empty() && !iconOnly) {
    int pixels = fontSize > 0 ? fontSize : static_cast<int>(size.y * 0.42f);
    // A little margin on each side, so the caption never touches the face's edge, and room
    // for one line only: a caption that is too long shrinks rather than wraps. An icon on the
    // left takes its share of the width, and the caption is sized for what is left.
    const float iconRoom = icon ? size.y * 0.18f + iconSize : 0;
    const float width = size.x - (icon ? 8 : 12) - iconRoom;
    if (icon) pixels = std::min(pixels, CaptionPixelsFor(caption, width));
    const float oneLine = std::min(size.y, static_cast<float>(pixels) * 1.4f);
    Label(face->gameObject(), "Text", kCentre, {iconRoom * 0.5f, 0}, {width, oneLine}, caption,
          pixels, CaptionColor(color), engine::TextAnchor::MiddleCenter, true);
  }
  return button;
}

engine::Image* Strip(GameObject* parent, const std::string& name, bool atTop, float height, float y,
                     Color color) {
  GameObject* o = GameObject::Create(name, parent);
  engine::RectTransform& rt = engine::RectTransform::Ensure(*o);
  // Anchors running from 0 to 1 across make the width follow the parent, so the size delta's x of
  // 0 means exactly as wide. The pivot lies on the same edge, so y = 0 sits flush and a top strip
  // needs a negative y to move down.
  rt.SetAnchorMin({0, atTop ? 1.0f : 0.0f});
  rt.SetAnchorMax({1, atTop ? 1.0f : 0.0f});
  rt.SetPivot({0.5f, atTop ? 1.0f : 0.0f});
  rt.SetSizeDelta({0, height});
  rt.SetAnchoredPosition({0, y});
  auto* image = o->AddComponent<engine::Image>();
  image->SetColor(color);
  return image;
}

GameObject* Modal(GameObject* canvas, const std::string& name, Vec2 boxSize, GameObject** box) {
  GameObject* layer = Fill(canvas, name);
  layer->AddComponent<engine::Image>()->SetColor(colors::dim);  // takes the pointer
  layer->AddComponent<RaiseOnShow>();
  // Made as a child of the layer, so it shows and hides with it. The caller receives it through
  // `box`, which may be null if it is not wanted.
  engine::Image* b = Box(layer, "Box", kCentre, {0, 0}, boxSize, colors::panel);
  if (box) *box = b->gameObject();
  // Switched off last, once everything is in place; each later activation runs RaiseOnShow and
  // brings the dialog to the front.
  layer->SetActive(false);
  return layer;
}

engine::Image* Bar(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 offset, Vec2 size,
                   Color color) {
  engine::Image* track = Box(parent, name, anchor, offset, size, colors::dark);
  // The fill has the track's full size and is revealed by its fill amount, not resized. To move or
  // hide the whole bar, act on its parent, the track, since only the fill is returned.
  engine::Image* fill = Box(track->gameObject(), "Fill", kLeft, {0, 0}, size, color);
  fill->SetType(engine::Image::Type::Filled);
  fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
  fill->SetFillOrigin(0);
  return fill;
}

LoadingScreen MakeLoadingScreen(GameObject* canvas, const std::string& name) {
  LoadingScreen s;
  s.page = Fill(canvas, name);
  s.page->AddComponent<engine::Image>()->SetColor(Color::FromBytes(12, 20, 36));
  Title(s.page, "Title", kCentre, {0, 80}, {800, 90}, "LOADING", 56);
  s.fill = Bar(s.page, "Bar", kCentre, {0, 0}, {640, 34}, colors::orange);
  // Starts at zero to agree with the "0%" label; the two are separate, so whoever advances one
  // must update the other.
  s.fill->SetFillAmount(0);
  s.percentage = Label(s.page, "Percentage", kCentre, {0, -60}, {300, 60}, "0%", 32, colors::text,
                       engine::TextAnchor::MiddleCenter, true);
  s.page->SetActive(false);
  return s;
}

std::pair<engine::Text*, engine::Text*> OutlinedNumber(GameObject* parent, const std::string& name,
                                                       Vec2 offset, int fontSize, Color color) {
  // The height follows the font: size 50 gives a rectangle 70 high, while the width stays at 360.
  const Vec2 size{360, fontSize * 1.4f};
  // Created before the main text so that it comes earlier among the siblings and is drawn beneath
  // it, shifted 2 right and 2 down.
  engine::Text* border =
      Label(parent, name + "Border", kCentre, offset + Vec2{2, -2}, size, "0", fontSize,
            engine::Color::black, engine::TextAnchor::MiddleCenter, true);
  engine::Text* text = Label(parent, name, kCentre, offset, size, "0", fontSize, color,
                             engine::TextAnchor::MiddleCenter, true);
  // The main text comes first in the pair although it was built second. Both hold their own
  // string, so a new number must be set on each.
  return {text, border};
}

}  // namespace game::ui
