// How many ads a new player meets: twenty minutes of play the way a player clicks through the
// game (sign-in page as a guest, the daily reward, mode and level selection, the garage, then
// level after level by the "LEVEL n" shortcut, with the pause page, "Show me", the lucky boxes,
// the timed reward and the free-coins page on the way), played headless by the game itself
// with the levels driven by their routes. It runs twice: with the game's shipped configuration
// (no server) and with the sample of tools/houseads-server, and prints the ads shown per place,
// the full-screen ones before the first park and the shortest gap between two of them.
//
//   build/adrate [MINUTES]        (20 by default; the binaries are found beside this one)
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "../tests/support/HouseAdsServerProcess.h"
#include "engine/prefs/Prefs.h"
#include "progress/GameData.h"

namespace fs = std::filesystem;

namespace {

// The player's clicks: the way into the first level, then every second the buttons that
// lead on from wherever the game stands (a click on a button that is not there does nothing).
std::string PlayerScript(double minutes) {
  std::ostringstream s;
  const char* start[][2] = {{"4.6", "Continue"},    {"5.2", "PlayAsGuest"}, {"10.0", "Claim"},
                            {"11.0", "PlayButton"}, {"12.0", "Mode1"},      {"14.0", "Level1"},
                            {"18.5", "Play"}};
  for (const auto& line : start) s << line[0] << " click " << line[1] << "\n";
  const double end = minutes * 60;
  for (double t = 25; t < end; t += 1) {
    const int second = static_cast<int>(t);
    if (second % 90 == 30) {  // the pause page, and back
      s << t << " click PauseButton\n" << t + 0.5 << " click Resume\n";
      continue;
    }
    if (second == 421) {  // "Show me" from the pause page
      s << t << " click PauseButton\n" << t + 0.5 << " click ShowMe\n";
      continue;
    }
    if (second == 200 || second == 650) {  // the free-coins page on mode selection
      s << t << " click FreeCredit\n" << t + 0.6 << " click Close\n";
      continue;
    }
    if (second >= 900 && second % 10 == 5) {  // the first mode done: its last level again,
      // by level selection and the garage
      s << t << " click Mode1\n" << t + 0.5 << " click Level16\n";
      continue;
    }
    s << t << " click Next\n"
      << t + 0.2 << " click NextLevel\n"
      << t + 0.4 << " click TapBox2\n"
      << t + 0.6 << " click Claim\n"
      << t + 0.8 << " click Later\n"
      << t + 0.9 << " click Play\n";
  }
  s << end << " key tap Escape\n";
  return s.str();
}

// Levels with a best score in the run's saved progress.
int LevelsCompleted(const fs::path& dataDir) {
  engine::Prefs::Open((dataDir / "prefs.sqlite").string());
  int completed = 0;
  for (int mode = 1; mode <= 2; ++mode)
    for (int level = 1; level <= 16; ++level)
      completed += game::GameData::GetLevelBest(level, mode) > 0;
  engine::Prefs::Close();
  return completed;
}

bool FullScreen(const nlohmann::json& ad) {
  const std::string kind = ad.value("kind", "");
  return kind == "interstitial" || kind == "video";  // banners are a strip; rewarded are asked for
}

int Play(const fs::path& bin, const fs::path& work, const std::string& name,
         const std::string& configUrl, const std::string& imagesUrl, double minutes) {
  const fs::path dir = work / name;
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "player.txt") << PlayerScript(minutes);
  std::ofstream(dir / "services.json")
      << "{\"xmlUrlAndroid\": \"" << configUrl << "\", \"imagePathUrl\": \"" << imagesUrl << "\"}";
  const std::string cmd =
      (bin / "zelmorvane").string() + " --headless --autopilot --seed 7" + " --script " +
      (dir / "player.txt").string() + " --data-dir " + (dir / "data").string() + " --services " +
      (dir / "services.json").string() + " --report " + (dir / "run.json").string() + " > " +
      (dir / "output.txt").string() + " 2>&1";
  if (std::system(cmd.c_str()) != 0) {
    std::fprintf(stderr, "adrate: the %s run failed; see %s\n", name.c_str(),
                 (dir / "output.txt").c_str());
    return 1;
  }
  std::ifstream in(dir / "run.json");
  const nlohmann::json report = nlohmann::json::parse(in, nullptr, false);
  if (!report.is_object()) return 1;
  std::map<std::string, int> perPlace;
  int fullScreen = 0, beforePark = 0;
  double last = -1, shortestGap = -1;
  for (const auto& ad : report.value("adsShown", nlohmann::json::array())) {
    ++perPlace[ad.value("place", "?") + " " + ad.value("kind", "?")];
    if (!FullScreen(ad)) continue;
    ++fullScreen;
    if (!ad.value("parkedBefore", false)) ++beforePark;
    const double at = ad.value("at", 0.0);
    if (last >= 0 && (shortestGap < 0 || at - last < shortestGap)) shortestGap = at - last;
    last = at;
  }
  std::printf("%s configuration (%s), %.0f minutes, %d levels completed:\n", name.c_str(),
              report.value("houseAdConfig", "?").c_str(), minutes, LevelsCompleted(dir / "data"));
  for (const auto& [place, count] : perPlace) std::printf("  %-24s %d\n", place.c_str(), count);
  std::printf("  full-screen ads: %d (at", fullScreen);
  for (const auto& ad : report.value("adsShown", nlohmann::json::array()))
    if (FullScreen(ad)) std::printf(" %.0f s", ad.value("at", 0.0));
  std::printf("), before the first park: %d, shortest gap: ", beforePark);
  if (shortestGap < 0)
    std::printf("-\n");
  else
    std::printf("%.0f s\n", shortestGap);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const double minutes = argc > 1 ? std::atof(argv[1]) : 20;
  if (minutes <= 0 || minutes > 120) {
    std::fprintf(stderr, "usage: adrate [MINUTES]   (1 to 120, default 20)\n");
    return 2;
  }
  const fs::path bin = fs::canonical("/proc/self/exe").parent_path();
  const fs::path work =
      fs::temp_directory_path() / ("zelmorvane-adrate-" + std::to_string(getpid()));
  int failed = 0;
  // Nothing listens on port 9: the game falls back to its shipped configuration at once.
  failed += Play(bin, work, "default", "http://127.0.0.1:9/config.php", "http://127.0.0.1:9/img/",
                 minutes);
  {
    testsupport::HouseAdsServerProcess server((bin / "houseads-server").string());
    if (server.base().empty()) {
      std::fprintf(stderr, "adrate: houseads-server did not start\n");
      ++failed;
    } else {
      failed += Play(bin, work, "server",
                     server.base() + "/mobilegames/datagames/selectgamecontrollerv2.php",
                     server.base() + "/mobilegames/datagames/imgads/", minutes);
    }
  }
  // ZELMORVANE_ADRATE_KEEP=1 keeps the runs' scripts, reports and logs to look at.
  if (!failed && !std::getenv("ZELMORVANE_ADRATE_KEEP"))
    fs::remove_all(work);
  else
    std::printf("the runs are in %s\n", work.c_str());
  return failed ? 1 : 0;
}
