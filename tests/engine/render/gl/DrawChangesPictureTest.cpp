// The renderer keeps what it worked out for a frame (world matrices, shadows, batches and
// their order, interface triangles, text pictures) and redoes only what changed. Each case
// draws a scene a few times, changes one thing, and checks that the change is in the picture.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <string>

#include "GlFixture.h"
#include "content/meshes/BoxMesh.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace gltest;

namespace {

// Plain pointers to objects that live in the host. Some cases destroy what they point to, so a
// Scene is not to be used once its change has run.
struct Scene {
  Camera* camera = nullptr;
  GameObject* holder = nullptr;  // the box's parent
  GameObject* box = nullptr;
  MeshRenderer* renderer = nullptr;
  GameObject* panel = nullptr;  // an interface square, bottom left
  Image* image = nullptr;
  Text* label = nullptr;
};

// Counts of strongly coloured pixels, and where the red ones are.
struct Look {
  // A pixel that fits none of the classes, such as a blended edge, is not counted. The ratio lets
  // darker shades count as red or green: (90, 30, 30) is red, as 90 is more than twice 30, but
  // (90, 50, 50) is not.
  int red = 0, green = 0, blue = 0, yellow = 0, white = 0;
  // The mean column of the red pixels, or -1 if there are none.
  float redX = -1;
  static Look Of(const PngImage& p) {
    Look l;
    double sumX = 0;
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x) {
        const int r = p.At(x, y, 0), g = p.At(x, y, 1), b = p.At(x, y, 2);
        if (r > 200 && g > 200 && b > 200)
          ++l.white;
        else if (r > 150 && g > 150 && b < 60)
          ++l.yellow;
        else if (r > 60 && r > 2 * g && r > 2 * b)
          ++l.red, sumX += x;
        else if (g > 60 && g > 2 * r && g > 2 * b)
          ++l.green;
        else if (b > 150 && b > 2 * r && b > 2 * g)
          ++l.blue;
      }
    // Without red pixels this would divide by zero.
    if (l.red) l.redX = static_cast<float>(sumX / l.red);
    return l;
  }
};

class DrawChangesPictureTest : public GlFixture {
 protected:
  // Puts a red box, a blue panel and a white label before a black background. Each colour belongs
  // to one thing, so a count of pixels tells what became of that thing.
  Scene Build() {
    Scene s;
    host().Build([&] {
      GameObject* eye = GameObject::Create("Main Camera");
      eye->transform().SetPosition({0, 2.5f, -6});
      eye->transform().LookAt({0, 0, 0});
      s.camera = eye->AddComponent<Camera>();
      s.camera->clearColor = Color::black;
      GameObject* sun = GameObject::Create("Sun");
      sun->transform().SetEulerAngles({60, 0, 0});
      sun->AddComponent<Light>();
      s.holder = GameObject::Create("Holder");
      s.box = GameObject::Create("Box", s.holder);
      s.renderer = s.box->AddComponent<MeshRenderer>();
      s.renderer->SetMesh(game::BoxMesh::Unit());
      auto paint = std::make_shared<Material>();
      paint->SetColor(Color::red);
      // Unlit, so the red of the box does not depend on the sun and its pixels stay clearly in one
      // class.
      paint->SetUnlit(true);
      s.renderer->SetMaterial(paint);

      GameObject* canvas = GameObject::Create("Canvas");
      canvas->AddComponent<Canvas>();
      RectTransform::Ensure(*canvas);
      s.panel = GameObject::Create("Panel", canvas);
      RectTransform& rt = RectTransform::Ensure(*s.panel);
      // Anchor and pivot are both the bottom left corner, so the panel covers 20 to 180 canvas
      // units each way. The covers used in the cases below are sized to that.
      rt.SetAnchors({0, 0}, {0, 0});
      rt.SetPivot({0, 0});
      rt.SetSizeDelta({160, 160});
      rt.SetAnchoredPosition({20, 20});
      s.image = s.panel->AddComponent<Image>();
      s.image->SetColor(Color::blue);
      GameObject* label = GameObject::Create("Label", canvas);
      RectTransform& lt = RectTransform::Ensure(*label);
      lt.SetAnchors({1, 1}, {1, 1});
      // Anchored and pivoted at the top right, so the negative offset moves the label inwards,
      // away from the panel and its blue.
      lt.SetPivot({1, 1});
      lt.SetSizeDelta({600, 120});
      lt.SetAnchoredPosition({-20, -20});
      s.label = label->AddComponent<Text>();
      s.label->SetText("I");
      s.label->SetFontSize(80);
      s.label->SetColor(Color::white);
    });
    return s;
  }
  // Draws two frames, so everything the renderer keeps is in place, and looks.
  Look Settle() {
    // The second frame can draw from what the first one left behind, so a result wrongly kept from
    // before a change would still show in the captured picture.
    for (int i = 0; i < 2; ++i) {
      host().Step();
      backend().DrawFrame(host().engine());
    }
    return Look::Of(backend().Capture());
  }
};

// A change runs between two calls of Settle(), and check gets the pixel counts from before and
// after it.
struct Case {
  const char* name;
  std::function<void(Scene&)> change;
  std::function<void(const Look& before, const Look& after)> check;
};

const Case kCases[] = {
    {"parent moved",
     [](Scene& s) {
       // Only the parent moves. The box keeps its local position, so its world matrix has to be
       // worked out again through the parent.
       s.holder->transform().SetPosition({-1.5f, 0, 0});
     },
     [](const Look& b, const Look& a) { EXPECT_LT(a.redX, b.redX - 20); }},
    {"object moved",
     [](Scene& s) {
       s.box->transform().SetLocalPosition({1.5f, 0, 0});
     },
     [](const Look& b, const Look& a) { EXPECT_GT(a.redX, b.redX + 20); }},
    {"turned and scaled",
     [](Scene& s) {
       // Twice the size gives roughly four times the area, so asking for more than double leaves
       // room for perspective and the turn.
       s.box->transform().SetLocalScale({2, 2, 2});
       s.box->transform().SetLocalEulerAngles({0, 45, 0});
     },
     [](const Look& b, const Look& a) { EXPECT_GT(a.red, b.red * 2); }},
    {"re-parented",
     [](Scene& s) {
       GameObject* other = GameObject::Create("Other");
       other->transform().SetPosition({-1.5f, 0, 0});
       // With false the box keeps its local pose and so takes on the new parent's place. Keeping
       // its world pose would leave the picture as it was.
       s.box->SetParent(other, false);
     },
     [](const Look& b, const Look& a) { EXPECT_LT(a.redX, b.redX - 20); }},
    {"recoloured", [](Scene& s) { s.renderer->material()->SetColor(Color::green); },
     [](const Look& b, const Look& a) {
       EXPECT_EQ(a.red, 0);
       EXPECT_GT(a.green, b.red / 2);
     }},
    {"material swapped",
     [](Scene& s) {
       // Unlike the recolouring above, the colour arrives with another material object, so the
       // renderer has to notice the swap and not a change inside the material.
       auto green = std::make_shared<Material>();
       green->SetColor(Color::green);
       green->SetUnlit(true);
       s.renderer->SetMaterial(green);
     },
     [](const Look&, const Look& a) {
       EXPECT_EQ(a.red, 0);
       EXPECT_GT(a.green, 100);
     }},
    {"renderer disabled", [](Scene& s) { s.renderer->SetEnabled(false); },
     [](const Look&, const Look& a) { EXPECT_EQ(a.red, 0); }},
    {"parent deactivated", [](Scene& s) { s.holder->SetActive(false); },
     [](const Look&, const Look& a) { EXPECT_EQ(a.red, 0); }},
    {"destroyed", [](Scene& s) { Destroy(s.box); },
     [](const Look&, const Look& a) { EXPECT_EQ(a.red, 0); }},
    {"mesh taken away", [](Scene& s) { s.renderer->SetMesh(nullptr); },
     [](const Look&, const Look& a) { EXPECT_EQ(a.red, 0); }},
    {"camera moved",
     [](Scene& s) {
       // Only the position changes, not the direction, so a step to the right shows the box
       // further left.
       s.camera->transform().SetPosition({1.5f, 2.5f, -6});
     },
     [](const Look& b, const Look& a) { EXPECT_LT(a.redX, b.redX - 20); }},
    {"camera turned away",
     [](Scene& s) {
       // The camera stands at z = -6, so a target at z = -20 puts the box behind it.
       s.camera->transform().LookAt({0, 0, -20});
     },
     [](const Look&, const Look& a) { EXPECT_EQ(a.red, 0); }},
    {"image recoloured", [](Scene& s) { s.image->SetColor(Color::yellow); },
     [](const Look& b, const Look& a) {
       EXPECT_EQ(a.blue, 0);
       // The same square should now be yellow; a tenth is allowed for edges. From 1000 blue pixels
       // at least 900 yellow ones are expected.
       EXPECT_GE(a.yellow, b.blue * 9 / 10);
     }},
    {"image disabled", [](Scene& s) { s.image->SetEnabled(false); },
     [](const Look&, const Look& a) { EXPECT_EQ(a.blue, 0); }},
    {"panel hidden by its group",
     [](Scene& s) { s.panel->AddComponent<CanvasGroup>()->SetShown(false); },
     [](const Look&, const Look& a) { EXPECT_EQ(a.blue, 0); }},
    {"panel resized",
     [](Scene& s) {
       // The width doubles and the height stays, so the area doubles; half as much again is all
       // that is asked.
       s.panel->GetComponent<RectTransform>()->SetSizeDelta({320, 160});
     },
     [](const Look& b, const Look& a) { EXPECT_GT(a.blue, b.blue * 3 / 2); }},
    {"panel moved off screen",
     [](Scene& s) {
       // The left edge goes to -400 and the panel is 160 wide, so its right edge ends at -240,
       // outside the screen.
       s.panel->GetComponent<RectTransform>()->SetAnchoredPosition({-400, 20});
     },
     [](const Look&, const Look& a) { EXPECT_EQ(a.blue, 0); }},
    {"panel turned by its parent",
     [](Scene& s) {
       GameObject* turner = GameObject::Create("Turner", s.panel->parent());
       // Stretched to the size of the canvas, the turner gives the panel's anchor the same corner
       // as before, so the turn alone moves it.
       RectTransform::Ensure(*turner).Stretch();
       turner->transform().SetLocalEulerAngles({0, 0, 45});  // about the canvas centre
       s.panel->SetParent(turner, false);
     },
     [](const Look& b, const Look& a) {
       EXPECT_EQ(a.blue, 0) << "turned about the centre, the corner square leaves the screen";
       (void)b;
     }},
    {"button disabled",
     [](Scene& s) {
       auto* button = s.panel->AddComponent<Button>();
       button->SetInteractable(false);
       // This is a local copy; the new disabled colour reaches the button only through SetColors.
       ColorBlock colors = button->colors();
       colors.disabledColor = Color(0, 0, 0, 0);  // a disabled button's graphic vanishes
       button->SetColors(colors);
     },
     [](const Look&, const Look& a) { EXPECT_EQ(a.blue, 0); }},
    {"text changed", [](Scene& s) { s.label->SetText("IIIIII"); },
     [](const Look& b, const Look& a) { EXPECT_GT(a.white, b.white * 3); }},
    {"text resized", [](Scene& s) { s.label->SetFontSize(40); },
     [](const Look& b, const Look& a) { EXPECT_LT(a.white, b.white * 2 / 3); }},
    {"text disabled", [](Scene& s) { s.label->SetEnabled(false); },
     [](const Look&, const Look& a) { EXPECT_EQ(a.white, 0); }},
    {"image filled by a quarter",
     [](Scene& s) {
       s.image->SetType(Image::Type::Filled);
       s.image->SetFillAmount(0.25f);
     },
     [](const Look& b, const Look& a) {
       // A quarter lies between the bounds of a fifth and a third: of 25,600 blue pixels about
       // 6,400 remain, between 5,120 and 8,533.
       EXPECT_GT(a.blue, b.blue / 5);
       EXPECT_LT(a.blue, b.blue / 3);
     }},
    {"image destroyed", [](Scene& s) { Destroy(s.panel); },
     [](const Look&, const Look& a) { EXPECT_EQ(a.blue, 0); }},
    {"panel raised over a cover",
     [](Scene& s) {
       GameObject* cover = GameObject::Create("Cover", s.panel->parent());
       cover->transform().SetAsFirstSibling();
       // With its pivot in the corner the cover spans 0 to 200 each way, which takes in the whole
       // panel.
       RectTransform::Place(*cover, {0, 0}, {200, 200}, {0, 0}).SetPivot({0, 0});
       cover->AddComponent<Image>()->SetColor(Color::yellow);
       // Siblings are drawn in order, later ones on top. Without this line the panel would still
       // come after the cover and stay visible.
       s.panel->transform().SetAsFirstSibling();  // now drawn first: the cover hides it
     },
     [](const Look&, const Look& a) {
       EXPECT_EQ(a.blue, 0);
       EXPECT_GT(a.yellow, 100);
     }},
    {"a new canvas over it",
     [](Scene&) {
       GameObject* top = GameObject::Create("Top");
       // The higher sorting order puts this canvas above the first one, whatever the order inside
       // either.
       top->AddComponent<Canvas>()->SetSortingOrder(3);
       RectTransform::Ensure(*top);
       GameObject* cover = GameObject::Create("Cover", top);
       // A size of 400 is enough even for a square centred on the corner: half of it reaches 200,
       // past the panel's far edge at 180.
       RectTransform::Place(*cover, {0, 0}, {400, 400}, {0, 0});
       cover->AddComponent<Image>()->SetColor(Color::yellow);
     },
     [](const Look&, const Look& a) {
       EXPECT_EQ(a.blue, 0);
       EXPECT_GT(a.yellow, 100);
     }},
    {"sprite given",
     [](Scene& s) {
       // 4 x 4 pixels of four bytes each, all zero, so alpha is zero as well.
       std::vector<uint8_t> pixels(4 * 4 * 4, 0);  // transparent: the image vanishes
       s.image->SetSprite(std::make_shared<Texture>("clear", 4, 4, std::move(pixels)));
     },
     [](const Look&, const Look& a) { EXPECT_EQ(a.blue, 0); }},
};
class DrawChange : public DrawChangesPictureTest, public ::testing::WithParamInterface<Case> {};

// Runs once for each entry of kCases, each time with a new fixture: build, settle, change, settle
// and compare, then clear the host and build the same scene again.
TEST_P(DrawChange, ReachesThePicture) {
  const Case& c = GetParam();
  Scene s = Build();
  const Look before = Settle();
  // Many cases only ask that a colour is gone, which a blank picture would satisfy too, so each
  // colour has to be there first.
  ASSERT_GT(before.red, 100);
  ASSERT_GT(before.blue, 100);
  ASSERT_GT(before.white, 20);
  c.change(s);
  c.check(before, Settle());
  // A scene built again at the same addresses after the first is gone still draws as new.
  for (const auto& o : host().engine().objects())
    if (!o->parent()) Destroy(o.get());
  // Only objects without a parent were destroyed by hand, as children go with their parents. The
  // step comes before the rebuild so that the old scene is gone by then.
  host().Step();
  Build();
  const Look again = Settle();
  // The counts must match exactly, since the scene is the same. Anything still kept for an old
  // object and taken for a new one would show up here, such as the changed colour or place.
  EXPECT_EQ(again.red, before.red);
  EXPECT_EQ(again.blue, before.blue);
}

INSTANTIATE_TEST_SUITE_P(Changes, DrawChange, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           // gtest allows only letters, digits and underscores in these names, so
                           // the rest is dropped: "re-parented" becomes "reparented". Names must
                           // also be unique, so two cases may not differ merely in spaces or
                           // punctuation.
                           std::string name;
                           for (const char* p = info.param.name; *p; ++p)
                             if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                           return name;
                         });

}  // namespace
