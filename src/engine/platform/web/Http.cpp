// HTTP in the browser: the browser's own fetch (through emscripten's fetch), which never
// blocks a frame. Its answers reach the main thread through MainThreadQueue in the order the
// requests were asked for, as on the desktop. Every request goes to the page's own server (the
// address's path on the page's origin): a page may only read answers from there, and the
// server that serves the game also answers for the house ads. The browser follows redirects
// itself under its same-origin rules, and gives no synchronous transfer to the page's thread.
#include "engine/platform/Http.h"

#include <emscripten.h>
#include <emscripten/fetch.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>

#include "engine/platform/MainThreadQueue.h"

// The address's path and query on the page's origin; empty when it is no address.
EM_JS(char*, ZelmorvaneSameOrigin, (const char* address), {
  var text = "";
  try {
    var url = new URL(UTF8ToString(address));
    text = location.origin + url.pathname + url.search;
  } catch (e) {
  }
  var size = lengthBytesUTF8(text) + 1;
  var copy = _malloc(size);
  stringToUTF8(text, copy, size);
  return copy;
});

namespace engine {
namespace {

std::string OnThePagesServer(const std::string& url) {
  char* text = ZelmorvaneSameOrigin(url.c_str());
  std::string out = text ? text : "";
  std::free(text);
  return out;
}

std::string Escape(const std::string& text) {
  std::string out;
  for (unsigned char ch : text) {
    if (std::isalnum(ch) || ch == '-' || ch == '.' || ch == '_' || ch == '~') {
      out += static_cast<char>(ch);
    } else {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", ch);
      out += hex;
    }
  }
  return out;
}

std::string FormBody(const HttpFields& fields) {
  std::string body;
  for (const auto& [name, value] : fields) {
    if (!body.empty()) body += '&';
    body += Escape(name) + "=" + Escape(value);
  }
  return body;
}

// Requests in flight, numbered; answers leave in that order.
class Requests {
 public:
  static Requests& Get() {
    static Requests* requests = new Requests;
    return *requests;
  }

  void Start(const std::string& url, const std::string* postBody, HttpLimits limits,
             HttpDone done) {
    const long number = next_++;
    ++pending_;
    waiting_[number] = {std::move(done), nullptr, limits, postBody ? *postBody : std::string()};
    if (!Http::IsWebAddress(url)) return Finish(number, Failed("not an http or https address"));
    const std::string address = OnThePagesServer(url);
    if (address.empty()) return Finish(number, Failed("not a usable address"));
    Waiting& w = waiting_[number];
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, postBody ? "POST" : "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = static_cast<unsigned long>(std::max(0L, limits.totalTimeoutMs));
    attr.userData = reinterpret_cast<void*>(number);
    attr.onsuccess = Done;
    attr.onerror = Done;
    static const char* formHeaders[] = {"Content-Type", "application/x-www-form-urlencoded",
                                        nullptr};
    if (postBody) {
      attr.requestHeaders = formHeaders;
      attr.requestData = w.postBody.data();
      attr.requestDataSize = w.postBody.size();
    }
    emscripten_fetch(&attr, address.c_str());
  }
  int pending() const { return pending_; }

 private:
  struct Waiting {
    HttpDone done;
    std::shared_ptr<HttpReply> reply;  // null while the request runs
    HttpLimits limits;
    std::string postBody;  // kept until the request ends
  };

  static HttpReply Failed(std::string why) {
    HttpReply reply;
    reply.error = std::move(why);
    return reply;
  }

  static void Done(emscripten_fetch_t* fetch) {
    Requests& self = Get();
    const long number = reinterpret_cast<long>(fetch->userData);
    HttpReply reply;
    reply.status = fetch->status;
    const auto it = self.waiting_.find(number);
    const std::size_t cap = it != self.waiting_.end() ? it->second.limits.maxReplyBytes : 0;
    if (fetch->status == 0) {
      reply.error = "no answer from the server";
    } else if (fetch->status < 200 || fetch->status > 299) {
      reply.error = "HTTP status " + std::to_string(fetch->status);
    } else if (fetch->numBytes > cap) {
      reply.error = "reply larger than " + std::to_string(cap) + " bytes";
    } else {
      reply.ok = true;
      reply.body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
    }
    emscripten_fetch_close(fetch);
    self.Finish(number, std::move(reply));
  }

  void Finish(long number, HttpReply reply) {
    const auto it = waiting_.find(number);
    if (it == waiting_.end()) return;
    it->second.reply = std::make_shared<HttpReply>(std::move(reply));
    for (auto first = waiting_.begin(); first != waiting_.end() && first->second.reply;
         first = waiting_.begin()) {
      MainThreadQueue::Post([this, reply = first->second.reply, done = first->second.done] {
        --pending_;
        if (done) done(*reply);
      });
      waiting_.erase(first);
    }
  }

  long next_ = 0;
  int pending_ = 0;
  std::map<long, Waiting> waiting_;
};

}  // namespace

HttpReply Http::PostFormNow(const std::string&, const HttpFields&, const HttpLimits&) {
  HttpReply reply;
  reply.error = "the browser has no synchronous transfers";
  return reply;
}

HttpReply Http::DownloadNow(const std::string& url, const HttpLimits& limits) {
  return PostFormNow(url, {}, limits);
}

void Http::PostForm(const std::string& url, const HttpFields& fields, HttpDone done,
                    HttpLimits limits) {
  const std::string body = FormBody(fields);
  Requests::Get().Start(url, &body, limits, std::move(done));
}

void Http::Download(const std::string& url, HttpDone done, HttpLimits limits) {
  Requests::Get().Start(url, nullptr, limits, std::move(done));
}

bool Http::IsWebAddress(const std::string& url) {
  std::string head = url.substr(0, 8);
  std::transform(head.begin(), head.end(), head.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  return head.rfind("http://", 0) == 0 || head.rfind("https://", 0) == 0;
}

int Http::Pending() { return Requests::Get().pending(); }

// Nothing can be waited for on the page's thread; answers arrive between frames.
void Http::WaitUntilAnswered() {}

}  // namespace engine
