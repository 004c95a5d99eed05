#pragma once
// Picture downloads of the house-ad screens: one picture from the picture server into a
// texture holder, as a timed sequence that ends when the picture has arrived, failed or been
// refused. The transfer runs on the HTTP worker and the decoding on the picture decoder's, so
// the frame never waits. A picture downloaded once is kept in the picture cache
// (engine/platform/PictureCache) and later runs take it from there. No retry.
#include <memory>
#include <string>

#include "engine/platform/Http.h"
#include "engine/render/PictureDecoder.h"
#include "engine/render/Texture.h"
#include "engine/routine/Routine.h"

namespace game {

// Holds one downloaded texture; empty until (unless) the download succeeds.
struct TextureHolder {
  std::shared_ptr<engine::Texture> texture;
};
using TextureHolderPtr = std::shared_ptr<TextureHolder>;

class PictureDownload {
 public:
  // Time-outs and size cap of picture transfers (tests shorten them).
  static inline engine::HttpLimits limits{4000, 8000, 2 * 1024 * 1024};
  // A run that never shows a picture (headless without a screenshot) reads only each
  // picture's size: the screens still see a picture arrive, and no pixel is decoded.
  static inline engine::DecodeDepth depth = engine::DecodeDepth::Pixels;

  // base + name into `holder`; a refused name, a failed transfer or a picture that does not
  // decode leaves the holder as it was.
  static engine::Routine Fetch(TextureHolderPtr holder, std::string base, std::string name);
  // The first name; when that leaves no texture, the second.
  static engine::Routine FetchWithFallback(TextureHolderPtr holder, std::string base,
                                           std::string first, std::string second);
};

// The picture of a texture: the whole texture, pivot at its centre (a null texture gives none).
inline std::shared_ptr<engine::Texture> PictureFromTexture(const TextureHolderPtr& holder) {
  return holder ? holder->texture : nullptr;
}

}  // namespace game
