#pragma once
// Pictures of the maker's other games for the house-ad server (data/houseads/pictures),
// painted by code: a side view of the game's vehicle on its road, with the game's title.
// tools/houseads-pictures writes them as the JPEG files the server hands out.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace game::promo {

enum class Motif { Truck, Plow, Bus, Tractor, MonsterTruck };

struct PromoGame {
  std::string id;     // the configuration's appId and the stem of every picture name
  std::string title;  // painted on the pictures
  engine::Color sky, ground, body, accent;
  Motif motif;
};

// The games the shipped house-ad configuration promotes.
const std::vector<PromoGame>& PromoGames();

// The kinds of picture the house-ad screens ask the server for.
enum class PromoPicture {
  Icon,     // id + "icon.jpg": more-games icons, small ad, exit tiles, feature fallback
  Feature,  // id + "feature.jpg"
  ExitPic,  // id + "exitpic.jpg": the exit page's portrait card
  BigAd,    // id + "BigAd.jpg": the full-screen big ad
  Plain,    // id + ".jpg": the big ad's fallback
};
inline constexpr PromoPicture kAllPromoPictures[] = {PromoPicture::Icon, PromoPicture::Feature,
                                                     PromoPicture::ExitPic, PromoPicture::BigAd,
                                                     PromoPicture::Plain};

std::string PromoPictureName(const PromoGame& game, PromoPicture kind);
std::shared_ptr<engine::Texture> PaintPromoPicture(const PromoGame& game, PromoPicture kind);

}  // namespace game::promo
