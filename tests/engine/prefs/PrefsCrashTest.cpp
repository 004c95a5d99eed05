// A game killed in the middle of saving keeps every preference whose write had returned.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/prefs/Prefs.h"

using engine::Prefs;

namespace {

constexpr int kMaxWrites = 1000000;  // the child never gets this far before the kill

[[noreturn]] void WriteUntilKilled(const std::string& path, int ackFd) {
  Prefs::Open(path);
  for (int i = 0; i < kMaxWrites; ++i) {
    Prefs::SetInt("key" + std::to_string(i), i);
    if (write(ackFd, &i, sizeof i) != sizeof i) break;
  }
  _exit(0);
}

// Reads acknowledged indexes until the pipe closes; returns the highest, or -1.
int LastAcknowledged(int fd, int stopAfter, pid_t child) {
  int last = -1, count = 0, index = 0;
  size_t have = 0;
  char* bytes = reinterpret_cast<char*>(&index);
  for (;;) {
    const ssize_t n = read(fd, bytes + have, sizeof index - have);
    if (n <= 0) break;
    have += static_cast<size_t>(n);
    if (have < sizeof index) continue;
    have = 0;
    last = index;
    if (++count == stopAfter) kill(child, SIGKILL);
  }
  return last;
}

TEST(PrefsCrashTest, KilledWriterLeavesEveryAcknowledgedWrite) {
  char pattern[] = "/tmp/zelmorvane-crash-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string dir = pattern, path = dir + "/prefs.sqlite";
  Prefs::Close();  // the child must not share a connection with us

  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(fds[0]);
    WriteUntilKilled(path, fds[1]);
  }
  close(fds[1]);
  const int last = LastAcknowledged(fds[0], 300, child);
  close(fds[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child exited early";
  ASSERT_GE(last, 299);

  Prefs::Open(path);
  EXPECT_EQ(Prefs::lastProblem(), "");
  int missing = 0;
  for (int i = 0; i <= last; ++i)
    if (Prefs::GetInt("key" + std::to_string(i), -1) != i) ++missing;
  EXPECT_EQ(missing, 0) << "of " << last + 1 << " acknowledged writes";
  Prefs::Close();
  std::filesystem::remove_all(dir);
}

}  // namespace
