#include "engine/platform/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

#include "engine/platform/MainThreadQueue.h"

namespace engine {
namespace {

// libcurl's global setup should happen once, before other curl calls; call_once holds back a
// direct transfer and the worker's start until it is done.
void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// What WriteBody needs: where to append, how much may be kept, and whether the cap stopped the
// transfer.
struct Sink {
  std::string* body;
  std::size_t cap;
  bool overflow = false;
};

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
  auto* sink = static_cast<Sink*>(user);
  const size_t bytes = size * count;
  // Tested before appending, so the body never exceeds the cap. With a cap of 4194304 and 4194000
  // bytes held, a chunk of 1000 is refused whole.
  if (sink->body->size() + bytes > sink->cap) {
    sink->overflow = true;
    return 0;  // aborts the transfer
  }
  sink->body->append(data, bytes);
  return bytes;
}

// Escapes names and values separately, so a '&' or '=' inside one cannot split a field: {a, "1 2"}
// and {b, "x&y"} give "a=1%202&b=x%26y".
std::string FormBody(CURL* curl, const HttpFields& fields) {
  std::string body;
  for (const auto& [name, value] : fields) {
    if (!body.empty()) body += '&';
    char* n = curl_easy_escape(curl, name.c_str(), static_cast<int>(name.size()));
    char* v = curl_easy_escape(curl, value.c_str(), static_cast<int>(value.size()));
    body += std::string(n ? n : "") + "=" + (v ? v : "");
    curl_free(n);
    curl_free(v);
  }
  return body;
}

// Where an address points: scheme, host and port (the scheme's own when none is written).
struct Origin {
  std::string scheme, host, port;
  bool ok = false;
};

Origin OriginOf(const std::string& url) {
  Origin o;
  std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> u(curl_url(), curl_url_cleanup);
  if (!u || curl_url_set(u.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return o;
  const auto part = [&](CURLUPart which, unsigned flags, std::string& out) {
    char* text = nullptr;
    if (curl_url_get(u.get(), which, &text, flags) != CURLUE_OK || !text) return false;
    out = text;
    curl_free(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return true;
  };
  o.ok = part(CURLUPART_SCHEME, 0, o.scheme) && part(CURLUPART_HOST, 0, o.host) &&
         part(CURLUPART_PORT, CURLU_DEFAULT_PORT, o.port);
  return o;
}

// A server may send the game on only to itself: the same host and port, or the same host
// moved from http to https on the default ports. Anything else could turn a configuration or
// picture address into a request to a machine the settings never named.
bool MayRedirect(const Origin& from, const Origin& to) {
  if (!to.ok || (to.scheme != "http" && to.scheme != "https") || to.host != from.host) return false;
  if (to.port == from.port) return true;
  return from.scheme == "http" && from.port == "80" && to.scheme == "https" && to.port == "443";
}

// Hosts that let a request time out in this run: later requests to them fail at once, so a
// stalled server costs one time-out, not one for every picture.
class StalledHosts {
 public:
  static bool Has(const Origin& o) {
    std::lock_guard lock(mutex_);
    return hosts_.count(Key(o)) > 0;
  }
  static void Add(const Origin& o) {
    std::lock_guard lock(mutex_);
    hosts_.insert(Key(o));
  }

 private:
  static std::string Key(const Origin& o) { return o.host + ":" + o.port; }
  static inline std::mutex mutex_;
  static inline std::set<std::string> hosts_;
};

struct Hop {
  HttpReply reply;
  std::string next;  // where a redirect points, empty otherwise
};

// One request to `url` (on the server `at`) without following redirects.
Hop TransferOnce(const std::string& url, const Origin& at, const std::string* postBody,
                 const HttpLimits& limits) {
  Hop hop;
  HttpReply& reply = hop.reply;
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) {
    reply.error = "could not start a transfer";
    return hop;
  }
  CURL* c = curl.get();
  Sink sink{&reply.body, limits.maxReplyBytes};
  char errorText[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, limits.totalTimeoutMs);
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxReplyBytes));
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, WriteBody);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);
  curl_easy_setopt(c, CURLOPT_USERAGENT, "zelmorvane");
  if (postBody) {
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, postBody->c_str());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE, static_cast<long>(postBody->size()));
  }
  const CURLcode code = curl_easy_perform(c);
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &reply.status);
  if (code == CURLE_OPERATION_TIMEDOUT) StalledHosts::Add(at);
  if (sink.overflow || code == CURLE_FILESIZE_EXCEEDED) {
    reply.error = "reply larger than " + std::to_string(limits.maxReplyBytes) + " bytes";
  } else if (code != CURLE_OK) {
    reply.error = errorText[0] ? errorText : curl_easy_strerror(code);
  } else if (reply.status >= 300 && reply.status <= 399) {
    char* location = nullptr;
    curl_easy_getinfo(c, CURLINFO_REDIRECT_URL, &location);
    if (location) hop.next = location;
    reply.error = "HTTP status " + std::to_string(reply.status);
  } else if (reply.status < 200 || reply.status > 299) {
    reply.error = "HTTP status " + std::to_string(reply.status);
  } else {
    reply.ok = true;
    return hop;
  }
  reply.body.clear();
  return hop;
}

HttpReply Failed(std::string why) {
  HttpReply reply;
  reply.error = std::move(why);
  return reply;
}

// Follows up to five redirects, each to the same server. A redirect that answers a form post
// with 301, 302 or 303 is fetched with GET, as browsers do; 307 and 308 post again.
HttpReply Transfer(const std::string& url, const HttpFields* form, const HttpLimits& limits) {
  if (!Http::IsWebAddress(url)) return Failed("not an http or https address");
  GlobalInit();
  const Origin origin = OriginOf(url);
  if (!origin.ok) return Failed("not a usable address");
  std::string postBody;
  if (form) {
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) return Failed("could not start a transfer");
    postBody = FormBody(curl.get(), *form);
  }
  bool posting = form != nullptr;
  std::string address = url;
  Origin at = origin;  // where `address` points, worked out once per hop
  for (int redirects = 0;; ++redirects) {
    if (StalledHosts::Has(at)) return Failed("the server timed out earlier");
    Hop hop = TransferOnce(address, at, posting ? &postBody : nullptr, limits);
    if (hop.next.empty()) return hop.reply;
    if (redirects == 5) return Failed("more than 5 redirects");
    at = OriginOf(hop.next);
    if (!MayRedirect(origin, at)) return Failed("redirect to another server refused");
    const long status = hop.reply.status;
    if (status == 301 || status == 302 || status == 303) posting = false;
    address = std::move(hop.next);
  }
}

// A few worker threads run the requests, so pictures arrive side by side; their answers reach
// the main thread in the order they were asked for, whichever finished first, so a run sees
// the same order on every machine. The workers live for the whole process (never destroyed),
// so program exit never waits for a slow server.
class Worker {
 public:
  static Worker& Get() {
    static Worker* worker = new Worker;
    return *worker;
  }

  void Add(std::function<HttpReply()> job, HttpDone done) {
    {
      std::lock_guard lock(mutex_);
      jobs_.push_back({nextNumber_++, std::move(job), std::move(done)});
      ++pending_;
      ++unanswered_;
    }
    wake_.notify_one();
  }
  int Pending() const { return pending_.load(); }
  void WaitUntilAnswered() {
    std::unique_lock lock(mutex_);
    answered_.wait(lock, [this] { return unanswered_ == 0; });
  }

 private:
  static constexpr int kThreads = 3;

  struct Job {
    long number = 0;
    std::function<HttpReply()> run;
    HttpDone done;
  };
  struct Answer {
    std::shared_ptr<HttpReply> reply;
    HttpDone done;
  };

  Worker() {
    GlobalInit();
    for (int i = 0; i < kThreads; ++i) std::thread([this] { Loop(); }).detach();
  }

  void Loop() {
    for (;;) {
      Job job;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return !jobs_.empty(); });
        job = std::move(jobs_.front());
        jobs_.pop_front();
      }
      auto reply = std::make_shared<HttpReply>(job.run());
      {
        std::lock_guard lock(mutex_);
        finished_[job.number] = {std::move(reply), std::move(job.done)};
        DeliverInOrder();
      }
      answered_.notify_all();
    }
  }

  // Hands the main thread every answer whose earlier requests are answered too.
  void DeliverInOrder() {
    for (auto it = finished_.find(nextToDeliver_); it != finished_.end();
         it = finished_.find(nextToDeliver_)) {
      MainThreadQueue::Post([this, answer = std::move(it->second)] {
        --pending_;
        if (answer.done) answer.done(*answer.reply);
      });
      finished_.erase(it);
      ++nextToDeliver_;
      --unanswered_;
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable answered_;
  int unanswered_ = 0;  // guarded by mutex_, as are the rest
  long nextNumber_ = 0;
  long nextToDeliver_ = 0;
  std::deque<Job> jobs_;
  std::map<long, Answer> finished_;
  std::atomic<int> pending_{0};
};

}  // namespace

HttpReply Http::PostFormNow(const std::string& url, const HttpFields& fields,
                            const HttpLimits& limits) {
  return Transfer(url, &fields, limits);
}

HttpReply Http::DownloadNow(const std::string& url, const HttpLimits& limits) {
  return Transfer(url, nullptr, limits);
}

void Http::PostForm(const std::string& url, const HttpFields& fields, HttpDone done,
                    HttpLimits limits) {
  // The lambda holds copies of the address, fields and limits, since the caller's own may be gone
  // when the worker gets to the job.
  Worker::Get().Add([=] { return PostFormNow(url, fields, limits); }, std::move(done));
}

void Http::Download(const std::string& url, HttpDone done, HttpLimits limits) {
  Worker::Get().Add([=] { return DownloadNow(url, limits); }, std::move(done));
}

bool Http::IsWebAddress(const std::string& url) {
  std::string head = url.substr(0, 8);
  std::transform(head.begin(), head.end(), head.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  return head.rfind("http://", 0) == 0 || head.rfind("https://", 0) == 0;
}

int Http::Pending() { return Worker::Get().Pending(); }

void Http::WaitUntilAnswered() { Worker::Get().WaitUntilAnswered(); }

}  // namespace engine
