/*
 * Runs the menu for the front-end tests and lets them see what it asks of the services. SetUp puts
 * static engine state back to its start, points the two service instances at the recorder and
 * registers the scenes; only then can a test load the menu. After that the test calls the menu,
 * moves time on with Wait and reads positions or counts calls. TearDown clears the instances
 * before the recorder is destroyed.
 */
#pragma once
// Loads the real "Menu" scene headless, with a services stand-in that writes down every call
// the front end makes into the services framework.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "content/Scenes.h"
#include "engine/audio/Audio.h"
#include "engine/host/Host.h"
#include "engine/host/RunReport.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "frontend/Menu.h"
#include "services/JAllCalls.h"
#include "services/JNotification.h"

namespace fe {

using engine::GameObject;

// Stands in for the service facade (and the toast adapter) and records what the menu asks.
class RecordingServices : public game::JAllCalls {
 public:
  // Service calls and toasts share this one list, in the order they came.
  std::vector<std::string> calls;

  // Needs Install first: until then there is no list to write to.
  struct Toasts : game::JNotification {
    std::vector<std::string>* into = nullptr;
    void ToastMessage(const std::string& text) override { into->push_back("Toast " + text); }
  } notification;

  void Install() {
    notification.into = &calls;
    game::JAllCalls::instance = this;
    game::JNotification::instance = &notification;
  }
  static void Uninstall() {
    game::JAllCalls::instance = nullptr;
    game::JNotification::instance = nullptr;
  }

  // Compares whole strings, so a toast needs its "Toast " prefix and an ad its place and both
  // numbers.
  int Count(const std::string& call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
  }

  void ShowAdAt(const std::string& place, float min, float max) override {
    char text[96];
    // Two decimals give a fixed text to compare: "Menu", 0.5 and 1 become "ShowAdAt Menu 0.50
    // 1.00". Text beyond 95 characters is cut off.
    std::snprintf(text, sizeof text, "ShowAdAt %s %.2f %.2f", place.c_str(), min, max);
    calls.push_back(text);
  }
  void GiveRewards() override { calls.push_back("GiveRewards"); }
  void ShowGPlus() override { calls.push_back("ShowGPlus"); }
  void HideGPlus() override { calls.push_back("HideGPlus"); }
  void ShowFreeCredit() override { calls.push_back("ShowFreeCredit"); }
  void ShowLeaderboard() override { calls.push_back("ShowLeaderboard"); }
  void ShowAchivements() override { calls.push_back("ShowAchivements"); }
  void OnRate() override { calls.push_back("OnRate"); }
  void OnYoutubeSubscribeClick() override { calls.push_back("OnYoutubeSubscribeClick"); }
  void OpenTermsOfUse() override { calls.push_back("OpenTermsOfUse"); }
  void OpenPrivacyPolicy() override { calls.push_back("OpenPrivacyPolicy"); }
  void ShowBanner() override { calls.push_back("ShowBanner"); }
  void HideBanner() override { calls.push_back("HideBanner"); }
  // The recorded word is not the method's name here, nor in ShowMoreGames and Share. Count looks
  // for the recorded one.
  void ShowBigAd() override { calls.push_back("ShowCBigAds"); }
  void ShowMoreGames() override { calls.push_back("ShowMoreGame"); }
  void ShowExitPage2() override { calls.push_back("ShowExitPage2"); }
  void ShowExitPage() override { calls.push_back("ShowExitPage"); }
  void HideAll() override { calls.push_back("HideAll"); }
  void Share() override { calls.push_back("OnShareNative"); }
};

inline float X(GameObject* o) { return o->transform().localPosition().x; }
inline float Y(GameObject* o) { return o->transform().localPosition().y; }
inline float Scale(GameObject* o) { return o->transform().localScale().x; }

// Some of the element's rectangle lies on the screen.
inline bool OnScreen(GameObject* o) {
  const engine::Rect r = o->GetComponent<engine::RectTransform>()->WorldRect();
  const engine::Vec2 size = engine::Canvas::size();
  // Touching an edge is not enough: a box 100 wide at x -100 ends at 0 and counts as off the
  // screen. Neither does an empty box count.
  return r.width > 0 && r.height > 0 && r.xMax() > 0 && r.x < size.x && r.yMax() > 0 &&
         r.y < size.y;
}

class MenuHarness : public ::testing::Test {
 public:
  void SetUp() override {
    engine::Screen::Reset();
    engine::Input::Reset();
    engine::Audio::Reset();
    engine::RunReport::Clear();
    engine::Log::SetQuiet(true);
    // A static counter, which would otherwise carry over from the test before.
    game::Menu::countSBig = 0;
    services.Install();
    game::RegisterScenes();
  }
  void TearDown() override { RecordingServices::Uninstall(); }

  // Loads the menu scene and runs its first frame.
  game::Menu& OpenMenu() {
    // ASSERT_TRUE needs a function returning void, so a failed load is reported here and the code
    // runs on.
    EXPECT_TRUE(host.LoadScene("Menu"));
    host.Step();
    return *game::Menu::instance;
  }
  // The menu after its opening flight, with the main menu settled on screen.
  game::Menu& OpenMainMenu() {
    game::Menu& m = OpenMenu();
    Wait(4.2f);
    return m;
  }
  void Wait(float seconds) { host.StepSeconds(seconds); }
  GameObject* Find(const std::string& path) { return host.engine().Find(path); }

  // Declared before the host, so it is destroyed after it and outlives the scene.
  RecordingServices services;
  engine::Host host;
};

}  // namespace fe
