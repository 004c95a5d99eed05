// Each house-ad screen drawn by the real renderer (skipped without a display) over a bright
// red scene canvas: the full-screen ones are opaque panels over a dimmed backdrop, the exit
// cards leave the middle of the screen to the game's own panel, and every picture shows where
// the layout puts it. The pictures are left in the test's temporary folder for a look.
#include <array>
#include <cstdlib>

#include "content/houseads/HouseAdScreens.h"
#include "content/promo/PromoArt.h"
#include "content/ui/UiKit.h"
#include "crosspromo/AdsDataHelper.h"
#include "crosspromo/BigAd2017.h"
#include "crosspromo/HouseAdRig.h"
#include "crosspromo/JMoreGameList.h"
#include "crosspromo/SmallAd2017.h"
#include "engine/platform/Log.h"
#include "engine/render/gl/GlFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "services/JAdsHandler.h"

using namespace gltest;
using game::promo::PromoPicture;

namespace {

using RGB = std::array<int, 3>;
// The scene's own colour. Tests compare with it exactly, so even a faint overlay on a spot that
// should be left alone fails them.
constexpr RGB kRed{255, 0, 0};

class HouseAdScreensPicture : public GlFixture {
 protected:
  void SetUp() override {
    GlFixture::SetUp();
    // A skip in the base SetUp returns from that function only, so without this check the building
    // below would go on with no display.
    if (IsSkipped()) return;
    engine::Log::SetQuiet(true);
    host().Build([this] {
      GameObject* scene = game::ui::Canvas("Scene", 0);
      // The fill covers the whole scene canvas with red, so whatever an ad screen leaves uncovered
      // or only dims can be told by its colour.
      game::ui::Fill(scene, "Red")->AddComponent<engine::Image>()->SetColor(Color::red);
      GameObject* display = GameObject::Create("Ads");
      display->AddComponent<game::AdsDataHelper>();
      handler = display->AddComponent<game::JAdsHandler>();
      game::BuildHouseAdScreens(display);
    });
    // The configuration is given directly, with no server or JAdController, so no configuration is
    // fetched and FillPictures supplies what downloads would have brought.
    game::AdsDataHelper::instance->Initialize(
        houseadtest::ConfigLine("g1", "g0", "g4", {"g0", "g1", "g2", "g3", "g4", "g5"}));
    FillPictures();
  }
  // This runs after a skipped SetUp as well. The static screens table is emptied before the
  // fixture takes down the objects it refers to.
  void TearDown() override {
    game::JAdsHandler::screens = {};
    GlFixture::TearDown();
  }

  // The pictures the server would have sent: the shipped art of the maker's games.
  void FillPictures() {
    const auto& games = game::promo::PromoGames();
    auto paint = [&](size_t i, PromoPicture kind) {
      return game::promo::PaintPromoPicture(games[i % games.size()], kind);
    };
    auto& list = *game::JMoreGameList::instance;
    list.featureSprite->SetSprite(paint(0, PromoPicture::Feature));
    list.exitSprite->SetSprite(paint(1, PromoPicture::ExitPic));
    // The holder shares the exit card's picture, so both show the same game.
    list.exitTexture = std::make_shared<game::TextureHolder>();
    list.exitTexture->texture = list.exitSprite->sprite();
    for (size_t i = 0; i < list.moreGameIcons.size(); ++i) {
      list.moreGameSprite.push_back(paint(i, PromoPicture::Icon));
      list.moreGameIcons[i]->SetSprite(list.moreGameSprite.back());
      list.moreGameIcons[i]->gameObject()->SetActive(true);
      // Six games fill the more-games tiles, but the second exit page has four, so games 4 and 5
      // get no tile there.
      if (i < 4) list.exitPics[i]->SetSprite(list.moreGameSprite.back());
    }
    // Called only when every tile has its picture and is active, so the listener works on the
    // final set.
    if (list.onIconsFilled) list.onIconsFilled();
    list.isExitPicReady = list.isMoreGameReady = true;
    auto& big = *game::BigAd2017::instance;
    big.bigAdPic->SetSprite(paint(4, PromoPicture::BigAd));
    big.canShow = true;
    // The small ad gets the first game's icon. No test here presses it, so the link only has to be
    // present.
    game::SmallAd2017::instance->SetPics(list.moreGameSprite[0], "https://example.test/g0");
  }

  // Shows a screen, runs one frame so that the change is in effect, and takes the shot. The name
  // becomes part of the picture's file name, so tests use different names to keep each other's
  // shots.
  PngImage Show(void (game::JAdsHandler::*show)(), const std::string& name) {
    (handler->*show)();
    host().Step();
    return Shoot("houseads_" + name);
  }
  static RGB At(const PngImage& p, Vec2 at) {
    const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
    return {p.At(x, y, 0), p.At(x, y, 1), p.At(x, y, 2)};
  }
  static RGB Centre(const PngImage& p, GameObject* o) { return At(p, Host::ScreenCentreOf(o)); }
  // Screen point `fx`, `fy` of the way across an element.
  static Vec2 Inside(GameObject* o, float fx, float fy) {
    // The fractions run from the rectangle's x and y edges, so (0.01, 0.5) is a point one
    // hundredth of the width in from the left edge, at half height. The result is in screen
    // pixels, as At expects.
    const engine::Rect r = o->GetComponent<engine::RectTransform>()->WorldRect();
    return engine::Canvas::CanvasToScreen({r.x + r.width * fx, r.y + r.height * fy});
  }
  // Each channel is compared by itself. With the default of 24, values 200 and 224 match and 200
  // and 225 do not, which leaves room for the scaling of a picture to its place on screen.
  static bool Near(RGB a, RGB b, int tolerance = 24) {
    for (int c = 0; c < 3; ++c)
      if (std::abs(a[c] - b[c]) > tolerance) return false;
    return true;
  }
  static RGB Rgb(Color c) {
    // Adding a half rounds to the nearest step instead of cutting off: 0.5 gives 127.5 and so 128.
    return {int(c.r * 255 + 0.5f), int(c.g * 255 + 0.5f), int(c.b * 255 + 0.5f)};
  }
  // The picture's own colour at its centre.
  static RGB PictureCentre(engine::Image* image) {
    // Read from the picture's own pixels, not from the screen, so it can be compared with the shot
    // at the centre of the element that shows it.
    const Color c =
        image->sprite()->GetPixel(image->sprite()->width() / 2, image->sprite()->height() / 2);
    return Rgb(c);
  }
  // Pure red must come through at 41 to 109 of 255, roughly 16 to 43 percent. The lower bound
  // rules out an opaque black backdrop, the upper one a missing backdrop, and the limits on green
  // and blue a coloured one.
  static bool Dimmed(RGB c) { return c[0] > 40 && c[0] < 110 && c[1] < 20 && c[2] < 20; }
  GameObject* Find(const std::string& path) {
    return host().engine().Find("Ads/AdsCanvas/" + path);
  }

  game::JAdsHandler* handler = nullptr;
};

TEST_F(HouseAdScreensPicture, FullScreensAreOpaquePanelsOverADimmedBackdrop) {
  const struct {
    void (game::JAdsHandler::*show)();
    const char* name;
  } screens[] = {{&game::JAdsHandler::ShowCBigAds, "BigAd"},
                 {&game::JAdsHandler::ShowMoreGame, "MoreGames"},
                 {&game::JAdsHandler::ShowFreeCredit, "FreeCredit"}};
  for (const auto& s : screens) {
    // Hides the screen of the previous row, so that each shot shows one screen and its backdrop
    // alone.
    handler->HideAll();
    const PngImage p = Show(s.show, s.name);
    // Two opposite corners, four pixels in, lie outside the panel, so the backdrop has to reach
    // across the whole screen.
    EXPECT_TRUE(Dimmed(At(p, {4, 4}))) << s.name;
    EXPECT_TRUE(Dimmed(At(p, {kWidth - 4.0f, kHeight - 4.0f}))) << s.name;
    GameObject* panel = Find(std::string(s.name) + "/Panel");
    ASSERT_NE(panel, nullptr) << s.name;
    // A point just inside the panel's left edge shows plain panel and no content. The tolerance is
    // only 6 because red shining through a see-through panel would shift the colour further.
    EXPECT_TRUE(Near(At(p, Inside(panel, 0.01f, 0.5f)), Rgb(game::ui::colors::panel), 6)) << s.name;
    GameObject* close = Find(std::string(s.name) + "/Panel/Close");
    ASSERT_NE(close, nullptr);
    const Vec2 c = Host::ScreenCentreOf(close);
    // The centre of the close button has to lie on the screen, or a player could not press it.
    EXPECT_TRUE(c.x > 0 && c.x < kWidth && c.y > 0 && c.y < kHeight) << s.name;
    EXPECT_TRUE(handler->camera_Ads->activeInHierarchy());
  }
}

TEST_F(HouseAdScreensPicture, PicturesShowWhereTheLayoutPutsThem) {
  auto& list = *game::JMoreGameList::instance;
  const PngImage big = Show(&game::JAdsHandler::ShowCBigAds, "bigad_picture");
  engine::Image* pic = game::BigAd2017::instance->bigAdPic;
  EXPECT_TRUE(Near(Centre(big, pic->gameObject()), PictureCentre(pic)));

  handler->HideAll();
  const PngImage more = Show(&game::JAdsHandler::ShowMoreGame, "moregames_pictures");
  EXPECT_TRUE(
      Near(Centre(more, list.featureSprite->gameObject()), PictureCentre(list.featureSprite)));
  // Every tile is checked against its own picture, so a tile drawn in the wrong place or hidden
  // under another element fails by name.
  for (engine::Image* icon : list.moreGameIcons)
    EXPECT_TRUE(Near(Centre(more, icon->gameObject()), PictureCentre(icon)))
        << icon->gameObject()->name();
}

TEST_F(HouseAdScreensPicture, ExitCardsStandBesideTheGamesOwnPanel) {
  auto& list = *game::JMoreGameList::instance;
  const PngImage one = Show(&game::JAdsHandler::ShowExitPage, "exitpage");
  // Exact red in the middle means that the exit page has neither a panel nor a dimmed backdrop
  // there.
  EXPECT_EQ(At(one, {kWidth / 2.0f, kHeight / 2.0f}), kRed);
  EXPECT_TRUE(Near(Centre(one, list.exitSprite->gameObject()), PictureCentre(list.exitSprite)));
  // The exit page must already be open, since the info panel is opened on top of it. The probe
  // then reads near the panel's left edge, clear of its content.
  handler->OnShowInfoExitPage();
  host().Step();
  const PngImage info = Shoot("houseads_exitpage_info");
  EXPECT_TRUE(Near(At(info, Inside(handler->exitPageInfoContent[0], 0.05f, 0.5f)),
                   Rgb(game::ui::colors::dark), 6));

  handler->HideAll();
  const PngImage two = Show(&game::JAdsHandler::ShowExitPage2, "exitpage2");
  EXPECT_EQ(At(two, {kWidth / 2.0f, kHeight / 2.0f}), kRed);
  // The second page is probed close to the screen's edge as well, so the middle column stays free
  // beyond the centre point.
  EXPECT_EQ(At(two, {kWidth / 2.0f, 4}), kRed);
  for (engine::Image* tile : list.exitPics)
    EXPECT_TRUE(Near(Centre(two, tile->gameObject()), PictureCentre(tile)))
        << tile->gameObject()->name();
}

TEST_F(HouseAdScreensPicture, TheSmallAdIsAnIconInTheCornerAndLeavesTheRestAlone) {
  const PngImage p = Show(&game::JAdsHandler::ShowCBannerAds, "smallad");
  engine::Image* pic = game::SmallAd2017::instance->adPic;
  EXPECT_TRUE(Near(Centre(p, pic->gameObject()), PictureCentre(pic)));
  EXPECT_EQ(At(p, {kWidth / 2.0f, kHeight / 2.0f}), kRed);
  // The far corner is exact red too, so the small ad brings no backdrop that dims the scene.
  EXPECT_EQ(At(p, {kWidth - 4.0f, 4}), kRed);
  const Vec2 at = Host::ScreenCentreOf(pic->gameObject());
  // The icon's centre must lie in the first quarter of the width and the first third of the
  // height, which keeps it in its corner without fixing the exact position.
  EXPECT_LT(at.x, kWidth / 4.0f);
  EXPECT_LT(at.y, kHeight / 3.0f);
}

}  // namespace
