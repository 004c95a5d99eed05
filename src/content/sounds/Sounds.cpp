/*
 * Keeps one table of named clips, each produced by its recipe on first request and shared
 * afterwards. Get makes a single clip, Synthesise walks the whole table, and
 * SynthesiseInBackground runs that same walk on a job. All of them go through the table's MadeOnce
 * entries, so the job and direct callers share the same results. Made settles the silent flag
 * before the first recipe runs.
 */
#include "content/sounds/Sounds.h"

#include <array>
#include <mutex>

#include "content/LaunchOptions.h"
#include "content/sounds/SoundRecipes.h"
#include "content/sounds/Synth.h"
#include "engine/core/BackgroundJob.h"
#include "engine/core/MadeOnce.h"

namespace game {

namespace {

using Clip = std::shared_ptr<engine::AudioClip>;

// A headless run plays no sound: its clips keep their lengths and hold silence. Decided once,
// before the first clip is made, on whichever thread makes it.
Clip Made(Clip (*recipe)()) {
  // The flag must be set before any voice is mixed, since Synth::Add reads it. Later changes to
  // the headless option have no effect on clips.
  static std::once_flag decided;
  std::call_once(decided, [] { Synth::silent = LaunchOptions::headless; });
  return recipe();
}

struct Entry {
  const char* name;
  engine::MadeOnce<Clip> clip;
};

// A function-local static is built on first use, and the language guards that against several
// threads arriving together. The array size must grow with each new sound.
std::array<Entry, 12>& Clips() {
  static std::array<Entry, 12> clips{{
      {"click", engine::MadeOnce<Clip>([] { return Made(SoundRecipes::Click); })},
      {"beep", engine::MadeOnce<Clip>([] { return Made(SoundRecipes::Beep); })},
      {"star", engine::MadeOnce<Clip>([] { return Made(SoundRecipes::Star); })},
      {"coin", engine::MadeOnce<Clip>([] { return Made(SoundRecipes::Coin); })},
      {"explode", engine::MadeOnce<Clip>([] { return Made(SoundRecipes::Explode); })},
      {"crash", engine::MadeOnce<Clip>([] { return Made(SoundRecipes::Crash); })},
      {"brake", engine::MadeOnce<Clip>([] { return Made(SoundRecipes::Brake); })},
      {"switchIn", engine::MadeOnce<Clip>([] { return Made(SoundRecipes::SwitchIn); })},
      {"switchOut", engine::MadeOnce<Clip>([] { return Made(SoundRecipes::SwitchOut); })},
      {"idle", engine::MadeOnce<Clip>([] { return Made(SoundRecipes::Idle); })},
      {"rev", engine::MadeOnce<Clip>([] { return Made(SoundRecipes::Rev); })},
      {"reverse", engine::MadeOnce<Clip>([] { return Made(SoundRecipes::Reverse); })},
  }};
  return clips;
}

// Declared after the clips' table is first used, so it ends (waiting for its work) first.
engine::BackgroundJob& Maker() {
  static engine::BackgroundJob job;
  return job;
}

}  // namespace

void Sounds::SynthesiseInBackground() {
  static std::once_flag started;
  std::call_once(started, [] {
    // Builds the table before the job's own static. Statics are destroyed in reverse order, so the
    // job goes first and its thread does not outlive the entries it walks.
    Clips();
    Maker() = engine::BackgroundJob([] { Synthesise(); });
  });
}

void Sounds::Synthesise() {
  for (Entry& e : Clips()) e.clip.Get();
}

std::shared_ptr<engine::AudioClip> Sounds::Get(std::string_view name) {
  // Names are compared exactly, including case, and only the matching entry is made.
  for (Entry& e : Clips())
    if (name == e.name) return e.clip.Get();
  return nullptr;
}

// Reads just the names, in table order, so listing them makes no clip.
std::vector<std::string> Sounds::Names() {
  std::vector<std::string> names;
  for (const Entry& e : Clips()) names.emplace_back(e.name);
  return names;
}

}  // namespace game
