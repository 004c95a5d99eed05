#pragma once
// The small house ad: a small picture of one of the offered games that changes to another,
// drawn at random, each time the house ads are hidden. Tapping it opens that game's store
// address.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Texture.h"

namespace engine {
class Image;
}

namespace game {

class SmallAd2017 : public engine::Component {
 public:
  static inline SmallAd2017* instance = nullptr;

  engine::Image* adPic = nullptr;
  bool canShow = false;
  int currentMoreGameCount = 0;

  void Awake() override;
  void OnDestroy() override;

  // The more-games list's first offered game has its picture.
  void SetPics(std::shared_ptr<engine::Texture> picture, const std::string& url);
  // The display hid the house ads / the close control: a new picture either way.
  void DeTween();
  void Close();

  ENGINE_NAMED_METHODS(SmallAd2017, ENGINE_NAMED(SmallAd2017, DeTween),
                       ENGINE_NAMED(SmallAd2017, Close))

 private:
  void NewPicture();
};

}  // namespace game
