#include "content/ui/Emblem.h"

#include <algorithm>
#include <cmath>

namespace game::ui {

namespace {

// Signed distance to a box with rounded corners, in emblem units (0..1 across).
float RoundedBox(float x, float y, float cx, float cy, float hw, float hh, float radius) {
  const float qx = std::fabs(x - cx) - hw + radius;
  const float qy = std::fabs(y - cy) - hh + radius;
  const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
  return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

float Ring(float x, float y, float cx, float cy, float radius, float thickness) {
  return std::fabs(std::hypot(x - cx, y - cy) - radius) - thickness;
}

}  // namespace

engine::Color EmblemAt(float x, float y) {
  if (RoundedBox(x, y, 0.5f, 0.5f, 0.47f, 0.47f, 0.18f) > 0) return engine::Color::clear;
  const float shade = 0.75f + 0.25f * (1 - y);
  engine::Color c{0.16f * shade, 0.19f * shade, 0.24f * shade, 1};  // asphalt
  // The bay: a yellow U around the lower half.
  const bool bay = RoundedBox(x, y, 0.27f, 0.68f, 0.035f, 0.22f, 0.02f) <= 0 ||
                   RoundedBox(x, y, 0.73f, 0.68f, 0.035f, 0.22f, 0.02f) <= 0 ||
                   RoundedBox(x, y, 0.5f, 0.88f, 0.265f, 0.035f, 0.02f) <= 0;
  if (bay) c = {1.0f, 0.82f, 0.1f, 1};
  // The car from above, nose up: body, windscreen, rear window.
  if (RoundedBox(x, y, 0.5f, 0.64f, 0.15f, 0.2f, 0.07f) <= 0) c = {0.9f, 0.16f, 0.14f, 1};
  if (RoundedBox(x, y, 0.5f, 0.56f, 0.11f, 0.045f, 0.03f) <= 0) c = {0.55f, 0.8f, 0.95f, 1};
  if (RoundedBox(x, y, 0.5f, 0.76f, 0.1f, 0.03f, 0.02f) <= 0) c = {0.45f, 0.65f, 0.8f, 1};
  // The parking sign: a blue plate with a white P.
  if (RoundedBox(x, y, 0.5f, 0.24f, 0.17f, 0.15f, 0.05f) <= 0) {
    c = {0.12f, 0.42f, 0.86f, 1};
    const bool stem = RoundedBox(x, y, 0.445f, 0.24f, 0.028f, 0.105f, 0.01f) <= 0;
    const bool bowl = Ring(x, y, 0.505f, 0.2f, 0.048f, 0.024f) <= 0 && x >= 0.445f;
    if (stem || bowl) c = {1, 1, 1, 1};
  }
  return c;
}

}  // namespace game::ui
