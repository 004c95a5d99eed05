/*
 * Packs placement, material colours and texture tiling into the plain numbers of a MeshInstance
 * and unpacks colours again. Colours pass through Byte and Pack on the way in and Channel on the
 * way out, so a value read back is clamped and rounded to a 255th.
 */
#include "engine/render/gl/MeshInstance.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Material.h"

namespace engine {

namespace {

uint32_t Byte(float channel) {
  return static_cast<uint32_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

uint32_t Pack(float r, float g, float b, float a) {
  // Pack(1, 0.5, 0, 1) gives 0xFF0080FF, since 0.5 * 255 = 127.5 rounds to 128.
  return Byte(r) | Byte(g) << 8 | Byte(b) << 16 | Byte(a) << 24;
}

float Channel(uint32_t packed, int byte) {
  return static_cast<float>((packed >> (8 * byte)) & 0xFFu) / 255.0f;
}

}  // namespace

void MeshInstance::SetModel(const Mat4& model) {
  // Mat4 is indexed column first, so the copy transposes; translation lands in column 3 of each
  // row.
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 4; ++column) modelRows[row][column] = model[column][row];
}

void MeshInstance::SetSlot(int slot, const Material& m) {
  const Color& c = m.color();
  const Color& e = m.emissionColor();
  colors[slot] = Pack(c.r, c.g, c.b, c.a);
  emissions[slot] = Pack(e.r, e.g, e.b, m.unlit() ? 1.0f : 0.0f);
}

void MeshInstance::SetTiling(const Material& m) {
  uvScaleOffset[0] = m.mainTextureScale().x;
  uvScaleOffset[1] = m.mainTextureScale().y;
  uvScaleOffset[2] = m.mainTextureOffset().x;
  uvScaleOffset[3] = m.mainTextureOffset().y;
}

Color MeshInstance::color(int slot) const {
  const uint32_t c = colors[slot];
  return {Channel(c, 0), Channel(c, 1), Channel(c, 2), Channel(c, 3)};
}

Color MeshInstance::emission(int slot) const {
  const uint32_t e = emissions[slot];
  return {Channel(e, 0), Channel(e, 1), Channel(e, 2), 1};
}

}  // namespace engine
