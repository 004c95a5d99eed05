#pragma once
// The pictures painted on the world's surfaces, made by code once at first use and shared by
// every material that shows them: the renderer then keeps one copy of each on the GPU. They
// are near white, so a material's colour gives the surface its hue and the picture only its
// grain. Each tiles seamlessly; `kMetres` is how much ground one tile covers.
#include <memory>

#include "engine/render/Texture.h"

namespace game {

struct SceneTextures {
  static constexpr float kMetres = 8;
  // Fine grit with a few darker worn patches and tar seams.
  static std::shared_ptr<engine::Texture> Asphalt();
  // Blades and clumps of lighter and darker green.
  static std::shared_ptr<engine::Texture> Grass();
  // Painted lines: mostly solid, with small scuffs where the paint wore away.
  static std::shared_ptr<engine::Texture> WornPaint();
  // Car windows (u along a pane, v from its foot): the sky's sheen, bright at the top and
  // darker towards the foot, with a faint diagonal glint.
  static std::shared_ptr<engine::Texture> WindowSheen();
  // The pool of a car's headlights on the ground: brightest near the lamps, fading ahead and
  // to the sides (u across, v along from the lamps). Alpha carries the light.
  static std::shared_ptr<engine::Texture> LightPool();
  // A puddle of standing water seen from above, filling the picture (u, v across it): an
  // uneven rounded outline, the pale sheen of the sky on the water with faint ripples, and a
  // darker rim of wet ground that fades out. It carries its own colours; alpha its cover.
  static std::shared_ptr<engine::Texture> Puddle();
};

}  // namespace game
