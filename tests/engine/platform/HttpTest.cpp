// engine::Http against a real server on 127.0.0.1: replies come back on the main thread
// through the frame loop's queue, and every failure is an answer, never a hang.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>
#include <vector>

#include "engine/host/Host.h"
#include "engine/platform/Http.h"
#include "engine/platform/MainThreadQueue.h"
#include "support/LoopbackServer.h"

namespace {

using engine::Http;
using engine::HttpLimits;
using engine::HttpReply;
using testsupport::LoopbackServer;
using testsupport::SilentCloser;
using testsupport::StalledServer;

// Short time-outs where a test waits for one to run out; generous ones where the answer must
// be the server's own, since a loaded machine may take a while even on loopback.
constexpr HttpLimits kShort{500, 800, 1024};
// The last value caps the reply body at 1024 bytes. The "larger than 1024" reasons below depend on
// it.
constexpr HttpLimits kGenerous{5000, 10000, 1024};

// Pumps the main-thread queue until the reply arrives (bounded by the request's own time-out).
HttpReply AwaitPost(const std::string& url, HttpLimits limits = kGenerous) {
  std::optional<HttpReply> reply;
  Http::PostForm(
      url, {{"appid", "zelmorvane"}}, [&](const HttpReply& r) { reply = r; }, limits);
  const auto deadline = std::chrono::steady_clock::now() +
                        std::chrono::milliseconds(limits.totalTimeoutMs) + std::chrono::seconds(10);
  while (!reply && std::chrono::steady_clock::now() < deadline) {
    engine::MainThreadQueue::Pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_TRUE(reply.has_value()) << "no reply within its time-out and 10 s more";
  return reply.value_or(HttpReply{});
}

TEST(HttpTest, FormPostSendsTheFieldAndAnswersTheBodyOnThePumpingThread) {
  LoopbackServer s;
  std::string received;
  s.server.Post("/config", [&](const httplib::Request& req, httplib::Response& res) {
    received = req.get_param_value("appid");
    res.set_content("1#a:b#reply", "text/plain");
  });
  s.Start();
  std::optional<HttpReply> reply;
  const auto mainThread = std::this_thread::get_id();
  std::thread::id deliveredOn;
  Http::PostForm(
      s.Url("/config"), {{"appid", "zel morvane&x"}},
      [&](const HttpReply& r) {
        reply = r;
        deliveredOn = std::this_thread::get_id();
      },
      kGenerous);
  EXPECT_FALSE(reply.has_value()) << "the reply waits for the frame loop";
  while (!reply) {
    engine::MainThreadQueue::Pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_TRUE(reply->ok) << reply->error;
  EXPECT_EQ(reply->status, 200);
  EXPECT_EQ(reply->body, "1#a:b#reply");
  EXPECT_EQ(received, "zel morvane&x");
  EXPECT_EQ(deliveredOn, mainThread);
}

TEST(HttpTest, DownloadAnswersBytes) {
  LoopbackServer s;
  // The length is given because the data contains zero bytes, and the first of them would
  // otherwise end the string.
  const std::string png("\x89PNG\r\n\x1a\n\0\0\0", 11);
  s.server.Get("/pic.png", [&](const httplib::Request&, httplib::Response& res) {
    res.set_content(png, "image/png");
  });
  s.Start();
  // This call returns the reply itself, so no pumping is needed.
  const HttpReply r = Http::DownloadNow(s.Url("/pic.png"), kGenerous);
  EXPECT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.body, png);
}

TEST(HttpTest, EveryFailureIsAnAnswerWithAReason) {
  std::atomic<bool> stopping = false;
  LoopbackServer s;
  s.server.Post("/error", [](const httplib::Request&, httplib::Response& res) {
    res.status = 500;
    res.set_content("oops", "text/plain");
  });
  s.server.Post("/slow", [&](const httplib::Request&, httplib::Response& res) {
    for (int i = 0; i < 2000 && !stopping; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    res.set_content("late", "text/plain");
  });
  s.server.Post("/big", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(std::string(4096, 'x'), "text/plain");
  });
  s.server.Post("/chunked", [](const httplib::Request&, httplib::Response& res) {
    res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
      const std::string part(700, 'y');
      sink.write(part.data(), part.size());
      sink.write(part.data(), part.size());
      sink.done();
      return true;
    });
  });
  s.Start();
  SilentCloser closer;
  const struct {
    const char* name;
    std::string url;
    const char* reasonHas;
    bool slow = false;  // answered only by a short time-out; the server holds it 20 s
  } cases[] = {
      {"nothing listening", "http://127.0.0.1:" + std::to_string(testsupport::ClosedPort()) + "/x",
       ""},
      {"closed without a reply", "http://127.0.0.1:" + std::to_string(closer.port()) + "/x", ""},
      {"HTTP error", s.Url("/error"), "500"},
      {"larger than the cap", s.Url("/big"), "larger than 1024"},
      {"larger than the cap, unannounced", s.Url("/chunked"), "larger than 1024"},
      {"not a web address", "ftp://127.0.0.1/x", "not an http"},
      {"a file address", "file:///etc/passwd", "not an http"},
      // Last: a server that timed out is not asked again in this run.
      {"slower than the time-out", s.Url("/slow"), "", true},
  };
  for (const auto& c : cases) {
    const auto started = std::chrono::steady_clock::now();
    const HttpReply r = AwaitPost(c.url, c.slow ? kShort : kGenerous);
    const auto took = std::chrono::steady_clock::now() - started;
    EXPECT_FALSE(r.ok) << c.name;
    EXPECT_FALSE(r.error.empty()) << c.name;
    EXPECT_NE(r.error.find(c.reasonHas), std::string::npos) << c.name << ": " << r.error;
    EXPECT_TRUE(r.body.empty()) << c.name;
    // Never a hang: the slow server by the short time-out, long before it answers; every
    // other failure at once, long before the generous 10 s time-out.
    EXPECT_LT(took, std::chrono::seconds(c.slow ? 10 : 5)) << c.name;
  }
  stopping = true;
}

TEST(HttpTest, AServerThatTimedOutIsNotWaitedForAgain) {
  StalledServer stalled;
  const HttpReply first = AwaitPost(stalled.Url("/config"), kShort);
  EXPECT_FALSE(first.ok);
  const auto started = std::chrono::steady_clock::now();
  const HttpReply again = Http::DownloadNow(stalled.Url("/picture.jpg"), kGenerous);
  EXPECT_FALSE(again.ok);
  EXPECT_EQ(again.error, "the server timed out earlier");
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
  LoopbackServer other;  // another server is asked as before
  other.server.Get("/x", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("fine", "text/plain");
  });
  other.Start();
  EXPECT_TRUE(Http::DownloadNow(other.Url("/x"), kGenerous).ok);
}

// Redirects lead only back to the same server: a configuration or picture address cannot send
// the game on to a machine the settings never named.
TEST(HttpTest, RedirectsStayOnTheSameServer) {
  LoopbackServer elsewhere;  // another port of the same address
  elsewhere.server.Get("/final", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("elsewhere", "text/plain");
  });
  elsewhere.Start();
  httplib::Server otherAddress;  // another loopback address
  const int otherPort = otherAddress.bind_to_any_port("127.0.0.2");
  otherAddress.Get("/final", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("other address", "text/plain");
  });
  std::thread otherThread([&] { otherAddress.listen_after_bind(); });
  while (!otherAddress.is_running()) std::this_thread::yield();

  LoopbackServer s;
  std::string methodAtFinal;
  s.server.Get("/final", [&](const httplib::Request&, httplib::Response& res) {
    methodAtFinal = "GET";
    res.set_content("home", "text/plain");
  });
  s.server.Post("/final", [&](const httplib::Request& req, httplib::Response& res) {
    methodAtFinal = "POST " + req.get_param_value("appid");
    res.set_content("home", "text/plain");
  });
  const auto redirect = [&](const std::string& path, int status, const std::string& to) {
    const auto answer = [status, to](const httplib::Request&, httplib::Response& res) {
      res.status = status;
      res.set_header("Location", to);
    };
    s.server.Get(path, answer);
    s.server.Post(path, answer);
  };
  redirect("/same", 302, s.Url("/final"));
  redirect("/relative", 301, "/final");
  redirect("/keep-post", 307, s.Url("/final"));
  redirect("/other-port", 302, elsewhere.Url("/final"));
  redirect("/other-address", 302, "http://127.0.0.2:" + std::to_string(otherPort) + "/final");
  redirect("/not-web", 302, "file:///etc/passwd");
  redirect("/loop", 302, s.Url("/loop"));
  s.Start();

  const struct {
    const char* path;
    bool ok;
    const char* result;  // the body, or the reason's words
    const char* method;  // how the final address was asked, for a post
  } cases[] = {
      {"/same", true, "home", "GET"},
      {"/relative", true, "home", "GET"},
      {"/keep-post", true, "home", "POST zelmorvane"},
      {"/other-port", false, "redirect to another server refused", ""},
      {"/other-address", false, "redirect to another server refused", ""},
      {"/not-web", false, "redirect to another server refused", ""},
      {"/loop", false, "more than 5 redirects", ""},
  };
  for (const auto& c : cases) {
    methodAtFinal.clear();
    const HttpReply post = AwaitPost(s.Url(c.path));
    EXPECT_EQ(post.ok, c.ok) << c.path << ": " << post.error;
    EXPECT_EQ(c.ok ? post.body : post.error, c.result) << c.path;
    EXPECT_EQ(methodAtFinal, c.method) << c.path;
    const HttpReply get = Http::DownloadNow(s.Url(c.path), kGenerous);
    EXPECT_EQ(get.ok, c.ok) << c.path << ": " << get.error;
  }
  otherAddress.stop();
  otherThread.join();
}

// Downloads run side by side, and their answers still arrive in the order they were asked for.
TEST(HttpTest, DownloadsRunSideBySideAndAnswerInOrder) {
  LoopbackServer s;
  std::atomic<bool> secondArrived = false;
  s.server.Get("/first", [&](const httplib::Request&, httplib::Response& res) {
    for (int i = 0; i < 300 && !secondArrived; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    res.set_content(secondArrived ? "together" : "alone", "text/plain");
  });
  s.server.Get("/second", [&](const httplib::Request&, httplib::Response& res) {
    secondArrived = true;
    res.set_content("second", "text/plain");
  });
  s.Start();
  std::vector<std::string> answers;
  for (const char* path : {"/first", "/second"})
    Http::Download(
        s.Url(path), [&](const HttpReply& r) { answers.push_back(r.body); }, kGenerous);
  Http::WaitUntilAnswered();
  engine::MainThreadQueue::Pump();
  EXPECT_EQ(answers, (std::vector<std::string>{"together", "second"}));
}

TEST(HttpTest, TheFrameLoopDeliversPostedWorkBeforeUpdate) {
  engine::Host host;
  int ran = 0;
  // Post only queues the work. The first Step runs it and takes it off the queue, so the second
  // Step leaves the count at 1.
  engine::MainThreadQueue::Post([&] { ++ran; });
  EXPECT_EQ(ran, 0);
  host.Step();
  EXPECT_EQ(ran, 1);
  host.Step();
  EXPECT_EQ(ran, 1);
}

TEST(HttpTest, OnlyWebAddressesAreWebAddresses) {
  EXPECT_TRUE(Http::IsWebAddress("http://127.0.0.1/"));
  // The scheme is matched without regard to case, and "httpx" below shows that starting with
  // "http" is not enough.
  EXPECT_TRUE(Http::IsWebAddress("HTTPS://example.org"));
  for (const char* url : {"", "ftp://x", "file:///x", "market://details?id=x", "httpx://x"})
    EXPECT_FALSE(Http::IsWebAddress(url)) << url;
}

}  // namespace
