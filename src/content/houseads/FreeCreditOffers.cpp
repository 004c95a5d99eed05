/*
 * Builds the five offer rows of the free-credit page and wires each button to what it starts. The
 * channel and video offers call the JFreeCredit put on the page, while sign-in and the two shares
 * go through the JAllCalls instance. The amounts shown are label text only and are not passed to
 * any of these calls.
 */
#include "content/houseads/FreeCreditOffers.h"

#include <functional>
#include <string>

#include "content/ui/UiKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/JAds.h"
#include "services/JAllCalls.h"
#include "services/JFreeCredit.h"

namespace game {

using namespace ui;

namespace {

constexpr float kRowHeight = 72;

struct Offer {
  const char* name;
  const char* what;
  const char* pays;
  const char* caption;
  Color color;
};

// Rows hang from the top of the content area, 80 apart: index 4 starts at -328 and ends at -400,
// inside the 410 that BuildFreeCredit provides. A sixth row would not fit.
engine::Button* Row(GameObject* content, int index, const Offer& offer,
                    std::function<void()> onClick) {
  const float y = -8 - index * (kRowHeight + 8);
  GameObject* row =
      Box(content, offer.name, kTop, {0, y}, {760, kRowHeight}, Color::FromBytes(32, 48, 78))
          ->gameObject();
  Label(row, "What", kLeft, {20, 0}, {360, kRowHeight}, offer.what, 24, colors::text,
        engine::TextAnchor::MiddleLeft, true);
  Label(row, "Pays", kLeft, {390, 0}, {160, kRowHeight}, offer.pays, 24, colors::gold,
        engine::TextAnchor::MiddleLeft, true);
  return MakeButton(row, "Button", kRight, {-12, 0}, {190, 56}, offer.caption, offer.color,
                    std::move(onClick), 24);
}

// Looked up at each press, not while building, so the service may appear later; without one the
// press does nothing.
JAllCalls* Facade() { return JAllCalls::instance; }

}  // namespace

JFreeCredit* BuildFreeCreditOffers(GameObject* page, GameObject* content) {
  // The lambdas keep this bare pointer, so the rows must not outlive the page's component.
  auto* credit = page->AddComponent<JFreeCredit>();
  credit->subscribeYT =
      Row(content, 0, {"Subscribe", "Subscribe to our channel", "+1000", "SUBSCRIBE", colors::red},
          [credit] { credit->OnYoutubeSubscribeBy(); });
  credit->signInG =
      Row(content, 1, {"SignIn", "Sign in to play online", "+250", "SIGN IN", colors::blue}, [] {
        if (JAllCalls* f = Facade()) f->SignInGoogle();
      });
  credit->watchBtn =
      Row(content, 2, {"Watch", "Watch one of our videos", "+50", "WATCH", colors::green},
          [credit] { credit->WatchYouTubeVideo(); });
  Row(content, 3, {"Share", "Tell a friend about us", "+200", "SHARE", colors::orange}, [] {
    if (JAllCalls* f = Facade()) f->WhatsAppNormalShareToGetCoins();
  });
  Row(content, 4, {"GroupShare", "Share it with a group", "+1000", "SHARE", colors::orange}, [] {
    if (JAllCalls* f = Facade()) f->WhatsAppGroupShareToGetCoins();
  });
  return credit;
}

}  // namespace game
