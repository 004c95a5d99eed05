// The desktop games service: sign-in after a wait (or failing), the best totals and the unlocked
// achievements kept in the data folder across runs, and its screens.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/host/Host.h"
#include "engine/platform/Clock.h"
#include "engine/platform/GamesServiceScreen.h"
#include "engine/platform/LocalGamesService.h"
#include "engine/platform/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using engine::LocalGamesService;

namespace {

// Each test gets a folder of its own with a catalogue of two achievements. Services built from
// Settings() in one test share the same two files, so building a second one plays the part of a
// later run of the game.
struct LocalGamesServiceTest : ::testing::Test {
  testsupport::TempFolder folder{"zelmorvane-games"};
  // Bound to folder, so it must stay declared after it: members are initialised in the order of
  // their declaration.
  const fs::path& dir = folder;
  void SetUp() override {
    engine::Log::SetQuiet(true);
    std::ofstream(dir / "catalogue.json") << R"({"achievements": [
      {"id": "a0", "name": "Zero", "description": "never"},
      {"id": "a1", "name": "One", "description": "park once"}]})";
    // The fixed time makes stamps predictable: it shows up as 20261224-100000 in the name of a
    // kept file and as "2026-12-24 10:00:00" on an unlocked achievement. TearDown clears it
    // because the clock is shared by the whole process.
    engine::Clock::SetFixedNow({2026, 12, 24, 10, 0, 0});
  }
  void TearDown() override { engine::Clock::ClearFixedNow(); }
  // The 1.0 is the wait in seconds that SignIn below counts on; changing it means changing the
  // times polled there.
  LocalGamesService::Settings Settings(bool fails = false) {
    return {(dir / "games.json").string(), (dir / "catalogue.json").string(), 1.0, fails};
  }
  // Signs in and waits out the service's answer; returns what it answered.
  static int SignIn(LocalGamesService& s) {
    // -1 means no answer yet. The bool turns into 0 or 1, so a refusal can be told from silence.
    int answer = -1;
    s.Configure({});
    s.Authenticate([&](bool ok) { answer = ok; });
    // Time is handed in through Poll, so nothing really waits. Counted from the first poll at
    // 10.0, a wait of 1.0 is half over at 10.5 and done at 11.0, the first poll that may answer.
    s.Poll(10.0);
    EXPECT_EQ(answer, -1) << "answered before its wait";
    s.Poll(10.5);
    EXPECT_EQ(answer, -1);
    s.Poll(11.0);
    return answer;
  }
};

// A damaged records file is kept beside with a time stamp and the player is told; the next
// sign-in writes a fresh file without touching the kept one.
TEST_F(LocalGamesServiceTest, ADamagedRecordsFileIsKeptAsideAndThePlayerIsTold) {
  // The first text breaks off inside an array; the second is good JSON but a list where an object
  // is needed. Both have to be treated as damage.
  for (const char* damaged : {"{\"boards\": {\"total\": [", "[1, 2, 3]"}) {
    SCOPED_TRACE(damaged);
    // Both rounds use one folder and one fixed time, so the kept file would have the same name
    // twice. All but the catalogue is removed to let the second round start clean.
    for (const auto& e : fs::directory_iterator(dir))
      if (e.path().filename() != "catalogue.json") fs::remove(e.path());
    std::ofstream(dir / "games.json") << damaged;
    (void)engine::Prefs::TakeNotices();
    // Constructing the service already reads the records, so the kept file and the notice are
    // checked before any sign-in.
    LocalGamesService service(Settings());
    const fs::path kept = dir / "games.json.broken-20261224-100000";
    ASSERT_TRUE(fs::exists(kept));
    EXPECT_FALSE(fs::exists(dir / "games.json"));
    std::ifstream in(kept);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), damaged);
    // The whole list is compared, so exactly one notice may be waiting; older ones were taken out
    // before the service was made.
    EXPECT_EQ(engine::Prefs::TakeNotices(),
              std::vector<std::string>{"Your leaderboard and achievements were damaged; they were "
                                       "kept as games.json.broken-20261224-100000 and fresh ones "
                                       "were started."});
    EXPECT_EQ(SignIn(service), 1);
    EXPECT_TRUE(fs::exists(dir / "games.json"));
    EXPECT_TRUE(fs::exists(kept)) << "the kept file is never written over";
  }
}

TEST_F(LocalGamesServiceTest, SignInAnswersAfterItsWaitAndCanBeMadeToFail) {
  LocalGamesService ok(Settings());
  EXPECT_FALSE(ok.IsSignedIn());
  EXPECT_EQ(SignIn(ok), 1);
  EXPECT_TRUE(ok.IsSignedIn());

  LocalGamesService failing(Settings(/*fails=*/true));
  // A failed sign-in still answers, with 0 and after the same wait, so a caller is not left at -1.
  EXPECT_EQ(SignIn(failing), 0);
  EXPECT_FALSE(failing.IsSignedIn());
}

TEST_F(LocalGamesServiceTest, ReportsNeedASignedInPlayerAndLastAcrossRuns) {
  {
    // The inner block ends this service before the next one reads the file, as quitting and
    // starting the game again would.
    LocalGamesService s(Settings());
    // Both reports come before the sign-in and must leave no trace in the records.
    s.ReportScore("board", 500);
    s.ReportProgress("a1", 100);
    EXPECT_TRUE(s.records().boards.empty());
    EXPECT_TRUE(s.records().unlocked.empty());
    SignIn(s);
    s.ReportScore("board", 500);
    s.ReportScore("board", 300);  // a worse total never replaces the player's best
    s.ReportProgress("a1", 50);   // only a full unlock counts
    s.ReportProgress("a1", 100);
  }
  LocalGamesService next(Settings());
  ASSERT_EQ(next.records().boards.at("board").size(), 1u);
  EXPECT_EQ(next.records().boards.at("board")[0].score, 500);
  EXPECT_EQ(next.records().unlocked.at("a1"), "2026-12-24 10:00:00");
  EXPECT_TRUE(next.IsSignedIn()) << "signed in before: signed in from the start";
  // This service reads the same records as the one above, yet the failing setting outweighs the
  // earlier sign-in.
  EXPECT_FALSE(LocalGamesService(Settings(/*fails=*/true)).IsSignedIn());
}

TEST_F(LocalGamesServiceTest, ADamagedRecordsFileStartsAfreshWithoutAbort) {
  // Damaged in two ways: 1e999 is too large for a double, and the last list is never closed. The
  // constructor has to get past either without an exception reaching the test.
  std::ofstream(dir / "games.json")
      << "{\"boards\": {\"board\": [{\"score\": 1e999}]}, \"unlocked\": [";
  LocalGamesService s(Settings());
  EXPECT_TRUE(s.records().boards.empty());
  SignIn(s);
  s.ReportScore("board", 42);
  // A second service reads the file while the first is still alive, so the score must have been
  // written when it was reported and not when the service ends.
  EXPECT_EQ(LocalGamesService(Settings()).records().boards.at("board")[0].score, 42);
}

// A row's name, description and state each keep to a column of their own, inside the row.
TEST_F(LocalGamesServiceTest, ScreenRowsKeepTheirColumnsApart) {
  engine::Host host;
  LocalGamesService s(Settings());
  SignIn(s);
  s.ShowAchievementsUI();
  host.Step();
  const engine::GameObject* row = host.engine().Find("Row0");
  ASSERT_TRUE(row);
  const engine::Rect whole = row->GetComponent<engine::RectTransform>()->WorldRect();
  std::vector<engine::Rect> columns;
  for (const char* name : {"Left", "Middle", "Right"}) {
    const engine::Text* column = nullptr;
    for (const engine::Text* t : row->GetComponentsInChildren<engine::Text>(true))
      if (t->gameObject()->name() == name) column = t;
    ASSERT_TRUE(column) << name;
    const engine::Rect r = column->GetComponent<engine::RectTransform>()->WorldRect();
    EXPECT_TRUE(r.xMin() >= whole.xMin() && r.xMax() <= whole.xMax()) << name;
    // Each column is compared with all those already seen, so Right is checked against Left and
    // Middle. Touching edges are allowed.
    for (const engine::Rect& before : columns)
      EXPECT_LE(before.xMax(), r.xMin()) << name << " starts before the column left of it ends";
    columns.push_back(r);
    if (std::string(name) != "Left") {
      EXPECT_TRUE(column->resizeTextForBestFit()) << name << " is drawn smaller when it is long";
    }
  }
}

TEST_F(LocalGamesServiceTest, ScreensListTheBoardAndEveryAchievement) {
  engine::Host host;
  LocalGamesService s(Settings());
  SignIn(s);
  s.ReportScore("board", 1234);
  s.ReportProgress("a1", 100);

  s.ShowLeaderboardUI();
  auto& screen = engine::GamesServiceScreen::Get();
  EXPECT_EQ(screen.title(), "Leaderboard");
  ASSERT_EQ(screen.rows().size(), 1u);
  // Only the score and the player's name are looked for, which leaves the rest of the row's
  // wording free.
  EXPECT_NE(screen.rows()[0].find("1234"), std::string::npos);
  EXPECT_NE(screen.rows()[0].find(s.playerName()), std::string::npos);

  // Opened without closing the leaderboard first: the same screen object must change its title and
  // replace its rows.
  s.ShowAchievementsUI();
  EXPECT_EQ(screen.title(), "Achievements");
  const auto rows = screen.rows();
  ASSERT_EQ(rows.size(), 2u);
  // Rows follow the order of the catalogue. a0 was never reported and stays locked; a1 shows only
  // the date from its full stamp.
  EXPECT_EQ(rows[0], "Zero | never | Locked");
  EXPECT_EQ(rows[1], "One | park once | Unlocked 2026-12-24");

  screen.Close();
  EXPECT_FALSE(screen.isOpen());
}

}  // namespace
