// What the store has to say about saved progress reaches the screen, once per message.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "content/SaveNoticeBanner.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/host/Host.h"
#include "engine/host/RunReport.h"
#include "engine/platform/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "progress/SaveNotice.h"

namespace {

// Puts a named pipe where the preferences database should be, so that opening the store fails and
// gives it something to say. The host's steps carry that message to the banner and into the run
// report, where it must stand exactly once. The preferences are opened before the host is built
// and the notice installed, so the message already waits when the first step runs.
TEST(SaveNotice, ShowsEachMessageOnceOnTopAndThenGoes) {
  engine::Log::SetQuiet(true);
  engine::RunReport::Clear();
  const std::string dir = ::testing::TempDir() + "/notice_" + std::to_string(getpid());
  std::filesystem::create_directories(dir);
  ASSERT_EQ(mkfifo((dir + "/prefs.sqlite").c_str(), 0600), 0);
  engine::Prefs::Open(dir + "/prefs.sqlite");
  engine::Host host(1.0f / 60.0f, /*keepPrefs=*/true);
  game::InstallSaveNotice();
  host.Step();
  auto* notice = engine::FindObjectOfType<game::SaveNotice>();
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->banner->activeInHierarchy());
  // A search that may start only at position 0 tests for a prefix; the reason that follows it is
  // left open.
  EXPECT_EQ(notice->message->text().rfind("Progress cannot be saved: ", 0), 0u)
      << notice->message->text();
  EXPECT_EQ(engine::RunReport::fields()["saveNotices"].size(), 1u);
  // The extra 0.1 s is six frames at 60 a second, so rounding in the frame times cannot leave the
  // banner up at the check.
  host.StepSeconds(static_cast<float>(game::SaveNotice::kSeconds) + 0.1f);
  EXPECT_FALSE(notice->banner->activeInHierarchy());
  engine::Prefs::SetInt("Coins", 1);  // later writes say nothing new
  host.Step(3);
  EXPECT_FALSE(notice->banner->activeInHierarchy());
  engine::Prefs::Close();
  std::filesystem::remove_all(dir);
}

}  // namespace
