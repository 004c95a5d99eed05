#pragma once
// Command-line options of the zelmorvane executable.
#include <optional>
#include <string>

struct Options {
  bool headless = false;
  bool help = false;
  bool version = false;
  bool autopilot = false;
  int frames = -1;  // -1: run until the window closes (headless: until the scene asks to stop)
  float dt = 1.0f / 60.0f;
  std::string dataDir;
  std::string services;  // --services FILE
  std::string scene = "Splash";
  bool sceneGiven = false;
  std::string report;
  std::string screenshot;
  std::string script;
  long long seed = -1;  // --seed N: the same random sequence on every run; -1: a fresh one  // --script FILE: timed actions (engine/host/ScriptRunner.h)
  int level = 0, mode = 0, vehicle = 0;  // 0: not given
};

// Parses argv; on a wrong option or value returns nullopt and fills `error` with one line.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error);
std::string OptionsHelp();
