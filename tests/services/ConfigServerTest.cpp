// The house-ad configuration from a real server on 127.0.0.1: a good reply is used, and every
// kind of failure is logged and leaves the game on the configuration it ships with.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "ServicesRig.h"
#include "services/JAds.h"
#include "support/LoopbackServer.h"

namespace {

using game::JAdController;
using testsupport::LoopbackServer;

const char* kPath = "/mobilegames/datagames/selectgamecontrollerv2.php";

struct ConfigServerTest : ::testing::Test {
  servicestest::ServicesScope scope;
  std::unique_ptr<engine::Host> host;
  std::string logPath =
      ::testing::TempDir() + "config-server-" + std::to_string(::getpid()) + ".log";

  // Short time-outs where a test waits for one to run out, generous ones where the reply must
  // arrive: a loaded machine may take a while to answer even on loopback.
  static constexpr engine::HttpLimits kShort{300, 600, 1024};
  static constexpr engine::HttpLimits kGenerous{5000, 10000, 1024};

  void SetUp() override {
    engine::Log::OpenFile(logPath);
    game::ConfigRequest::limits = kShort;
  }
  void TearDown() override {
    host.reset();
    engine::Log::CloseFile();
    std::filesystem::remove(logPath);
    game::ConfigRequest::limits = {3000, 6000, 64 * 1024};
    game::JAds::xmlUrlAndroid.clear();
  }

  // Starts the services against `url` and waits (frames, with short real pauses for the
  // network) until the configuration is in use. Returns where it came from.
  std::string ConfigFrom(const std::string& url) {
    game::JAds::xmlUrlAndroid = url;
    game::JAds::appId = "zelmorvane";
    host.reset();
    host = std::make_unique<engine::Host>(1.0f / 60.0f);
    host->Build([] { game::BuildServices(); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (JAdController::instance->configSource.empty() &&
           std::chrono::steady_clock::now() < deadline) {
      host->Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return JAdController::instance->configSource;
  }
  std::string Log() {
    std::ifstream in(logPath);
    return {std::istreambuf_iterator<char>(in), {}};
  }
};

TEST_F(ConfigServerTest, AGoodReplyIsTheConfiguration) {
  LoopbackServer s;
  std::string asked;
  s.server.Post(kPath, [&](const httplib::Request& req, httplib::Response& res) {
    asked = req.get_param_value("appid");
    res.set_content(servicestest::ConfigLine("p:ad", "42|7") + "\n", "text/plain");
  });
  s.Start();
  game::ConfigRequest::limits = kGenerous;
  EXPECT_EQ(ConfigFrom(s.Url(kPath)), "server");
  EXPECT_EQ(asked, "zelmorvane");
  EXPECT_EQ(game::AdsDataHelper::instance->adsTiming.interstitial, 42);
  EXPECT_TRUE(game::AdsDataHelper::instance->versionToDisable.ver == std::vector<std::string>{""})
      << "the line end is not part of the last item";
  EXPECT_EQ(engine::RunReport::fields()["houseAdConfig"], "server");
}

TEST_F(ConfigServerTest, EveryFailureFallsBackToTheShippedConfiguration) {
  std::atomic<bool> stopping = false;
  LoopbackServer s;
  auto reply = [](int status, std::string body) {
    return [status, body](const httplib::Request&, httplib::Response& res) {
      res.status = status;
      res.set_content(body, "text/plain");
    };
  };
  s.server.Post("/error", reply(500, "Internal Server Error"));
  s.server.Post("/missing", reply(404, "not here"));
  s.server.Post("/empty", reply(200, ""));
  s.server.Post("/garbage", reply(200, "<html><body>Welcome to nginx!</body></html>"));
  s.server.Post("/binary", reply(200, std::string("\x1f\x8b\x08\0#a#b#c#d#e#f", 16)));
  s.server.Post("/huge", reply(200, std::string(5000, '#')));
  s.server.Post("/slow", [&](const httplib::Request&, httplib::Response& res) {
    for (int i = 0; i < 2000 && !stopping; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    res.set_content(servicestest::ConfigLine("p:ad"), "text/plain");
  });
  s.Start();
  const int closed = testsupport::ClosedPort();
  const struct {
    const char* name;
    std::string url;
    bool slow = false;  // fails by the short time-out; the server holds it 20 s
  } cases[] = {
      {"server down", "http://127.0.0.1:" + std::to_string(closed) + kPath},
      {"HTTP error", s.Url("/error")},
      {"not found", s.Url("/missing")},
      {"empty reply", s.Url("/empty")},
      {"garbage reply", s.Url("/garbage")},
      {"binary reply", s.Url("/binary")},
      {"oversized reply", s.Url("/huge")},
      {"slower than the time-out", s.Url("/slow"), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const size_t logBefore = Log().size();
    game::ConfigRequest::limits = c.slow ? kShort : kGenerous;
    EXPECT_EQ(ConfigFrom(c.url), "default");
    EXPECT_EQ(game::AdsDataHelper::instance->adsTiming.interstitial, 180) << "the shipped rules";
    const std::string lines = Log().substr(logBefore);
    EXPECT_NE(lines.find("house-ad configuration: "), std::string::npos) << lines;
    EXPECT_NE(lines.find("using the default"), std::string::npos) << lines;
  }
  stopping = true;
}

}  // namespace
