/*
 * Builds one reusable message box and hands its labels, button groups and buttons to the
 * PopUpManager on the full-screen root. OK, No and X share one closing callback, while Yes and
 * Retry get no action here. It starts in the plain OK layout with empty texts.
 */
#include "content/PopUpPanel.h"

#include "content/ui/UiKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Image.h"
#include "popups/PopUpManager.h"

namespace game {

using namespace ui;
using engine::TextAnchor;

PopUpManager* BuildPopUp() {
  GameObject* canvas = Canvas("PopUpCanvas", 20);
  GameObject* root = Fill(canvas, "PopUp");
  root->AddComponent<engine::Image>()->SetColor(colors::dim);
  // Zero scale hides the layer while its object stays active, and the manager on it with it.
  root->transform().SetLocalScale({0, 0, 1});
  auto* p = root->AddComponent<PopUpManager>();

  GameObject* box = Box(root, "Box", kCentre, {0, 0}, {720, 440}, colors::panel)->gameObject();
  p->titleTxt = Title(box, "Title", kTop, {0, -16}, {720, 70}, "");
  p->destTTxt = Label(box, "Top", kCentre, {0, 100}, {680, 50}, "", 30, colors::text,
                      TextAnchor::MiddleCenter, true);
  p->destMTxt = Label(box, "Middle", kCentre, {0, 40}, {680, 60}, "", 24);
  p->destBTxt = Label(box, "Bottom", kCentre, {0, -15}, {680, 50}, "", 22);

  auto close = [p] { p->OnClosePopUP(); };
  p->okGroup = Element(box, "OkGroup", kBottom, {0, 0}, {720, 100});
  p->okBtn =
      MakeButton(p->okGroup, "Ok", kCentre, {0, 0}, {200, 64}, "OK", colors::orange, close, 26);
  // This group covers the same bottom strip as OkGroup, so show only one of them at a time.
  p->yesNoGroup = Element(box, "YesNoGroup", kBottom, {0, 0}, {720, 100});
  // Centres at -120 and 120 with a width of 200 leave a gap of 40 between Yes and No.
  p->yesBtn = MakeButton(p->yesNoGroup, "Yes", kCentre, {-120, 0}, {200, 64}, "YES", colors::green,
                         nullptr, 26);
  p->noBtn =
      MakeButton(p->yesNoGroup, "No", kCentre, {120, 0}, {200, 64}, "NO", colors::grey, close, 26);
  p->retryBtn =
      MakeButton(box, "Retry", kBottom, {0, 18}, {220, 64}, "RETRY", colors::blue, nullptr, 26);
  MakeButton(box, "Close", kTopRight, {-10, -10}, {56, 56}, "X", colors::grey, close, 30)
      ->gameObject()
      ->AddComponent<engine::BackButton>();
  p->yesNoGroup->SetActive(false);
  p->retryBtn->gameObject()->SetActive(false);
  return p;
}

}  // namespace game
