/*
 * Performs HTTP transfers with libcurl, either on the calling thread or through one background
 * worker. Both ways end in Transfer, which applies the limits and turns every outcome into an
 * HttpReply. PostForm and Download copy their arguments into a job; the worker runs the jobs in
 * order and posts each reply to MainThreadQueue, where the callback runs. Two counters follow a
 * request: one drops when its reply is posted, the other when it is delivered.
 */
#include "engine/platform/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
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

HttpReply Transfer(const std::string& url, const HttpFields* form, const HttpLimits& limits) {
  HttpReply reply;
  if (!Http::IsWebAddress(url)) {
    reply.error = "not an http or https address";
    return reply;
  }
  GlobalInit();
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) {
    reply.error = "could not start a transfer";
    return reply;
  }
  CURL* c = curl.get();
  // The sink, errorText and postBody are handed to curl by pointer, so they must stay in place
  // until the transfer has run.
  Sink sink{&reply.body, limits.maxReplyBytes};
  char errorText[CURL_ERROR_SIZE] = {};
  std::string postBody;
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, limits.totalTimeoutMs);
  // Keeps libcurl from using signals for its time-outs, which would be unsafe in a program with
  // several threads.
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  // Refuses a reply at once when the server announces too large a size; WriteBody catches those
  // whose size is not known beforehand.
  curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxReplyBytes));
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, WriteBody);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);
  curl_easy_setopt(c, CURLOPT_USERAGENT, "zelmorvane");
  // Setting the post fields makes this a POST, even with an empty body; without a form the request
  // stays a GET.
  if (form) {
    postBody = FormBody(c, *form);
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, postBody.c_str());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE, static_cast<long>(postBody.size()));
  }
  const CURLcode code = curl_easy_perform(c);
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &reply.status);
  // Looked at before the general error, because a transfer stopped by WriteBody would otherwise be
  // reported as a mere write error.
  if (sink.overflow || code == CURLE_FILESIZE_EXCEEDED) {
    reply.error = "reply larger than " + std::to_string(limits.maxReplyBytes) + " bytes";
  } else if (code != CURLE_OK) {
    reply.error = errorText[0] ? errorText : curl_easy_strerror(code);
  } else if (reply.status < 200 || reply.status > 299) {
    reply.error = "HTTP status " + std::to_string(reply.status);
  } else {
    reply.ok = true;
    return reply;
  }
  // A failed request gives up its partial or error-page body but keeps the status, so a 404 still
  // shows as 404.
  reply.body.clear();
  return reply;
}

// One worker thread runs the requests in order. It lives for the whole process (never
// destroyed), so program exit never waits for a slow server.
class Worker {
 public:
  static Worker& Get() {
    static Worker* worker = new Worker;
    return *worker;
  }

  void Add(std::function<HttpReply()> job, HttpDone done) {
    {
      std::lock_guard lock(mutex_);
      jobs_.push_back({std::move(job), std::move(done)});
      // Both counters rise under the lock that guards the queue, before the worker can take the
      // job, so neither can drop below zero.
      ++pending_;
      ++unanswered_;
    }
    wake_.notify_one();
  }
  int Pending() const { return pending_.load(); }
  // Waits for replies to be posted, not delivered. The main thread can therefore block here,
  // although the callbacks need that same thread to run afterwards.
  void WaitUntilAnswered() {
    std::unique_lock lock(mutex_);
    answered_.wait(lock, [this] { return unanswered_ == 0; });
  }

 private:
  struct Job {
    std::function<HttpReply()> run;
    HttpDone done;
  };

  Worker() {
    GlobalInit();
    std::thread([this] { Loop(); }).detach();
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
      // The job runs outside the lock, so new requests can be queued during a slow transfer.
      auto reply = std::make_shared<HttpReply>(job.run());
      MainThreadQueue::Post([this, reply, done = std::move(job.done)] {
        // Lowered before the callback, so a callback that asks Pending() no longer counts its own
        // request.
        --pending_;
        if (done) done(*reply);
      });
      {
        std::lock_guard lock(mutex_);
        // Comes after the post, so whoever wakes in WaitUntilAnswered finds the reply already in
        // the main thread's queue.
        --unanswered_;
      }
      answered_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable answered_;
  int unanswered_ = 0;  // guarded by mutex_
  std::deque<Job> jobs_;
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
