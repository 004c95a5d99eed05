#pragma once
// Runs a program the way a player's shell would, but with an argument list: no shell ever
// reads the arguments, so paths with spaces or quotes arrive as they are.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace testrun {

struct ProgramResult {
  int code = -1;       // the exit code, -1 when it did not exit normally
  std::string output;  // stdout and stderr, interleaved
};

// `env` adds "NAME=value" entries to the test's own environment and removes "-NAME" ones.
inline ProgramResult RunProgram(const std::vector<std::string>& args,
                                const std::vector<std::string>& env = {}) {
  std::vector<std::string> environment;
  for (char** e = environ; *e; ++e) environment.emplace_back(*e);
  for (const std::string& change : env) {
    const bool remove = change.rfind('-', 0) == 0;
    const std::string name = remove ? change.substr(1) : change.substr(0, change.find('='));
    std::erase_if(environment, [&](const std::string& e) { return e.rfind(name + "=", 0) == 0; });
    if (!remove) environment.push_back(change);
  }
  std::vector<char*> argv, envp;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  for (const auto& e : environment) envp.push_back(const_cast<char*>(e.c_str()));
  argv.push_back(nullptr);
  envp.push_back(nullptr);

  ProgramResult result;
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return result;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  if (spawned != 0) {
    close(fds[0]);
    result.output = std::string("cannot start ") + argv[0] + ": " + std::strerror(spawned);
    return result;
  }
  char buffer[4096];
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
    result.output.append(buffer, static_cast<size_t>(n));
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  result.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

// The game executable with these options.
inline ProgramResult RunGame(std::vector<std::string> options,
                             const std::vector<std::string>& env = {}) {
  options.insert(options.begin(), ZELMORVANE_BINARY);
  return RunProgram(options, env);
}

}  // namespace testrun
