#pragma once
// Tells the player on screen what the preference store has to say about their saved
// progress (a damaged save moved aside, progress that cannot be saved and why). Each message
// shows once, for kSeconds of real time, over everything else; it takes no clicks. The
// object lives across scene loads. Every message shown also goes to the run report
// ("saveNotices"), so a headless run can check it.
#include <deque>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace game {

class SaveNotice : public engine::Component {
 public:
  static constexpr double kSeconds = 7;

  engine::GameObject* banner = nullptr;  // shown while a message is up
  engine::Text* message = nullptr;

  void Start() override;
  void Update() override;
  const std::string& showing() const { return showing_; }

 private:
  void ShowNext();

  std::deque<std::string> waiting_;
  std::string showing_;
  double shownAt_ = 0;
};

}  // namespace game
