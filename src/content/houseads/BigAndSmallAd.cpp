// The big house ad (a full-screen picture with its close button) and the small house ad (a
// game icon with a caption that hangs near the top-left corner).
#include "content/houseads/HouseAdParts.h"
#include "crosspromo/BigAd2017.h"
#include "crosspromo/SmallAd2017.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game::houseads {

using engine::TextAnchor;

namespace {
// The picture's centre, from the canvas's top-left corner, until a results screen moves it.
constexpr Vec2 kSmallAdAt{115, -150};
constexpr Hang kFromTopLeft{{0, 1}, {0.5f, 0.5f}};
constexpr Vec2 kBigPicture{960, 540};
}  // namespace

GameObject* BuildSmallAd(GameObject* canvas, SmallAd2017& small) {
  GameObject* screen = Fill(canvas, "SmallAd");  // no picture of its own: clicks pass by
  engine::Image* pic = PictureSlot(screen, "AdPic", kFromTopLeft, {84, 84}, kSmallAdAt);
  GameObject* card = pic->gameObject();
  GameObject* caption = Box(card, "Caption", hang::left, {128, 60}, {84, 0}, kPanel)->gameObject();
  caption->GetComponent<engine::Image>()->raycastTarget = false;
  Label(caption, "Free", "FREE GAME", 17, hang::top, {120, 28}, {0, -4}, TextAnchor::MiddleCenter,
        colors::gold, true);
  Label(caption, "Play", "PLAY NOW", 15, hang::bottom, {120, 24}, {0, 6});
  Box(card, "AdTag", hang::topLeft, {30, 18}, {0, 0}, colors::gold)->raycastTarget = false;
  Label(card, "AdTagText", "AD", 13, hang::topLeft, {30, 18}, {0, 0}, TextAnchor::MiddleCenter,
        colors::dark, true);
  // The close control hides the small ad and has it pick its next picture.
  MakeButton(
      caption, "Close", "x", hang::topRight, {26, 26}, {13, 13}, colors::buttonGrey,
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
  Label(panel, "Sponsored", "OUR OTHER GAMES", 22, hang::topLeft, {400, 40}, {20, -8},
        TextAnchor::MiddleLeft, colors::gold, true);
  engine::Image* pic = PictureSlot(panel, "BigAdPic", hang::top, kBigPicture, {0, -46});
  pic->preserveAspect = true;
  pic->gameObject()->SetActive(false);  // ShowBigAd brings it up
  PressesButtonOf(panel, "GetIt", "GET IT FREE", hang::bottom, {300, 50}, {0, 8},
                  colors::buttonGreen, pic);
  CloseButton(panel, OnDisplay([](JAdsHandler& h) { h.OnCloseBigAd(); }));
  big.bigAdPic = pic;
  screen->SetActive(false);
  return screen;
}

}  // namespace game::houseads
