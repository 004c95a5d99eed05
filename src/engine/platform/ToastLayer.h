#pragma once
// The on-screen half of the toast service: a canvas above every scene (kept across scene
// loads) with one toast slot near the bottom and one notice slot at the top. Toasts wait their
// turn, so two in a row are both read; each stays for its seconds of real time, so a paused
// game still clears them.
#include <deque>
#include <string>

#include "engine/ui/ScreenOverlay.h"

namespace engine {

class Text;

class ToastLayer : public ScreenOverlay<ToastLayer> {
 public:
  static constexpr const char* kObjectName = "ToastCanvas";
  static constexpr int kSortingOrder = 1000;
  static constexpr size_t kMaxWaiting = 4;
  // Toasts have a band of their own near the top, below the notices (24 to 134 pixels down)
  // and the screens' top rows of buttons, and above the pages' buttons and the controls.
  static constexpr float kToastBandTop = 146;

  void Show(const std::string& text, float seconds);
  void ShowNotice(const std::string& title, const std::string& body, float seconds);

  // What is on screen now (empty when nothing).
  std::string toastText() const;
  std::string noticeTitle() const;
  std::string noticeBody() const;

  void Update() override;

 private:
  friend class ScreenOverlay<ToastLayer>;
  struct Waiting {
    std::string text;
    float seconds;
  };
  void Build();
  void PutUpNextToast();
  void SetToastVisible(bool on);

  GameObject* toast_ = nullptr;
  Text* toastLabel_ = nullptr;
  GameObject* notice_ = nullptr;
  Text* noticeTitle_ = nullptr;
  Text* noticeBody_ = nullptr;
  std::deque<Waiting> waiting_;
  double toastUntil_ = -1;
  double noticeUntil_ = -1;
};

}  // namespace engine
