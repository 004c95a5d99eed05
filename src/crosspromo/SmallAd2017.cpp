/*
 * Keeps one offered game's picture on an image and its store address behind that image's button.
 * Awake publishes the object and fills the handler's hooks; SetPics supplies the first picture,
 * sets canShow and records how many games are on offer. DeTween and Close both go through
 * NewPicture, which does nothing while canShow is false.
 */
#include "crosspromo/SmallAd2017.h"

#include "crosspromo/HouseAdsReport.h"
#include "crosspromo/JMoreGameList.h"
#include "engine/core/Random.h"
#include "engine/platform/OpenUrl.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "services/JAdsHandler.h"

namespace game {

void SmallAd2017::Awake() {
  instance = this;
  auto& hooks = JAdsHandler::screens;
  // The hooks look up the static instance at call time, so once OnDestroy has cleared it they
  // answer false or do nothing.
  hooks.smallAdCanShow = [] { return instance && instance->canShow; };
  hooks.smallAdDeTween = [] {
    if (instance) instance->DeTween();
  };
  hooks.smallAdMoveTo = [](float x, float y) {
    if (instance && instance->adPic)
      engine::RectTransform::Ensure(*instance->adPic->gameObject()).SetAnchoredPosition({x, y});
  };
}

void SmallAd2017::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void SmallAd2017::SetPics(std::shared_ptr<engine::Texture> picture, const std::string& url) {
  canShow = true;
  if (adPic) {
    adPic->SetSprite(std::move(picture));
    if (auto* button = adPic->gameObject()->GetComponent<engine::Button>())
      button->onClick.AddListener([url] { engine::OpenUrl::Open(url); });
  }
  const JMoreGameList* list = JMoreGameList::instance;
  currentMoreGameCount = list ? static_cast<int>(list->_UnInstalledList.size()) : 0;
  ReportHouseAds();
}

void SmallAd2017::DeTween() { NewPicture(); }

void SmallAd2017::Close() { NewPicture(); }

void SmallAd2017::NewPicture() {
  if (!canShow) return;
  const int n = engine::Random::Range(0, currentMoreGameCount);
  const JMoreGameList* list = JMoreGameList::instance;
  // The count dates from SetPics and the lists may have changed since, so the index is checked
  // against both before picture and address are taken from the same position.
  if (!list || n < 0 || static_cast<size_t>(n) >= list->moreGameSprite.size() ||
      !list->moreGameSprite[static_cast<size_t>(n)] ||
      static_cast<size_t>(n) >= list->_UnInstalledList.size())
    return;  // that game's picture failed: the previous picture and link stay
  if (adPic) adPic->SetSprite(list->moreGameSprite[static_cast<size_t>(n)]);
  OpenOnClick(adPic, list->_UnInstalledList[static_cast<size_t>(n)].marketUrl);
}

}  // namespace game
