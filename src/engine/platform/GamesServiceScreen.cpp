/*
 * Shows either the leaderboard or the achievements on one card with a fixed set of rows that are
 * reused. Build creates all the objects hidden and has to run before a page is shown. Each show
 * method calls Open, which sets the headings, blanks the rows and reveals the panel, and then
 * fills rows through SetRow. Texts are taken from the service at that moment, so an open page does
 * not follow later changes to the records.
 */
#include "engine/platform/GamesServiceScreen.h"

#include "engine/core/Engine.h"
#include "engine/platform/LocalGamesService.h"
#include "engine/platform/MobileAdNetwork.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

const Color kPanel = Color::FromBytes(24, 36, 58);
const Color kRow = Color::FromBytes(36, 52, 80);
const Color kOwnRow = Color::FromBytes(60, 92, 150);
const Color kGold = Color::FromBytes(255, 200, 40);
const Color kGrey = Color::FromBytes(150, 160, 175);
const Color kGreen = Color::FromBytes(110, 220, 120);

Image* Block(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 size, Vec2 pos,
             Color color) {
  GameObject* o = GameObject::Create(name, parent);
  RectTransform::Place(*o, anchor, size, pos);
  auto* image = o->AddComponent<Image>();
  image->SetColor(color);
  return image;
}

Text* Words(GameObject* parent, const std::string& name, int fontSize, Vec2 anchor, Vec2 size,
            Vec2 pos, TextAnchor align, bool bold, Color color) {
  GameObject* o = GameObject::Create(name, parent);
  RectTransform::Place(*o, anchor, size, pos);
  auto* t = o->AddComponent<Text>();
  t->SetFontSize(fontSize);
  t->SetAlignment(align);
  t->SetBold(bold);
  t->SetColor(color);
  // Labels stay out of pointer hits, so a press on the word "Close" is left to the button's image
  // behind it.
  t->raycastTarget = false;
  return t;
}

}  // namespace

void GamesServiceScreen::Build() {
  panel_ = GameObject::Create("GamesServicePage", gameObject());
  RectTransform::Ensure(*panel_).Stretch();
  // The dimmed backdrop takes every press, so nothing behind the page can be touched.
  panel_->AddComponent<Image>()->SetColor(Color::FromBytes(0, 0, 0, 170));
  // Below the banner's strip at the top (the page opens over screens that can show it).
  const float belowBanner = kBannerSize.y + 20;
  const Vec2 cardSize{820, 620};
  GameObject* card =
      Block(panel_, "Card", {0.5f, 1}, cardSize, {0, -belowBanner}, kPanel)->gameObject();
  title_ = Words(card, "Title", 40, {0.5f, 1}, {780, 60}, {0, -18}, TextAnchor::MiddleCenter, true,
                 kGold);
  subtitle_ = Words(card, "Subtitle", 22, {0.5f, 1}, {780, 32}, {0, -78}, TextAnchor::MiddleCenter,
                    false, Color::white);
  // The rows just fit the card: the tenth starts 122 + 9 * 42 = 500 below the top and ends at 540,
  // while the Close button, 60 high and 14 above the bottom of the 620 card, starts at 546.
  // Another row or a larger step would overlap the button.
  for (int i = 0; i < kRows; ++i) {
    Row row;
    row.root =
        Block(card, "Row" + std::to_string(i), {0.5f, 1}, {760, 40}, {0, -122.0f - i * 42.0f}, kRow)
            ->gameObject();
    row.root->GetComponent<Image>()->raycastTarget = false;
    // Across the 760 wide row the columns span 16 to 266, 272 to 522 and, measured back from the
    // right edge, 534 to 744. Widening one means moving its neighbour.
    row.left = Words(row.root, "Left", 22, {0, 0.5f}, {250, 40}, {16, 0}, TextAnchor::MiddleLeft,
                     true, Color::white);
    // Three columns side by side; a long description or date is drawn smaller to stay in
    // its own column and row.
    row.middle = Words(row.root, "Middle", 19, {0, 0.5f}, {250, 40}, {272, 0},
                       TextAnchor::MiddleLeft, false, Color::FromBytes(210, 215, 225));
    row.middle->SetResizeTextForBestFit(true);
    row.right = Words(row.root, "Right", 20, {1, 0.5f}, {210, 40}, {-16, 0},
                      TextAnchor::MiddleRight, false, Color::white);
    row.right->SetResizeTextForBestFit(true);
    rows_.push_back(row);
  }
  Image* close =
      Block(card, "Close", {0.5f, 0}, {240, 60}, {0, 14}, Color::FromBytes(230, 120, 30));
  close->gameObject()->AddComponent<Button>()->onClick.AddListener([this] { Close(); });
  close->gameObject()->AddComponent<BackButton>();
  Words(close->gameObject(), "Text", 30, {0.5f, 0.5f}, {240, 60}, {0, 0}, TextAnchor::MiddleCenter,
        true, Color::white);
  // Words sets no text, so the label is fetched back here as the only Text under the button.
  close->gameObject()->GetComponentInChildren<Text>()->SetText("Close");
  panel_->SetActive(false);
}

void GamesServiceScreen::Open(const std::string& title, const std::string& subtitle) {
  title_->SetText(title);
  subtitle_->SetText(subtitle);
  // Rows are shared by both pages, so they are all blanked first; otherwise a short page would
  // show leftovers from a longer one below its own rows.
  for (int i = 0; i < kRows; ++i) SetRow(i, "", "", "", false);
  panel_->SetActive(true);
}

void GamesServiceScreen::SetRow(int index, const std::string& left, const std::string& middle,
                                const std::string& right, bool highlight) {
  // The index is not checked: callers keep it below kRows, the number of rows Build makes.
  Row& row = rows_[index];
  // A row with three empty texts is hidden, which is how Open clears the page; one filled column
  // is enough to show it.
  row.root->SetActive(!left.empty() || !middle.empty() || !right.empty());
  row.left->SetText(left);
  row.middle->SetText(middle);
  row.right->SetText(right);
  row.root->GetComponent<Image>()->SetColor(highlight ? kOwnRow : kRow);
}

void GamesServiceScreen::ShowLeaderboard(const LocalGamesService& service) {
  const auto& boards = service.records().boards;
  Open("Leaderboard", service.IsSignedIn() ? "Best total scores on this machine"
                                           : "Sign in to put your total score on the board");
  // The order of the tests matters: begin() may only be followed once the map is known to hold a
  // board.
  if (boards.empty() || boards.begin()->second.empty()) {
    SetRow(0, "No scores yet", "Park a car to get on the board", "", false);
    return;
  }
  const auto& entries = boards.begin()->second;  // the game has one leaderboard
  for (int i = 0; i < kRows && i < static_cast<int>(entries.size()); ++i) {
    const auto& e = entries[i];
    // Entries are stored best first, so the position gives the rank; two equal scores still get
    // different numbers, such as 1 and 2. The player's own row is found by comparing names.
    SetRow(i, std::to_string(i + 1) + ". " + e.player, e.when, std::to_string(e.score),
           e.player == service.playerName());
  }
}

void GamesServiceScreen::ShowAchievements(const LocalGamesService& service) {
  const auto& list = service.catalogue();
  int unlockedCount = 0;
  // Counts through the catalogue rather than taking the size of `unlocked`, so a stored id the
  // catalogue does not list is left out. With five achievements and three stored ids, one of them
  // unlisted, the subtitle reads "2 of 5 unlocked".
  for (const auto& a : list) unlockedCount += service.records().unlocked.contains(a.id) ? 1 : 0;
  Open("Achievements",
       std::to_string(unlockedCount) + " of " + std::to_string(list.size()) + " unlocked");
  for (int i = 0; i < kRows && i < static_cast<int>(list.size()); ++i) {
    const auto& a = list[i];
    const auto when = service.records().unlocked.find(a.id);
    const bool done = when != service.records().unlocked.end();
    // The first ten characters of "YYYY-MM-DD HH:MM:SS" are the day; a shorter text is used whole.
    // `when` is followed only if `done`, since otherwise it is the end iterator.
    SetRow(i, a.name, a.description, done ? "Unlocked " + when->second.substr(0, 10) : "Locked",
           done);
    rows_[i].right->SetColor(done ? kGreen : kGrey);
  }
}

// The panel is only hidden, and its objects stay ready for the next Open.
void GamesServiceScreen::Close() { panel_->SetActive(false); }

// The null test lets this, and title() through it, be called before Build.
bool GamesServiceScreen::isOpen() const { return panel_ && panel_->activeSelf(); }
std::string GamesServiceScreen::title() const { return isOpen() ? title_->text() : ""; }

// An empty column keeps its separator, so the row for an empty board reads "No scores yet | Park a
// car to get on the board | ".
std::vector<std::string> GamesServiceScreen::rows() const {
  std::vector<std::string> out;
  for (const Row& row : rows_)
    if (row.root->activeSelf())
      out.push_back(row.left->text() + " | " + row.middle->text() + " | " + row.right->text());
  return out;
}

}  // namespace engine
