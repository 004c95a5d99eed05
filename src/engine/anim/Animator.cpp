/*
 * Stores parameters by name and reports them through onChanged after the new value is in place, so
 * a listener that reads the animator back sees the current state.
 */
#include "engine/anim/Animator.h"

namespace engine {

namespace {
template <class Map, class V>
V Read(const Map& map, std::string_view name, V fallback) {
  auto it = map.find(name);
  return it == map.end() ? fallback : it->second;
}
}  // namespace

void Animator::SetInteger(std::string_view name, int value) {
  ints_[std::string(name)] = value;
  Changed(std::string(name));
}

int Animator::GetInteger(std::string_view name) const { return Read(ints_, name, 0); }

void Animator::SetBool(std::string_view name, bool value) {
  bools_[std::string(name)] = value;
  Changed(std::string(name));
}

bool Animator::GetBool(std::string_view name) const { return Read(bools_, name, false); }

void Animator::SetTrigger(std::string_view name) {
  triggers_[std::string(name)] = true;
  Changed(std::string(name));
}

// Clearing a trigger, here or in ConsumeTrigger, does not call onChanged; setting one does.
void Animator::ResetTrigger(std::string_view name) { triggers_[std::string(name)] = false; }

bool Animator::GetTrigger(std::string_view name) const { return Read(triggers_, name, false); }

bool Animator::ConsumeTrigger(std::string_view name) {
  auto it = triggers_.find(name);
  if (it == triggers_.end() || !it->second) return false;
  it->second = false;
  return true;
}

void Animator::Play(std::string_view state) {
  state_ = std::string(state);
  Changed(state_);
}

// Called even when the value set equals the old one, and runs inside the setter, before it
// returns.
void Animator::Changed(const std::string& name) {
  if (onChanged) onChanged(name, *this);
}

}  // namespace engine
