/*
 * Turns a level's JSON text into a LevelFile, or into one error message. Load opens and parses the
 * file, then Read fills the level field by field through a Reader, which carries the file's path
 * as the prefix of its messages. A bad field throws from however deep it sits and Load catches it,
 * so a caller gets either a whole level or none. PathFor and DataDir only work out where a file
 * lies.
 */
#include "content/ingame/LevelFile.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include <nlohmann/json.hpp>

namespace game {

using nlohmann::json;

namespace {

// A field that is missing or of the wrong kind stops the reading with its path.
struct Reader {
  std::string where;

  const json& Need(const json& j, const char* key) const {
    if (!j.is_object() || !j.contains(key)) throw std::runtime_error(where + key + ": missing");
    return j.at(key);
  }
  float Number(const json& j, const std::string& path) const {
    if (!j.is_number()) throw std::runtime_error(where + path + ": expected a number");
    return j.get<float>();
  }
  engine::Vec3 Vec(const json& j, const std::string& path) const {
    if (!j.is_array() || j.size() != 3) throw std::runtime_error(where + path + ": expected [x, y, z]");
    return {Number(j[0], path), Number(j[1], path), Number(j[2], path)};
  }
  LevelFile::Placed Placed(const json& j, const std::string& path) const {
    LevelFile::Placed p;
    p.position = Vec(Need(j, "position"), path + ".position");
    // Both optional fields keep the defaults of Placed when absent: no turn and a size of 1 by 1
    // by 1.
    if (j.contains("rotationY")) p.rotationY = Number(j["rotationY"], path + ".rotationY");
    if (j.contains("size")) p.size = Vec(j["size"], path + ".size");
    return p;
  }
  std::vector<engine::Vec3> Points(const json& j, const char* key) const {
    std::vector<engine::Vec3> out;
    // The key must be tested before j[key], since indexing a const json with a missing key is
    // undefined; an absent list is simply empty.
    if (!j.contains(key)) return out;
    for (size_t i = 0; i < j[key].size(); ++i)
      out.push_back(Vec(j[key][i], std::string(key) + "[" + std::to_string(i) + "]"));
    return out;
  }
};

// Calls read with each element and its path, such as obstacles[2], so that a message can name the
// exact entry.
template <class T, class F>
std::vector<T> List(const json& j, const char* key, F&& read) {
  std::vector<T> out;
  if (!j.contains(key)) return out;
  for (size_t i = 0; i < j[key].size(); ++i)
    out.push_back(read(j[key][i], std::string(key) + "[" + std::to_string(i) + "]"));
  return out;
}

LevelFile Read(const json& j, const Reader& r) {
  LevelFile level;
  if (j.contains("groundSize")) {
    const json& g = j["groundSize"];
    if (!g.is_array() || g.size() != 2) throw std::runtime_error(r.where + "groundSize: expected [x, z]");
    level.groundSize = {r.Number(g[0], "groundSize"), r.Number(g[1], "groundSize")};
  }
  level.start = r.Placed(r.Need(j, "start"), "start");
  level.bay = r.Placed(r.Need(j, "bay"), "bay");
  level.obstacles = List<LevelFile::Obstacle>(j, "obstacles", [&](const json& o, const std::string& p) {
    LevelFile::Obstacle ob;
    // Assigning through the base fills only the placement and leaves kind to the next step.
    static_cast<LevelFile::Placed&>(ob) = r.Placed(o, p);
    ob.kind = r.Need(o, "kind").get<std::string>();
    static const char* const kinds[] = {"car", "cone", "barrier", "wall", "kerb", "pole"};
    if (std::find(std::begin(kinds), std::end(kinds), ob.kind) == std::end(kinds))
      throw std::runtime_error(r.where + p + ".kind: unknown kind \"" + ob.kind + "\"");
    return ob;
  });
  level.stars = r.Points(j, "stars");
  level.coins = r.Points(j, "coins");
  level.directions = List<LevelFile::Direction>(j, "directions", [&](const json& o, const std::string& p) {
    LevelFile::Direction d;
    static_cast<LevelFile::Placed&>(d) = r.Placed(o, p);
    // The cast drops any fraction, so 2.7 is read as arrow 2.
    d.arrow = static_cast<int>(r.Number(r.Need(o, "arrow"), p + ".arrow"));
    return d;
  });
  level.traffic = List<LevelFile::Traffic>(j, "traffic", [&](const json& o, const std::string& p) {
    LevelFile::Traffic t;
    t.trigger = r.Placed(r.Need(o, "trigger"), p + ".trigger");
    t.movers = List<LevelFile::Mover>(o, "movers", [&](const json& m, const std::string& mp) {
      LevelFile::Mover mover;
      // With p as traffic[0] and mp as movers[1], a message names traffic[0].movers[1].
      static_cast<LevelFile::Placed&>(mover) = r.Placed(m, p + "." + mp);
      mover.destination = r.Vec(r.Need(m, "destination"), p + "." + mp + ".destination");
      if (m.contains("speed")) mover.speed = r.Number(m["speed"], p + "." + mp + ".speed");
      return mover;
    });
    return t;
  });
  level.navPoints = r.Points(j, "navPoints");
  level.introPath = r.Points(j, "introPath");
  return level;
}

}  // namespace

// Mode 2, level 7 gives /levels/mode2/07.json below dataDir; a level of three digits keeps them
// all.
std::string LevelFile::PathFor(const std::string& dataDir, int mode, int level) {
  char name[64];
  std::snprintf(name, sizeof name, "/levels/mode%d/%02d.json", mode, level);
  return dataDir + name;
}

std::string LevelFile::DataDir() {
  // An environment variable set to nothing counts as unset.
  if (const char* env = std::getenv("ZELMORVANE_GAME_DATA"); env && *env) return env;
  return std::string(ZELMORVANE_SOURCE_DIR) + "/data";
}

std::optional<LevelFile> LevelFile::Load(const std::string& path, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = path + ": cannot be read";
    return std::nullopt;
  }
  try {
    const json j = json::parse(in);
    return Read(j, Reader{path + ": "});
  } catch (const std::exception& e) {
    // Reader's messages already start with the path, the JSON library's do not; the prefix test
    // keeps it from appearing twice.
    error = std::string(e.what()).rfind(path, 0) == 0 ? e.what() : path + ": " + e.what();
    return std::nullopt;
  }
}

}  // namespace game
