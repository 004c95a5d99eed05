#pragma once
// A list of callbacks a UI element calls when something happens to it (a click, a value
// change). Listeners may add or remove listeners while being called; the change applies
// from the next Invoke.
#include <functional>
#include <vector>

namespace engine {

template <class... Args>
class UIEvent {
 public:
  using Listener = std::function<void(Args...)>;

  void AddListener(Listener listener) {
    if (listener) listeners_.push_back(std::move(listener));
  }
  void RemoveAllListeners() { listeners_.clear(); }
  int listenerCount() const { return static_cast<int>(listeners_.size()); }

  void Invoke(Args... args) const {
    const std::vector<Listener> calling = listeners_;  // safe against changes made by a listener
    for (const Listener& l : calling) l(args...);
  }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace engine
