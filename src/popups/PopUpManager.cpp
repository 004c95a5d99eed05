/*
 * Runs a single reusable message box that is hidden by scale rather than by deactivation.
 * SetMessage picks the button layout, drops the old listeners, writes the wording, wires the
 * action for the message kind and then grows the box. The button handlers pass the request on to
 * the menu or the service facade, and the watch handlers then close the box through OnClosePopUP,
 * which shrinks it and plays a click.
 */
#include "popups/PopUpManager.h"

#include <array>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frontend/Menu.h"
#include "services/JAllCalls.h"

namespace game {

namespace {

struct Wording {
  const char* title;
  const char* top;
  const char* middle;
  const char* bottom;
};

// In the order of TypeOfMessage.
constexpr std::array<Wording, 9> kWording{{
    {"AWESOME", "CONGRATULATIONS!", "You just unlock a new Level",
     "Would you like to share about this with friends"},
    {"AWESOME", "CONGRATULATIONS!", "You just unlock a new Vehicle",
     "Would you like to share about this with friends"},
    {"AWESOME", "CONGRATULATIONS!", "You just reward some Coins",
     "Would you like to get some more free Coins ?"},
    {"AWESOME", "CONGRATULATIONS!", "You just reward some Gems",
     "Would you like to get some more free GEMS ?"},
    {"LOADING", "PLEASE WAIT!", "If Video don\u2019t load please click retry\n", ""},
    {"AWESOME", "CONGRATULATIONS!", "You just reward 250 coins for first time login", ""},
    {"AWESOME", "CONGRATULATIONS!", "You just reward 250 coins for first time login", ""},
    {"AWESOME", "CONGRATULATIONS!",
     "You just rewarded some 1,000 coins for subscribing our channel", ""},
    {"NOT ENOUGH COINS", "SORRY!", "You do not have enough Coins for this",
     "Pick up Coins in the levels or get free Coins in the menu"},
}};

void SetText(engine::Text* t, const char* s) {
  if (t) t->SetText(s);
}

void SetActive(engine::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

// Sets only x and y, so the tween is given no target for z.
engine::TweenArgs ScaleArgs(float s) {
  engine::TweenArgs a;
  a.x = s;
  a.y = s;
  a.time = 0.45f;
  a.easetype = "easeOutSine";
  return a;
}

}  // namespace

void PopUpManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void PopUpManager::SetMessage(TypeOfButton tB, TypeOfMessage tm) {
  ShowButtons(tB);
  // The buttons are shared by all messages. Without this, a coin offer shown twice would run
  // OnWatchToGetCoins twice on one press, and an older message's action could run under a newer
  // text.
  if (yesBtn) yesBtn->onClick.RemoveAllListeners();
  if (retryBtn) retryBtn->onClick.RemoveAllListeners();
  if (SetWording(tm)) AddAction(tm);
  engine::tween::ScaleTo(gameObject(), ScaleArgs(1));
}

void PopUpManager::ShowButtons(TypeOfButton tB) {
  // The retry button has no group of its own, so its own object is switched.
  engine::GameObject* retry = retryBtn ? retryBtn->gameObject() : nullptr;
  // Everything is hidden first, so whichever layout was up before, only the requested one remains.
  SetActive(okGroup, false);
  SetActive(yesNoGroup, false);
  SetActive(retry, false);
  switch (tB) {
    case TypeOfButton::retry:
      SetActive(retry, true);
      break;
    case TypeOfButton::yesNo:
      SetActive(yesNoGroup, true);
      break;
    case TypeOfButton::ok:
      SetActive(okGroup, true);
      break;
  }
}

bool PopUpManager::SetWording(TypeOfMessage tm) {
  const auto index = static_cast<size_t>(tm);
  // The kind is used as a row number, so the table must keep the enum's order: notEnoughCoins is 8
  // and reads the ninth row. A negative value becomes huge in the unsigned cast and fails this
  // same check.
  if (index >= kWording.size()) return false;
  const Wording& w = kWording[index];
  SetText(titleTxt, w.title);
  SetText(destTTxt, w.top);
  SetText(destMTxt, w.middle);
  SetText(destBTxt, w.bottom);
  return true;
}

// Relies on SetMessage having cleared both buttons, since it only adds listeners. The layout is
// chosen separately: pleaseWait wires the retry button alone, so its action can be reached only
// with the retry layout.
void PopUpManager::AddAction(TypeOfMessage tm) {
  using M = TypeOfMessage;
  switch (tm) {
    case M::GetCoins_Succ:
    case M::notEnoughCoins:
      if (yesBtn) yesBtn->onClick.AddListener([this] { OnWatchToGetCoins(); });
      break;
    case M::GetGems_Succ:
      if (yesBtn) yesBtn->onClick.AddListener([this] { OnWatchToGetGmes(); });
      break;
    case M::pleaseWait:
      if (retryBtn) retryBtn->onClick.AddListener([this] { ShowRewardVideo(); });
      break;
    case M::facebookloginSucc:
    case M::googleloginsucc:
    case M::youtubsubsSucc:
      if (yesBtn) yesBtn->onClick.AddListener([this] { OnClosePopUP(); });
      break;
    case M::levelisUnlock_Succ:
    case M::playerIsUnlock_Succ:
      break;
  }
}

void PopUpManager::OnClosePopUP() {
  engine::Transform& t = transform();
  if (engine::Time::timeScale == 0) {
    // Paused: the shrinking tween would not advance.
    const engine::Vec3 s = t.localScale();
    // Collapses the box at once while keeping its depth: a scale of (1, 1, 1) becomes (0, 0, 1).
    t.SetLocalScale({0, 0, s.z});
  }
  engine::tween::ScaleTo(gameObject(), ScaleArgs(0));
  // The click plays only when the stored setting is exactly "On".
  if (engine::Prefs::GetString("Sound") == "On") {
    engine::Vec3 at{0, 0, 0};
    // Without a main camera the click is placed at the origin.
    if (engine::Camera* cam = engine::Camera::main()) at = cam->transform().position();
    engine::Resources::Instantiate("ButtonClick", at, engine::Quat{1, 0, 0, 0});
  }
}

void PopUpManager::OnWatchToGetCoins() {
  if (Menu* m = Menu::instance) m->OnWatchToGet200();
  // The box closes even when there is no menu to take the request.
  OnClosePopUP();
}

void PopUpManager::OnWatchToGetGmes() {
  if (Menu* m = Menu::instance) m->OnWatchToGet200();
  OnClosePopUP();
}

// Leaves the box open, so retry can be pressed again.
void PopUpManager::ShowRewardVideo() {
  if (auto* s = JAllCalls::instance) s->GiveRewards();
}

}  // namespace game
