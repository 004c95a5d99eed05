#pragma once
// The maker's other games as pictures and store links: the feature picture, the exit-page
// picture, the icons of the more-games screen, the four tiles of the second exit page and the
// small house ad's first picture. Downloads every picture once per run after the house-ad
// configuration has arrived and raises the readiness flags the house-ad display checks.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "crosspromo/JMoreGameClass.h"
#include "crosspromo/PictureDownload.h"
#include "engine/core/Component.h"

namespace engine {
class Image;
}

namespace game {

class JMoreGameList : public engine::Component {
 public:
  static inline JMoreGameList* instance = nullptr;

  std::string images_Link;
  JMoreGameClass fetchedFeatureGame, fetchedExitGame;
  std::vector<JMoreGameClass> fetchedList;
  std::vector<JMoreGameClass> _UnInstalledList;
  int noOfMoreGames = 5;
  std::vector<TextureHolderPtr> moreGamesTextues;
  std::vector<std::shared_ptr<engine::Texture>> moreGameSprite;
  TextureHolderPtr featureTexture, exitTexture;
  std::string featureMarketUrl, exitMarketUrl;
  bool isFeatureGameAlreadyInsatll = false;
  bool isExitGameAlreadyInsatll = false;
  bool isFeaturePicReady = false;
  bool isExitPicReady = false;
  bool isMoreGameReady = false;

  // Scene: where the pictures show (each image's object carries the button).
  engine::Image* featureSprite = nullptr;
  engine::Image* exitSprite = nullptr;
  std::vector<engine::Image*> moreGameIcons;
  // The scene lays its icon grid out again for the tiles that got a game.
  std::function<void()> onIconsFilled;
  std::vector<engine::Image*> exitPics;      // the second exit page's four tiles
  std::vector<engine::Image*> downloadPics;  // and their download buttons

  void Awake() override;
  void OnDestroy() override;

  void Initialize();
  // Tile i (0 to 3) of the second exit page shows `picture`; it and its download button open
  // `url`. Larger indexes do nothing.
  void SetExitPage2Pics(int i, std::shared_ptr<engine::Texture> picture, const std::string& url);

 private:
  engine::Routine FeatureSequence();
  engine::Routine ExitSequence();
  engine::Routine MoreGamesSequence();
  void SetFeaturePicture();
  void SetExitPicture();
  void FillList();
};

// Points `image`'s button (if any) at `url` alone: earlier listeners are dropped.
void OpenOnClick(engine::Image* image, const std::string& url);

}  // namespace game
