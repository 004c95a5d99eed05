#pragma once
// Whether the game can close itself. A page in a browser cannot (the player closes the tab),
// so the browser build shows no quit buttons.
namespace engine {

#ifdef __EMSCRIPTEN__
inline constexpr bool kCanQuit = false;
#else
inline constexpr bool kCanQuit = true;
#endif

}  // namespace engine
