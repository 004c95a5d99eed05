/*
 * Runs the game in real time in a desktop window, and draws a single picture for runs that have
 * none. RunWindowed opens the window, the renderer and the audio, loads the scene, then loops:
 * poll events, set the frame time, run the script's due actions, step the host, swap. The measured
 * work of a frame goes to the performance report and to the controller that picks the next render
 * scale. After the loop the results go to the run report and the window's state is saved for the
 * next start.
 */
#include "Windowed.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>

#include "content/AppIcon.h"
#include "content/LaunchOptions.h"
#include "content/SaveNoticeBanner.h"
#include "engine/audio/Audio.h"
#include "engine/audio/sdl/SdlAudioBackend.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/host/PerfReport.h"
#include "engine/host/RunReport.h"
#include "engine/host/ScriptRunner.h"
#include "engine/host/StartupTimeline.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Log.h"
#include "engine/platform/PicturesDir.h"
#include "engine/platform/Toast.h"
#include "engine/render/RenderScale.h"
#include "engine/render/RenderScaleController.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/window/EventPump.h"
#include "engine/window/FrameDrawer.h"
#include "engine/window/FramePacer.h"
#include "engine/window/ObjectPicker.h"
#include "engine/window/Window.h"
#include "engine/window/WindowState.h"
#include "replay/ReplayClock.h"

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// An empty path means no screenshot was asked for and counts as success, so RunWindowed can call
// this without a test.
bool SaveShot(engine::RenderBackend& backend, const std::string& path) {
  if (path.empty() || backend.SaveScreenshot(path)) return true;
  std::fprintf(stderr, "zelmorvane: cannot write the screenshot %s\n", path.c_str());
  return false;
}

// F12: the frame just drawn, as a PNG in the pictures folder, and a toast saying where.
void SaveScreenshotKey(engine::RenderBackend& backend) {
  const std::string path =
      engine::PicturesDir::NewScreenshotPath(engine::PicturesDir::Resolve(), std::time(nullptr));
  // The caller runs this between Step and Swap, while the frame is still the one being drawn;
  // KeepPicture is switched on for --screenshot, not for this key.
  if (backend.SaveScreenshot(path)) {
    engine::Log::Line("screenshot saved to " + path);
    engine::Toast::Show("Screenshot saved to " + path, 3.0f);
  } else {
    engine::Log::Line("cannot write the screenshot " + path);
    engine::Toast::Show("Cannot save the screenshot in " +
                        std::filesystem::path(path).parent_path().string());
  }
}

// Clicks on 3D objects (the lucky boxes, the props) find their object with a physics ray.
void WireObjectClicks() {
  // The lambda captures nothing, so it can stay installed after this function returns. A miss
  // gives nullptr.
  engine::ObjectPicker::SetRaycast([](const engine::Ray& ray,
                                      float maxDistance) -> engine::GameObject* {
    engine::RaycastHit hit;
    // Trigger colliders take clicks too (a breakable box's collider is a trigger).
    if (!engine::Physics::Raycast(ray, &hit, maxDistance, engine::Physics::kDefaultRaycastLayers,
                                  engine::QueryTriggerInteraction::Collide) ||
        !hit.collider)
      return nullptr;
    return hit.collider->gameObject();
  });
}

}  // namespace

// Returns 1 when the window, the renderer or the scene fails, or when the final screenshot cannot
// be written. The window is declared before the backend, so the backend is destroyed first, while
// its window still exists.
int RunWindowed(const Options& o, engine::ScriptRunner* script) {
  std::string error;
  // The size and full-screen state the player left the game in.
  const engine::WindowState remembered = engine::WindowState::Load();
  engine::WindowOptions place;
  place.width = remembered.width;
  place.height = remembered.height;
  engine::Window::SetAppId(game::kAppId);
  auto window = engine::Window::Open(place, error);
  if (!window) {
    std::fprintf(stderr, "zelmorvane: %s\n", error.c_str());
    return 1;
  }
  window->SetIcon(game::PaintAppIcon(64));
  if (remembered.fullscreen) window->SetFullscreen(true);
  engine::StartupTimeline::Mark("window");
  auto backend = engine::GlRenderBackend::Create(true, error);
  if (!backend) {
    std::fprintf(stderr, "zelmorvane: %s; run with --headless\n", error.c_str());
    return 1;
  }
  // A screenshot taken after the run's last frame needs that frame kept past the swap.
  backend->KeepPicture(!o.screenshot.empty());
  engine::StartupTimeline::Mark("drawing");
  engine::Audio::SetBackend(engine::SdlAudioBackend::Open());  // null: silence
  engine::StartupTimeline::Mark("audio");
  WireObjectClicks();
  int code = 0;
  {
    // The inner block ends the host, pump and pacer before the backend and window they were given.
    // The 1/60 is a starting value: SetDt replaces it before every Step below.
    engine::Host host(1.0f / 60.0f, /*keepPrefs=*/true);
    engine::FrameDrawer::Install(host.engine(), *backend);
    if (!host.LoadScene(o.scene)) return 1;
    game::InstallSaveNotice();
    engine::StartupTimeline::Mark("scene");
    engine::EventPump pump(window.get());
    engine::FramePacer pacer(window->refreshRate());
    engine::PerfReport perf;
    engine::RenderScaleController autoScale;
    engine::RenderScaleChoice scaleChoice = engine::RenderScale::Setting();
    // The setting is read again when this counter has moved, not on every frame.
    unsigned scaleChanges = engine::RenderScale::changes();
    if (script) {
      SDL_Window* handle = window->handle();
      engine::Window* w = window.get();
      // The script outlives this function, but the captured pointers are good only until the
      // window is destroyed on return. The screen size is updated at once, so the actions and the
      // step that follow see the new one.
      script->onResize = [handle, w](int width, int height) {
        SDL_SetWindowSize(handle, width, height);
        w->UpdateScreenSize();
      };
    }
    // A negative frames runs without a limit, and 0 draws nothing. The count is of loop turns; a
    // replay's extra steps are not added to it.
    for (int frame = 0; o.frames < 0 || frame < o.frames; ++frame) {
      const auto polling = Clock::now();
      // Polling comes first so that the step below sees this frame's input. Leaving by break, not
      // return, still writes the report and saves the window's state.
      if (!pump.Poll(host.engine()) || game::LaunchOptions::stopRequested) break;  // closed or quit
      if (script && o.frames < 0 && script->OverAt(engine::Time::unscaledTime)) break;
      // Polling is timed apart from drawing because the pacer may wait in between, and that wait
      // is not work. With 1 ms of polling, 9 ms of waiting and 5 ms of drawing, workMs is 6.
      const double pollMs = MsSince(polling);
      // Frames keep to a fine grid, so that a replay can run them again to the bit.
      host.SetDt(
          game::ReplayClock::NextFrame(game::ReplayClock::OnWindowGrid(pacer.NextFrame()), true));
      const auto drawing = Clock::now();
      if (script) script->RunDue(host, engine::Time::unscaledTime);
      // The key is read before Step, in the frame its press belongs to, but the picture is taken
      // after Step has drawn.
      const bool screenshot = engine::Input::GetKeyDown(engine::Key::F12);
      host.Step();
      // Saving has to come before the extra steps below, which would replace the picture the key
      // was pressed for.
      if (screenshot) SaveScreenshotKey(*backend);
      // All these steps share one Swap, so with 3 extra frames the game moves 4 steps and the
      // player sees the last. Their cost counts in workMs.
      for (int extra = game::ReplayClock::ExtraFrames(); extra > 0;
           --extra) {  // a replay hurrying to its end
        host.SetDt(game::ReplayClock::NextFrame(0, true));
        host.Step();
      }
      if (frame == 0) engine::StartupTimeline::Mark("firstFrameDrawn");
      window->Swap();
      if (frame == 0) engine::StartupTimeline::Mark("firstFrameShown");
      const double workMs = pollMs + MsSince(drawing);
      perf.AddFrame(workMs, backend->stats().drawCalls);
      if (scaleChanges != engine::RenderScale::changes()) {
        scaleChanges = engine::RenderScale::changes();
        scaleChoice = engine::RenderScale::Setting();
      }
      // FrameBudget's seconds become milliseconds to match workMs: a budget of 1/60 s is passed as
      // about 16.7. The frame has been swapped already, so the new scale takes effect from the
      // next one.
      backend->SetRenderScale(
          autoScale.Next(scaleChoice, workMs, 1000 * engine::FramePacer::FrameBudget(pacer.cap())));
    }
    engine::RunReport::Set("perf", perf.ToJson());
    engine::RunReport::Set("scene", host.engine().activeSceneName());
    engine::RunReport::Set("frames", host.frames());
    // A failed screenshot only sets the exit code; the window's state and the report fields below
    // are still written.
    if (!SaveShot(*backend, o.screenshot)) code = 1;
  }
  engine::WindowState::Save(*window);
  engine::RunReport::Set("windowWidth", window->windowedWidth());
  engine::RunReport::Set("windowHeight", window->windowedHeight());
  engine::RunReport::Set("fullscreen", window->fullscreen());
  // The backend was handed over through a static call, so returning from here would not remove it.
  engine::Audio::SetBackend(nullptr);
  return code;
}

// RunHeadless calls this once its loop is over. The scene is drawn as it stands, without another
// Step.
bool SaveOffscreenScreenshot(engine::Engine& engine, const std::string& path) {
  std::string error;
  // The size is copied before the window opens, because opening one may change Screen; it is put
  // back before drawing.
  const int width = engine::Screen::width, height = engine::Screen::height;
  auto window = engine::Window::Open(
      {"Zelmorvane Parking " + engine::DeviceInfo::appVersion(), width, height, true, false},
      error);
  std::unique_ptr<engine::GlRenderBackend> backend;
  // When the window fails, the backend stays null as well, so the one test below covers both
  // failures and error holds the reason.
  if (window) backend = engine::GlRenderBackend::Create(false, error);
  if (!backend) {
    std::fprintf(stderr, "zelmorvane: cannot draw the screenshot: %s\n", error.c_str());
    return false;
  }
  engine::Screen::width = width;  // the picture the headless run laid its UI out for
  engine::Screen::height = height;
  backend->DrawFrame(engine);
  return SaveShot(*backend, path);
}
