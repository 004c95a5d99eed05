// Level start, countdown, last-seconds beep and the in-level controls.
#include "level/GameManager.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "level/AxisTouchButton.h"
#include "level/DollarHandler.h"
#include "level/HitDetector.h"
#include "level/SceneLinks.h"
#include "progress/GameData.h"

namespace game {

using Event = LevelFlow::Event;
using links::Entry;
using links::SetActive;

using engine::GameObject;
using engine::Time;

namespace {

// Sound templates are placed where the player hears them; without that place they keep
// their own.
GameObject* Spawn(const std::string& name, std::optional<engine::Vec3> at) {
  GameObject* o = engine::Resources::Instantiate(name);
  // Without a position the object stays where its template puts it, and a null result is passed on
  // to the caller.
  if (o && at) o->transform().SetPosition(*at);
  return o;
}

// A pedal takes the player's touch through three components: the axis writer, its picture
// and its button.
void EnablePedal(GameObject* pedal, bool on) {
  if (!pedal) return;
  // Disabling the axis writer under a finger sets its axis back to 0, so a pedal switched off
  // while held does not leave the input stuck.
  if (auto* axis = pedal->GetComponent<AxisTouchButton>()) axis->SetEnabled(on);
  if (auto* image = pedal->GetComponent<engine::Image>()) image->SetEnabled(on);
  if (auto* button = pedal->GetComponent<engine::Button>()) button->SetEnabled(on);
}

}  // namespace

// ---- Tables ------------------------------------------------------------------------------

std::string GameManager::TimerText(float secondsLeft) {
  // Both parts round down: 125.7 seconds left gives 2 minutes and 5.7 seconds, shown as "2:05".
  const int minutes = static_cast<int>(std::floor(secondsLeft / 60));
  const int seconds = static_cast<int>(std::floor(secondsLeft - minutes * 60.0f));
  char text[32];
  std::snprintf(text, sizeof text, "%d:%02d", minutes, seconds);
  return text;
}

// ---- Level start -------------------------------------------------------------------------

// Published already when the scene wakes, so the other components find it in their Start;
// the cars woken after it get their crash detectors through the hook.
void GameManager::Awake() {
  instance = this;
  LevelHooks::instance = this;
  LevelHooks::attachHitDetector = [](GameObject* body) { body->AddComponent<HitDetector>(); };
}

void GameManager::Start() {
  instance = this;
  LevelHooks::instance = this;
  HideGPlus();
  HideBanner();
  FindDriving();
  GameData::starCollected() = 0;
  DollarHandler::coinsThisRun = 0;
  currentSteerSetting = GameData::SteeringPos();
  if (currentSteerSetting == -1)
    EnableLeftControls();
  else
    EnableRightControl();
  SetCar();
  SetTimer();  // known from the start (the run report shows it); StartGame sets it again
  HideAllInGameContent();
  if (GameData::GetLevel() == 1) ShowOrHideDriveHand(true);
  SetAvailablityList();  // the subscribe or the free-coins button, whichever applies
  ShowGuideLinesSetting();
  PublishReport();
}

void GameManager::OnDestroy() {
  // Clears the pointers only while they are still this object's own, so a manager that has
  // published itself since then is not lost.
  if (instance == this) instance = nullptr;
  if (LevelHooks::instance == this) LevelHooks::instance = nullptr;
}

void GameManager::SetCar() {
  const int n = GameData::GetLevel();
  const int v = GameData::GetVehicleNo();
  GameObject* marker = nullptr;
  if (GameData::GetMode() == 2) {
    if (!extraLevelObj.empty()) SetActive(extraLevelObj.front(), true);
    SetActive(Entry(levelsOnRoad, n), true);
    marker = Entry(ACarPos, n);
    SetActive(mainSetOnRoad, true);
  } else {
    if (mainSetOnRoad) mainSetOnRoad->SetActive(false);  // the lot's scenes have no road set
    for (GameObject* o : mode2Obj) SetActive(o, true);
    SetActive(Entry(Levels, n), true);
    marker = Entry(carPos, n);
  }
  GameObject* chosen = Entry(car, v);
  if (!chosen) return;
  if (marker) {
    chosen->transform().SetPosition(marker->transform().position());
    chosen->transform().SetLocalEulerAngles(marker->transform().localEulerAngles());
  }
  chosen->SetActive(true);
}

void GameManager::StartGame() {
  if (!Go(Event::start)) return;  // the flight ends once
  FindDriving();
  CarEnableIdleSound();
  SetTimer();
  _startTime = static_cast<float>(Time::time);
  ShowAllInGameContent();
  if (startDirection >= 0) ShowDirection(startDirection);
}

// The countdown is the played level's own, which its file states (the scene sets it).
void GameManager::SetTimer() { levelTime = levelCountdown; }

void GameManager::StartTimer() {
  SetTimer();
  _startTime = static_cast<float>(Time::time);
  Go(Event::start);  // from the intro: the level runs, the controls stay as they are
}

// ---- Every frame -------------------------------------------------------------------------

void GameManager::Update() {
  CountdownStep();
  BackKeyCheck();
}

void GameManager::LateUpdate() { PublishReport(); }

void GameManager::CountdownStep() {
  if (stopTimer()) return;
  currentTime = levelTime - (static_cast<float>(Time::time) - _startTime);
  if (currentTime <= 5 && !isPageThere()) BeamFiveSecond();
  if (currentTime <= 0) {
    if (timerText) timerText->SetText("00:00");
    if (static_cast<float>(Time::time) - _startTime > 2 && Go(Event::timeUp)) OnSaveMe();
  } else if (timerText) {
    timerText->SetText(TimerText(currentTime));
  }
}

void GameManager::BeamFiveSecond() {
  // CountdownStep calls this each frame of the last five seconds, and the flag lets only the first
  // call start the routine.
  if (isStartedBeap) return;
  isStartedBeap = true;
  beapCouritne = StartRoutine(BeapNow());
}

engine::Routine GameManager::BeapNow() {
  if (timerText) timerText->SetColor(engine::Color::red);
  for (int i = 0; i < 5; ++i) {
    // The camera's position is read anew for each of the five beeps, since it may move in the
    // second between them.
    Spawn("BeapSound", CameraPosition());
    co_await engine::WaitForSeconds{1.0f};
  }
}

void GameManager::StopBeap() {
  if (beapCouritne) StopRoutine(beapCouritne);
  // Dropping the handle makes a second call do nothing. isStartedBeap is left set, so the beep
  // does not start again until that flag is cleared.
  beapCouritne = {};
}

// ---- Controls ----------------------------------------------------------------------------

// A car fully in the bay needs no arrow: the next trigger it drives into after leaving the
// bay shows one again.
void GameManager::ShowDirection(int d) {
  if (!directionImage || isStay) return;
  directionImage->SetEnabled(true);
  // A number outside dImage still shows the arrow, with the picture it had before.
  if (d >= 0 && static_cast<size_t>(d) < dImage.size()) directionImage->SetTexture(dImage[d]);
}

void GameManager::ShowOrHideDriveHand(bool val) {
  if (GameData::GetLevel() == 1) SetActive(dirveHandObj, val);
}

void GameManager::HideAllInGameContent() {
  for (engine::Image* image : InGameContent)
    if (image) image->gameObject()->SetActive(false);
  SetActive(steeringLeft, false);
  SetActive(steeringRight, false);
  // Hides the arrow's object, while ShowDirection switches its component, so an arrow enabled
  // before is back when the object is shown again.
  if (directionImage) directionImage->gameObject()->SetActive(false);
  DisableAAndB();
}

void GameManager::ShowAllInGameContent() {
  if (directionImage) directionImage->gameObject()->SetActive(true);
  for (engine::Image* image : InGameContent)
    if (image) image->gameObject()->SetActive(true);
  if (currentSteerSetting == -1)
    EnableLeftControls();
  else
    EnableRightControl();
}

void GameManager::DisableAAndB() {
  for (GameObject* pedal : {accelLeft, breakLeft, accelRight, breakRight})
    EnablePedal(pedal, false);
}

// The pedals go on the side opposite the steering. This only switches things on, so the other
// side's controls must already be off, as HideAllInGameContent leaves them.
void GameManager::EnableLeftControls() {
  SetActive(steeringLeft, true);
  EnablePedal(accelRight, true);
  EnablePedal(breakRight, true);
}

void GameManager::EnableRightControl() {
  SetActive(steeringRight, true);
  EnablePedal(accelLeft, true);
  EnablePedal(breakLeft, true);
}

void GameManager::OnClick() {
  const engine::Camera* main = engine::Camera::main();
  std::optional<engine::Vec3> at;
  if (main) at = main->transform().position();
  // The click must outlive the scene, because a button may leave it before the sound ends.
  engine::DontDestroyOnLoad(Spawn("ButtonClick", at));
}

void GameManager::OnSteeringChange(int changeBy) {
  OnClick();
  // Only remembered and stored here; the controls on screen follow when ShowAllInGameContent next
  // reads it.
  currentSteerSetting = changeBy;
  GameData::ChangeSteeringTo(changeBy);
}

void GameManager::OnSwitchCamera() {
  if (onCameraButton) onCameraButton();
  OnClick();
  CameraSwitch();
}

// ---- Pedal sounds ------------------------------------------------------------------------

void GameManager::Accelerat() {
  // In gear 1, pressing raises the volume by 30 steps of 0.01, so 0.3 in about 0.3 seconds, and
  // releasing lowers it by as much.
  if (CurrentGear() == 1) StartAccelRamp(0.01f);
}

void GameManager::OnReleaseAccel() {
  if (CurrentGear() == 1) StartAccelRamp(-0.01f);
}

void GameManager::StartAccelRamp(float delta) {
  // An unfinished ramp is stopped first; otherwise a quick press and release would have two ramps
  // pulling the volume in opposite directions.
  if (accelRoutine) StopRoutine(accelRoutine);
  accelRoutine = StartRoutine(AccelRamp(delta, 30));
}

engine::Routine GameManager::AccelRamp(float delta, int steps) {
  for (int i = 0; i < steps; ++i) {
    // Each step starts from the volume at that moment, so a new ramp carries on from where a
    // stopped one left it.
    if (acceleration) acceleration->SetVolume(acceleration->volume() + delta);
    co_await engine::WaitForSeconds{0.01f};
  }
}

void GameManager::OnBrake() {
  if (brakeSource) brakeSource->Play();
}

}  // namespace game
