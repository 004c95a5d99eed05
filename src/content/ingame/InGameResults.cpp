// The results screen, the timed-reward panel and the lucky-box panel of a completed level.
#include "content/ingame/InGameUi.h"
#include "content/ingame/LuckyStage.h"
#include "content/ingame/UiPictures.h"
#include "content/ui/HideOffStage.h"
#include "content/ui/UiKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "level/GameManager.h"
#include "replay/LevelReplay.h"

namespace game {

using namespace ui;
using engine::GameObject;

namespace {

// Off-screen places the panels slide in from.
constexpr float kMiddleOutX = -1020, kBottomOutY = -256;
// Off even the widest screens (the canvas grows along its longer side).
constexpr float kLuckyOutX = 3200;

// Each row carries the addresses of two GameManager pointers, so a single loop can build the three
// lines and hand each its own text and border. The captions start empty of any score: the numbers
// are written later through those pointers.
void Scores(GameObject* middle, GameManager& gm) {
  const struct {
    const char* caption;
    float y;
    engine::Text **text, **border;
  } rows[] = {{"SCORE", -10, &gm.scoreTxt, &gm.scoreBorderTxt},
              {"LEVEL BEST", -80, &gm.levelbestTxt, &gm.levelbestborderTxt},
              {"TOTAL", -150, &gm.totalTxt, &gm.totalborderTxt}};
  for (const auto& r : rows) {
    Label(middle, std::string(r.caption) + "Caption", kCentre, {-150, r.y}, {260, 50}, r.caption,
          30, Color::white, engine::TextAnchor::MiddleLeft);
    // The number is made as two texts, the face and its border, so both have to be given the same
    // string whenever the value changes.
    auto [text, border] = OutlinedNumber(middle, r.caption, {130, r.y}, 40, colors::gold);
    *r.text = text;
    *r.border = border;
  }
  // How the score was made: the time taken, the stars and the rule's factor.
  gm.scoreRuleTxt = Label(middle, "ScoreRule", kCentre, {0, -205}, {700, 34}, "", 22,
                          Color::FromBytes(200, 200, 210));
}

// Fills gm.stars and gm.starReasons side by side from left to right, so one index means the same
// star in both lists. Both are appended to, so this must run once for a GameManager.
void Stars(GameObject* middle, GameManager& gm) {
  for (int i = 0; i < 3; ++i) {
    // The centres come out at (-130, 90), (0, 105) and (130, 90): the middle star stands 15 higher
    // than its neighbours.
    const Vec2 at{-130.0f + 130.0f * i, i == 1 ? 105.0f : 90.0f};
    Box(middle, "StarSlot" + std::to_string(i), kCentre, at, {100, 100},
        Color::FromBytes(60, 60, 70), StarPicture())
        ->raycastTarget = false;
    // Same place and size as the grey slot made just before it, so the slot is what shows until
    // this star is switched on.
    engine::Image* star = Box(middle, "Star" + std::to_string(i), kCentre, at, {100, 100},
                              Color::white, StarPicture());
    star->raycastTarget = false;
    star->gameObject()->SetActive(false);
    gm.stars.push_back(star->gameObject());
    // Starts empty and sits 62 below the star's centre, just past its lower edge at 50. The width
    // of 128 stays under the 130 between stars, so neighbouring reasons don't meet.
    gm.starReasons.push_back(Label(middle, "StarReason" + std::to_string(i), kCentre,
                                   {at.x, at.y - 62}, {128, 26}, "", 19, colors::text));
  }
}

// Builds the whole screen in its waiting state: the fade, both titles, the rate button, the stars
// and the bottom buttons are inactive one by one, and the two content blocks stand off screen.
// Showing it therefore takes more than activating the panel.
void ResultsScreen(GameObject* canvas, GameManager& gm) {
  gm.blackFadeCom = Fill(canvas, "BlackFade");
  auto* fade = gm.blackFadeCom->AddComponent<engine::Image>();
  fade->SetColor(colors::dim);
  fade->raycastTarget = false;  // the lucky boxes behind it take taps
  gm.blackFadeCom->SetActive(false);
  GameObject* panel = Fill(canvas, "LevelCompleted");
  // Clear, but it takes the pointer: nothing of the level behind the results can be touched
  // (the dimming is the fade above).
  panel->AddComponent<engine::Image>()->SetColor(Color(0, 0, 0, 0));
  gm.LevelCompletedPanel = panel;
  // At x -1020 and 760 wide, its right edge lies at -640, exactly the left edge of a 1280-wide
  // canvas.
  GameObject* middle =
      Box(panel, "Middle", kCentre, {kMiddleOutX, 40}, {760, 470}, colors::panel)->gameObject();
  middle->AddComponent<HideOffStage>();  // never beside a wide stage while it waits
  gm.middleContent = middle;
  // This title and the next share one place, so only one of them may be active at a time.
  gm.levelcleared =
      Title(middle, "LevelCleared", kTop, {0, -12}, {700, 70}, "LEVEL CLEARED!")->gameObject();
  gm.levelcleared->SetActive(false);
  gm.gamewin =
      Title(middle, "GameWin", kTop, {0, -12}, {700, 70}, "ALL LEVELS DONE!")->gameObject();
  gm.gamewin->SetActive(false);
  gm.ratebyWin = MakeButton(middle, "RateByWin", kTopRight, {-16, -16}, {110, 50}, "Rate",
                            colors::green, [&gm] { gm.OnRateByWin(); })
                     ->gameObject();
  gm.ratebyWin->SetActive(false);
  MakeButton(middle, "Replay", kTopLeft, {16, -16}, {150, 50}, "REPLAY", colors::orange,
             [] { PlayLastRun(); });
  Stars(middle, gm);
  Scores(middle, gm);
  GameObject* bottom = Element(panel, "Bottom", kBottom, {0, kBottomOutY}, {900, 140});
  gm.bottomContent = bottom;
  // The names serve as captions too, and the order here is the order in gm.buttons: 0 Menu, 1
  // Retry, 2 Next.
  const struct {
    const char* name;
    float x;
    Color color;
    void (GameManager::*press)();
  } buttons[] = {{"Menu", -300, colors::blue, &GameManager::OnHomeCom},
                 {"Retry", 0, colors::blue, &GameManager::OnRetryCom},
                 {"Next", 300, colors::green, &GameManager::OnPlayCom}};
  for (const auto& b : buttons) {
    // Copied so that the lambda holds the member pointer itself; the table and the loop variable
    // are gone by the time a button is pressed.
    auto press = b.press;
    GameObject* o =
        MakeButton(bottom, b.name, kCentre, {b.x, 10}, {240, 86}, b.name, b.color, [&gm, press] {
          (gm.*press)();
        })->gameObject();
    o->SetActive(false);
    gm.buttons.push_back(o);
  }
  // Only the panel's own flag is cleared. The middle and bottom blocks stay active inside it, so
  // they appear with it at their off-screen places, ready to slide.
  panel->SetActive(false);
}

// This box is never deactivated here: a scale of zero is what keeps it out of sight, so it has to
// be scaled up to be seen.
void MinutesReward(GameObject* canvas, GameManager& gm) {
  GameObject* box =
      Box(canvas, "MinutesRewards", kCentre, {0, 0}, {600, 380}, colors::panel)->gameObject();
  box->transform().SetLocalScale({0, 0, 0});  // grown in by "next"
  Title(box, "Title", kTop, {0, -20}, {560, 70}, "FREE COINS!");
  MakeButton(box, "Claim", kCentre, {-140, -40}, {240, 84}, "Claim 100", colors::green,
             [&gm] { gm.OnClaim10Min(); });
  MakeButton(box, "Video", kCentre, {140, -40}, {240, 84}, "200 by Video", colors::gold,
             [&gm] { gm.XCoinsClaim(); });
  // Five coins at x -140, -70, 0, 70 and 140. The row is switched on as a whole through
  // coinsAnimationPack.
  GameObject* coins = Element(box, "CoinsAnimation", kCentre, {0, 70}, {400, 60});
  for (int i = 0; i < 5; ++i)
    Box(coins, "Coin" + std::to_string(i), kCentre, {-140.0f + 70.0f * i, 0}, {50, 50},
        colors::gold, CirclePicture())
        ->raycastTarget = false;
  coins->SetActive(false);
  gm.coinsAnimationPack = coins;
  gm.minutesRewards = box;
}

// The panel waits active but far to the right: 1280 wide at x 3200, its left edge is 2560 from the
// centre.
void LuckyPanel(GameObject* canvas, GameManager& gm) {
  GameObject* panel = Element(canvas, "LuckyPanel", kCentre, {kLuckyOutX, 0}, {1280, 720});
  panel->AddComponent<HideOffStage>();
  gm.luckyPanel = panel;
  gm.titeLuckyPanel =
      Title(panel, "Title", kTop, {0, -kBelowBanner}, {900, 80}, "PICK A LUCKY BOX")->gameObject();
  gm.bottomTextLuckyPanel =
      Label(panel, "Hint", kBottom, {0, 40}, {900, 60}, "One of the three is empty!", 32)
          ->gameObject();
  gm.textForBetterThenNExtTime =
      Label(panel, "BetterLuck", kBottom, {0, 110}, {900, 60}, "", 40, colors::red);
  // Claim and OK occupy the same spot and both start inactive; which one is shown decides whether
  // OnLucky or OnUnlucky runs.
  GameObject* claim =
      MakeButton(panel, "Claim", kBottom, {0, 170}, {260, 80}, "Claim", colors::green, [&gm] {
        gm.OnLucky();
      })->gameObject();
  claim->SetActive(false);
  gm.luckyBtns = {claim};
  GameObject* ok = MakeButton(panel, "Ok", kBottom, {0, 170}, {260, 80}, "OK", colors::blue, [&gm] {
                     gm.OnUnlucky();
                   })->gameObject();
  ok->SetActive(false);
  gm.unluckyBtns = {ok};
}

}  // namespace

// Order 20 puts this canvas over the pause and failed pages at 10 and under the rating prompt at
// 25 and the loading page at 30. LuckyStage is built last, when the panel fields of the
// GameManager are already set.
void BuildInGameResults(GameManager& gm) {
  GameObject* canvas = Canvas("InGameResults", 20);
  ResultsScreen(canvas, gm);
  MinutesReward(canvas, gm);
  LuckyPanel(canvas, gm);
  LuckyStage::Build(gm, canvas);
}

}  // namespace game
