// The interface's triangles are kept between frames and made again only for what changed.
// Each change must give exactly the triangles a renderer building from nothing gives, and
// the triangles must really differ from before (the case changes what is drawn). No OpenGL.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/host/Host.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/TextCache.h"
#include "engine/render/gl/UiGeometry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// Keeps one UiGeometry alive across changes to a small interface and compares it with one built
// from nothing. The fixture makes the interface and a first build; a test then changes elements,
// calls Build on the kept geometry and compares vertices, batches and counts. A table of named
// changes runs through one parameterized test, while the other tests watch the remade and
// wholeBuilds counters or special cases such as floods, tweens and empty frames. Changes reach the
// triangles only through Build, so it must come before a comparison.
struct Ui {
  GameObject* canvas = nullptr;
  GameObject* panel = nullptr;  // holds the image, the label and the icon
  Image* back = nullptr;        // the panel's own picture
  Image* image = nullptr;
  Text* label = nullptr;
  RawImage* icon = nullptr;
  Image* other = nullptr;  // beside the panel, straight on the canvas
};

RectTransform& PlaceAt(GameObject* o, Vec2 anchor, Vec2 size, Vec2 position) {
  return RectTransform::Place(*o, anchor, size, position);
}

// Makes five graphics: the panel's own picture, the three inside the panel, and one beside it.
// Tests count on this number, so adding a graphic here changes the expected remade counts. The
// returned pointers do not own their objects.
Ui MakeUi() {
  Ui ui;
  ui.canvas = GameObject::Create("Canvas");
  ui.canvas->AddComponent<Canvas>();
  RectTransform::Ensure(*ui.canvas);
  ui.panel = GameObject::Create("Panel", ui.canvas);
  PlaceAt(ui.panel, {0.5f, 0.5f}, {600, 400}, {0, 0});
  ui.back = ui.panel->AddComponent<Image>();
  ui.back->SetColor(Color::FromBytes(30, 30, 80));
  GameObject* image = GameObject::Create("Image", ui.panel);
  PlaceAt(image, {0, 0}, {120, 120}, {80, 80});
  ui.image = image->AddComponent<Image>();
  ui.image->SetSprite(Texture::Solid("red", Color::red));
  GameObject* label = GameObject::Create("Label", ui.panel);
  PlaceAt(label, {0.5f, 1}, {400, 80}, {0, -50});
  ui.label = label->AddComponent<Text>();
  ui.label->SetText("PLAY");
  ui.label->SetFontSize(40);
  ui.label->SetAlignment(TextAnchor::MiddleCenter);
  GameObject* icon = GameObject::Create("Icon", ui.panel);
  PlaceAt(icon, {1, 0}, {64, 64}, {-60, 60});
  ui.icon = icon->AddComponent<RawImage>();
  ui.icon->SetTexture(Texture::Solid("blue", Color::blue));
  GameObject* other = GameObject::Create("Other", ui.canvas);
  PlaceAt(other, {0, 1}, {100, 50}, {70, -40});
  ui.other = other->AddComponent<Image>();
  return ui;
}

class UiGeometryChangesTest : public ::testing::Test {
 protected:
  // The screen goes back to its defaults before the first build, because its size is shared state
  // that another test may have changed and the layout depends on it.
  void SetUp() override {
    Screen::Reset();
    ui_ = MakeUi();
    kept_.Build(host_.engine());
  }
  // What a renderer building from nothing makes of the interface as it is now.
  void ExpectSameAsNew(const std::string& what) {
    // Shares the text cache with kept_, so that both can refer to the same text textures; batches
    // are compared by texture, not by what the texture holds.
    UiGeometry fresh(&text_);
    fresh.Build(host_.engine());
    ExpectSame(kept_, fresh, what);
  }
  static void ExpectSame(const UiGeometry& a, const UiGeometry& b, const std::string& what) {
    EXPECT_EQ(a.graphics(), b.graphics()) << what;
    // The sizes must match before the loop, which indexes both lists with one counter. A failed
    // ASSERT leaves only this helper, and the calling test carries on.
    ASSERT_EQ(a.vertices().size(), b.vertices().size()) << what;
    for (size_t i = 0; i < a.vertices().size(); ++i) {
      const UiVertex &x = a.vertices()[i], &y = b.vertices()[i];
      // Exact equality on purpose: kept triangles must be the very numbers a new build computes,
      // with no tolerance for drift that could add up over frames.
      const bool same = x.position[0] == y.position[0] && x.position[1] == y.position[1] &&
                        x.uv[0] == y.uv[0] && x.uv[1] == y.uv[1] && x.color[0] == y.color[0] &&
                        x.color[1] == y.color[1] && x.color[2] == y.color[2] &&
                        x.color[3] == y.color[3];
      ASSERT_TRUE(same) << what << ": vertex " << i << " at " << x.position[0] << ", "
                        << x.position[1] << " against " << y.position[0] << ", " << y.position[1];
    }
    ASSERT_EQ(a.batches().size(), b.batches().size()) << what;
    for (size_t i = 0; i < a.batches().size(); ++i) {
      EXPECT_EQ(a.batches()[i].texture, b.batches()[i].texture) << what << ": batch " << i;
      EXPECT_EQ(a.batches()[i].first, b.batches()[i].first) << what << ": batch " << i;
      EXPECT_EQ(a.batches()[i].count, b.batches()[i].count) << what << ": batch " << i;
    }
  }
  // Flattens the kept geometry into eight floats per vertex, then one per batch, so two moments
  // can be compared as plain vectors. A swapped picture may leave the vertices alone, which is why
  // the batches' textures are included.
  std::vector<float> Snapshot() const {
    std::vector<float> out;
    for (const UiVertex& v : kept_.vertices())
      out.insert(out.end(), {v.position[0], v.position[1], v.uv[0], v.uv[1], v.color[0], v.color[1],
                             v.color[2], v.color[3]});
    for (const UiBatch& b : kept_.batches())  // which pictures, by where they are kept
      out.push_back(static_cast<float>(reinterpret_cast<uintptr_t>(b.texture) % 65521));
    return out;
  }

  // The order of these members matters: kept_ holds the address of text_, so the cache is declared
  // before it and destroyed after it.
  Host host_{1.0f / 60.0f};
  TextCache text_;
  UiGeometry kept_{&text_};
  Ui ui_;
};

// One row of the table: a name for messages and test names, and the edit to make on a freshly
// built interface.
struct Change {
  const char* name;
  std::function<void(Ui&)> apply;
};

// White throughout, 8 by 4 pixels of 4 bytes each, 128 bytes in all. It is twice as wide as high
// while the image's rectangle is 120 by 120, so keeping the picture's shape has to show.
std::shared_ptr<Texture> Striped() {
  std::vector<uint8_t> pixels(8 * 4 * 4, 255);
  return std::make_shared<Texture>("striped", 8, 4, std::move(pixels));
}

// Each entry must alter what is drawn, or the test's check against the earlier snapshot fails.
// Names must also stay distinct once everything but letters and digits is dropped, because they
// become test names.
const Change kChanges[] = {
    {"text changed", [](Ui& ui) { ui.label->SetText("PLAY AGAIN"); }},
    {"text made bold and smaller",
     [](Ui& ui) {
       ui.label->SetBold(true);
       ui.label->SetFontSize(20);
     }},
    {"colour changed", [](Ui& ui) { ui.image->SetColor(Color(1, 1, 1, 0.5f)); }},
    {"faded out", [](Ui& ui) { ui.image->SetColor(Color(1, 1, 1, 0)); }},
    {"fill amount",
     [](Ui& ui) {
       ui.image->SetType(Image::Type::Filled);
       ui.image->SetFillAmount(0.3f);
     }},
    {"horizontal fill from the right",
     [](Ui& ui) {
       ui.image->SetType(Image::Type::Filled);
       ui.image->SetFillMethod(Image::FillMethod::Horizontal);
       ui.image->SetFillOrigin(1);
       ui.image->SetFillAmount(0.5f);
     }},
    {"sprite swapped", [](Ui& ui) { ui.image->SetSprite(Texture::Solid("green", Color::green)); }},
    {"sprite kept in shape",
     [](Ui& ui) {
       ui.image->SetSprite(Striped());
       ui.image->SetPreserveAspect(true);
     }},
    {"raw image's part",
     [](Ui& ui) {
       ui.icon->SetUvRect({0, 0, 0.5f, 0.5f});
     }},
    {"parent moved",
     [](Ui& ui) {
       // Only the panel is touched in the parent cases; the triangles of its children must follow
       // although none of them was changed directly.
       ui.panel->GetComponent<RectTransform>()->SetAnchoredPosition({-90, 30});
     }},
    {"parent resized",
     [](Ui& ui) {
       ui.panel->GetComponent<RectTransform>()->SetSizeDelta({700, 300});
     }},
    {"parent re-anchored",
     [](Ui& ui) {
       RectTransform* rt = ui.panel->GetComponent<RectTransform>();
       rt->SetAnchors({0, 0}, {1, 1});
       rt->SetPivot({0, 0});
     }},
    {"parent scaled",
     [](Ui& ui) {
       ui.panel->transform().SetLocalScale({0.5f, 0.5f, 1});
     }},
    {"parent turned",
     [](Ui& ui) {
       ui.panel->transform().SetLocalEulerAngles({0, 0, 30});
     }},
    {"child moved off the canvas",
     [](Ui& ui) {
       // The label stays active and enabled here, unlike in the cases below; only its place
       // changes.
       ui.label->GetComponent<RectTransform>()->SetAnchoredPosition({0, 2000});
     }},
    {"graphic disabled", [](Ui& ui) { ui.image->SetEnabled(false); }},
    {"object deactivated", [](Ui& ui) { ui.label->gameObject()->SetActive(false); }},
    {"parent deactivated", [](Ui& ui) { ui.panel->SetActive(false); }},
    {"destroyed", [](Ui& ui) { Destroy(ui.image->gameObject()); }},
    {"graphic destroyed", [](Ui& ui) { Engine::current()->Destroy(ui.icon); }},
    {"siblings reordered", [](Ui& ui) { ui.image->transform().SetAsLastSibling(); }},
    {"panel raised over its neighbour", [](Ui& ui) { ui.panel->transform().SetAsLastSibling(); }},
    {"re-parented",
     [](Ui& ui) { ui.image->gameObject()->SetParent(ui.other->gameObject(), false); }},
    {"element added",
     [](Ui& ui) {
       GameObject* o = GameObject::Create("New", ui.panel);
       PlaceAt(o, {0.5f, 0.5f}, {50, 50}, {0, 0});
       o->AddComponent<Image>()->SetColor(Color::yellow);
     }},
    {"new canvas",
     [](Ui&) {
       // A second root with its own canvas, so the change is not found anywhere under the canvas
       // that was built before.
       GameObject* c = GameObject::Create("Top");
       c->AddComponent<Canvas>()->SetSortingOrder(5);
       RectTransform::Ensure(*c);
       GameObject* o = GameObject::Create("Cover", c);
       PlaceAt(o, {0.5f, 0.5f}, {300, 300}, {0, 0});
       o->AddComponent<Image>();
     }},
    {"group hidden", [](Ui& ui) { ui.panel->AddComponent<CanvasGroup>()->SetShown(false); }},
    {"button pressed",
     [](Ui& ui) {
       auto* button = ui.image->gameObject()->AddComponent<Button>();
       // The press is handed straight to the button, with no pointer or event routing involved.
       button->OnPointerDown({});
     }},
    {"button made not interactable",
     [](Ui& ui) {
       auto* button = ui.other->gameObject()->AddComponent<Button>();
       // The button sits on one object and its target graphic on another, so the change of look
       // must reach the panel's picture, not the button's own object.
       button->SetTargetGraphic(ui.back);
       button->SetInteractable(false);
     }},
};

// GoogleTest finds this by its name and the argument's namespace, and prints the case's name
// instead of the raw bytes of the struct.
void PrintTo(const Change& c, std::ostream* os) { *os << c.name; }

class UiChange : public UiGeometryChangesTest, public ::testing::WithParamInterface<Change> {};

TEST_P(UiChange, GivesWhatANewBuildGives) {
  const Change& c = GetParam();
  host_.Step();
  // Settles the interface first, so that the snapshot differs because of the change under test and
  // not because of a first frame's work.
  kept_.Build(host_.engine());
  const std::vector<float> before = Snapshot();
  c.apply(ui_);
  host_.Step();  // destruction happens at the frame's end
  kept_.Build(host_.engine());
  // Without this check a case whose change has no visible effect would pass, since the kept and
  // new triangles would trivially agree.
  EXPECT_NE(Snapshot(), before) << "the change shows";
  ExpectSameAsNew(c.name);
  // And the frame after, with nothing changed, stays the same.
  host_.Step();
  kept_.Build(host_.engine());
  ExpectSameAsNew(std::string(c.name) + ", a frame later");
}

INSTANTIATE_TEST_SUITE_P(Changes, UiChange, ::testing::ValuesIn(kChanges),
                         [](const ::testing::TestParamInfo<Change>& info) {
                           // GoogleTest does not accept spaces or punctuation in these names, so
                           // "raw image's part" becomes "rawimagespart". The cast is needed
                           // because isalnum is undefined for negative char values.
                           std::string name;
                           for (const char* p = info.param.name; *p; ++p)
                             if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                           return name;
                         });

TEST_F(UiGeometryChangesTest, AFrameRemakesOnlyWhatChanged) {
  host_.Step();
  kept_.Build(host_.engine());
  // The count so far serves as the baseline: the edits below must leave it alone until the set of
  // drawn graphics changes.
  const long walks = kept_.wholeBuilds();
  EXPECT_EQ(kept_.remade(), 0) << "nothing changed";

  ui_.image->SetColor(Color::green);
  ui_.label->SetText("PLAY");  // the same text: no change
  kept_.Build(host_.engine());
  // remade tells about the latest Build, not a running total: the results here go 0, 1, 4, 1.
  // Setting the label to the text it already has must not count.
  EXPECT_EQ(kept_.remade(), 1);

  ui_.panel->GetComponent<RectTransform>()->SetAnchoredPosition({10, 10});
  kept_.Build(host_.engine());
  EXPECT_EQ(kept_.remade(), 4) << "the panel and the three graphics inside it";

  ui_.other->transform().SetLocalScale({2, 2, 1});
  kept_.Build(host_.engine());
  // The neighbour lies outside the panel, so scaling it remakes its own triangles and nothing
  // else.
  EXPECT_EQ(kept_.remade(), 1);
  EXPECT_EQ(kept_.wholeBuilds(), walks) << "no change needed a walk over the interface";
  ExpectSameAsNew("after the changes");

  ui_.other->gameObject()->SetActive(false);
  kept_.Build(host_.engine());
  // Hiding a graphic alters which graphics are drawn rather than how one looks, and that takes one
  // walk over the interface.
  EXPECT_EQ(kept_.wholeBuilds(), walks + 1) << "what is drawn changed";
}

TEST_F(UiGeometryChangesTest, ChangesToWhatIsNotDrawnCostNothingAndShowWhenItIs) {
  ui_.panel->SetActive(false);
  host_.Step();
  kept_.Build(host_.engine());
  // Both edits fall on elements under the inactive panel. They must cost no remaking now, yet must
  // not be forgotten when the panel returns.
  ui_.label->SetText("HIDDEN WHILE SET");
  ui_.image->GetComponent<RectTransform>()->SetSizeDelta({10, 10});
  kept_.Build(host_.engine());
  EXPECT_EQ(kept_.remade(), 0);
  ui_.panel->SetActive(true);
  kept_.Build(host_.engine());
  ExpectSameAsNew("shown again");
}

// A tween that animates an element every frame reaches the triangles every frame.
TEST_F(UiGeometryChangesTest, TweensReachEveryFrame) {
  // Both tweens last half a second, about 30 frames at 1/60 s. The loop stops after 20, while they
  // are still running; past their end the check that each frame differs from the last would fail.
  tween::ScaleTo(ui_.panel, TweenArgs::Scale({2, 2, 1}).Over(0.5f));
  tween::ValueTo(ui_.canvas, 0, 1, {.time = 0.5f},
                 [image = ui_.image](float v) { image->SetColor(Color(1, v, v, 1)); });
  std::vector<float> last = Snapshot();
  for (int frame = 0; frame < 20; ++frame) {
    host_.Step();
    kept_.Build(host_.engine());
    const std::vector<float> now = Snapshot();
    EXPECT_NE(now, last) << "frame " << frame;
    last = now;
  }
  ExpectSameAsNew("after the tweens");
}

// Two renderers over the same interface (the game's and its warm-up's) both stay right.
TEST_F(UiGeometryChangesTest, TwoRenderersBothFollowTheChanges) {
  // Both geometries read changes from the same engine, so the first one's Build must not use up
  // what the second still has to see.
  UiGeometry second(&text_);
  second.Build(host_.engine());
  for (int round = 0; round < 3; ++round) {
    // The fill goes 0.2, 0.4, 0.6 while the panel moves to 0, 5 and 10, so each round mixes a
    // change to the graphic itself with one inherited from its parent.
    ui_.image->SetFillAmount(0.2f * static_cast<float>(round + 1));
    ui_.image->SetType(Image::Type::Filled);
    ui_.panel->GetComponent<RectTransform>()->SetAnchoredPosition({5.0f * round, 0});
    host_.Step();
    kept_.Build(host_.engine());
    second.Build(host_.engine());
    ExpectSameAsNew("first, round " + std::to_string(round));
    // kept_ was just matched against a new build, so matching it here ties the second geometry to
    // the same result.
    ExpectSame(second, kept_, "second, round " + std::to_string(round));
  }
}

// A frame without canvases (an empty scene drawn in between) shows nothing and keeps the
// interface's triangles for when it is back; changes made meanwhile still arrive.
TEST_F(UiGeometryChangesTest, AFrameWithoutCanvasesKeepsTheInterface) {
  const long walks = kept_.wholeBuilds();
  // An explicit empty list of canvases stands in for the empty scene, while the interface itself
  // stays alive in the engine.
  kept_.Build(std::vector<Canvas*>{});
  EXPECT_TRUE(kept_.vertices().empty());
  EXPECT_TRUE(kept_.batches().empty());
  EXPECT_EQ(kept_.graphics(), 0);
  ui_.image->SetColor(Color::green);
  kept_.Build(host_.engine());
  // Coming back must not count as a new interface: no further walk, and only the recoloured image
  // is remade.
  EXPECT_EQ(kept_.wholeBuilds(), walks);
  EXPECT_EQ(kept_.remade(), 1);
  ExpectSameAsNew("back after an empty frame");
}

// More changes in a frame than the log keeps: the interface is built again as a whole.
TEST_F(UiGeometryChangesTest, AFloodOfChangesStillArrives) {
  // Consecutive amounts always differ, running from 0 to 0.99 and over again, so no call repeats
  // the value before it. No Build runs in between, which leaves all 5000 for the next one.
  for (int i = 0; i < 5000; ++i) ui_.image->SetFillAmount(static_cast<float>(i % 100) / 100.0f);
  ui_.image->SetType(Image::Type::Filled);
  ui_.label->SetText("FLOODED");
  kept_.Build(host_.engine());
  ExpectSameAsNew("after five thousand changes");
}

// A screen of another size lays everything out again.
TEST_F(UiGeometryChangesTest, ANewScreenSizeLaysEverythingOutAgain) {
  // No element is edited; the new size alone must make the next Build lay out the kept triangles
  // afresh.
  Screen::width = 1920;
  Screen::height = 1080;
  kept_.Build(host_.engine());
  ExpectSameAsNew("a larger screen");
  // The size is shared by tests in the same process, so it is put back. A mismatch above returns
  // only from the helper, and this line still runs.
  Screen::Reset();
}

}  // namespace
