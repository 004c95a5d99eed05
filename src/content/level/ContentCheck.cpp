/*
 * Loads each level file the game expects, then the vehicle list, and gathers what the loaders
 * complain about into one report. CheckLevels remembers the path of each level before loading it,
 * then walks the levels folder and reports the files whose path was not remembered. A broken file
 * does not end the run, so the report covers the rest as well.
 */
#include "content/level/ContentCheck.h"

#include <cstdio>
#include <filesystem>
#include <set>

#include "content/level/LevelLoader.h"
#include "content/vehicles/VehicleData.h"
#include "engine/platform/PrintableText.h"

namespace game {

namespace {

namespace fs = std::filesystem;

// Mode 2, level 7 gives dir + "/levels/mode2/07.json"; the level is padded to two digits.
std::string LevelFile(const std::string& dir, int mode, int level) {
  char name[64];
  std::snprintf(name, sizeof name, "/levels/mode%d/%02d.json", mode, level);
  return dir + name;
}

void Append(std::vector<std::string>& to, const std::vector<std::string>& lines) {
  to.insert(to.end(), lines.begin(), lines.end());
}

void CheckLevels(const std::string& dir, ContentReport& report) {
  std::set<fs::path> expected;
  for (int mode = 1; mode <= kModeCount; ++mode) {
    for (int level = 1; level <= kLevelsPerMode; ++level) {
      const std::string path = LevelFile(dir, mode, level);
      // Remembered before loading, so a level that fails to load is not reported again as a stray
      // file. Both sides of the comparison are normalised, or "data/./levels" and "data/levels"
      // would not match.
      expected.insert(fs::path(path).lexically_normal());
      const Result<LevelData> result = LoadLevel(path);
      ++report.levelsChecked;
      if (!result) {
        Append(report.problems, result.problems());
        continue;
      }
      // Catches a file copied to a new slot with its old numbers, such as 05.json still saying
      // level 4.
      if (result.value().mode != mode || result.value().level != level) {
        report.problems.push_back(path + ": mode, level: the file says mode " +
                                  std::to_string(result.value().mode) + " level " +
                                  std::to_string(result.value().level));
      }
    }
  }
  std::error_code error;
  fs::recursive_directory_iterator it(dir + "/levels", error), end;
  for (; !error && it != end; it.increment(error)) {
    // Asked with an error code: an entry that cannot be looked at (a link that loops) is
    // reported like any other stray file instead of ending the check.
    std::error_code entryError;
    if (it->is_directory(entryError)) continue;
    if (!expected.count(it->path().lexically_normal())) {
      report.problems.push_back(engine::PrintableText(
          it->path().string() + ": not a level of the game (expected modeM/NN.json, NN 01 to " +
          std::to_string(kLevelsPerMode) + ")"));
    }
  }
  // A missing levels folder is already reported file by file above.
  if (error && error != std::errc::no_such_file_or_directory)
    report.problems.push_back(
        engine::PrintableText(dir + "/levels: cannot be listed (" + error.message() + ")"));
}

}  // namespace

ContentReport CheckContent(const std::string& dir) {
  ContentReport report;
  CheckLevels(dir, report);
  const Result<VehicleList> vehicles = LoadVehicles(dir + "/vehicles.json");
  if (vehicles) {
    report.vehiclesChecked = static_cast<int>(vehicles.value().vehicles.size());
  } else {
    // vehiclesChecked stays 0 here.
    Append(report.problems, vehicles.problems());
  }
  return report;
}

}  // namespace game
