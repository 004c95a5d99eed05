/*
 * Finds a way through a graph of waypoints: both ends are matched to their nearest point, the
 * shortest route between those is searched, and its points become the corners, with the exact
 * target last. Links hold indexes into `points`, so removing or reordering points changes what
 * existing links join.
 */
#include "engine/nav/NavArea.h"

#include <algorithm>
#include <limits>
#include <queue>

namespace engine {

int NavArea::AddPoint(Vec3 p) {
  points.push_back(p);
  return static_cast<int>(points.size()) - 1;
}

void NavArea::Connect(int a, int b) { links.push_back({a, b}); }

void NavArea::ConnectChain() {
  // Points 0, 1, 2 get links 0-1 and 1-2; the last is not joined back to the first.
  for (int i = 0; i + 1 < static_cast<int>(points.size()); ++i) Connect(i, i + 1);
}

int NavArea::Nearest(Vec3 p) const {
  int best = -1;
  float bestDistance = std::numeric_limits<float>::max();
  for (int i = 0; i < static_cast<int>(points.size()); ++i) {
    const float d = glm::distance(points[i], p);
    // Strict, so of equally near points the lowest index wins.
    if (d < bestDistance) {
      bestDistance = d;
      best = i;
    }
  }
  return best;
}

// Dijkstra over the links, weighted by their length; empty when `goal` cannot be reached.
std::vector<int> NavArea::ShortestRoute(int start, int goal) const {
  const size_t n = points.size();
  const float inf = std::numeric_limits<float>::max();
  std::vector<float> dist(n, inf);
  std::vector<int> previous(n, -1);
  using Entry = std::pair<float, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  // No range check here: FindPath returns early when there are no points, and both indexes come
  // from Nearest.
  dist[start] = 0;
  open.push({0, start});
  auto valid = [n](int i) { return i >= 0 && static_cast<size_t>(i) < n; };
  while (!open.empty()) {
    const auto [d, at] = open.top();
    open.pop();
    // A shorter distance is pushed as a second entry, so the older, longer one is skipped when it
    // surfaces.
    if (d > dist[at]) continue;
    // Entries come out nearest first, so the goal's distance is final here.
    if (at == goal) break;
    for (const Link& l : links) {
      // Connect takes indexes unchecked, so links to points that do not exist are passed over
      // here.
      if (!valid(l.a) || !valid(l.b) || (l.a != at && l.b != at)) continue;
      const int next = l.a == at ? l.b : l.a;
      const float nd = d + glm::distance(points[at], points[next]);
      if (nd < dist[next]) {
        dist[next] = nd;
        previous[next] = at;
        open.push({nd, next});
      }
    }
  }
  if (dist[goal] == inf) return {};
  std::vector<int> route;
  // `previous` is -1 at the start, which ends the walk; it runs backwards from the goal, hence the
  // reverse.
  for (int at = goal; at != -1; at = previous[at]) route.push_back(at);
  std::reverse(route.begin(), route.end());
  return route;
}

std::vector<Vec3> NavArea::FindPath(Vec3 from, Vec3 to) const {
  const int start = Nearest(from);
  const int goal = Nearest(to);
  if (start < 0) return {to};
  const std::vector<int> route = ShortestRoute(start, goal);
  std::vector<Vec3> corners;
  for (int i : route) corners.push_back(points[i]);
  // Covers the unreachable case, and avoids a doubled last corner when the target lies exactly on
  // a waypoint.
  if (corners.empty() || corners.back() != to) corners.push_back(to);
  return corners;
}

}  // namespace engine
