#pragma once
// The on-screen half of the toast service: a canvas above every scene (kept across scene
// loads) with one toast slot near the top and one notice slot above it. Toasts wait their
// turn, so two in a row are both read; each stays for its seconds of real time, so a paused
// game still clears them. A toast never covers a button or a heading shown under it: when a
// screen has one in the toasts' band, the toast takes the nearest clear place instead (looked
// at again while it shows, as pages slide in and out).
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
  static constexpr float kToastHeight = 64;
  static constexpr float kMaxToastWidth = 560;  // longer toasts take two lines
  static constexpr int kHeadingSize = 34;       // texts this large are headings: never covered
  static constexpr float kLowestTop = 72;       // below the banner's strip at the top
  static constexpr float kPlaceStep = 8;        // the places tried, apart
  static constexpr float kLookEvery = 0.25f;    // seconds of real time between looks
  static constexpr float kSideCost = 200;       // a place at the side counts as this much further

  void Show(const std::string& text, float seconds);
  void ShowNotice(const std::string& title, const std::string& body, float seconds);

  // What is on screen now (empty when nothing).
  std::string toastText() const;
  // Where the toast's top edge is now, in reference pixels down from the top of the screen.
  float toastTop() const;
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
  void PlaceToast(bool always);

  GameObject* toast_ = nullptr;
  Text* toastLabel_ = nullptr;
  GameObject* notice_ = nullptr;
  Text* noticeTitle_ = nullptr;
  Text* noticeBody_ = nullptr;
  std::deque<Waiting> waiting_;
  double toastUntil_ = -1;
  double noticeUntil_ = -1;
  double nextLook_ = -1;
};

}  // namespace engine
