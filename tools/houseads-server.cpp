// houseads-server [--port N] [--config FILE] [--pictures DIR]: the maker's house-ad service
// on this machine. It answers the configuration form post (field "appid") with that app's
// configuration line from FILE and serves the pictures of DIR, on 127.0.0.1 only.
//   POST /mobilegames/datagames/selectgamecontrollerv2.php   appid=...
//   GET  /mobilegames/datagames/imgads/NAME
// FILE holds one line per app: the app id, a space, the configuration line; lines starting
// with "#" are notes. Both are read again for every request, so edits show at once.
#include <httplib.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "content/ContentDir.h"
#include "crosspromo/PictureAddress.h"

namespace {

constexpr int kDefaultPort = 8642;
constexpr const char* kConfigPath = "/mobilegames/datagames/selectgamecontrollerv2.php";
constexpr const char* kPicturePath = R"(/mobilegames/datagames/imgads/([^/]+))";

struct Settings {
  int port = kDefaultPort;
  std::string config = game::ContentPath("houseads/configs.txt");
  std::string pictures = game::ContentPath("houseads/pictures");
};

bool ParseArgs(int argc, char** argv, Settings& s) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) return false;
    const std::string value = argv[++i];
    if (arg == "--port") {
      char* end = nullptr;
      const long port = std::strtol(value.c_str(), &end, 10);
      if (*end != '\0' || port < 0 || port > 65535) return false;
      s.port = static_cast<int>(port);
    } else if (arg == "--config") {
      s.config = value;
    } else if (arg == "--pictures") {
      s.pictures = value;
    } else {
      return false;
    }
  }
  return true;
}

std::map<std::string, std::string> ReadConfigs(const std::string& path) {
  std::map<std::string, std::string> lines;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t space = line.find(' ');
    if (line.empty() || line[0] == '#' || space == std::string::npos) continue;
    lines[line.substr(0, space)] = line.substr(space + 1);
  }
  return lines;
}

// The posted app id, from a url-encoded or a multipart form.
std::string PostedAppId(const httplib::Request& req) {
  if (req.has_param("appid")) return req.get_param_value("appid");
  if (req.has_file("appid")) return req.get_file_value("appid").content;
  return {};
}

void AnswerConfig(const Settings& s, const httplib::Request& req, httplib::Response& res) {
  const std::string app = PostedAppId(req);
  const auto configs = ReadConfigs(s.config);
  const auto found = configs.find(app);
  if (found == configs.end()) {
    res.status = 404;
    res.set_content("unknown app", "text/plain");
  } else {
    res.set_content(found->second, "text/plain");
  }
  std::printf("config for \"%s\": %d\n", app.c_str(), res.status == -1 ? 200 : res.status);
  std::fflush(stdout);
}

void ServePicture(const Settings& s, const httplib::Request& req, httplib::Response& res) {
  const std::string name = req.matches[1];
  std::ifstream in;
  if (game::IsSafePictureName(name)) in.open(s.pictures + "/" + name, std::ios::binary);
  if (!in.is_open() || !in) {
    res.status = 404;
    res.set_content("no such picture", "text/plain");
  } else {
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const bool png = name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0;
    res.set_content(bytes.str(), png ? "image/png" : "image/jpeg");
  }
  std::printf("picture %s: %d\n", game::IsSafePictureName(name) ? name.c_str() : "(refused)",
              res.status == -1 ? 200 : res.status);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  Settings s;
  if (!ParseArgs(argc, argv, s)) {
    std::fprintf(stderr, "usage: houseads-server [--port N] [--config FILE] [--pictures DIR]\n");
    return 2;
  }
  httplib::Server server;
  server.Post(kConfigPath, [&s](const httplib::Request& req, httplib::Response& res) {
    AnswerConfig(s, req, res);
  });
  server.Get(kPicturePath, [&s](const httplib::Request& req, httplib::Response& res) {
    ServePicture(s, req, res);
  });
  const int port = s.port == 0 ? server.bind_to_any_port("127.0.0.1")
                               : (server.bind_to_port("127.0.0.1", s.port) ? s.port : -1);
  if (port < 0) {
    std::fprintf(stderr, "houseads-server: cannot listen on 127.0.0.1:%d\n", s.port);
    return 1;
  }
  std::printf("houseads-server: http://127.0.0.1:%d (config %s, pictures %s)\n", port,
              s.config.c_str(), s.pictures.c_str());
  std::fflush(stdout);
  return server.listen_after_bind() ? 0 : 1;
}
