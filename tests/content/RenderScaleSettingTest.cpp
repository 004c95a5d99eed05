// The render scale is a choice on the menu's settings page that a player can reach; it is
// kept in the preferences, and the page shows the kept choice when it is built again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "content/Scenes.h"
#include "content/ui/UiKit.h"
#include "engine/host/Host.h"
#include "engine/platform/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/RenderScale.h"
#include "engine/ui/Image.h"
#include "progress/GameData.h"

namespace {

using namespace engine;

class RenderScaleSettingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/zelmorvane-scale-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    Prefs::Open(dir_ + "/prefs.sqlite");
    Log::SetQuiet(true);
    game::GameData::ResetRunValues();
    game::RegisterScenes();
  }
  void TearDown() override {
    Prefs::Close();
    std::filesystem::remove_all(dir_);
  }
  void Reopen() {
    Prefs::Close();
    Prefs::Open(dir_ + "/prefs.sqlite");
  }
  // The settings page of a freshly loaded menu, slid in.
  GameObject* OpenSettings(Host& host) {
    EXPECT_TRUE(host.LoadScene("Menu"));
    host.StepSeconds(4);
    GameObject* button = host.engine().Find("MenuCanvas/BottomPanel/Settings");
    EXPECT_TRUE(button && host.ClickUI(button));
    host.StepSeconds(1.5f);
    return host.engine().Find("MenuCanvas/Settings");
  }
  static bool Lit(GameObject* page, const std::string& button) {
    const auto* face = page->transform().Find(button)->gameObject()->GetComponent<Image>();
    return face->color() == game::ui::colors::orange;
  }
  std::string dir_;
};

TEST_F(RenderScaleSettingTest, AChoiceOnTheSettingsPageIsKeptAndShownAgain) {
  EXPECT_EQ(RenderScale::Setting(), RenderScaleChoice::Auto) << "Auto until the player chooses";
  {
    Host host(1.0f / 60.0f, /*keepPrefs=*/true);
    GameObject* page = OpenSettings(host);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(Lit(page, "RenderScaleAuto"));
    const unsigned changes = RenderScale::changes();
    GameObject* half = page->transform().Find("RenderScale75")->gameObject();
    ASSERT_TRUE(host.ClickUI(half)) << "a player can press it";
    EXPECT_EQ(RenderScale::changes(), changes + 1);
    EXPECT_TRUE(Lit(page, "RenderScale75"));
    EXPECT_FALSE(Lit(page, "RenderScaleAuto"));
  }
  Reopen();
  EXPECT_EQ(RenderScale::Setting(), RenderScaleChoice::ThreeQuarters);
  EXPECT_EQ(RenderScale::Fixed(RenderScale::Setting()), 0.75f);
  Host host(1.0f / 60.0f, /*keepPrefs=*/true);
  GameObject* page = OpenSettings(host);
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(Lit(page, "RenderScale75"));
  EXPECT_FALSE(Lit(page, "RenderScaleAuto"));
}

// A stored value no choice has (a newer game's, a damaged row) reads as "Auto".
TEST_F(RenderScaleSettingTest, AnUnknownStoredValueIsAuto) {
  for (int stored : {-1, 4, 99}) {
    Prefs::SetInt("RenderScale", stored);
    EXPECT_EQ(RenderScale::Setting(), RenderScaleChoice::Auto) << stored;
  }
  for (RenderScaleChoice c : RenderScale::kChoices) {
    RenderScale::SetSetting(c);
    EXPECT_EQ(RenderScale::Setting(), c) << RenderScale::Name(c);
  }
}

}  // namespace
