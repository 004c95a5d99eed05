/*
 * Turns the one-line configuration text into typed records in a fixed series of passes. StoreItems
 * cuts the text at '#' and keeps the values by position, mostly as raw strings; ParseGames,
 * SetFlags and ParseLists then read those strings, and ApplyVersionSwitch overrides some of the
 * results at the end. The passes hand data on through the members, so their order matters. Missing
 * or malformed pieces raise no error: they end up as empty text, zero, false or the value a member
 * already had.
 */
#include "crosspromo/AdsDataHelper.h"

#include <charconv>

#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Log.h"
#include "services/JAdController.h"

namespace game {
namespace {

constexpr int kLastItem = 18;

std::string_view Trim(std::string_view s) {
  const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
  return s;
}

// Cuts first and strips labels second, so a colon inside a value survives: "a:1|b:x:y" cut at '|'
// gives "1" and "x:y".
std::vector<std::string> ValuesOf(std::string_view text, char separator) {
  std::vector<std::string> values;
  for (const std::string& part : AdsDataHelper::Split(text, separator))
    values.push_back(AdsDataHelper::ValueOf(part));
  return values;
}

void Append(std::vector<std::string>& to, std::string_view value) {
  for (std::string& part : AdsDataHelper::Split(value, ';')) to.push_back(std::move(part));
}

}  // namespace

void AdsDataHelper::OnDestroy() {
  // Another component may have registered itself since; its pointer has to stay.
  if (instance == this) instance = nullptr;
}

std::string AdsDataHelper::ValueOf(std::string_view item) {
  const size_t colon = item.find(':');
  return std::string(colon == std::string_view::npos ? item : item.substr(colon + 1));
}

// Returns one part more than there are separators, empty ones included: "a##b" gives "a", "" and
// "b", and empty text gives one empty part. Callers read meaning from position, so dropping
// empties would shift the later values.
std::vector<std::string> AdsDataHelper::Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t at = text.find(separator, start);
    parts.emplace_back(text.substr(start, at == std::string_view::npos ? at : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

bool AdsDataHelper::ParseFlag(std::string_view value) { return value == "Yes" || value == "yes"; }

// Trims blanks and drops one leading '+', which from_chars does not accept, then requires the
// whole rest to be used up: " +45 " gives 45, while "45s" and a number too large for int give 0.
int AdsDataHelper::ParseInt(std::string_view value) {
  value = Trim(value);
  if (!value.empty() && value.front() == '+') value.remove_prefix(1);
  int n = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), n);
  if (value.empty() || error != std::errc() || end != value.data() + value.size()) return 0;
  return n;
}

// Sub-items count by position: four texts in the order of the table, then the flag. A short value
// leaves the rest at their defaults, so showAds stays false without a fifth part.
MoreGameDetail AdsDataHelper::ParseGameDetail(std::string_view value) {
  MoreGameDetail game;
  const std::vector<std::string> v = ValuesOf(value, '|');
  std::string* texts[] = {&game.comId, &game.appId, &game.url, &game.extraImageName};
  for (size_t i = 0; i < 4 && i < v.size(); ++i) *texts[i] = v[i];
  if (v.size() > 4) game.showAds = ParseFlag(v[4]);
  return game;
}

void AdsDataHelper::Initialize(const std::string& text) {
  Initialize(text, engine::DeviceInfo::appVersion());
}

void AdsDataHelper::Initialize(const std::string& text, const std::string& appVersion) {
  StoreItems(text);
  ParseGames();
  SetFlags();
  ParseLists();
  ApplyVersionSwitch(appVersion);
}

void AdsDataHelper::StoreItems(const std::string& text) {
  strFull = text;
  // Indexed by item position; the null entries 0 to 3 mark items that are not kept raw but go
  // straight to sno, comId, appId and url below.
  std::string* raw[kLastItem + 1] = {nullptr,
                                     nullptr,
                                     nullptr,
                                     nullptr,
                                     &strAdspages,
                                     &strAdstiming,
                                     &strExitgame,
                                     &strFeaturegame,
                                     &strBigAdGame,
                                     &strMoreGames,
                                     &strRateGame,
                                     &strBanner,
                                     &strCBanner,
                                     &strRewardedVideo,
                                     &strNotification,
                                     &strShare,
                                     &strVisitordetail,
                                     &strInAppDetail,
                                     &strVersionBaseDisable};
  const std::vector<std::string> items = ValuesOf(text, '#');
  // Items past position 18 are ignored, and a text that ends early leaves the remaining members
  // untouched.
  for (size_t i = 0; i < items.size() && i <= kLastItem; ++i) {
    if (raw[i])
      *raw[i] = items[i];
    else if (i == 0)
      sno = ParseInt(items[i]);
    else if (i == 1)
      comId = items[i];
    else if (i == 2)
      appId = items[i];
    else
      url = items[i];
  }
}

void AdsDataHelper::ParseGames() {
  exitGame = ParseGameDetail(strExitgame);
  featureGame = ParseGameDetail(strFeaturegame);
  bigAdGame = ParseGameDetail(strBigAdGame);
  moreGameList.clear();
  for (const std::string& part : Split(strMoreGames, '!'))
    moreGameList.push_back(ParseGameDetail(part));
}

void AdsDataHelper::SetFlags() {
  showRate = ParseFlag(strRateGame);
  showBanner = ParseFlag(strBanner);
  showCBanner = ParseFlag(strCBanner);
  showRewardedVideo = ParseFlag(strRewardedVideo);
  showNotification = ParseFlag(strNotification);
  showShare = ParseFlag(strShare);
}

void AdsDataHelper::ParseLists() {
  const std::vector<std::string> pages = ValuesOf(strAdspages, '|');
  std::string* codes[] = {&adsPages.menu,    &adsPages.settings, &adsPages.levelSel,
                          &adsPages.upgrade, &adsPages.store,    &adsPages.loading,
                          &adsPages.modeSel, &adsPages.levelCom, &adsPages.levelFail,
                          &adsPages.gameWin, &adsPages.paused,   &adsPages.other};
  for (size_t i = 0; i < std::size(codes) && i < pages.size(); ++i) *codes[i] = pages[i];

  const std::vector<std::string> timing = ValuesOf(strAdstiming, '|');
  if (!timing.empty()) adsTiming.interstitial = ParseInt(timing[0]);
  if (timing.size() > 1) adsTiming.video = ParseInt(timing[1]);

  visitorDetail.whole = strVisitordetail;
  const std::vector<std::string> visitor = Split(strVisitordetail, ';');
  std::string* where[] = {&visitorDetail.ipAddress, &visitorDetail.countryCode,
                          &visitorDetail.country, &visitorDetail.city};
  // The first two parts are skipped and labels are not stripped: "a;b;c;d" sets ipAddress to "c"
  // and countryCode to "d" and leaves country and city alone.
  for (size_t i = 0; i < 4 && i + 2 < visitor.size(); ++i) *where[i] = visitor[i + 2];

  Append(inAppDetail.items, strInAppDetail);
  Append(versionToDisable.ver, strVersionBaseDisable);
}

// Has to run last because it takes back flags that the earlier passes set. The match is on the
// exact text, so a listed "1.2" does not cover "1.2.0".
void AdsDataHelper::ApplyVersionSwitch(const std::string& appVersion) {
  bool listed = false;
  for (const std::string& v : versionToDisable.ver) listed = listed || v == appVersion;
  if (!listed) return;
  engine::Log::Line("Has Same Version");
  exitGame.showAds = featureGame.showAds = bigAdGame.showAds = false;
  JAdController::IsAdsdisable = true;
  showRewardedVideo = false;
  if (!moreGameList.empty()) moreGameList[0].showAds = false;
}

}  // namespace game
