/*
 * Builds the title logo from an emblem, a two-part name and a plate, in a stacked or a wide
 * layout. Positions and sizes are written for a fixed design width and multiplied by k, the asked
 * width over that design width.
 */
#include "content/ui/TitleLogo.h"

#include <tuple>

#include "content/ui/Icons.h"
#include "content/ui/UiKit.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game::ui {

namespace {

// The name, with a dark copy a little down and right behind it as its outline; drawn larger
// than the type scale's top step, as a logo is.
void Name(GameObject* logo, Vec2 anchor, Vec2 at, Vec2 size, int pixels, float k) {
  // The shadow is made first, so the gold text is drawn over it.
  for (const auto& [part, shift, colour] : {std::tuple{"NameShadow", Vec2{4, -5} * k, colors::dark},
                                            std::tuple{"Name", Vec2{0, 0}, colors::gold}}) {
    engine::Text* t = Label(logo, part, anchor, at + shift, size, "ZELMORVANE", pixels, colour,
                            engine::TextAnchor::MiddleCenter, true);
    // Label rounds the size down to a step of the type scale; setting it again restores the exact
    // size.
    t->SetFontSize(pixels);
  }
}

void Plate(GameObject* logo, Vec2 anchor, Vec2 at, float k) {
  engine::Image* plate = Box(logo, "Plate", anchor, at, Vec2{330, 60} * k, colors::blue);
  plate->raycastTarget = false;
  Label(plate->gameObject(), "Subtitle", kCentre, {0, 0}, Vec2{310, 54} * k, "CAR PARKING",
        static_cast<int>(type::kLead * k), colors::text, engine::TextAnchor::MiddleCenter, true);
}

}  // namespace

GameObject* MakeTitleLogo(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 offset,
                          float width, bool wide) {
  if (wide) {
    // At width 340, k is 0.5: the logo is 340 x 100 and the name's font size is 38.
    const float k = width / 680;  // laid out 680 x 200
    GameObject* logo = Element(parent, name, anchor, offset, Vec2{680, 200} * k);
    AddIcon(logo, "Emblem", Icon::Emblem, kLeft, {0, 0}, 200 * k);
    Name(logo, kRight, Vec2{0, 38 * k}, Vec2{470, 100} * k, static_cast<int>(76 * k), k);
    Plate(logo, kRight, Vec2{-70 * k, -50 * k}, k);
    return logo;
  }
  const float k = width / 640;  // laid out 640 x 400
  GameObject* logo = Element(parent, name, anchor, offset, Vec2{640, 400} * k);
  AddIcon(logo, "Emblem", Icon::Emblem, kTop, {0, 0}, 250 * k);
  Name(logo, kTop, Vec2{0, -205 * k}, Vec2{640, 110} * k, static_cast<int>(90 * k), k);
  Plate(logo, kTop, {0, -318 * k}, k);
  return logo;
}

}  // namespace game::ui
