// The big house ad (a full-screen picture with its close button) and the small house ad (a
// game icon with a caption that hangs near the top-left corner).
#include "content/houseads/HouseAdParts.h"
#include "crosspromo/BigAd2017.h"
#include "crosspromo/SmallAd2017.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game::houseads {

using engine::TextAnchor;

namespace {
// The picture's centre, from the canvas's top-left corner, until a results screen moves it.
constexpr Vec2 kSmallAdAt{115, -150};
constexpr Vec2 kBigPicture{960, 540};
}  // namespace

GameObject* BuildSmallAd(GameObject* canvas, SmallAd2017& small) {
  GameObject* screen = Fill(canvas, "SmallAd");  // no picture of its own: clicks pass by
  engine::Image* pic = PictureSlot(screen, "AdPic", kTopLeft, kSmallAdAt, {84, 84});
  GameObject* card = pic->gameObject();
  auto& place = engine::RectTransform::Ensure(*card);
  place.SetPivot({0.5f, 0.5f});  // the position names the picture's centre
  place.SetAnchoredPosition(kSmallAdAt);
  engine::Image* caption = Box(card, "Caption", kRight, {128, 0}, {128, 60}, colors::panel);
  caption->raycastTarget = false;
  Label(caption->gameObject(), "Free", kTop, {0, -4}, {120, 28}, "FREE GAME", 17, colors::gold,
        TextAnchor::MiddleCenter, true);
  Label(caption->gameObject(), "Play", kBottom, {0, 6}, {120, 24}, "PLAY NOW", 15);
  Box(card, "AdTag", kTopLeft, {0, 0}, {30, 18}, colors::gold)->raycastTarget = false;
  Label(card, "AdTagText", kTopLeft, {0, 0}, {30, 18}, "AD", 13, colors::dark,
        TextAnchor::MiddleCenter, true);
  // The close control hides the small ad and has it pick its next picture.
  MakeButton(
      caption->gameObject(), "Close", kTopRight, {13, 13}, {26, 26}, "x", colors::grey,
      [screen, &small] {
        screen->SetActive(false);
        small.Close();
      },
      16);
  small.adPic = pic;
  screen->SetActive(false);
  return screen;
}

GameObject* BuildBigAd(GameObject* canvas, BigAd2017& big) {
  GameObject* screen = Fill(canvas, "BigAd");
  GameObject* panel = DimmedPanel(screen, {1000, 650});
  Label(panel, "Sponsored", kTopLeft, {20, -6}, {400, 40}, "OUR OTHER GAMES", 22, colors::gold,
        TextAnchor::MiddleLeft, true);
  engine::Image* pic = PictureSlot(panel, "BigAdPic", kTop, {0, -46}, kBigPicture);
  pic->SetPreserveAspect(true);
  pic->gameObject()->SetActive(false);  // ShowBigAd brings it up
  PressesButtonOf(panel, "GetIt", kBottom, {0, 8}, {300, 50}, "GET IT FREE", colors::green, pic);
  CloseButton(panel, OnDisplay([](JAdsHandler& h) { h.OnCloseBigAd(); }));
  big.bigAdPic = pic;
  screen->SetActive(false);
  return screen;
}

}  // namespace game::houseads
