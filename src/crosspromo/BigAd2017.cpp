/*
 * Keeps one large picture ready and offers it to JAdsHandler through hooks. Initialize leads
 * through Fetch and Build to AddImages, where canShow turns true if the picture arrived.
 * CallBackFinishWork enters the same path at Build with another game. The hooks look up the
 * instance at each call, so they do nothing once the component is gone.
 */
#include "crosspromo/BigAd2017.h"

#include "crosspromo/AdsDataHelper.h"
#include "crosspromo/HouseAdsReport.h"
#include "crosspromo/JMoreGameList.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "services/JAdController.h"
#include "services/JAdsHandler.h"

namespace game {

namespace {
std::string PictureBase() {
  // Without the controller the base is empty, which PictureAddress refuses, so no download starts.
  const JAdController* ads = JAdController::instance;
  return ads ? ads->imagePathUrl : std::string();
}
}  // namespace

void BigAd2017::Awake() {
  instance = this;
  auto& hooks = JAdsHandler::screens;
  hooks.bigAdCanShow = [] { return instance && instance->canShow; };
  hooks.bigAdCanClickable = [] { return instance && instance->canclickable; };
  hooks.bigAdShow = [] {
    if (instance) instance->ShowBigAd();
  };
  hooks.bigAdInitialize = [] {
    if (instance) instance->Initialize();
  };
}

void BigAd2017::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void BigAd2017::Initialize() {
  engine::DontDestroyOnLoad(gameObject());
  fetchedList.clear();
  Fetch();
}

void BigAd2017::Fetch() {
  const AdsDataHelper* config = AdsDataHelper::instance;
  if (!config) return;
  fetchedList.push_back(JMoreGameClass::From(config->bigAdGame));
  _UnInstalledList = fetchedList;
  StartRoutine(Build());
}

engine::Routine BigAd2017::Build() {
  moreGamesTextues.assign(_UnInstalledList.size(), nullptr);
  const std::string base = PictureBase();
  for (size_t i = 0; i < _UnInstalledList.size(); ++i) {
    // A fresh holder for each build means that a failed download leaves it empty. For id "abc" and
    // an empty playMod, the names tried are "abcBigAd.jpg" and then "abc.jpg".
    moreGamesTextues[i] = std::make_shared<TextureHolder>();
    const std::string id = _UnInstalledList[i].gameId;
    co_await PictureDownload::FetchWithFallback(moreGamesTextues[i], base,
                                                id + "BigAd" + playMod + ".jpg", id + ".jpg");
  }
  AddImages();
}

void BigAd2017::AddImages() {
  // Withdrawn first, so that a rebuild without a picture doesn't leave the ad available from the
  // previous build.
  canShow = false;
  if (moreGamesTextues.empty() || !moreGamesTextues[0] || !moreGamesTextues[0]->texture) {
    ReportHouseAds();
    return;
  }
  auto picture = PictureFromTexture(moreGamesTextues[0]);
  if (bigAdPic) bigAdPic->SetSprite(picture);
  OpenOnClick(bigAdPic, _UnInstalledList[0].marketUrl);
  canShow = picture != nullptr;
  ReportHouseAds();
}

void BigAd2017::ShowBigAd() {
  if (bigAdPic) bigAdPic->gameObject()->SetActive(true);
  if (JAdsHandler* display = JAdsHandler::instance; display && !_UnInstalledList.empty())
    display->closeUrl = _UnInstalledList[0].marketUrl;
}

void BigAd2017::CallBackFinishWork() {
  _UnInstalledList.clear();
  // With no list or an empty one, Build has nothing to download and AddImages leaves canShow
  // false.
  const JMoreGameList* list = JMoreGameList::instance;
  if (list && !list->_UnInstalledList.empty())
    _UnInstalledList.push_back(list->_UnInstalledList.front());
  StartRoutine(Build());
}

}  // namespace game
