#pragma once
// The folder that holds the running executable, so the game finds its data beside itself in the
// build tree and in an installed tree alike, wherever that tree was moved.
#include <string>

namespace engine {

// Absolute folder of the running executable; empty when the system cannot tell.
std::string ExecutableDir();

}  // namespace engine
