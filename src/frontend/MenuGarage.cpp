// Menu: the garage, where vehicles are browsed, bought with coins or unlocked by videos.
#include "engine/core/Engine.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/CameraFlight.h"
#include "frontend/Menu.h"
#include "frontend/NumberText.h"
#include "frontend/PanelTween.h"
#include "popups/PopUpManager.h"
#include "progress/GameData.h"
#include "services/JAllCalls.h"
#include "services/JNotification.h"

namespace game {

namespace {

// Looks up a per-vehicle table without trusting the index: outside the table the result is T{}, so
// an empty string, 0 or a null pointer. With six entries, index 5 gives the last and index 6 gives
// 0. The sign is tested first because a negative int cast to size_t becomes huge.
template <class T>
T At(const std::vector<T>& table, int i) {
  return i >= 0 && static_cast<size_t>(i) < table.size() ? table[static_cast<size_t>(i)] : T{};
}

void SetFill(engine::Image* bar, float amount) {
  if (bar) bar->SetFillAmount(amount);
}

}  // namespace

// Redraws the whole garage page from curretVehicleIndex, so it must run again after anything that
// changes the index or the ownership.
void Menu::CheckDetail() {
  const int i = curretVehicleIndex;
  if (vehicleNameTxt) vehicleNameTxt->SetText(At(vehicleName, i));
  if (priceText) priceText->SetText(At(priceInString, i));
  if (topSpeedTxt) topSpeedTxt->SetText("Top Speed: " + ShortestDecimal(At(topSpeed, i)) + "mph");
  SetFill(speedBar, At(speed, i));
  SetFill(brakeBar, At(brake, i));
  SetFill(handlingBar, At(handling, i));

  // Hiding every car first leaves just the current one visible, whichever was shown before. Entry
  // 0 is skipped.
  for (size_t n = 1; n < cars.size(); ++n) panel::SetActive(cars[n], false);
  // Both arrows come back on before the end checks, otherwise one hidden at the first or last
  // vehicle would stay hidden after stepping away.
  panel::SetActive(nextVehicle, true);
  panel::SetActive(backVehicle, true);
  if (i == 1) panel::SetActive(backVehicle, false);
  if (i == kVehicleCount) panel::SetActive(nextVehicle, false);
  panel::SetActive(At(cars, i), true);

  const bool owned = GameData::IsVehicleUnlock(i);
  const bool forSale = !owned && garageOnSale;
  panel::SetActive(vehicleBuyBtn, forSale);
  panel::SetActive(parkNowBtn, owned);  // a locked vehicle offers its price and videos instead
  panel::SetActive(vehiclePurchasedSymbol, owned);
  panel::SetActive(watchToUnlockCar, forSale);
  // Has to follow the price text set above, which it overwrites.
  if (!owned && !garageOnSale && priceText) priceText->SetText(kNotForSale);
  if (forSale) {
    // Videos still owed: 10 needed and 3 watched gives 7. CarVideoWatched compares against this
    // number.
    watchCount_ = At(watchNTime, i) - GameData::AlreadyWatchVideo(i);
    ShowWatchCount(i);
  }
}

// Works from the stored count rather than watchCount_, so the label is right straight after a
// video has been recorded.
void Menu::ShowWatchCount(int i) {
  if (watchToUnlockCarNText)
    watchToUnlockCarNText->SetText(
        std::to_string(At(watchNTime, i) - GameData::AlreadyWatchVideo(i)) + "X VIDEO");
}

// PageStep refuses a step past the last vehicle or within the debounce time, and then nothing is
// redrawn.
void Menu::OnNextVehicle() {
  if (PageStep(curretVehicleIndex, +1, kVehicleCount)) CheckDetail();
}

void Menu::OnPreVehicle() {
  if (PageStep(curretVehicleIndex, -1, kVehicleCount)) CheckDetail();
}

// The garage's back button always returns to level selection.
void Menu::OnGarageBack() {
  if (!IsClicable()) return;
  OnClick();
  DeTweenGarage();
  // Called by name once the garage has had time to slide off, so TweenSelection must stay in the
  // ENGINE_NAMED_METHODS list.
  Invoke("TweenSelection", 0.56f);
}

void Menu::OnPurchase() {
  if (!garageOnSale) return;
  const int i = curretVehicleIndex;
  const int cost = At(price, i);
  // Having exactly the price is enough to buy.
  if (GameData::GetCoins() < cost) {
    if (noCoinsTxt)
      noCoinsTxt->SetText("It costs " + IndianGrouping(cost) + " coins and you have " +
                          IndianGrouping(GameData::GetCoins()) +
                          ".\nWatch a video to get 200 coins.");
    panel::SetActive(noCoinsPanel, true);
    return;
  }
  {
    // The inner block ends the batch before the page and the coin display are refreshed.
    engine::PrefsBatch purchase;  // the coins and the vehicle are saved together or not at all
    GameData::AddCoins(-cost);
    GameData::UnLockVehicle(i, "true");
  }
  panel::SetActive(vehicleUnlockPanel, true);
  CheckDetail();
  UpdateCurrency();
}

void Menu::OnVehicleUnlockPanelClose() {
  if (auto* s = JAllCalls::instance) s->HideAll();
  panel::SetActive(vehicleUnlockPanel, false);
  OnClick();
}

void Menu::OnCloseNoCoinsPanel() {
  OnClick();
  panel::SetActive(noCoinsPanel, false);
}

void Menu::OnWatchToUnlockCar() {
  if (!garageOnSale) return;
  const int i = curretVehicleIndex;
  // Set before the video is requested, so the reward's purpose is already known when the answer
  // comes.
  rewardFor = "Car";
  watchCount = 0;  // each press asks for one video of its own
  if (auto* s = JAllCalls::instance) s->GiveRewards();
  watchCount_ = At(watchNTime, i) - GameData::AlreadyWatchVideo(i);
  ShowWatchCount(i);
  if (PopUpManager* p = PopUpManager::instance)
    p->SetMessage(PopUpManager::TypeOfButton::retry, PopUpManager::TypeOfMessage::pleaseWait);
}

// One video of a vehicle's unlock run was watched to the end. The next one waits until the
// player asks for it: videos never follow each other unasked.
void Menu::CarVideoWatched() {
  const int i = curretVehicleIndex;
  ++watchCount;
  if (PopUpManager* p = PopUpManager::instance) p->OnClosePopUP();
  // The press reset watchCount, so it is 1 here. With 3 owed, 1 < 3 stores one more and announces
  // 2; with 1 owed, the vehicle unlocks.
  if (watchCount < watchCount_) {
    GameData::SetAlreadyWatchVideo(i, GameData::AlreadyWatchVideo(i) + 1);
    rewardFor.clear();
    watchCount = 0;
    if (JNotification* n = JNotification::instance)
      n->ToastMessage(std::to_string(watchCount_ - 1) + " more to unlock this vehicle");
  } else {
    GameData::UnLockVehicle(i, "true");
    rewardFor.clear();
    panel::SetActive(onWatchSuccessForCarPanel, true);
    CheckDetail();
    watchCount = 0;
  }
  ShowWatchCount(i);
}

void Menu::LoadRewardAgain() {
  if (auto* s = JAllCalls::instance) s->GiveRewards();
}

void Menu::CloseSuccCarPanel() { panel::SetActive(onWatchSuccessForCarPanel, false); }

void Menu::ParentToGarageCam() {
  if (!camAnim || !garageCam) return;
  camAnim->SetEnabled(false);
  GameObject* cam = camAnim->gameObject();
  // Makes the camera a sibling of garageCam, so that the target's local position and rotation mean
  // the same for both.
  cam->SetParent(garageCam->parent(), true);
  const engine::Transform& target = garageCam->transform();
  engine::TweenArgs move = panel::Args(2, 0);
  move.SetVec(target.localPosition());
  engine::tween::MoveTo(cam, std::move(move));
  engine::TweenArgs turn = panel::Args(2, 0);
  turn.rotation = target.localRotation();
  engine::tween::RotateTo(cam, std::move(turn));
}

}  // namespace game
