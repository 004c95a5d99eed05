#pragma once
// HTTP for the services: a form post that answers text and a download that answers bytes.
// Only http and https, redirects only to the same server (five at most), TLS peers always
// verified, connect and total time-outs, a cap on the reply size; a server that timed out
// once in a run is not waited for again. Requests run on a few worker threads; their results
// come back on the main thread through MainThreadQueue, in the order they were asked for, so a
// dead server never stalls a frame.
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct HttpLimits {
  long connectTimeoutMs = 4000;
  long totalTimeoutMs = 8000;
  std::size_t maxReplyBytes = 4 * 1024 * 1024;
};

struct HttpReply {
  bool ok = false;    // transfer done and status 2xx
  long status = 0;    // HTTP status, 0 when none arrived
  std::string body;   // the reply (text or bytes)
  std::string error;  // why it failed; empty when ok
};

using HttpFields = std::vector<std::pair<std::string, std::string>>;
using HttpDone = std::function<void(const HttpReply&)>;

class Http {
 public:
  // POST application/x-www-form-urlencoded; `done` runs on the main thread.
  static void PostForm(const std::string& url, const HttpFields& fields, HttpDone done,
                       HttpLimits limits = {});
  // GET; `done` runs on the main thread.
  static void Download(const std::string& url, HttpDone done, HttpLimits limits = {});

  // The same transfers on the calling thread (the worker uses them).
  static HttpReply PostFormNow(const std::string& url, const HttpFields& fields,
                               const HttpLimits& limits);
  static HttpReply DownloadNow(const std::string& url, const HttpLimits& limits);

  // True for http:// and https:// addresses (letter case of the scheme ignored).
  static bool IsWebAddress(const std::string& url);
  // Requests queued or running on the worker, or answered and not yet delivered.
  static int Pending();
  // Blocks until every request has been answered (its result waits for the next pump).
  // Headless runs call it before each frame, so their frames see network replies in a fixed
  // order whatever the machine's speed; a windowed run never waits.
  static void WaitUntilAnswered();
};

}  // namespace engine
