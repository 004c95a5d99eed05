#include "content/sounds/Sounds.h"

#include <map>

#include "content/LaunchOptions.h"
#include "content/sounds/SoundRecipes.h"
#include "content/sounds/Synth.h"

namespace game {

namespace {

using Table = std::map<std::string, std::shared_ptr<engine::AudioClip>, std::less<>>;

Table& Clips() {
  static Table table;
  return table;
}

}  // namespace

void Sounds::Synthesise() {
  Table& t = Clips();
  if (!t.empty()) return;
  Synth::silent = LaunchOptions::headless;  // a headless run plays no sound
  for (auto make : {SoundRecipes::Click, SoundRecipes::Beep, SoundRecipes::Star, SoundRecipes::Coin,
                    SoundRecipes::Explode, SoundRecipes::Crash, SoundRecipes::Brake,
                    SoundRecipes::SwitchIn, SoundRecipes::SwitchOut,
                    SoundRecipes::Idle, SoundRecipes::Rev, SoundRecipes::Reverse}) {
    auto clip = make();
    t[clip->name] = std::move(clip);
  }
}

std::shared_ptr<engine::AudioClip> Sounds::Get(std::string_view name) {
  Synthesise();
  const auto it = Clips().find(name);
  return it == Clips().end() ? nullptr : it->second;
}

std::vector<std::string> Sounds::Names() {
  Synthesise();
  std::vector<std::string> names;
  for (const auto& [name, clip] : Clips()) names.push_back(name);
  return names;
}

}  // namespace game
