// Service settings come from data/services.json or the file the player names.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "services/JAds.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

using game::JAds;

const std::string kShipped = std::string(ZELMORVANE_SOURCE_DIR) + "/data/services.json";

// The order of the first three members matters: dir refers to folder and logPath is built from
// dir, so each needs the one before it.
struct JAdsTest : ::testing::Test {
  testsupport::TempFolder folder{"zelmorvane-jads"};
  const fs::path& dir = folder;
  std::string logPath = (dir / "log.txt").string();
  void SetUp() override {
    engine::Log::SetQuiet(true);
    engine::Log::OpenFile(logPath);
  }
  // The log file is closed while its folder still exists, as the folder member goes only after
  // TearDown. The settings are static, so the shipped ones are loaded again to keep a test's own
  // values out of the next one.
  void TearDown() override {
    engine::Log::CloseFile();
    engine::Log::SetQuiet(false);
    JAds::Load(kShipped, "");
  }
  std::string Write(const std::string& name, const std::string& text) {
    // The stream is a temporary and closes at the end of this statement, so the text is fully
    // written before the path is handed out.
    std::ofstream(dir / name) << text;
    return (dir / name).string();
  }
  // Reads the file while the log still has it open, so it relies on each line having reached the
  // file by then.
  std::string LogText() {
    std::ifstream in(logPath);
    return {std::istreambuf_iterator<char>(in), {}};
  }
};

TEST_F(JAdsTest, TheShippedFileHoldsEveryFieldInItsForm) {
  ASSERT_TRUE(JAds::Load(kShipped, ""));
  EXPECT_EQ(JAds::appId, "zelmorvane");
  // Found at 0 means the address starts with this text; the other addresses are only searched for
  // their typical part.
  EXPECT_EQ(JAds::xmlUrlAndroid.find("http://127.0.0.1:"), 0u);
  EXPECT_NE(JAds::xmlUrlAndroid.find("/mobilegames/datagames/selectgamecontrollerv2.php"),
            std::string::npos);
  EXPECT_NE(JAds::imagePathUrl.find("/mobilegames/datagames/imgads/"), std::string::npos);
  EXPECT_NE(JAds::termsOfUseUrl.find("/qnxt/termsofuse.html"), std::string::npos);
  EXPECT_NE(JAds::privacyPolicyUrl.find("/qnxt/privacy.html"), std::string::npos);
  EXPECT_NE(JAds::moreGameUrlAndroid.find("/store/apps/developer?id="), std::string::npos);
  EXPECT_EQ(JAds::videoAndroidId.size(), 7u);
  // Identifiers are checked by length and separator instead of by value: '~' marks the app, '/' an
  // ad unit. New ones of the same form pass.
  EXPECT_EQ(JAds::googleAndroidAppId.size(), 38u);
  EXPECT_NE(JAds::googleAndroidAppId.find('~'), std::string::npos);
  for (const std::string* unit :
       {&JAds::googleAndroidInterestitialId, &JAds::googleAndroidRewardedVideoId,
        &JAds::googleAndroidBannerId}) {
    EXPECT_EQ(unit->size(), 38u);
    EXPECT_NE(unit->find('/'), std::string::npos);
  }
  EXPECT_EQ(JAds::googleLeaderBoardAndroidID.size(), 18u);
  for (const std::string& id : JAds::googleAchievementIDs)
    EXPECT_TRUE(id.empty() || id.size() == 18u) << id;
  // The file is parsed again by itself, because a loaded value does not tell whether the file gave
  // the field or left it out.
  std::ifstream in(kShipped);
  const auto json = nlohmann::json::parse(in);
  for (const std::string& name : JAds::FieldNames()) EXPECT_TRUE(json.contains(name)) << name;
}

// The chosen file names one field, so that one changes and appId keeps its shipped value.
TEST_F(JAdsTest, AChosenFileLaysItsFieldsOverTheShippedOnes) {
  const std::string chosen =
      Write("mine.json", R"({"xmlUrlAndroid": "http://127.0.0.1:9/config.php"})");
  EXPECT_TRUE(JAds::Load(kShipped, chosen));
  EXPECT_EQ(JAds::xmlUrlAndroid, "http://127.0.0.1:9/config.php");
  EXPECT_EQ(JAds::appId, "zelmorvane");
}

// Each bad file must make Load return false, add exactly one log line and leave the shipped
// values. In "twice.json" neither "a" nor "b" may stay as the appId, and "appID" is unknown
// because names are matched with their capitals.
TEST_F(JAdsTest, BadFilesGiveOneLineNamingFileAndFieldAndKeepShippedValues) {
  const struct {
    const char* name;
    const char* text;
    const char* lineHas;
  } cases[] = {
      {"broken.json", "{\"appId\": ", "is not JSON (syntax error at line 1"},
      {"twice.json", R"({"appId": "a", "videoAndroidId": "1", "appId": "b"})",
       "gives the field \"appId\" twice"},
      {"list.json", "[1, 2]", "is not a JSON object"},
      {"wrongtype.json", R"({"appId": 5, "videoAndroidId": "1234567"})", "field \"appId\""},
      {"shortlist.json", R"({"googleAchievementIDs": ["a"]})", "field \"googleAchievementIDs\""},
      {"unknown.json", R"({"appID": "x"})", "unknown field \"appID\""},
  };
  for (const auto& c : cases) {
    const std::string path = Write(c.name, c.text);
    // The log grows over all the cases, so its length before the load marks where this case's text
    // begins. Loading the shipped file must add no line of its own, or the count would be above 1.
    const size_t before = LogText().size();
    EXPECT_FALSE(JAds::Load(kShipped, path)) << c.name;
    const std::string lines = LogText().substr(before);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 1) << lines;
    EXPECT_NE(lines.find(path), std::string::npos) << lines;
    EXPECT_NE(lines.find(c.lineHas), std::string::npos) << lines;
    EXPECT_EQ(JAds::appId, "zelmorvane") << c.name;
    // A list that is too short must not be laid over the shipped one in part: the second
    // achievement is still the shipped identifier of 18 characters.
    EXPECT_EQ(JAds::googleAchievementIDs[1].size(), 18u) << c.name;
  }
  // This file is never written, which covers a path that cannot be opened, apart from the contents
  // tried above.
  const std::string missing = (dir / "missing.json").string();
  EXPECT_FALSE(JAds::Load(kShipped, missing));
  EXPECT_NE(LogText().find(missing + ": cannot be read"), std::string::npos);
  EXPECT_EQ(JAds::appId, "zelmorvane");
}

TEST_F(JAdsTest, NoValueEverReachesTheLog) {
  // Mixes two fields of the wrong type with a good one, so both the complaint and the accepted
  // field are checked: a log line may name a field but not repeat what it held.
  const std::string path = Write("wrong.json", R"({"googleAndroidAppId": ["ca-app-pub-secret"],
      "appId": "visible-app", "facebookPage": 7})");
  JAds::Load(kShipped, path);
  const std::string log = LogText();
  EXPECT_EQ(log.find("ca-app-pub"), std::string::npos) << log;
  EXPECT_EQ(log.find("visible-app"), std::string::npos) << log;
}

TEST_F(JAdsTest, TheOptionWinsOverTheEnvironment) {
  // The last argument replaces a value already set outside the test. Neither path exists, which
  // does not matter: ChosenPath only picks a name.
  setenv("ZELMORVANE_SERVICES", "/from/env.json", 1);
  EXPECT_EQ(JAds::ChosenPath("/from/option.json"), "/from/option.json");
  EXPECT_EQ(JAds::ChosenPath(""), "/from/env.json");
  // Removed before the last check, which needs neither source set; the empty result is what Load
  // takes as no chosen file.
  unsetenv("ZELMORVANE_SERVICES");
  EXPECT_EQ(JAds::ChosenPath(""), "");
}

}  // namespace
