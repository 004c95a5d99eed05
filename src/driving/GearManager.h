#pragma once
// The gear selector: a knob the player moves between D, R and P with three buttons. It
// publishes the gear for the driving loop (gearisIn), swings the camera between its drive
// and reverse views, and tells the level controller when park is engaged. The knob always
// travels P <-> D <-> between <-> R; each leg is a 0.15 s tween whose end may call the next
// leg by name.
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace game {

class LevelHooks;
class cam;

class GearManager : public engine::Component {
 public:
  engine::GameObject* gearObj = nullptr;
  engine::GameObject* pointD = nullptr;
  engine::GameObject* pointR = nullptr;
  engine::GameObject* pointP = nullptr;
  engine::GameObject* pointBtw = nullptr;
  LevelHooks* GameM = nullptr;  // the level controller (GameManager)
  cam* _VechicleCam = nullptr;
  std::string currentPoint = "D";
  // 1 drive, -1 reverse, 0 park; lasts for the run until the next selector starts.
  static inline int gearisIn = 1;

  // A press of the D, R or P button ('D', 'R', 'P'), however it came (a click, a key, the
  // autopilot's hand): told to onPress (a recording of the run), then OnDrive, OnReverse or
  // OnParkPadal. The legs called by name at the end of a movement are not presses.
  void Press(char gate);
  static inline std::function<void(char gate)> onPress;

  void OnDrive();
  void OnReverse();
  void OnParkPadal();
  void FromBtnToR();
  void FromBtnToD();
  void FromBtnToDForP();
  void OnClick();

  void Start() override;
  // Keys 1, 2 and 3 (a game controller's A, B and X) press D, R and P while the selector shows.
  void Update() override;

  ENGINE_NAMED_METHODS(GearManager, ENGINE_NAMED(GearManager, OnDrive),
                       ENGINE_NAMED(GearManager, OnReverse), ENGINE_NAMED(GearManager, OnParkPadal),
                       ENGINE_NAMED(GearManager, FromBtnToR), ENGINE_NAMED(GearManager, FromBtnToD),
                       ENGINE_NAMED(GearManager, FromBtnToDForP),
                       ENGINE_NAMED(GearManager, OnClick))

 private:
  void MoveKnob(engine::GameObject* marker, const char* then = nullptr);
  LevelHooks* Level();
  void DriveCam();
};

}  // namespace game
