#pragma once
// A house-ad world for tests: a real picture and configuration server on 127.0.0.1 and the
// services objects (orchestrator, configuration, display with its screens) in a headless
// host. The orchestrator fetches the configuration from the server when it starts, exactly
// as in the game, and the screens then download their pictures from it.
#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "content/houseads/HouseAdScreens.h"
#include "crosspromo/AdsDataHelper.h"
#include "crosspromo/BigAd2017.h"
#include "crosspromo/JMoreGameList.h"
#include "crosspromo/PictureDownload.h"
#include "crosspromo/SmallAd2017.h"
#include "engine/host/Host.h"
#include "engine/platform/Http.h"
#include "engine/platform/Log.h"
#include "engine/platform/OpenUrl.h"
#include "engine/render/PictureDecoder.h"
#include "engine/render/gl/PngFile.h"
#include "services/JAdController.h"
#include "services/JAds.h"
#include "services/JAdsHandler.h"
#include "support/LoopbackServer.h"

namespace houseadtest {

using namespace game;
using Clock = std::chrono::steady_clock;

inline std::string StoreUrl(const std::string& id) {
  return "https://play.google.com/store/apps/details?id=com.test." + id;
}

// One game of the configuration text.
inline std::string Game(const std::string& id, bool show = true,
                        const std::string& extra = "icon") {
  return "comid:maker|appid:" + id + "|url:" + StoreUrl(id) + "|extra:" + extra +
         "|show:" + (show ? "Yes" : "No");
}

// A configuration line: exit, feature and big-ad games, then the more-games entries after
// the switch entry.
inline std::string ConfigLine(const std::string& exit, const std::string& feature,
                              const std::string& big, const std::vector<std::string>& more) {
  std::string list = "moregames:" + Game("switch");
  for (const auto& id : more) list += "!" + Game(id);
  return "sno:1#comid:maker#appid:zelmorvane#url:" + StoreUrl("zelmorvane") +
         "#pages:menu:0#timing:120|30#exit:" + Game(exit) + "#feature:" + Game(feature) +
         "#big:" + Game(big) + "#" + list + "#rate:Yes#banner:No#cbanner:Yes#video:No";
}

// A small PNG of one colour, w x h.
inline std::string Png(int w, int h, uint8_t red) {
  engine::PngImage image{w, h, {}};
  for (int i = 0; i < w * h; ++i) image.rgba.insert(image.rgba.end(), {red, 90, 40, 255});
  // One file per test process: ctest runs many of them at once.
  const std::string path =
      ::testing::TempDir() + "houseads_rig_" + std::to_string(getpid()) + ".png";
  engine::PngFile::Write(path, image);
  std::ifstream in(path, std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(in), {}};
  std::remove(path.c_str());
  return bytes;
}

class PictureServer {
 public:
  struct Request {
    std::string name;
    Clock::time_point arrived, finished;
  };

  PictureServer() {
    http.server.Post("/config", [this](const httplib::Request&, httplib::Response& res) {
      std::lock_guard lock(mutex_);
      res.set_content(config, "text/plain");
    });
    http.server.Get(R"(/imgads/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
      Serve(req.matches[1], res);
    });
    http.Start();
  }
  // The server's threads stop before the pictures and the request log they read go away: a
  // transfer the game left under way may still be served while the rig is torn down.
  ~PictureServer() { http.Stop(); }
  PictureServer(const PictureServer&) = delete;
  PictureServer& operator=(const PictureServer&) = delete;

  std::string base() const { return http.Url("/imgads/"); }
  std::string configUrl() const { return http.Url("/config"); }

  void Put(const std::string& name, std::string bytes) {
    std::lock_guard lock(mutex_);
    pictures_[name] = std::move(bytes);
  }
  void Delay(const std::string& name, int ms) {
    std::lock_guard lock(mutex_);
    delays_[name] = ms;
  }
  // The reply for `name` stops half-way and the connection drops.
  void BreakOff(const std::string& name) {
    std::lock_guard lock(mutex_);
    broken_.insert(name);
  }
  std::vector<Request> requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
  }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& r : requests()) out.push_back(r.name);
    return out;
  }

  std::string config;
  testsupport::LoopbackServer http;

 private:
  void Serve(const std::string& name, httplib::Response& res) {
    std::unique_lock lock(mutex_);
    const size_t index = requests_.size();
    requests_.push_back({name, Clock::now(), {}});
    const int delay = delays_.count(name) ? delays_[name] : 0;
    const bool broken = broken_.count(name) > 0;
    const auto found = pictures_.find(name);
    const std::string bytes = found == pictures_.end() ? std::string() : found->second;
    lock.unlock();
    if (delay) std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    if (found == pictures_.end()) {
      res.status = 404;
    } else if (broken) {
      auto shared = std::make_shared<std::string>(bytes);
      res.set_content_provider(bytes.size(), "image/png",
                               [shared](size_t offset, size_t, httplib::DataSink& sink) {
                                 if (offset > 0) return false;  // the server goes away
                                 sink.write(shared->data(), shared->size() / 2);
                                 return true;
                               });
    } else {
      res.set_content(bytes, "image/png");
    }
    lock.lock();
    requests_[index].finished = Clock::now();
  }

  mutable std::mutex mutex_;
  std::map<std::string, std::string> pictures_;
  std::map<std::string, int> delays_;
  std::set<std::string> broken_;
  std::vector<Request> requests_;
};

class HouseAdRig {
 public:
  HouseAdRig() {
    engine::Log::SetQuiet(getenv("HOUSEADS_DEBUG") == nullptr);
    engine::OpenUrl::StartRecording();
    engine::OpenUrl::ClearRecorded();
    PictureDownload::limits = {5000, 10000, 64 * 1024};  // generous: the suite runs in parallel
  }
  ~HouseAdRig() {
    host.reset();
    engine::OpenUrl::ClearRecorded();
    engine::OpenUrl::StopRecording();
    PictureDownload::limits = {4000, 8000, 2 * 1024 * 1024};
    JAds::Clear();
    JAdsHandler::screens = {};
  }

  // Builds the services objects; the orchestrator asks the server for `config` at once.
  void Start(const std::string& configLine, const std::function<void()>& beforeStart = {}) {
    server.config = configLine;
    JAds::appId = "zelmorvane";
    JAds::xmlUrlAndroid = server.configUrl();
    JAds::imagePathUrl = server.base();
    JAds::moreGameUrlAndroid = "https://play.google.com/store/apps/developer?id=Maker";
    host = std::make_unique<engine::Host>();
    host->Build([this] {
      display = engine::GameObject::Create("Ads");
      display->AddComponent<AdsDataHelper>();
      display->AddComponent<JAdController>();
      handler = display->AddComponent<JAdsHandler>();
      screens = BuildHouseAdScreens(display);
    });
    if (beforeStart) beforeStart();
  }

  // Steps frames (with short real pauses for the network) until `done` holds.
  bool RunUntil(const std::function<bool()>& done, double realSeconds = 20) {
    const auto deadline = Clock::now() + std::chrono::duration<double>(realSeconds);
    while (!done()) {
      if (Clock::now() > deadline) return false;
      host->Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // Until the more-games sequence has set its pictures (it sets the feature flag last of all
  // only when a feature holder exists, which it always does after Initialize).
  bool RunUntilListDone() {
    return RunUntil(
        [] { return JMoreGameList::instance && JMoreGameList::instance->isFeaturePicReady; });
  }
  // Until the configuration has arrived and no transfer or decoding has been under way for a
  // few frames (the big ad's downloads start the moment the configuration is parsed).
  bool RunUntilSettled() {
    int idle = 0;
    return RunUntil([this, &idle] {
      const bool parsed = AdsDataHelper::instance && !AdsDataHelper::instance->strFull.empty();
      idle = parsed && PendingNone() ? idle + 1 : 0;
      return idle >= 5;
    });
  }
  bool PendingNone() { return engine::Http::Pending() == 0 && Decoding() == 0; }
  int Decoding() {
    auto* d = host->engine().Find<engine::PictureDecoder>();
    return d ? d->pending() : 0;
  }

  JMoreGameList& list() { return *JMoreGameList::instance; }
  BigAd2017& big() { return *BigAd2017::instance; }
  SmallAd2017& small() { return *SmallAd2017::instance; }
  static std::string NameOf(const std::shared_ptr<engine::Texture>& t) {
    return t ? t->name() : std::string("(none)");
  }

  PictureServer server;
  std::unique_ptr<engine::Host> host;
  engine::GameObject* display = nullptr;
  JAdsHandler* handler = nullptr;
  HouseAdScreens screens;
};

}  // namespace houseadtest
