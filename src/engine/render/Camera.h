#pragma once
// A perspective view from the object's placement, looking along its forward (+z) with its
// up (+y) and right (+x): left-handed, as the world is. Screen points are pixels from the
// top-left corner of the screen (see Screen.h).
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"
#include "engine/render/Ray.h"

namespace engine {

class Camera : public Component {
 public:
  Camera() { SetDrawRole(DrawRole::Camera); }
  float fieldOfView = 60;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  Color clearColor = Color::FromBytes(49, 77, 121);
  // With an opaque haze colour the background is a sky: clearColor overhead fading to
  // skyHorizon at the horizon, and surfaces fade into the haze from fogStart to fogEnd metres
  // away (no further than fogMost), so far things blend into the sky instead of ending at a
  // hard line. Clear (the default): a plain background and no fog.
  Color skyHorizon{0, 0, 0, 0};
  float fogStart = 70, fogEnd = 300, fogMost = 0.85f;
  float depth = 0;  // cameras draw in rising depth; the highest is on top
  // Over a lower camera's view this one clears only the depth, so that view still shows
  // where this one draws nothing. Set, it clears to clearColor first and hides the views
  // below it, which then are not drawn at all.
  bool hidesViewsBelow = false;

  // The camera the game looks through: the highest-depth enabled camera on an active object
  // tagged "MainCamera", else the highest-depth enabled active camera, else null.
  static Camera* main();

  float aspect() const;  // screen width over height
  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix() const;  // depth to -1..1, as OpenGL wants

  // The ray from the eye through a screen pixel, starting on the near plane.
  Ray ScreenPointToRay(Vec2 screen) const;
  // Screen pixel of a world point; z is its distance in front of the camera (negative behind).
  Vec3 WorldToScreenPoint(Vec3 world) const;
};

}  // namespace engine
