#pragma once
// Short messages over the game: a toast (one line near the bottom, on every screen, about two
// seconds) and a notice (a title and a line at the top, for notifications the desktop cannot
// show itself). Every toast of the game goes through here; the service behind it draws it.
#include <memory>
#include <string>

namespace engine {

class ToastService {
 public:
  virtual ~ToastService() = default;
  virtual void Show(const std::string& text, float seconds) = 0;
  virtual void ShowNotice(const std::string& title, const std::string& body, float seconds) = 0;
};

class Toast {
 public:
  static constexpr float kShortSeconds = 2.0f;
  static constexpr float kNoticeSeconds = 4.0f;

  static void Show(const std::string& text, float seconds = kShortSeconds);
  static void ShowNotice(const std::string& title, const std::string& body,
                         float seconds = kNoticeSeconds);
  // Another service (a test's recorder); null goes back to the on-screen one.
  static void Install(std::shared_ptr<ToastService> service);
  static ToastService& service();
};

}  // namespace engine
