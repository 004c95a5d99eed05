#pragma once
// The drivable or walkable area of a level for path-following agents: waypoints (world
// positions) joined by links along which an agent may travel in a straight line. Content
// lays the waypoints along the roads and pavements of a level.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"

namespace engine {

class NavArea : public Component {
 public:
  std::vector<Vec3> points;
  struct Link {
    int a, b;
  };
  std::vector<Link> links;  // both ways

  int AddPoint(Vec3 p);
  void Connect(int a, int b);
  // Joins each point to the next: a route that is drivable in both directions.
  void ConnectChain();

  // Corners of the way from `from` to `to`: the waypoints through the nearest waypoint of
  // each end, then `to` itself. Without waypoints, or when the two nearest waypoints are not
  // joined, the way is the straight line: just `to`.
  std::vector<Vec3> FindPath(Vec3 from, Vec3 to) const;

 private:
  int Nearest(Vec3 p) const;
  std::vector<int> ShortestRoute(int start, int goal) const;
};

}  // namespace engine
