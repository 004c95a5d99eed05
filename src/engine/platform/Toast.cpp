/*
 * Logs each message, then hands it to the installed service, or to one shared ScreenToast while
 * none is installed. The service is looked up again at each call, so an Install counts from the
 * next message on.
 */
#include "engine/platform/Toast.h"

#include "engine/platform/Log.h"
#include "engine/platform/ScreenToast.h"

namespace engine {
namespace {
std::shared_ptr<ToastService>& Installed() {
  static std::shared_ptr<ToastService> service;
  return service;
}
}  // namespace

void Toast::Show(const std::string& text, float seconds) {
  Log::Line("toast: " + text);
  service().Show(text, seconds);
}

void Toast::ShowNotice(const std::string& title, const std::string& body, float seconds) {
  Log::Line("notice: " + title + ": " + body);
  service().ShowNotice(title, body, seconds);
}

void Toast::Install(std::shared_ptr<ToastService> service) { Installed() = std::move(service); }

ToastService& Toast::service() {
  static ScreenToast screen;
  return Installed() ? *Installed() : screen;
}

}  // namespace engine
