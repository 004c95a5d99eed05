/*
 * Builds a car body from a few fractions per style. Make turns the style into a belt height and
 * eight cabin corners, then adds the lower body, roof and extras as paint, the cabin's sides as
 * glass and four lamp panels. The sub-meshes are begun in the order of kPaint, kWindows and
 * kLamps, and the material lists of the cars rely on it. VehicleBodyMesh::Build puts a shared
 * store in front, keyed by style and size.
 */
#include "content/vehicles/VehicleBodyMesh.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "content/meshes/MeshBuilder.h"
#include "content/meshes/SharedMesh.h"

namespace game {

namespace {

// Where a style puts its cabin, as fractions of the body: z positions from the centre
// (+ toward the nose) of the cabin's foot and roof, the belt line's height from the bottom,
// and the widths of foot and roof.
struct Style {
  // For a sedan 4.2 long, the foot runs from z = -1.428 to 0.84 and the roof from -1.008 to 0.21,
  // which gives the sloping screens.
  float footRear, footFront, roofRear, roofFront;
  float belt;
  // Measured from the centre line to one side, so 0.45 makes a cabin foot 0.9 of the body's width.
  float footWidth = 0.45f, roofWidth = 0.38f;
};

Style StyleOf(BodyShape shape) {
  switch (shape) {
    case BodyShape::Hatchback:
      return {-0.48f, 0.2f, -0.44f, 0.02f, 0.52f};
    case BodyShape::Sedan:
      return {-0.34f, 0.2f, -0.24f, 0.05f, 0.55f};
    case BodyShape::Coupe:
      return {-0.36f, 0.18f, -0.12f, 0.02f, 0.54f};
    case BodyShape::Pickup:
      return {-0.1f, 0.18f, -0.09f, 0.1f, 0.56f};
    case BodyShape::Van:
      return {-0.5f, 0.3f, -0.5f, 0.18f, 0.42f, 0.47f, 0.44f};
    case BodyShape::Suv:
      return {-0.46f, 0.2f, -0.44f, 0.04f, 0.5f, 0.46f, 0.42f};
    case BodyShape::Sports:
      return {-0.3f, 0.12f, -0.16f, 0.0f, 0.6f, 0.44f, 0.34f};
    case BodyShape::Estate:
      return {-0.48f, 0.2f, -0.47f, 0.04f, 0.55f};
    case BodyShape::Jeep:
      return {-0.46f, 0.12f, -0.45f, 0.08f, 0.5f, 0.46f, 0.44f};
    case BodyShape::Microcar:
      return {-0.46f, 0.34f, -0.4f, 0.12f, 0.45f, 0.46f, 0.4f};
    case BodyShape::Limousine:
      return {-0.32f, 0.22f, -0.28f, 0.12f, 0.55f};
    case BodyShape::Minibus:
      return {-0.5f, 0.42f, -0.5f, 0.36f, 0.38f, 0.48f, 0.45f};
  }
  // Reached only by a value outside the enum. The call ends at once, because the sedan has its own
  // case.
  return StyleOf(BodyShape::Sedan);
}

// Both arrays use the same corner order, so foot[i] and roof[i] are the two ends of one pillar;
// Glass depends on that.
struct Cabin {
  Vec3 foot[4];  // rear-left, rear-right, front-right, front-left
  Vec3 roof[4];
};

Cabin MakeCabin(Vec3 s, float beltY, const Style& st) {
  const float w0 = s.x * st.footWidth, w1 = s.x * st.roofWidth, top = s.y * 0.5f;
  const float r0 = s.z * st.footRear, f0 = s.z * st.footFront;
  const float r1 = s.z * st.roofRear, f1 = s.z * st.roofFront;
  return {{{-w0, beltY, r0}, {w0, beltY, r0}, {w0, beltY, f0}, {-w0, beltY, f0}},
          {{-w1, top, r1}, {w1, top, r1}, {w1, top, f1}, {-w1, top, f1}}};
}

void Glass(MeshBuilder& b, const Cabin& cab) {
  // The middle of the cabin's foot, not of the car, as most cabins sit off centre.
  const float middle = (cab.foot[0].z + cab.foot[2].z) * 0.5f;
  for (int i = 0; i < 4; ++i) {
    const int j = (i + 1) % 4;
    const Vec3 mid = (cab.foot[i] + cab.foot[j] + cab.roof[i] + cab.roof[j]) * 0.25f;
    // The height is left out, so the test below looks at sideways direction alone and a leaning
    // pane keeps its tilt.
    const Vec3 away{mid.x, 0, mid.z - middle};
    Vec3 n = glm::cross(cab.roof[j] - cab.foot[i], cab.foot[j] - cab.foot[i]);
    // Normalizing a zero vector would give invalid normals.
    if (glm::length(n) < 1e-6f) continue;  // a side with no height
    n = glm::normalize(n);
    if (glm::dot(n, away) < 0) n = -n;
    b.Quad(cab.foot[i], cab.foot[j], cab.roof[j], cab.roof[i], n);
  }
}

// Paint parts a style adds on top of its lower body.
void Extras(MeshBuilder& b, BodyShape shape, Vec3 s, float beltY) {
  if (shape == BodyShape::Pickup) {  // the bed's walls behind the cab
    // With a length of 5, the walls run from z = -2.45 to -0.55, ending just behind the cab's foot
    // at -0.5. `t` is half a wall's thickness, so the walls are 0.12 thick and their outer faces
    // are flush with the body's sides.
    const float h = s.y * 0.14f, z0 = -s.z * 0.5f + 0.05f, z1 = -s.z * 0.11f;
    const float y = beltY + h * 0.5f, t = 0.06f;
    b.Box({-s.x * 0.5f + t, y, (z0 + z1) * 0.5f}, {t * 2, h, z1 - z0});
    b.Box({s.x * 0.5f - t, y, (z0 + z1) * 0.5f}, {t * 2, h, z1 - z0});
    b.Box({0, y, z0 + t}, {s.x, h, t * 2});
  }
  if (shape == BodyShape::Jeep) {  // the spare wheel on the tail
    // The box starts at the tail and reaches 0.2 behind it, so a jeep's mesh is longer than its
    // given size.
    const float r = std::min(s.y, s.x) * 0.2f;
    b.Box({0, beltY, -s.z * 0.5f - 0.1f}, {r * 2, r * 2, 0.2f});
  }
  if (shape == BodyShape::Sports) {  // a low spoiler on the tail
    b.Box({0, beltY + s.y * 0.06f, -s.z * 0.46f}, {s.x * 0.8f, 0.04f, s.z * 0.06f});
  }
}

void Lamps(MeshBuilder& b, Vec3 s, float bottom, float lowerHeight, float bevel) {
  const float lampY = bottom + lowerHeight * 0.65f, lampH = lowerHeight * 0.18f;
  // Keeps the panel on the flat part of the face, inside the bevel. With a width of 1.8 and a
  // bevel of 0.1925, lampX is 0.5095 and the outer edge 0.6715, short of the bevel at 0.7075.
  const float lampW = s.x * 0.18f, lampX = s.x * 0.5f - bevel - lampW * 0.5f - s.x * 0.02f;
  for (float end : {1.0f, -1.0f})
    for (float side : {-1.0f, 1.0f}) {
      // Lifted 0.005 off the face so that the panel and the paint do not flicker against each
      // other.
      const float z = end * (s.z * 0.5f + 0.005f), x = side * lampX;
      b.Quad({x - lampW / 2, lampY - lampH / 2, z}, {x + lampW / 2, lampY - lampH / 2, z},
             {x + lampW / 2, lampY + lampH / 2, z}, {x - lampW / 2, lampY + lampH / 2, z},
             {0, 0, end});
    }
}

std::shared_ptr<engine::Mesh> Make(BodyShape shape, Vec3 size) {
  // Negative sizes are mirrored and tiny ones raised to 0.1, so no side of the body collapses.
  const Vec3 s = glm::max(glm::abs(size), Vec3(0.1f));
  const Style style = StyleOf(shape);
  const float bottom = -s.y * 0.5f;
  const float beltY = bottom + s.y * style.belt;
  const Cabin cab = MakeCabin(s, beltY, style);
  MeshBuilder b(std::string("Body_") + std::string(kBodyShapeNames[static_cast<int>(shape)]));

  const float lowerHeight = beltY - bottom;
  const float bevel = std::min({s.x, lowerHeight, s.z}) * 0.25f;
  b.BevelledBox({0, bottom + lowerHeight * 0.5f, 0}, {s.x, lowerHeight, s.z}, bevel);
  b.Quad(cab.roof[0], cab.roof[1], cab.roof[2], cab.roof[3], {0, 1, 0});
  Extras(b, shape, s, beltY);
  b.BeginSubMesh();
  Glass(b, cab);
  b.BeginSubMesh();
  Lamps(b, s, bottom, lowerHeight, bevel);
  return b.Finish();
}

}  // namespace

// The key must hold every input Make depends on; otherwise two different bodies would share one
// mesh.
std::shared_ptr<engine::Mesh> VehicleBodyMesh::Build(BodyShape shape, Vec3 size) {
  return SharedMesh::Get("VehicleBody", {static_cast<float>(shape), size.x, size.y, size.z},
                         [&] { return Make(shape, size); });
}

// The position in kBodyShapeNames is the enum value, so the two lists must keep the same order.
// The match is exact, including case.
BodyShape VehicleBodyMesh::ShapeNamed(std::string_view name) {
  for (size_t i = 0; i < kBodyShapeNames.size(); ++i) {
    if (kBodyShapeNames[i] == name) return static_cast<BodyShape>(i);
  }
  return BodyShape::Sedan;
}

}  // namespace game
