// The real-time run in the browser: the page's canvas is the window, the browser's own clock
// (requestAnimationFrame) calls each frame, and the run never ends while the page is open.
// What a desktop run writes at exit is in window.zelmorvaneReport() at any moment instead.
#include "Windowed.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "content/SaveNoticeBanner.h"
#include "engine/audio/Audio.h"
#include "engine/audio/sdl/SdlAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/host/PerfReport.h"
#include "engine/host/RunReport.h"
#include "engine/host/ScriptRunner.h"
#include "engine/host/StartupTimeline.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/EventPump.h"
#include "engine/window/FrameDrawer.h"
#include "engine/window/FramePacer.h"
#include "engine/window/ObjectPicker.h"
#include "engine/window/Window.h"

namespace {

void WireObjectClicks() {
  engine::ObjectPicker::SetRaycast([](const engine::Ray& ray,
                                      float maxDistance) -> engine::GameObject* {
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray, &hit, maxDistance, engine::Physics::kDefaultRaycastLayers,
                                  engine::QueryTriggerInteraction::Collide) ||
        !hit.collider)
      return nullptr;
    return hit.collider->gameObject();
  });
}

// Everything a running game holds; it lives as long as the page.
struct BrowserRun {
  Options options;
  engine::ScriptRunner* script = nullptr;
  std::unique_ptr<engine::Window> window;
  std::unique_ptr<engine::GlRenderBackend> backend;
  std::unique_ptr<engine::Host> host;
  std::unique_ptr<engine::EventPump> pump;
  std::unique_ptr<engine::FramePacer> pacer;
  engine::PerfReport perf;
  int frame = 0;
  bool stopped = false;
  double firstMenuFrameMs = -1;
};

std::unique_ptr<BrowserRun> run;

void WriteRunFields(BrowserRun& r) {
  engine::RunReport::Set("perf", r.perf.ToJson());
  engine::RunReport::Set("scene", r.host->engine().activeSceneName());
  engine::RunReport::Set("frames", r.host->frames());
  engine::RunReport::Set("startupMs", engine::StartupTimeline::ToJson());
  if (r.firstMenuFrameMs >= 0) engine::RunReport::Set("firstMenuFrameMs", r.firstMenuFrameMs);
  engine::RunReport::Set("windowWidth", r.window->width());
  engine::RunReport::Set("windowHeight", r.window->height());
}

void Frame() {
  BrowserRun& r = *run;
  if (r.stopped) return;
  const double polling = emscripten_get_now();
  // A page is not closed by the game: a run that would end (an autopilot's outcome) goes on
  // showing its results; only --frames stops the game, and the page stays.
  if (!r.pump->Poll(r.host->engine()) || (r.options.frames >= 0 && r.frame >= r.options.frames)) {
    r.stopped = true;
    WriteRunFields(r);
    return;
  }
  const double pollMs = emscripten_get_now() - polling;
  r.host->SetDt(r.pacer->NextFrame());
  const double drawing = emscripten_get_now();
  if (r.script) r.script->RunDue(*r.host, engine::Time::unscaledTime);
  r.host->Step();
  if (r.frame == 0) engine::StartupTimeline::Mark("firstFrameDrawn");
  r.window->Swap();
  if (r.firstMenuFrameMs < 0 && r.host->engine().activeSceneName() == "Menu")
    r.firstMenuFrameMs = emscripten_get_now();  // since the page began to load
  r.perf.AddFrame(pollMs + emscripten_get_now() - drawing, r.backend->stats().drawCalls);
  ++r.frame;
}

// The page's size in CSS pixels: the canvas fills it.
void PageSize(int& width, int& height) {
  double w = 0, h = 0;
  emscripten_get_element_css_size("#canvas", &w, &h);
  width = w > 0 ? static_cast<int>(w) : 1280;
  height = h > 0 ? static_cast<int>(h) : 720;
}

// Whether the object is called by that name, or by that path of names ending in its own
// ("LevelPage1/Level2/Lock": it, its parent and its parent's parent).
bool Called(const engine::GameObject* o, std::string_view path) {
  while (o) {
    const std::size_t slash = path.rfind('/');
    const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (o->name() != last) return false;
    if (slash == std::string_view::npos) return true;
    path = path.substr(0, slash);
    o = o->parent();
  }
  return false;
}

}  // namespace

// The run report as JSON text, read by window.zelmorvaneReport().
extern "C" EMSCRIPTEN_KEEPALIVE const char* zelmorvane_report() {
  static std::string text;
  if (run && run->host) WriteRunFields(*run);
  text = engine::RunReport::fields().dump();
  return text.c_str();
}

// Where the active object of that name (or path of names) is, as JSON for the page's tests: a UI
// object's centre in drawable pixels (top-left origin) and whether a finger could press it there,
// any object's position in the world; "null" when there is none.
extern "C" EMSCRIPTEN_KEEPALIVE const char* zelmorvane_locate(const char* name) {
  static std::string text;
  text = "null";
  if (!run || !run->host || !name) return text.c_str();
  engine::GameObject* found = nullptr;
  for (const auto& object : run->host->engine().objects()) {
    engine::GameObject* o = object.get();
    if (!Called(o, name) || !o->activeInHierarchy()) continue;
    const bool ui = o->GetComponent<engine::RectTransform>() != nullptr;
    if (!found || (ui && run->host->IsReachable(o))) found = o;
  }
  if (!found) return text.c_str();
  nlohmann::json where;
  const engine::Vec3 p = found->transform().position();
  where["world"] = {p.x, p.y, p.z};
  if (found->GetComponent<engine::RectTransform>()) {
    const engine::Vec2 at = engine::Host::ScreenCentreOf(found);
    where["x"] = at.x;
    where["y"] = at.y;
    where["reachable"] = run->host->IsReachable(found);
  }
  text = where.dump();
  return text.c_str();
}

int RunWindowed(const Options& o, engine::ScriptRunner* script) {
  run = std::make_unique<BrowserRun>();
  BrowserRun& r = *run;
  r.options = o;
  r.script = script;
  std::string error;
  engine::WindowOptions place;
  PageSize(place.width, place.height);
  r.window = engine::Window::Open(place, error);
  if (!r.window) {
    std::fprintf(stderr, "zelmorvane: %s\n", error.c_str());
    return 1;
  }
  engine::StartupTimeline::Mark("window");
  r.backend = engine::GlRenderBackend::Create(true, error);
  if (!r.backend) {
    std::fprintf(stderr, "zelmorvane: %s\n", error.c_str());
    return 1;
  }
  engine::StartupTimeline::Mark("drawing");
  engine::Audio::SetBackend(engine::SdlAudioBackend::Open());  // plays after the first gesture
  engine::StartupTimeline::Mark("audio");
  WireObjectClicks();
  r.host = std::make_unique<engine::Host>(1.0f / 60.0f, /*keepPrefs=*/true);
  engine::FrameDrawer::Install(r.host->engine(), *r.backend);
  if (!r.host->LoadScene(o.scene)) return 1;
  game::InstallSaveNotice();
  engine::StartupTimeline::Mark("scene");
  r.pump = std::make_unique<engine::EventPump>(r.window.get());
  // The browser paces the frames; nothing is slept.
  r.pacer = std::make_unique<engine::FramePacer>(0, engine::FramePacer::Clock{}, [](double) {});
  // Never returns: the browser calls Frame from now on.
  emscripten_set_main_loop(Frame, 0, 1);
  return 0;
}

bool SaveOffscreenScreenshot(engine::Engine&, const std::string&) {
  std::fprintf(stderr, "zelmorvane: the browser build takes no screenshots of headless runs\n");
  return false;
}
