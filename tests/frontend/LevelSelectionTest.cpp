// Mode and level selection: the starting page, the page arrows, level buttons per mode and
// what a click on a locked or an open level does.
#include "MenuHarness.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "frontend/LevelButtons.h"
#include "progress/GameData.h"

using namespace fe;
using game::GameData;
using game::LevelButtons;
using game::Menu;

namespace {

// Steps and lookups for the level pages. Progress lives in GameData and not in the fixture, so a
// test sets it there and then opens the menu.
class LevelSelection : public MenuHarness {
 public:
  // Goes the player's way: Play on the settled main menu, then a mode. The waits give each page
  // change time to finish. Each call loads the scene again, so a Menu reference from an earlier
  // call must not be used afterwards.
  Menu& OpenLevelSelection(int mode = 1) {
    Menu& m = OpenMainMenu();
    m.OnPlayAtMenu();
    Wait(0.6f);
    m.OnLevelSelPlay(mode);
    Wait(1.7f);
    return m;
  }
  // Matches on levelNo, and the first match wins. Null comes back when no card has the number, and
  // the tests use the result unchecked, so pass a level that has a card.
  LevelButtons* Button(int level) {
    for (LevelButtons* b : host.engine().FindObjectsOfType<LevelButtons>(true))
      if (b->levelNo == level) return b;
    return nullptr;
  }
  int StarsShown(int level) {
    int n = 0;
    // activeSelf adds 0 or 1 per star. It also counts before the level page has been opened, which
    // the star test relies on.
    for (GameObject* s : Button(level)->stars) n += s->activeSelf();
    return n;
  }
};

// Cards carry the names their level files give; the strip says which mode and page is up.
TEST_F(LevelSelection, CardsShowTheLevelNamesAndTheStripTheModeAndPage) {
  Menu& m = OpenLevelSelection(1);
  EXPECT_EQ(Button(1)->nameTxt->text(), "First Bay");
  EXPECT_EQ(Button(16)->nameTxt->text(), "Final Exam");
  EXPECT_EQ(m.levelPageTxt->text(), "PARKING LOT  \u00b7  PAGE 1 / 4");
  m.OnNextLevelSel();
  EXPECT_EQ(m.levelPageTxt->text(), "PARKING LOT  \u00b7  PAGE 2 / 4");
  m.OnLevelSelBack();
  Wait(0.6f);
  m.OnPlayAtMenu();
  Wait(0.6f);
  m.OnLevelSelPlay(2);
  EXPECT_EQ(Button(1)->nameTxt->text(), "Kerbside Stop");
  // Page 2 was up when mode 1 was left. It is kept through the way back and the change of mode, so
  // the strip does not return to page 1.
  EXPECT_EQ(m.levelPageTxt->text(), "CITY ROADS  \u00b7  PAGE 2 / 4");
}

TEST_F(LevelSelection, StartsOnThePageOfTheSavedLevel) {
  struct Case {
    int level, page;
  };
  // Four levels share a page, and the cases take the first and last level of each: 4 is still on
  // page 1, 5 starts page 2. A saved level of 0 counts as page 1.
  for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{4, 1}, Case{5, 2}, Case{8, 2}, Case{9, 3},
                        Case{12, 3}, Case{13, 4}, Case{16, 4}}) {
    SCOPED_TRACE(c.level);
    // Saved before the menu is opened, because the scene loads afresh for each case and takes its
    // starting page from the saved level.
    GameData::SetLevel(c.level);
    Menu& m = OpenLevelSelection();
    EXPECT_EQ(m.currentSet, c.page);
    for (int page = 1; page <= 4; ++page) {
      // The page in view rests at -20, earlier pages wait at -1000 and later ones at 1000. For
      // level 9 that gives -1000, -1000, -20, 1000.
      const float x = page == c.page ? -20.0f : (page < c.page ? -1000.0f : 1000.0f);
      // Levelsets is indexed by the page number itself, counting from 1.
      EXPECT_NEAR(X(m.Levelsets[static_cast<size_t>(page)]), x, 1e-3) << page;
    }
    // An arrow is hidden where no page lies beyond it: back on page 1, next on page 4.
    EXPECT_EQ(m.backLevelSel->activeSelf(), c.page != 1);
    EXPECT_EQ(m.nextLevelSel->activeSelf(), c.page != 4);
  }
}

TEST_F(LevelSelection, ArrowsPageWithinOneToFour) {
  Menu& m = OpenLevelSelection();
  // Calls the handler directly, although the arrow is hidden on page 1: the limit has to hold in
  // the handler too.
  m.OnPreLevelSel();
  EXPECT_EQ(m.currentSet, 1);
  // Three steps lead from page 1 to page 4, so the last two of the five push against the upper
  // end.
  for (int i = 0; i < 5; ++i) {
    Wait(0.25f);
    m.OnNextLevelSel();
  }
  EXPECT_EQ(m.currentSet, 4);
  EXPECT_FALSE(m.nextLevelSel->activeSelf());
  Wait(1.1f);
  EXPECT_NEAR(X(m.Levelsets[4]), -20, 1e-3);
  EXPECT_NEAR(X(m.Levelsets[1]), -1000, 1e-3);
}

TEST_F(LevelSelection, LockedLevelOffersTheUnlockPanel) {
  Menu& m = OpenLevelSelection();
  m.OnLevelClick(5);
  EXPECT_TRUE(m.unLockPanel->activeSelf());
  // The click only remembers which level was asked for; the unlock callbacks use this number
  // later. The page and the saved level stay as they were.
  EXPECT_EQ(m.levelToUnlock, 5);
  EXPECT_EQ(services.Count("ShowExitPage"), 1);
  EXPECT_EQ(m.currentPage, "LevelSelection");
  EXPECT_EQ(GameData::GetLevel(), 1);

  m.OnUnlockPanelClose();
  Wait(0.25f);
  // Moves the saved level away from 1, so that the next check proves the click wrote it.
  GameData::SetLevel(9);
  m.OnLevelClick(1);
  EXPECT_EQ(GameData::GetLevel(), 1);
  Wait(0.6f);
  EXPECT_EQ(m.currentPage, "Garage");
}

TEST_F(LevelSelection, ButtonsShowStarsLocksAndTheModePicture) {
  // The arguments are level, stars, mode here, and level, mode, state in UnlockLevel. Level 2 is
  // opened in mode 1 only and level 3 in mode 2 only, so a mix-up of modes shows in the locks.
  GameData::SetCurrentLevelStar(1, 3, 1);
  GameData::SetCurrentLevelStar(2, 1, 1);
  GameData::UnlockLevel(2, 1, "true");
  GameData::UnlockLevel(3, 2, "true");
  GameData::SetCurrentLevelStar(1, 2, 2);
  Menu& m = OpenMenu();
  EXPECT_EQ(StarsShown(1), 3);
  EXPECT_EQ(StarsShown(2), 1);
  EXPECT_EQ(StarsShown(3), 0);
  EXPECT_FALSE(Button(1)->lockObj->activeSelf());
  EXPECT_FALSE(Button(2)->lockObj->activeSelf());
  EXPECT_TRUE(Button(3)->lockObj->activeSelf());

  Wait(0.3f);
  m.OnLevelSelPlay(2);
  EXPECT_EQ(GameData::GetMode(), 2);
  // modeImages is indexed by the mode number.
  EXPECT_EQ(Button(1)->imageToChange->texture(), Button(1)->modeImages[2]);
  // Changing the mode refreshes the locks: 2 and 3 swap places.
  EXPECT_TRUE(Button(2)->lockObj->activeSelf());
  EXPECT_FALSE(Button(3)->lockObj->activeSelf());
  EXPECT_EQ(StarsShown(1), 3);  // still the counts of mode 1
}

TEST_F(LevelSelection, BackLeadsToTheMainMenu) {
  Menu& m = OpenLevelSelection();
  m.OnLevelSelBack();
  Wait(0.2f);
  // The way back takes time: the page name still holds after 0.2 s and has changed by 1.9 s.
  EXPECT_EQ(m.currentPage, "LevelSelection");
  Wait(1.7f);
  EXPECT_EQ(m.currentPage, "Menu");
  EXPECT_FALSE(m.isModeSel);
  EXPECT_NEAR(Scale(m.playBottonMenu), 1, 1e-3);
  EXPECT_NEAR(X(m.Levelsets[1]), -1000, 1e-3);
}

}  // namespace

namespace {

// Each card shows its own level from above, painted from the level file once its page shows,
// on an opaque card.
TEST_F(LevelSelection, CardsShowAPictureOfTheirLevel) {
  Menu& m = OpenLevelSelection(1);
  Wait(0.5f);  // one picture a frame
  for (int level = 1; level <= 4; ++level) {
    const auto& shown = Button(level)->imageToChange->texture();
    ASSERT_NE(shown, nullptr) << level;
    // The name is the mode, then the level: "Level1_3" is level 3 in mode 1.
    EXPECT_EQ(shown->name(), "Level1_" + std::to_string(level));
    EXPECT_EQ(shown->GetPixel(shown->width() / 2, shown->height() / 2).a, 1.0f) << "opaque";
  }
  EXPECT_NE(Button(1)->imageToChange->texture(), Button(2)->imageToChange->texture());
  const auto* plate = Find("MenuCanvas/LevelPage1/Level1/Plate")->GetComponent<engine::Image>();
  EXPECT_EQ(plate->color().a, 1.0f);
  // Another mode: its own pictures of the same levels.
  m.OnLevelSelBack();
  Wait(0.5f);
  m.OnPlayAtMenu();
  Wait(0.6f);
  m.OnLevelSelPlay(2);
  Wait(2.2f);
  EXPECT_EQ(Button(1)->imageToChange->texture()->name(), "Level2_1");
}

// A wide window shows two pages side by side: eight cards in the row, not four.
TEST_F(LevelSelection, AWideWindowShowsMoreCardsPerRow) {
  // The size is set before the scene is opened, so that the layout is built for the wide window.
  engine::Screen::width = 2560;
  engine::Screen::height = 1080;
  Menu& m = OpenLevelSelection(1);
  // Collects the levels in rising order, so the result can be compared with a plain list.
  auto reachable = [&] {
    std::vector<int> levels;
    for (int level = 1; level <= 16; ++level)
      if (host.IsReachable(Button(level)->gameObject())) levels.push_back(level);
    return levels;
  };
  EXPECT_EQ(reachable(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  m.OnNextLevelSel();
  Wait(1.2f);
  // An arrow moves on by one page even with two in view: pages 1 and 2 give way to 2 and 3, so
  // levels 5 to 8 stay.
  EXPECT_EQ(reachable(), (std::vector<int>{5, 6, 7, 8, 9, 10, 11, 12}));
  m.OnLevelSelBack();  // both pages leave
  Wait(1.2f);
  EXPECT_TRUE(reachable().empty());
  // The screen size is static and would outlast this test. The checks above are EXPECTs, so a
  // failed one still gets here.
  engine::Screen::Reset();
}

}  // namespace
