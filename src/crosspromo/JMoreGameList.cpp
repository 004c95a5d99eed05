/*
 * Fetches the pictures of the promoted games and puts them, with their store links, on the
 * house-ad images. Initialize copies the parsed configuration and starts three routines: two fetch
 * the feature and exit pictures, while MoreGamesSequence waits, fetches the list one by one and
 * then fills the images for all three. A feature or exit picture that arrives early therefore
 * shows only once the list is through. The readiness flags go up in that last step, and the run
 * report is rewritten after it.
 */
#include "crosspromo/JMoreGameList.h"

#include "crosspromo/AdsDataHelper.h"
#include "crosspromo/HouseAdsReport.h"
#include "crosspromo/SmallAd2017.h"
#include "engine/platform/OpenUrl.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/JAdController.h"
#include "services/JAdsHandler.h"

namespace game {

namespace {

constexpr float kMoreGamesDelay = 2.0f;
constexpr int kExitTiles = 4;

// Without a picture the image keeps what it already shows, so a failed download does not blank it.
void ShowPicture(engine::Image* image, std::shared_ptr<engine::Texture> picture) {
  if (image && picture) image->SetSprite(std::move(picture));
}

}  // namespace

// The listener holds its own copy of the address, so it still works after the game record it came
// from is replaced.
void OpenOnClick(engine::Image* image, const std::string& url) {
  if (!image) return;
  auto* button = image->gameObject()->GetComponent<engine::Button>();
  if (!button) return;
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener([url] { engine::OpenUrl::Open(url); });
}

void JMoreGameList::Awake() {
  instance = this;
  // The hooks look the instance up when called instead of capturing this, so after OnDestroy they
  // answer false or do nothing.
  auto& hooks = JAdsHandler::screens;
  // The flag goes up even when the download failed; the card itself needs the picture that
  // was fetched (the slot always holds a placeholder), or the player would see an empty
  // "you may like" card.
  hooks.moreGameIsExitPicReady = [] {
    return instance && instance->isExitPicReady && instance->exitTexture &&
           instance->exitTexture->texture;
  };
  hooks.moreGameIsMoreGameReady = [] { return instance && instance->isMoreGameReady; };
  hooks.moreGameInitialize = [] {
    if (instance) instance->Initialize();
  };
  ReportHouseAds();
}

void JMoreGameList::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void JMoreGameList::Initialize() {
  const AdsDataHelper* config = AdsDataHelper::instance;
  if (!config) return;
  // Set before the routines start, since they read images_Link for their downloads.
  if (const JAdController* ads = JAdController::instance) images_Link = ads->imagePathUrl;
  fetchedFeatureGame = JMoreGameClass::From(config->featureGame);
  StartRoutine(FeatureSequence());
  fetchedExitGame = JMoreGameClass::From(config->exitGame);
  StartRoutine(ExitSequence());
  // Counts the switch entry too: with four entries this is 4, while fetchedList gets three games.
  noOfMoreGames = static_cast<int>(config->moreGameList.size());
  fetchedList.clear();
  for (size_t i = 1; i < config->moreGameList.size(); ++i)  // entry 0 is the screen's switch
    fetchedList.push_back(JMoreGameClass::From(config->moreGameList[i]));
  _UnInstalledList = fetchedList;
  StartRoutine(MoreGamesSequence());
}

// Tries the game's own feature picture and then its general one: for gameId "g" and suffix "_b"
// that is "gfeature.jpg", then "g_b.jpg". If both fail, the holder exists but its texture stays
// empty.
engine::Routine JMoreGameList::FeatureSequence() {
  featureTexture = std::make_shared<TextureHolder>();
  featureMarketUrl = fetchedFeatureGame.marketUrl;
  const JMoreGameClass& g = fetchedFeatureGame;
  co_await PictureDownload::FetchWithFallback(featureTexture, images_Link, g.gameId + "feature.jpg",
                                              g.gameId + g.appExtraImageName + ".jpg");
}

engine::Routine JMoreGameList::ExitSequence() {
  exitTexture = std::make_shared<TextureHolder>();
  exitMarketUrl = fetchedExitGame.marketUrl;
  const JMoreGameClass& g = fetchedExitGame;
  co_await PictureDownload::FetchWithFallback(exitTexture, images_Link, g.gameId + "exitpic.jpg",
                                              g.gameId + g.appExtraImageName + ".jpg");
}

engine::Routine JMoreGameList::MoreGamesSequence() {
  co_await engine::WaitForSeconds{kMoreGamesDelay};
  // One slot per game from the start, so index i means the same game in both lists even when a
  // download fails.
  moreGamesTextues.assign(_UnInstalledList.size(), nullptr);
  for (size_t i = 0; i < _UnInstalledList.size(); ++i) {  // strictly one after another
    moreGamesTextues[i] = std::make_shared<TextureHolder>();
    const JMoreGameClass& g = _UnInstalledList[i];
    co_await PictureDownload::Fetch(moreGamesTextues[i], images_Link,
                                    g.gameId + g.appExtraImageName + ".jpg");
  }
  // The first listed game takes over the feature place and the second the exit place, so the two
  // differ. The fetch is repeated and awaited here because the pictures are applied just below.
  if (isFeatureGameAlreadyInsatll && !_UnInstalledList.empty()) {
    fetchedFeatureGame = _UnInstalledList[0];
    co_await FeatureSequence();
  }
  if (isExitGameAlreadyInsatll && _UnInstalledList.size() > 1) {
    fetchedExitGame = _UnInstalledList[1];
    co_await ExitSequence();
  }
  co_await engine::NextFrame{};
  SetFeaturePicture();
  SetExitPicture();
  FillList();
  ReportHouseAds();
}

void JMoreGameList::SetFeaturePicture() {
  if (!featureTexture) return;
  // Says that the fetch was started, not that it brought a picture; the link is set either way.
  isFeaturePicReady = true;
  ShowPicture(featureSprite, PictureFromTexture(featureTexture));
  OpenOnClick(featureSprite, fetchedFeatureGame.marketUrl);
}

void JMoreGameList::SetExitPicture() {
  if (!exitTexture) return;
  isExitPicReady = true;
  ShowPicture(exitSprite, PictureFromTexture(exitTexture));
  OpenOnClick(exitSprite, fetchedExitGame.marketUrl);
}

// Game, picture and icon share one index. A null left in moreGameSprite marks a game without a
// picture, and the last loop hides its icon along with the surplus ones: with three games, the
// second failed, and five icons, icons 0 and 2 stay visible.
void JMoreGameList::FillList() {
  moreGameSprite.assign(_UnInstalledList.size(), nullptr);
  for (size_t i = 0; i < _UnInstalledList.size() && i < moreGamesTextues.size(); ++i) {
    auto picture = PictureFromTexture(moreGamesTextues[i]);
    if (!picture) continue;  // its slot stays as the scene made it
    const std::string& url = _UnInstalledList[i].marketUrl;
    moreGameSprite[i] = picture;
    engine::Image* icon = i < moreGameIcons.size() ? moreGameIcons[i] : nullptr;
    ShowPicture(icon, picture);
    if (i == 0)
      if (SmallAd2017* small = SmallAd2017::instance) small->SetPics(picture, url);
    SetExitPage2Pics(static_cast<int>(i), picture, url);
    OpenOnClick(icon, url);
    isMoreGameReady = true;
  }
  // One tile per game with a picture: no empty slot stands in the grid.
  for (size_t i = 0; i < moreGameIcons.size(); ++i)
    if (engine::Image* icon = moreGameIcons[i])
      icon->gameObject()->SetActive(i < moreGameSprite.size() && moreGameSprite[i]);
  // Called after the icons are switched on or off, so a new layout sees the final set.
  if (onIconsFilled) onIconsFilled();
}

void JMoreGameList::SetExitPage2Pics(int i, std::shared_ptr<engine::Texture> picture,
                                     const std::string& url) {
  if (i < 0 || i >= kExitTiles) return;
  const size_t at = static_cast<size_t>(i);
  // The scene may supply fewer tiles or buttons than four; a missing one becomes null, which the
  // helpers ignore.
  engine::Image* tile = at < exitPics.size() ? exitPics[at] : nullptr;
  ShowPicture(tile, std::move(picture));
  OpenOnClick(tile, url);
  OpenOnClick(at < downloadPics.size() ? downloadPics[at] : nullptr, url);
}

}  // namespace game
