#include "crosspromo/PictureDownload.h"

#include "crosspromo/PictureAddress.h"
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/PictureCache.h"
#include "engine/render/PictureDecoder.h"

namespace game {

namespace {

// What the callbacks of one transfer share with the waiting sequence; the sequence may end
// (its component gone) before they run, so they never touch the component.
struct Transfer {
  // Each way a transfer can end must set this, or Fetch would wait forever; it is set after the
  // texture is stored.
  bool done = false;
  std::shared_ptr<engine::Texture> texture;
};

// `keepAs`: the address under which a picture that decodes is kept in the cache (empty: the
// bytes came from there).
void Decode(const std::shared_ptr<Transfer>& t, const std::string& name, std::string bytes,
            std::string keepAs = "") {
  engine::Engine* engine = engine::Engine::current();
  if (!engine) {
    t->done = true;
    return;
  }
  // Only a picture decoded whole is kept: a header alone does not vouch for the rest.
  if (PictureDownload::depth == engine::DecodeDepth::SizeOnly) keepAs.clear();
  std::string kept = keepAs.empty() ? std::string() : bytes;
  engine->Get<engine::PictureDecoder>().Decode(
      name, std::move(bytes),
      [t, name, keepAs, kept = std::move(kept)](std::shared_ptr<engine::Texture> texture,
                                                const std::string& error) {
        if (!texture) engine::Log::Line("house ads: picture " + name + ": " + error);
        if (texture && !keepAs.empty()) engine::PictureCache::Store(keepAs, kept);
        t->texture = std::move(texture);
        t->done = true;
      },
      PictureDownload::depth);
}

}  // namespace

engine::Routine PictureDownload::Fetch(TextureHolderPtr holder, std::string base,
                                       std::string name) {
  const auto address = PictureAddress(base, name);
  if (!address) co_return;
  auto transfer = std::make_shared<Transfer>();
  if (auto kept = engine::PictureCache::Load(*address)) {
    Decode(transfer, name, std::move(*kept));
  } else {
    engine::Http::Download(
        *address,
        [transfer, name, address = *address](const engine::HttpReply& reply) {
          if (reply.ok) {
            Decode(transfer, name, reply.body, address);
            return;
          }
          engine::Log::FileLine("house ads: picture " + name + " not downloaded: " + reply.error);
          transfer->done = true;
        },
        limits);
  }
  while (!transfer->done) co_await engine::NextFrame{};
  if (transfer->texture && holder) holder->texture = std::move(transfer->texture);
}

engine::Routine PictureDownload::FetchWithFallback(TextureHolderPtr holder, std::string base,
                                                   std::string first, std::string second) {
  co_await Fetch(holder, base, first);
  // The holder must be non-null and start empty, since a texture already in it would suppress the
  // second attempt.
  if (!holder->texture) co_await Fetch(holder, base, second);
}

}  // namespace game
