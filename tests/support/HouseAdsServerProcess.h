#pragma once
// tools/houseads-server started as its own process on a free loopback port, for as long as
// this object lives, with the shipped configuration and pictures. The tests start the one the
// build made; tools (adrate) name the binary.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

extern char** environ;

namespace testsupport {

class HouseAdsServerProcess {
 public:
#ifdef HOUSEADS_SERVER_BINARY
  HouseAdsServerProcess() : HouseAdsServerProcess(HOUSEADS_SERVER_BINARY) {}
#endif
  explicit HouseAdsServerProcess(std::string binary) {
    int out[2];
    if (pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string port = "--port", zero = "0";
    char* argv[] = {binary.data(), port.data(), zero.data(), nullptr};
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv, environ) != 0) pid_ = 0;
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    output_ = fdopen(out[0], "r");
    // Its first line names the address it listens on.
    char line[512] = {};
    if (!pid_ || !output_ || !fgets(line, sizeof line, output_)) return;
    const std::string first = line;
    const size_t at = first.find("http://127.0.0.1:");
    if (at != std::string::npos) base_ = first.substr(at, first.find_first_of(" \n", at) - at);
  }
  ~HouseAdsServerProcess() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    if (output_) fclose(output_);
  }
  HouseAdsServerProcess(const HouseAdsServerProcess&) = delete;
  HouseAdsServerProcess& operator=(const HouseAdsServerProcess&) = delete;

  // "http://127.0.0.1:PORT", or empty when the server did not start.
  const std::string& base() const { return base_; }

 private:
  pid_t pid_ = 0;
  FILE* output_ = nullptr;
  std::string base_;
};

}  // namespace testsupport
