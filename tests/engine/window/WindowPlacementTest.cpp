// The game's window on a real display (skipped without one; under xvfb-run there is no
// window manager, which is the case full screen has to handle by itself).
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "engine/render/Screen.h"
#include "engine/window/ServerWindowSize.h"
#include "engine/window/Window.h"

namespace {

using engine::Window;

std::unique_ptr<Window> OpenShown(int width, int height) {
  if (!std::getenv("DISPLAY")) return nullptr;
  std::string error;
  auto window =
      Window::Open({"placement", width, height, /*hidden=*/false, /*vsync=*/false}, error);
  if (!window) std::fprintf(stderr, "%s\n", error.c_str());
  return window;
}

SDL_Rect Display() {
  SDL_Rect r{0, 0, 0, 0};
  SDL_GetDisplayBounds(0, &r);
  return r;
}

TEST(WindowPlacement, AWindowLargerThanTheScreenOpensWhollyOnIt) {
  auto window = OpenShown(4000, 3000);
  if (!window) GTEST_SKIP() << "no display";
  const SDL_Rect d = Display();
  int x = 0, y = 0;
  SDL_GetWindowPosition(window->handle(), &x, &y);
  EXPECT_LE(window->width(), d.w);
  EXPECT_LE(window->height(), d.h);
  EXPECT_GE(x, d.x);
  EXPECT_GE(y, d.y);
  EXPECT_LE(x + window->width(), d.x + d.w);
  EXPECT_LE(y + window->height(), d.y + d.h);
  EXPECT_NEAR(static_cast<float>(window->width()) / window->height(), 4000.0f / 3000, 0.02f);
  engine::Screen::Reset();
}

TEST(WindowPlacement, FullScreenCoversTheDisplayAndComesBackToTheWindow) {
  auto window = OpenShown(640, 360);
  if (!window) GTEST_SKIP() << "no display";
  const SDL_Rect d = Display();
  window->ToggleFullscreen();
  EXPECT_TRUE(window->fullscreen());
  // The size the X server gives the window, not the one SDL last asked for.
  int realW = 0, realH = 0;
  ASSERT_TRUE(engine::ServerWindowSize(window->handle(), realW, realH));
  EXPECT_EQ(realW, d.w);
  EXPECT_EQ(realH, d.h);
  EXPECT_EQ(window->width(), d.w);
  EXPECT_EQ(window->height(), d.h);
  EXPECT_EQ(engine::Screen::width, realW) << "the game lays itself out for the real size";
  EXPECT_EQ(engine::Screen::height, realH);
  EXPECT_EQ(window->windowedWidth(), 640);  // what it returns to
  window->ToggleFullscreen();
  EXPECT_FALSE(window->fullscreen());
  EXPECT_EQ(window->width(), 640);
  EXPECT_EQ(window->height(), 360);
  engine::Screen::Reset();
}

TEST(WindowPlacement, TheWindowIsNeverSmallerThan640By360) {
  auto window = OpenShown(320, 200);
  if (!window) GTEST_SKIP() << "no display";
  int w = 0, h = 0;
  ASSERT_TRUE(engine::ServerWindowSize(window->handle(), w, h));
  EXPECT_GE(w, 640);
  EXPECT_GE(h, 360);
  SDL_SetWindowSize(window->handle(), 300, 150);  // as a drag or a script would ask
  ASSERT_TRUE(engine::ServerWindowSize(window->handle(), w, h));
  EXPECT_GE(w, 640);
  EXPECT_GE(h, 360);
  engine::Screen::Reset();
}

}  // namespace
