#pragma once
// A real HTTP server on 127.0.0.1 for network tests, on a free port, in its own thread.
#include <httplib.h>

#include <string>
#include <thread>

namespace testsupport {

class LoopbackServer {
 public:
  LoopbackServer() { port_ = server.bind_to_any_port("127.0.0.1"); }
  ~LoopbackServer() { Stop(); }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  void Start() {
    thread_ = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }
  void Stop() {
    server.stop();
    if (thread_.joinable()) thread_.join();
  }
  int port() const { return port_; }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

  httplib::Server server;

 private:
  int port_ = 0;
  std::thread thread_;
};

}  // namespace testsupport
