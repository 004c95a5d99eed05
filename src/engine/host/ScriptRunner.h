#pragma once
// Drives a run from a script file (--script FILE): one timed action a line, as a player would
// act. A line reads "SECONDS ACTION ARGUMENTS", the seconds unscaled since the start of the run;
// '#' starts a comment. The actions:
//   click NAME                 a click on the centre of the UI object of that name a player can
//                              reach (active, inside the window, on top there)
//   key down|up|tap KEY        a key by its name ("Escape", "Up", "A", "Return", "F11")
//   axis NAME VALUE            a virtual axis value ("Horizontal", "Vertical"), -1 to 1
//   drag X1 Y1 X2 Y2 [SECONDS] a pointer drag in screen pixels (top-left origin), 0.3 s unless
//   given focus lost|gained          the window losing or regaining focus resize WIDTH HEIGHT a
//   window resize, in pixels
// An action that finds no target, or whose target does not take input (covered, not
// interactable), is a miss: misses() names each one, with its line.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/MathUtil.h"

namespace engine {

class Host;
class GameObject;

class ScriptRunner {
 public:
  struct Action {
    int line = 0;
    double at = 0;
    std::string kind;
    std::vector<std::string> args;
    std::string text;  // the line as written, for the misses
  };

  // Nullopt with one line in `error` ("FILE:LINE: what is wrong") when the script is unusable.
  static std::optional<ScriptRunner> Load(const std::string& path, std::string& error);
  static std::optional<ScriptRunner> Parse(const std::string& text, const std::string& name,
                                           std::string& error);

  // Runs every action due at `now`; call once before each frame.
  void RunDue(Host& host, double now);
  bool finished() const;
  double endTime() const;  // when the last action (and its drag) is over
  // True once every action is done and the last has had half a second to act: a run without
  // a frame count ends then, windowed or headless.
  bool OverAt(double now) const { return finished() && now >= endTime() + 0.5; }
  const std::vector<std::string>& misses() const { return misses_; }

  // How a resize reaches the window; without one, the screen size changes (headless runs).
  std::function<void(int width, int height)> onResize;

 private:
  struct Drag {
    Vec2 from, to;
    double start = 0, seconds = 0;
  };
  bool Run(Host& host, const Action& action, double now);
  bool Click(Host& host, const std::string& name);
  void Miss(const Action& action, const std::string& why);
  void AdvanceDrag(Host& host, double now);

  std::vector<Action> actions_;
  size_t next_ = 0;
  std::vector<int> tapsToRelease_;
  std::optional<Drag> drag_;
  std::vector<std::string> misses_;
};

}  // namespace engine
