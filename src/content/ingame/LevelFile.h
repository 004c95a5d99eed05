#pragma once
// A level layout as the gameplay scene builds it, read from data/levels/modeM/NN.json.
// This reader takes the handful of fields a first level needs and refuses a file it cannot
// read; the full level format with its checks replaces it.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/MathUtil.h"

namespace game {

struct LevelFile {
  struct Placed {
    engine::Vec3 position{0, 0, 0};
    float rotationY = 0;  // degrees
    engine::Vec3 size{1, 1, 1};
  };
  struct Obstacle : Placed {
    std::string kind;  // "car", "cone", "barrier", "wall", "kerb", "pole"
  };
  struct Direction : Placed {
    int arrow = 0;  // index of the arrow picture
  };
  struct Mover : Placed {
    engine::Vec3 destination{0, 0, 0};
    float speed = 4;
  };
  struct Traffic {
    Placed trigger;
    std::vector<Mover> movers;
  };

  engine::Vec2 groundSize{60, 80};
  Placed start;
  Placed bay;  // size: width, height of the triggers, length
  std::vector<Obstacle> obstacles;
  std::vector<engine::Vec3> stars;
  std::vector<engine::Vec3> coins;
  std::vector<Direction> directions;
  std::vector<Traffic> traffic;
  std::vector<engine::Vec3> navPoints;  // a chain of drivable waypoints for the traffic
  std::vector<engine::Vec3> introPath;  // the intro camera's flight, first to last

  // The file of level `level` of mode `mode` under `dataDir` (…/data).
  static std::string PathFor(const std::string& dataDir, int mode, int level);
  // The game's data folder: $ZELMORVANE_GAME_DATA, else the one in the source tree.
  static std::string DataDir();
  // Nullopt, with `error` naming the file and the field, when the file cannot be used.
  static std::optional<LevelFile> Load(const std::string& path, std::string& error);
};

}  // namespace game
