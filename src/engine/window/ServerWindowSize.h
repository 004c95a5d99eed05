#pragma once
// The size the X server gives a window, asked of the server itself: SDL keeps the size it
// last asked for, which without a window manager need not be the size the window has.
struct SDL_Window;

namespace engine {

// False where the window is not an X11 window (Wayland, offscreen) or the server cannot say.
bool ServerWindowSize(SDL_Window* window, int& width, int& height);

}  // namespace engine
