#pragma once
#include "Options.h"

// Sets up the store and the scenes, runs the game headless or in a window; the exit code.
int RunGame(const Options& options);
