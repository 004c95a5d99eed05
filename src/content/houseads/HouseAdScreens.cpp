#include "content/houseads/HouseAdScreens.h"

#include "content/houseads/FreeCreditOffers.h"
#include "content/houseads/HouseAdParts.h"
#include "crosspromo/BigAd2017.h"
#include "crosspromo/JMoreGameList.h"
#include "crosspromo/SmallAd2017.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "services/JAdsHandler.h"

namespace game {

namespace {

using namespace houseads;

// Over the pop-ups (20) and every scene canvas.
constexpr int kAdsCanvasOrder = 30;

template <class T>
T& Ensure(GameObject* o) {
  if (T* t = o->GetComponent<T>()) return *t;
  return *o->AddComponent<T>();
}

// The ads canvas's camera looks at empty space far below the world, so while it is on it
// adds no second view of the scene; the canvas itself draws over every view.
GameObject* BuildAdsCamera(GameObject* display) {
  GameObject* o = GameObject::Create("AdsCamera", display);
  o->transform().SetLocalPosition({0, -10000, 0});
  auto* camera = o->AddComponent<engine::Camera>();
  camera->depth = 50;
  camera->nearClipPlane = 0.3f;
  camera->farClipPlane = 1;
  o->SetActive(false);
  return o;
}

}  // namespace

HouseAdScreens BuildHouseAdScreens(GameObject* display) {
  auto& list = Ensure<JMoreGameList>(display);
  auto& big = Ensure<BigAd2017>(display);
  auto& small = Ensure<SmallAd2017>(display);
  big.canclickable = false;  // the close button closes the big ad at the first press

  HouseAdScreens s;
  s.canvas = ui::Canvas("AdsCanvas", kAdsCanvasOrder);
  s.canvas->SetParent(display, false);
  s.camera = BuildAdsCamera(display);
  std::vector<GameObject*> info;
  GameObject* smallAd = BuildSmallAd(s.canvas, small);
  GameObject* exitPage = BuildExitPage(s.canvas, list, info);
  GameObject* exitPage2 = BuildExitPage2(s.canvas, list);
  GameObject* moreGames = BuildMoreGames(s.canvas, list);
  GameObject* bigAd = BuildBigAd(s.canvas, big);
  GameObject* freeCredit = BuildFreeCredit(s.canvas, &s.freeCreditContent);
  BuildFreeCreditOffers(freeCredit, s.freeCreditContent);
  auto* canvas = s.canvas->GetComponent<engine::Canvas>();
  canvas->SetEnabled(false);

  if (auto* h = display->GetComponent<JAdsHandler>()) {
    h->canvas_Ads = canvas;
    h->camera_Ads = s.camera;
    h->_bigAd2017 = &big;
    h->_smallAd2017 = &small;
    h->_moreGame2017 = &list;
    h->exitPage = exitPage;
    h->exitpage2 = exitPage2;
    h->bigAd = bigAd;
    h->smallAd = smallAd;
    h->freeCreditPage = freeCredit;
    h->moreGameContent = {moreGames};
    h->exitPageInfoContent = info;
    h->smallAdPicture = small.adPic ? small.adPic->gameObject() : nullptr;
  }
  return s;
}

}  // namespace game
