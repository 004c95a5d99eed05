#pragma once
// One renderer's draw as the mesh shader's instance attributes read it: the first three rows of
// its placement (the fourth is always 0 0 0 1), the colour and emission of up to four
// sub-mesh slots as bytes, and the texture tiling. Slot 0 paints a single sub-mesh, or the
// first of a merged draw; slots 1 to 3 the others. Bytes keep what the software rasteriser
// fetches per vertex small; channels are clamped to 0..1, which an 8-bit screen shows anyway.
#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/MathUtil.h"

namespace engine {

struct Material;

struct MeshInstance {
  static constexpr int kSlots = 4;
  float modelRows[3][4];
  uint32_t colors[kSlots];     // RGBA, red in the low byte
  uint32_t emissions[kSlots];  // RGB, and 255 in alpha when the slot is unlit
  float uvScaleOffset[4];

  void SetModel(const Mat4& model);
  // Colour, emission and lighting of `slot` from `m`.
  void SetSlot(int slot, const Material& m);
  void SetTiling(const Material& m);

  Vec3 translation() const { return {modelRows[0][3], modelRows[1][3], modelRows[2][3]}; }
  Color color(int slot) const;
  Color emission(int slot) const;  // alpha 1
  bool unlit(int slot) const { return (emissions[slot] >> 24) != 0; }
};

}  // namespace engine
