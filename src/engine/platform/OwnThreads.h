#pragma once
// Whether the game may start threads of its own. The browser build has none (a page's threads
// need cross-origin isolation, which a plain web server does not give): work that would run on
// a thread of its own runs on the caller's instead, and its result is handed over the same way.
namespace engine {

#ifdef __EMSCRIPTEN__
inline constexpr bool kOwnThreads = false;
#else
inline constexpr bool kOwnThreads = true;
#endif

}  // namespace engine
