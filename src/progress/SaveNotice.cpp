/*
 * Collects the store's pending notices each frame and shows them one at a time, oldest first. Two
 * notices taken in the same frame therefore appear seven seconds apart.
 */
#include "progress/SaveNotice.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/host/RunReport.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"

namespace game {

void SaveNotice::Start() {
  if (banner) banner->SetActive(false);
}

void SaveNotice::Update() {
  for (std::string& text : engine::Prefs::TakeNotices()) {
    nlohmann::json shown =
        engine::RunReport::fields().value("saveNotices", nlohmann::json::array());
    shown.push_back(text);
    engine::RunReport::Set("saveNotices", std::move(shown));
    // Moved last, because the report entry above still needed the text.
    waiting_.push_back(std::move(text));
  }
  // Real time: the message must not freeze with a paused game.
  const bool expired = !showing_.empty() && engine::Time::unscaledTime - shownAt_ >= kSeconds;
  if (showing_.empty() || expired) ShowNext();
}

void SaveNotice::ShowNext() {
  showing_.clear();
  if (!waiting_.empty()) {
    showing_ = std::move(waiting_.front());
    waiting_.pop_front();
    shownAt_ = engine::Time::unscaledTime;
  }
  // With nothing waiting, the empty text clears the message and the line below hides the banner.
  if (message) message->SetText(showing_);
  if (banner) banner->SetActive(!showing_.empty());
}

}  // namespace game
