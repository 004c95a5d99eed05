#pragma once
// The run's services object in a headless engine, with the configuration reply and the ad
// networks of the test's choosing.
#include <string>

#include "content/services/ServicesObject.h"
#include "crosspromo/AdsDataHelper.h"
#include "engine/host/Host.h"
#include "engine/host/RunReport.h"
#include "engine/platform/AdNetworks.h"
#include "engine/platform/LocalAds.h"
#include "engine/platform/Log.h"
#include "services/AdsReport.h"
#include "services/ConfigRequest.h"
#include "services/JAdController.h"
#include "services/JAllCalls.h"

namespace servicestest {

// A configuration line in the service's format: the ad pages (12 codes), the timing, flags.
inline std::string ConfigLine(const std::string& pages, const std::string& timing = "120|30",
                              bool rewarded = true, bool banner = true,
                              const std::string& versions = "") {
  const std::string yes = "Yes", no = "No";
  return "sno:3#comid:z#appid:zelmorvane#url:market://details?id=z#adspages:" + pages +
         "#adstiming:" + timing +
         "#exit:c|a:g1|u:https://s/g1|e:|s:Yes#feature:c|a:g2|u:https://s/g2|e:|s:Yes"
         "#big:c|a:g3|u:https://s/g3|e:|s:Yes#more:c|a:|u:|e:|s:Yes!c|a:g1|u:https://s/g1|e:|s:Yes"
         "#rate:Yes#banner:" +
         (banner ? yes : no) + "#cbanner:Yes#rv:" + (rewarded ? yes : no) +
         "#notif:No#share:Yes#visitor:#inapp:#ver:" + versions;
}

// Every place with the same rule code.
inline std::string AllPages(const std::string& code) {
  std::string pages;
  for (int i = 0; i < 12; ++i) pages += (i ? "|p:" : "p:") + code;
  return pages;
}

// Answers the configuration request at once: the line, or a failure.
inline void AnswerWith(const std::string& line, bool ok = true) {
  game::ConfigRequest::transport = [line, ok](const std::string&, const engine::HttpFields&,
                                              engine::HttpDone done) {
    done({ok, ok ? 200L : 0L, ok ? line : "", ok ? "" : "Couldn't connect to server"});
  };
}

struct ServicesScope {
  ServicesScope() {
    engine::Log::SetQuiet(true);
    engine::RunReport::Clear();
    game::JAdController::IsAdsdisable = false;
    engine::LocalAds::settings = {};
  }
  ~ServicesScope() {
    game::ConfigRequest::transport = nullptr;
    game::JAdController::IsAdsdisable = false;
    engine::AdNetworks::Install(nullptr, nullptr);
    engine::LocalAds::settings = {};
    engine::Log::SetQuiet(false);
  }
};

}  // namespace servicestest
