/*
 * Brings a level from its number, a path or plain text to a checked LevelData, or to the list of
 * lines saying what is wrong. Path and text meet in FromDocument, and loading by number builds on
 * loading by path.
 */
#include "content/level/LevelLoader.h"

#include <cstdio>

#include "content/ContentDir.h"
#include "content/json/JsonFile.h"
#include "content/level/LevelChecks.h"
#include "content/level/LevelFields.h"

namespace game {

namespace {

// An absent document fails with what the JSON step reported. Otherwise one problem list serves
// both the fields and the sense checks.
Result<LevelData> FromDocument(const std::optional<nlohmann::json>& document, Problems& problems) {
  if (!document) return Result<LevelData>::Fail(problems.lines());
  LevelData level = ReadLevelFields(*document, problems);
  // Sense checks only make sense on a level whose fields all read well.
  if (problems.empty()) CheckLevel(level, problems);
  if (!problems.empty()) return Result<LevelData>::Fail(problems.lines());
  return Result<LevelData>::Ok(std::move(level));
}

}  // namespace

std::string LevelPath(int mode, int level) {
  char name[64];
  // Mode 2, level 7 gives "levels/mode2/07.json".
  std::snprintf(name, sizeof name, "levels/mode%d/%02d.json", mode, level);
  return ContentPath(name);
}

Result<LevelData> LoadLevel(const std::string& path) {
  Problems problems(path);
  return FromDocument(JsonFile::Read(path, problems), problems);
}

Result<LevelData> LoadLevel(int mode, int level) {
  const std::string path = LevelPath(mode, level);
  if (mode < 1 || mode > kModeCount || level < 1 || level > kLevelsPerMode) {
    return Result<LevelData>::Fail(
        {"there is no level " + std::to_string(level) + " of mode " + std::to_string(mode)});
  }
  Result<LevelData> result = LoadLevel(path);
  if (!result) return result;
  // The first list ended with the call above, so this one starts empty. It catches a file in the
  // wrong place, such as 03.json saying level 4.
  Problems problems(path);
  if (result.value().mode != mode) {
    problems.Add("mode", "expected " + std::to_string(mode) + " for this file");
  }
  if (result.value().level != level) {
    problems.Add("level", "expected " + std::to_string(level) + " for this file");
  }
  if (!problems.empty()) return Result<LevelData>::Fail(problems.lines());
  return result;
}

Result<LevelData> ParseLevel(const std::string& text, const std::string& name) {
  Problems problems(name);
  return FromDocument(JsonFile::Parse(text, problems), problems);
}

}  // namespace game
