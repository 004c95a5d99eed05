/*
 * Builds the ad overlay and the banner strip once, hidden, then copies the state held by LocalAds
 * onto them every frame. No ad state is stored here: a frame advances the LocalAds clock first and
 * draws afterwards, so an ad that ends in that tick is hidden in the same frame. The close button
 * only calls LocalAds::Close, and the next drawing picks up the result.
 */
#include "engine/platform/LocalAdStage.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/LocalAds.h"
#include "engine/platform/MobileAdNetwork.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

const Color kVeil = Color::FromBytes(8, 10, 18, 235);
const Color kCard = Color::FromBytes(32, 44, 78);
const Color kAccent = Color::FromBytes(255, 196, 38);
const Color kBannerColor = Color::FromBytes(22, 120, 90);

// Anchors and pivot are the same point, so `pos` is the distance between that point of the parent
// and the same point of the element. With {1, 1} and {-20, -30}, the close button's top right
// corner lies 20 left of the card's and 30 below it.
GameObject* Element(GameObject* parent, const char* name, Vec2 anchor, Vec2 size, Vec2 pos) {
  GameObject* o = GameObject::Create(name, parent);
  RectTransform& r = RectTransform::Ensure(*o);
  r.SetAnchors(anchor, anchor);
  r.SetPivot(anchor);
  r.SetSizeDelta(size);
  r.SetAnchoredPosition(pos);
  return o;
}

Image* Block(GameObject* parent, const char* name, Vec2 anchor, Vec2 size, Vec2 pos, Color c) {
  auto* image = Element(parent, name, anchor, size, pos)->AddComponent<Image>();
  image->SetColor(c);
  return image;
}

Text* Caption(GameObject* parent, const char* name, Vec2 size, Vec2 pos, int fontSize, Color c) {
  auto* t = Element(parent, name, {0.5f, 0.5f}, size, pos)->AddComponent<Text>();
  t->SetFontSize(fontSize);
  t->SetColor(c);
  t->SetAlignment(TextAnchor::MiddleCenter);
  t->SetBold(true);
  // Captions are no click targets, as the close label covers the whole of its button.
  t->raycastTarget = false;
  return t;
}

const char* TitleOf(LocalAdKind kind) {
  switch (kind) {
    case LocalAdKind::Card:
      return "ZELMORVANE OFF-ROAD";
    case LocalAdKind::SkippableVideo:
      return "VIDEO AD";
    case LocalAdKind::Rewarded:
      return "REWARDED VIDEO";
  }
  return "";
}

}  // namespace

void LocalAdStage::Ensure() {
  // Without a current engine the call does nothing, and LocalAds still keeps its loads and ads.
  if (Engine::current()) Get();
}

void LocalAdStage::Build() {
  GameObject* root = gameObject();
  overlay = GameObject::Create("AdOverlay", root);
  RectTransform::Ensure(*overlay).Stretch();
  overlay->AddComponent<Image>()->SetColor(kVeil);  // takes every click meant for the game below
  GameObject* card =
      Block(overlay, "AdCard", {0.5f, 0.5f}, {820, 460}, {0, 0}, kCard)->gameObject();
  Block(card, "AdStripe", {0.5f, 1}, {820, 14}, {0, 0}, kAccent)->raycastTarget = false;
  title = Caption(card, "AdTitle", {760, 80}, {0, 80}, 50, kAccent);
  line = Caption(card, "AdLine", {760, 60}, {0, -10}, 30, Color::white);
  progressBack = Block(card, "AdProgressBack", {0.5f, 0.5f}, {640, 26}, {0, -100},
                       Color::FromBytes(12, 16, 30))
                     ->gameObject();
  progress = Block(progressBack, "AdProgress", {0.5f, 0.5f}, {640, 26}, {0, 0}, kAccent);
  // The bar keeps its full width of 640 and is drawn only up to the fill amount, so Show sets one
  // fraction instead of resizing it.
  progress->SetType(Image::Type::Filled);
  progress->SetFillMethod(Image::FillMethod::Horizontal);
  progress->raycastTarget = false;
  auto* close =
      Block(card, "AdClose", {1, 1}, {140, 56}, {-20, -30}, Color::FromBytes(200, 60, 60));
  closeButton = close->gameObject();
  // This ends the ad as not watched to the end, so a rewarded video closed here early pays no
  // reward.
  closeButton->AddComponent<Button>()->onClick.AddListener([] { LocalAds::Close(); });
  closeButton->AddComponent<BackButton>();
  closeLabel = Caption(closeButton, "AdCloseLabel", {140, 56}, {0, 0}, 28, Color::white);
  overlay->SetActive(false);

  // The strip hangs from the root and not from the overlay, so it can show while there is no
  // full-screen ad.
  auto* strip = Block(root, "AdBanner", {0.5f, 1}, kBannerSize, {0, 0}, kBannerColor);
  banner = strip->gameObject();
  Caption(banner, "AdBannerText", kBannerSize - Vec2{20, 4}, {0, 0}, 26, Color::white)
      ->SetText("AD  -  Truck Yard: park the big rigs!");
  banner->SetActive(false);
}

void LocalAdStage::Update() {
  // Unscaled time is needed: a full-screen ad sets the time scale to 0, and scaled time would
  // never bring it to its end.
  LocalAds::Tick(Time::unscaledDeltaTime);
  Show();
}

void LocalAdStage::Show() {
  const LocalAds::OnScreen& ad = LocalAds::onScreen();
  if (banner->activeSelf() != LocalAds::bannerVisible())
    banner->SetActive(LocalAds::bannerVisible());
  if (overlay->activeSelf() != ad.active) overlay->SetActive(ad.active);
  if (!ad.active) return;
  title->SetText(TitleOf(ad.kind));
  // Length 0 marks a card, which has no countdown; the test also keeps the division below away
  // from zero.
  const bool video = ad.length > 0;
  progressBack->SetActive(video);
  if (video) {
    progress->SetFillAmount(ad.elapsed / ad.length);
    // Rounded up, so the count does not read 0 while time is left: 4.2 s into a 5 s video, the
    // remaining 0.8 s reads "1 s" and the bar stands at 0.84.
    const int left = static_cast<int>(std::ceil(std::max(0.0f, ad.length - ad.elapsed)));
    line->SetText(ad.kind == LocalAdKind::Rewarded
                      ? "Watch to the end for your reward: " + std::to_string(left) + " s"
                      : "Your game continues in " + std::to_string(left) + " s");
  } else {
    line->SetText("Drive the dunes. Free on the store.");
  }
  closeLabel->SetText(ad.kind == LocalAdKind::SkippableVideo ? "SKIP" : "CLOSE");
}

}  // namespace engine
