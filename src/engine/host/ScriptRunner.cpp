/*
 * Turns a text script into timed actions and plays them into a Host as simulated input. Parse
 * checks a line's arguments before it stores the action, and Run then converts the words to
 * numbers and keys without testing them again, so a new kind of action needs a branch in both
 * CheckArguments and Run. RunDue advances the script: it releases the keys tapped on the call
 * before, moves the drag under way, then runs what has come due. A click or drag that finds no
 * target is recorded as a miss and the script goes on.
 */
#include "engine/host/ScriptRunner.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/input/KeyBindings.h"
#include "engine/platform/PrintableText.h"
#include "engine/platform/SmallFile.h"
#include "engine/platform/StdCompat.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {

// The whole word must be a number: "12s" fails because parsing stops at the s. from_chars also
// accepts "inf" and "nan", which isfinite turns away.
bool ToDouble(const std::string& text, double& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

// A script's times and durations: a run scripted to last longer than a day is a mistake, and
// one that waited for ever would fill the memory with its frames.
constexpr double kLongestScriptSeconds = 24 * 60 * 60;

// `out` is written even when the range test fails, so callers read it only after a true result.
bool ToSeconds(const std::string& text, double& out) {
  return ToDouble(text, out) && out >= 0 && out <= kLongestScriptSeconds;
}

// A table of default bindings, separate from the one the player can change, so a script's key
// names mean the same in every run. CheckArguments and Run both look names up here, so a name that
// passed the check is found again.
const KeyBindings& Keys() {
  static const KeyBindings keys;
  return keys;
}

// What is wrong with the action's arguments, or empty.
std::string CheckArguments(const ScriptRunner::Action& a) {
  const auto count = a.args.size();
  double number = 0;
  // Leaves the last word it parsed in `number`, which the axis range check below reads. Stopping
  // at `count` keeps it inside the argument list.
  const auto numbers = [&](size_t from, size_t to) {
    for (size_t i = from; i < to && i < count; ++i)
      if (!ToDouble(a.args[i], number)) return false;
    return true;
  };
  if (a.kind == "click") return count == 1 ? "" : "click takes one object name";
  if (a.kind == "key") {
    if (count != 2 || (a.args[0] != "down" && a.args[0] != "up" && a.args[0] != "tap"))
      return "key takes down, up or tap and a key name";
    return Keys().KeyFromName(a.args[1]) ? "" : "there is no key called " + a.args[1];
  }
  if (a.kind == "axis") {
    if (count != 2 || !numbers(1, 2)) return "axis takes a name and a value";
    return number >= -1 && number <= 1 ? "" : "an axis value lies from -1 to 1";
  }
  if (a.kind == "drag") {
    // All the words must be numbers, the optional fifth included; only that one is then held to
    // the range of a duration.
    if ((count != 4 && count != 5) || !numbers(0, count)) return "drag takes X1 Y1 X2 Y2 [SECONDS]";
    return count == 4 || ToSeconds(a.args[4], number) ? "" : "a drag lasts from 0 to 86400 seconds";
  }
  if (a.kind == "focus")
    return count == 1 && (a.args[0] == "lost" || a.args[0] == "gained")
               ? ""
               : "focus takes lost or gained";
  if (a.kind == "resize") {
    if (count != 2 || !numbers(0, 2)) return "resize takes a width and a height";
    const double w = std::stod(a.args[0]), h = std::stod(a.args[1]);
    return w >= 64 && h >= 64 && w <= 16384 && h <= 16384 ? "" : "a size lies from 64 to 16384";
  }
  return "unknown action " + a.kind + " (expected click, key, axis, drag, focus or resize)";
}

}  // namespace

std::optional<ScriptRunner> ScriptRunner::Load(const std::string& path, std::string& error) {
  std::string text;
  SmallFileError fileError;
  if (!ReadSmallFile(path, 4 * 1024 * 1024, text, fileError)) {
    error = PrintableText(path + ": " + fileError.what);
    return std::nullopt;
  }
  return Parse(text, path, error);
}

std::optional<ScriptRunner> ScriptRunner::Parse(const std::string& text, const std::string& name,
                                                std::string& error) {
  ScriptRunner script;
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    // Kept before the comment is cut off, so a miss can quote the line in full.
    const std::string written = line;
    // The cut falls at the first '#' wherever it stands: "1 click Door#2" clicks "Door".
    if (const size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    std::istringstream words(line);
    std::string time;
    // Blank and comment-only lines are skipped but still counted, so the line numbers in messages
    // match the file.
    if (!(words >> time)) continue;
    Action action{number, 0, "", {}, PrintableText(written)};
    // Returns nullopt, so a failing check can fill `error` and leave Parse in one statement.
    const auto fail = [&](const std::string& why) {
      error = PrintableText(name + ":" + std::to_string(number) + ": " + why);
      return std::nullopt;
    };
    // Tested apart from the upper limit to give each mistake its own message: "soon" fails here,
    // 90000 passes and fails on the next line.
    if (!ToDouble(time, action.at) || action.at < 0) return fail("expected the seconds first");
    if (!ToSeconds(time, action.at)) return fail("the seconds lie from 0 to 86400");
    // RunDue stops at the first action that is not yet due, so an earlier time further down would
    // run late. Equal times are allowed and run in file order.
    if (!script.actions_.empty() && action.at < script.actions_.back().at)
      return fail("the actions must be in time order");
    if (!(words >> action.kind)) return fail("expected an action after the time");
    for (std::string word; words >> word;) action.args.push_back(word);
    if (const std::string wrong = CheckArguments(action); !wrong.empty()) return fail(wrong);
    script.actions_.push_back(std::move(action));
  }
  return script;
}

// A tapped key not yet released or a drag still moving keeps the script unfinished after its last
// action has run.
bool ScriptRunner::finished() const {
  return next_ >= actions_.size() && tapsToRelease_.empty() && !drag_;
}

double ScriptRunner::endTime() const {
  double end = 0;
  for (const Action& a : actions_) {
    end = std::max(end, a.at);
    if (a.kind == "drag")
      end = std::max(end, a.at + (a.args.size() == 5 ? std::stod(a.args[4]) : 0.3));
  }
  return end;
}

void ScriptRunner::Miss(const Action& action, const std::string& why) {
  misses_.push_back("line " + std::to_string(action.line) + ": " + action.text + ": " + why);
}

void ScriptRunner::RunDue(Host& host, double now) {
  // Tapped keys are let go one call after their press, so with one call a frame a tap is held for
  // a frame, however little `now` has moved.
  for (int key : tapsToRelease_) host.ReleaseKey(static_cast<Key>(key));
  tapsToRelease_.clear();
  // Comes before the new actions, so a drag started in this call makes its first move on the next
  // one.
  AdvanceDrag(host, now);
  // Catches up after a long frame by running everything due in one call. next_ moves on before Run
  // because Click finds its action at next_ - 1.
  while (next_ < actions_.size() && actions_[next_].at <= now) {
    const Action& action = actions_[next_++];
    Run(host, action, now);
  }
}

bool ScriptRunner::Run(Host& host, const Action& a, double now) {
  if (a.kind == "click") {
    if (!Click(host, a.args[0])) return false;
  } else if (a.kind == "key") {
    // Dereferenced without a test because CheckArguments refused unknown names.
    const Key key = *Keys().KeyFromName(a.args[1]);
    if (a.args[0] == "up") {
      host.ReleaseKey(key);
    } else {
      host.PressKey(key);
      if (a.args[0] == "tap") tapsToRelease_.push_back(static_cast<int>(key));
    }
  } else if (a.kind == "axis") {
    host.SetAxis(a.args[0], std::stof(a.args[1]));
  } else if (a.kind == "drag") {
    if (drag_) host.PointerUp(drag_->to);  // a new drag ends the one before
    // Timed from `now`, not from the scripted time, so a drag that begins on a late frame still
    // takes its full duration.
    Drag d{{std::stof(a.args[0]), std::stof(a.args[1])},
           {std::stof(a.args[2]), std::stof(a.args[3])},
           now,
           a.args.size() == 5 ? std::stod(a.args[4]) : 0.3};
    if (!host.engine().Get<EventSystem>().RaycastTopmost(d.from)) {
      Miss(a, "nothing takes the pointer there");
      return false;
    }
    host.PointerDown(d.from);
    drag_ = d;
  } else if (a.kind == "focus") {
    host.engine().SendApplicationFocus(a.args[0] == "gained");
  } else if (a.kind == "resize") {
    const int w = std::stoi(a.args[0]), h = std::stoi(a.args[1]);
    if (onResize) {
      onResize(w, h);
    } else {
      Screen::width = w;
      Screen::height = h;
    }
  }
  return true;
}

void ScriptRunner::AdvanceDrag(Host& host, double now) {
  if (!drag_) return;
  // The share of the drag that is done, from 0 to 1. Going from x 100 to 300 in 0.3 seconds, the
  // pointer is at 200 after 0.15. A duration of 0 counts as done at once, which avoids dividing by
  // zero.
  const double t =
      drag_->seconds > 0 ? std::clamp((now - drag_->start) / drag_->seconds, 0.0, 1.0) : 1.0;
  const Vec2 at = drag_->from + (drag_->to - drag_->from) * static_cast<float>(t);
  host.PointerMove(at);
  // The move above has already reached the end point, as t is clamped to 1, so the release comes
  // after the last move.
  if (t >= 1) {
    host.PointerUp(drag_->to);
    drag_.reset();
  }
}

// Of the active objects of that name, the one a player could press: a hidden panel that
// shares the name of a visible button (off screen, shrunk, left out or covered) is passed by.
// When several are in reach, a control (a button, a toggle) goes before a plain picture.
bool ScriptRunner::Click(Host& host, const std::string& name) {
  const Action& a = actions_[next_ - 1];
  bool covered = false, outOfSight = false;
  GameObject* target = nullptr;
  for (const auto& object : host.engine().objects()) {
    GameObject* o = object.get();
    if (o->name() != name || !o->activeInHierarchy() || !o->GetComponent<RectTransform>()) continue;
    // Notes why this object was passed by, for the miss message, and keeps looking for another of
    // the same name.
    if (!host.IsReachable(o)) {
      (Host::InWindow(Host::ScreenCentreOf(o)) ? covered : outOfSight) = true;
      continue;
    }
    // The first reachable object stays the target unless it has no Selectable and a later one
    // does.
    if (!target || (!target->GetComponent<Selectable>() && o->GetComponent<Selectable>()))
      target = o;
  }
  if (!target) {
    // When objects of the name failed for different reasons, being covered is the one reported.
    Miss(a, covered      ? "something else covers it"
            : outOfSight ? "it is out of sight"
                         : "there is no active object of that name");
    return false;
  }
  // Only the chosen target is tested; another object of the name is not tried instead. A target
  // without a Selectable is clicked as it is.
  if (const Selectable* s = target->GetComponent<Selectable>(); s && !s->IsInteractable()) {
    Miss(a, "it is not interactable");
    return false;
  }
  const Vec2 at = Host::ScreenCentreOf(target);
  host.PointerDown(at);
  host.PointerUp(at);
  return true;
}

}  // namespace engine
