#pragma once
// Servers on 127.0.0.1 for network tests, each on a free port: a real HTTP server in its own
// thread, and raw sockets that refuse, stall or hang up.
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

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

// A raw TCP socket bound to 127.0.0.1 on a free port, for the servers that misbehave on
// purpose. With a backlog it listens; without, it is only bound.
class LoopbackSocket {
 public:
  explicit LoopbackSocket(int backlog = -1) {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    if (backlog >= 0) listen(fd_, backlog);
    getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
  }
  ~LoopbackSocket() { Close(); }
  LoopbackSocket(const LoopbackSocket&) = delete;
  LoopbackSocket& operator=(const LoopbackSocket&) = delete;

  void Close() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
  }
  int fd() const { return fd_; }
  int port() const { return port_; }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  int fd_ = -1;
  int port_ = 0;
};

// A loopback port where nothing listens, so a connection is refused at once: bound without
// listening, then closed. (A server bound but never started would take the connection into
// its backlog and leave it hanging until the client's time-out.)
inline int ClosedPort() { return LoopbackSocket().port(); }

// A listening socket that never accepts: connections wait in its backlog, unanswered, as on a
// stalled server.
class StalledServer : public LoopbackSocket {
 public:
  explicit StalledServer(int backlog = 16) : LoopbackSocket(backlog) {}
};

// Accepts one connection and closes it without a word.
class SilentCloser : public LoopbackSocket {
 public:
  SilentCloser() : LoopbackSocket(1) {
    thread_ = std::thread([this] {
      const int c = accept(fd(), nullptr, nullptr);
      if (c >= 0) close(c);
    });
  }
  ~SilentCloser() {
    shutdown(fd(), SHUT_RDWR);
    Close();
    thread_.join();
  }

 private:
  std::thread thread_;
};

}  // namespace testsupport
