/*
 * Checks an address against a short list of schemes and hands it to the system to open. Open runs
 * the steps in order: IsAllowed, then the recording hook, then DesktopAddress to turn store
 * addresses into web ones, then Spawn, which starts xdg-open or, in the browser build, asks the
 * page. The recording flag and list are shared by the whole process.
 */
#include "engine/platform/OpenUrl.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <spawn.h>
#include <sys/wait.h>
#endif

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <thread>

#include "engine/platform/Log.h"
#include "engine/platform/Toast.h"

extern char** environ;

namespace engine {
namespace {

bool isRecording = false;
std::vector<std::string> recordedUrls;

// Kept in lower case, because they are compared with the lowered head of the address.
constexpr std::array<std::string_view, 5> kSchemes = {"http://", "https://", "market://",
                                                      "itms-apps://", "mailto:"};

std::string LowerHead(const std::string& url) {
  std::string head = url.substr(0, 16);
  std::transform(head.begin(), head.end(), head.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  return head;
}

bool HasControlCharacters(const std::string& url) {
  // Compared as unsigned, so the bytes of UTF-8 text above 0x7f do not count as control
  // characters.
  return std::any_of(url.begin(), url.end(),
                     [](unsigned char ch) { return ch < 0x20 || ch == 0x7f; });
}

#ifdef __EMSCRIPTEN__
// In the browser the page opens it, in a new tab that cannot reach back into the game's.
EM_JS(int, ZelmorvaneOpenInTab, (const char* url),
      { return window.open(UTF8ToString(url), "_blank", "noopener,noreferrer") ? 1 : 0; });

bool Spawn(const std::string& url) { return ZelmorvaneOpenInTab(url.c_str()) != 0; }
#else
bool Spawn(const std::string& url) {
  std::string program = "xdg-open";
  // The address is a single argument, so spaces or shell characters in it are not interpreted by a
  // shell. The list must end in a null pointer.
  std::vector<char*> argv = {program.data(), const_cast<char*>(url.c_str()), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
    return false;
  // Reaped off the main thread: the opener may run for as long as the browser does.
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
  // Only says that the opener was started; its exit status is not looked at.
  return true;
}
#endif

}  // namespace

// Something must follow the scheme: "mailto:" alone is refused, while "MailTo:x" passes, since
// case is ignored.
bool OpenUrl::IsAllowed(const std::string& url) {
  if (url.empty() || HasControlCharacters(url)) return false;
  const std::string head = LowerHead(url);
  for (std::string_view scheme : kSchemes)
    if (head.rfind(scheme, 0) == 0 && url.size() > scheme.size()) return true;
  return false;
}

bool OpenUrl::Open(const std::string& url) {
  if (!IsAllowed(url)) {
    Log::Line("OpenUrl: refused an address that is not http, https, store or mailto");
    return false;
  }
  if (isRecording) {
    // Recorded after the check but before the store conversion, so the list holds allowed
    // addresses exactly as the caller gave them.
    recordedUrls.push_back(url);
    return true;
  }
  const std::string address = DesktopAddress(url);
  Log::Line("OpenUrl: " + address);
  if (Spawn(address)) return true;
  Log::Line("OpenUrl: could not start xdg-open");
  Toast::Show("No web browser or mail program to open this with");
  return false;
}

// A desktop has no store app: store addresses open the store's web page instead.
std::string OpenUrl::DesktopAddress(const std::string& url) {
  std::string head = url.substr(0, 32);
  std::transform(head.begin(), head.end(), head.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  if (head.rfind("market://details?", 0) == 0)
    return "https://play.google.com/store/apps/details?" +
           url.substr(std::string_view("market://details?").size());
  if (head.rfind("market://", 0) == 0)
    return "https://play.google.com/store/" + url.substr(std::string_view("market://").size());
  if (head.rfind("itms-apps://", 0) == 0)
    return "https://" + url.substr(std::string_view("itms-apps://").size());
  return url;
}

void OpenUrl::StartRecording() { isRecording = true; }
// The recorded list stays readable after stopping; only ClearRecorded empties it.
void OpenUrl::StopRecording() { isRecording = false; }
bool OpenUrl::recording() { return isRecording; }
const std::vector<std::string>& OpenUrl::recorded() { return recordedUrls; }
void OpenUrl::ClearRecorded() { recordedUrls.clear(); }

}  // namespace engine
