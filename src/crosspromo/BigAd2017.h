#pragma once
// The big house ad: one full-screen picture of the game that the configuration's bigAdGame
// names. It downloads its picture once the configuration has arrived and is available
// (canShow) from then on; the house-ad display decides when it shows.
#include <string>
#include <vector>

#include "crosspromo/JMoreGameClass.h"
#include "crosspromo/PictureDownload.h"
#include "engine/core/Component.h"

namespace engine {
class Image;
}

namespace game {

class BigAd2017 : public engine::Component {
 public:
  static inline BigAd2017* instance = nullptr;

  std::vector<JMoreGameClass> fetchedList;
  std::vector<JMoreGameClass> _UnInstalledList;  // the list in use
  std::vector<TextureHolderPtr> moreGamesTextues;
  std::string playMod;  // inserted into the big picture's name
  engine::Image* bigAdPic = nullptr;
  bool canShow = false;
  bool canclickable = false;

  void Awake() override;
  void OnDestroy() override;

  void Initialize();
  // The display opens the big ad: show the picture and tell the display the store address.
  void ShowBigAd();
  // Build the big ad again from the first game of the more-games list.
  void CallBackFinishWork();

  ENGINE_NAMED_METHODS(BigAd2017, ENGINE_NAMED(BigAd2017, CallBackFinishWork))

 private:
  void Fetch();
  engine::Routine Build();
  void AddImages();
};

}  // namespace game
