/*
 * Turns the command line into an Options value, or into one line of error text. A single table
 * maps an option's name to its value name, help text and a function that checks the text and
 * stores it in Options. ParseOptions splits the arguments and looks them up there, and OptionsHelp
 * prints the same table, so a new entry reaches both. The number readers above the table leave
 * their target untouched when they refuse a text.
 */
#include "Options.h"

#include <functional>
#include <map>
#include <string_view>

#include "content/level/LevelLoader.h"
#include "engine/platform/StdCompat.h"

namespace {

// The bounds are inclusive. from_chars stops at the first character it cannot use, so "12x" leaves
// end before the 'x' and is refused; empty text and numbers too big for int come back as an error
// code.
bool ToInt(std::string_view text, int lo, int hi, int& out) {
  int v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || v < lo || v > hi) return false;
  out = v;
  return true;
}

// Both read the whole text as one plain number: no spaces, no sign '+', nothing after it.
bool ToFloat(std::string_view text, float lo, float hi, float& out) {
  float v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // from_chars also reads "nan" and "inf". The range test is written as a negated "inside",
  // because NaN fails every comparison and would slip through v < lo || v > hi.
  if (ec != std::errc() || end != text.data() + text.size() || !(v >= lo && v <= hi)) return false;
  out = v;
  return true;
}

// Being unsigned, v takes no minus sign, so "-1" is refused, and 4294967296 is out of range. The
// optional keeps a given seed of 0 apart from no seed at all.
bool ToSeed(std::string_view text, std::optional<uint32_t>& out) {
  uint32_t v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return false;
  out = v;
  return true;
}

// A null value name is also what tells ParseOptions that the option takes no value. apply returns
// false to refuse the text.
struct OptionRule {
  const char* value;  // name of the value, nullptr for a flag
  const char* help;
  std::function<bool(Options&, std::string_view)> apply;
};

// Built on the first call and kept for the rest of the program. The map sorts by name, so the help
// lists options alphabetically, not in the order written here.
const std::map<std::string, OptionRule>& Table() {
  static const std::map<std::string, OptionRule> table = {
      {"--help", {nullptr, "show this list", [](Options& o, auto) { return o.help = true; }}},
      {"--version",
       {nullptr, "print the version and exit", [](Options& o, auto) { return o.version = true; }}},
      {"--headless",
       {nullptr, "run without a window, with a fixed frame time",
        [](Options& o, auto) { return o.headless = true; }}},
      {"--frames",
       {"N", "stop after N frames",
        [](Options& o, auto v) { return ToInt(v, 0, 100000000, o.frames); }}},
      {"--dt",
       {"SECONDS", "frame time of headless runs (default 1/60)",
        [](Options& o, auto v) { return ToFloat(v, 0.0001f, 1.0f, o.dt); }}},
      {"--data-dir",
       {"DIR", "where saves and the log live",
        [](Options& o, auto v) {
          // The text is stored before it is tested. That does no harm: on false ParseOptions drops
          // the whole Options. Refusing empty text keeps an empty dataDir meaning "not given".
          o.dataDir = v;
          return !v.empty();
        }}},
      {"--scene",
       {"NAME", "start at this scene instead of the splash",
        [](Options& o, auto v) {
          o.scene = v;
          // scene starts out as "Splash", so its text cannot show whether the user asked for it.
          // RunGame needs to know, as --level and --replay move the start to "InGame" unless a
          // scene was given.
          o.sceneGiven = true;
          return !v.empty();
        }}},
      {"--report",
       {"FILE", "write a JSON report of the run at exit",
        [](Options& o, auto v) {
          o.report = v;
          return !v.empty();
        }}},
      {"--screenshot",
       {"FILE", "save the last frame as PNG (a headless run draws it offscreen)",
        [](Options& o, auto v) {
          o.screenshot = v;
          return !v.empty();
        }}},
      {"--script",
       {"FILE", "play the timed actions of FILE (clicks, keys, axes, drags, focus, resize)",
        [](Options& o, auto v) {
          o.script = v;
          return !v.empty();
        }}},
      {"--level",
       {"N", "play level N straight away",
        [](Options& o, auto v) { return ToInt(v, 1, 99, o.level); }}},
      {"--mode",
       {"M", "mode of --level (1 or 2)",
        [](Options& o, auto v) { return ToInt(v, 1, 2, o.mode); }}},
      {"--vehicle",
       {"V", "vehicle of --level (1 to 12)",
        [](Options& o, auto v) { return ToInt(v, 1, 12, o.vehicle); }}},
      {"--seed",
       {"N", "seed of every random draw (0 to 4294967295), so a run repeats",
        [](Options& o, auto v) { return ToSeed(v, o.seed); }}},
      {"--services",
       {"FILE", "service settings to use instead of data/services.json (or $ZELMORVANE_SERVICES)",
        [](Options& o, auto v) {
          o.services = v;
          return !v.empty();
        }}},
      {"--ads-viewer",
       {"MODE",
        "what a headless run does with every ad: watch (to the end, the default), skip (close it "
        "at once) or nofill (no network fills)",
        [](Options& o, auto v) {
          o.adsViewer = v;
          return v == "watch" || v == "skip" || v == "nofill";
        }}},
      {"--ads-fill",
       {"RATE", "share of ad loads that fill, 0 to 1 (default 0.9)",
        [](Options& o, auto v) { return ToFloat(v, 0.0f, 1.0f, o.adsFill); }}},
      {"--replay",
       {"FILE",
        "play the recorded run of FILE (its level, mode and vehicle); headless, the report says "
        "whether it matched",
        [](Options& o, auto v) {
          o.replay = v;
          return !v.empty();
        }}},
      {"--record",
       {"FILE", "write the replay of the run played (also an autopilot run) to FILE",
        [](Options& o, auto v) {
          o.record = v;
          return !v.empty();
        }}},
      {"--autopilot",
       {nullptr, "let the level's route drive the car",
        [](Options& o, auto) { return o.autopilot = true; }}},
  };
  return table;
}

}  // namespace

// Stops at the first mistake. An option given twice keeps its last value, since apply simply
// overwrites the field.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    std::string value;
    bool inlineValue = false;
    // Splits at the first '=', so "--report=a=b.json" gives the value "a=b.json". An argument
    // without the leading "--" stays whole.
    if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
      inlineValue = true;
    }
    auto it = Table().find(arg);
    if (it == Table().end()) {
      error = "unknown option " + arg + " (try --help)";
      return std::nullopt;
    }
    const OptionRule& rule = it->second;
    // Without '=' the next argument is the value, whatever it looks like: "--report --headless"
    // names a file "--headless". "--report=" counts as having a value, so it takes nothing from
    // the next argument and apply refuses the empty text.
    if (rule.value && !inlineValue) {
      if (i + 1 >= argc) {
        error = arg + " needs a value: " + rule.value;
        return std::nullopt;
      }
      // Moving i on here keeps the loop from reading the value as an option of its own.
      value = argv[++i];
    } else if (!rule.value && inlineValue) {
      error = arg + " takes no value";
      return std::nullopt;
    }
    if (!rule.apply(options, value)) {
      error = "bad value for " + arg + ": '" + value + "'";
      return std::nullopt;
    }
  }
  // The level must be one of the chosen mode's (a stored mode has as many as mode 1).
  const int levels = game::LevelCountOfMode(options.mode ? options.mode : 1);
  // This waits until the loop is over because --mode may come after --level. The table's 1 to 99
  // is just a first bound. Level 0, not given, passes.
  if (options.level > levels) {
    error = "bad value for --level: '" + std::to_string(options.level) + "' (mode " +
            std::to_string(options.mode ? options.mode : 1) + " has levels 1 to " +
            std::to_string(levels) + ")";
    return std::nullopt;
  }
  return options;
}

std::string OptionsHelp() {
  std::string text = "usage: zelmorvane [options]\n";
  for (const auto& [name, rule] : Table()) {
    std::string left = name + (rule.value ? std::string(" ") + rule.value : "");
    // Pads the left column to 22 characters, or leaves two spaces after a longer one: "--frames N"
    // has 10 characters and gets 12 spaces.
    left.resize(std::max<size_t>(left.size() + 2, 22), ' ');
    text += "  " + left + rule.help + "\n";
  }
  return text;
}
