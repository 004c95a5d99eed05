#pragma once
// Command-line options of the zelmorvane executable.
#include <cstdint>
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
  std::string services;   // --services FILE
  std::string adsViewer;  // --ads-viewer watch|skip|nofill (headless); empty: watch
  float adsFill = -1;     // --ads-fill RATE; below 0: the local networks' own rate
  std::string scene = "Splash";
  bool sceneGiven = false;
  std::string report;
  std::string screenshot;
  std::string script;  // --script FILE: timed actions (engine/host/ScriptRunner.h)
  int level = 0, mode = 0, vehicle = 0;  // 0: not given
  std::optional<uint32_t> seed;          // of the game's random numbers; none: a fresh one
  std::string replay;                    // --replay FILE: play a recorded run
  std::string record;                    // --record FILE: write the run's replay there
};

// Parses argv; on a wrong option or value returns nullopt and fills `error` with one line.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error);
std::string OptionsHelp();
