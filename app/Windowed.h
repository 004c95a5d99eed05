#pragma once
// The real-time run in a window, and the offscreen picture a headless run can save.
#include "Options.h"

namespace engine {
class Engine;
class ScriptRunner;
}  // namespace engine

// Opens the window and plays until it is closed (or --frames ran out); the exit code.
// The preference store and the scenes are set up already.
// `script`, when given, acts before each frame.
int RunWindowed(const Options& options, engine::ScriptRunner* script);

// Draws the engine's current scene once with the OpenGL renderer in a hidden window (SDL's
// offscreen driver works without a display) and saves it as PNG; false with a message on
// stderr when there is no OpenGL to draw with.
bool SaveOffscreenScreenshot(engine::Engine& engine, const std::string& path);
