#pragma once
// A bare gameplay scene for the tests of the car's controls and cameras: a headless host, a
// level controller with only the references the controls touch, and a click template that
// counts its sounds.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/host/RunReport.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/render/Screen.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "level/GameManager.h"
#include "progress/GameData.h"
#include "services/JAllCalls.h"
#include "services/JNotification.h"

namespace drivingtest {

using namespace engine;
using game::GameData;
using game::GameManager;

inline int& Clicks() {
  static int clicks = 0;
  return clicks;
}

struct ControlsTest : ::testing::Test {
  Host host{1.0f / 50.0f};

  ControlsTest() {
    Log::SetQuiet(true);
    Screen::Reset();
    RunReport::Clear();
    GameData::ResetRunValues();
    game::JAllCalls::instance = nullptr;
    game::JNotification::instance = nullptr;
    Random::Seed(11);
    Clicks() = 0;
    Resources::Register("ButtonClick", [](GameObject* parent) {
      ++Clicks();
      GameObject* o = GameObject::Create("ButtonClick", parent);
      Destroy(o, 0.5f);
      return o;
    });
  }
  ~ControlsTest() override {
    Time::timeScale = 1;
    Resources::Unregister("ButtonClick");  // the game's own click comes back for later tests
  }

  // A level controller with the first level's hints, the parking gauge and the inside-view
  // overlay; call inside host.Build.
  static GameManager* LevelController() {
    auto* gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
    gm->dirveHandObj = GameObject::Create("DriveHand");
    gm->ParkhandObj = GameObject::Create("ParkHand");
    gm->parkingImage = GameObject::Create("Gauge")->AddComponent<Image>();
    gm->inview = GameObject::Create("InView");
    gm->inview->SetActive(false);
    return gm;
  }

  // Leaves the scene, as a scene load does.
  void Unload() {
    SceneManager::Register("Empty", [] {});
    host.LoadScene("Empty");
  }
};

}  // namespace drivingtest
