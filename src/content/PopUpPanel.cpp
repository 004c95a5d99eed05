#include "content/PopUpPanel.h"

#include "content/menu/MenuUi.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "popups/PopUpManager.h"

namespace game {

using namespace menu;
using engine::TextAnchor;

PopUpManager* BuildPopUp() {
  GameObject* canvas = MakeCanvas("PopUpCanvas", 20);
  GameObject* root = Fill(canvas, "PopUp");
  root->AddComponent<engine::Image>()->color = colors::dim;
  root->transform().SetLocalScale({0, 0, 1});
  auto* p = root->AddComponent<PopUpManager>();

  GameObject* box = Box(root, "Box", hang::centre, {720, 440}, {0, 0}, colors::panel)->gameObject();
  p->titleTxt = Label(box, "Title", "", 42, hang::top, {720, 70}, {0, -16},
                      TextAnchor::MiddleCenter, colors::gold, true);
  p->destTTxt = Label(box, "Top", "", 30, hang::centre, {680, 50}, {0, 100},
                      TextAnchor::MiddleCenter, colors::text, true);
  p->destMTxt = Label(box, "Middle", "", 24, hang::centre, {680, 60}, {0, 40});
  p->destBTxt = Label(box, "Bottom", "", 22, hang::centre, {680, 50}, {0, -15});

  auto close = [p] { p->OnClosePopUP(); };
  p->okGroup = Group(box, "OkGroup", hang::bottom, {720, 100}, {0, 0});
  p->okBtn =
      MakeButton(p->okGroup, "Ok", "OK", hang::centre, {200, 64}, {0, 0}, colors::button, close);
  p->yesNoGroup = Group(box, "YesNoGroup", hang::bottom, {720, 100}, {0, 0});
  p->yesBtn = MakeButton(p->yesNoGroup, "Yes", "YES", hang::centre, {200, 64}, {-120, 0},
                         colors::buttonGreen, nullptr);
  p->noBtn = MakeButton(p->yesNoGroup, "No", "NO", hang::centre, {200, 64}, {120, 0},
                        colors::buttonGrey, close);
  p->retryBtn = MakeButton(box, "Retry", "RETRY", hang::bottom, {220, 64}, {0, 18},
                           colors::buttonBlue, nullptr);
  MakeButton(box, "Close", "X", hang::topRight, {56, 56}, {-10, -10}, colors::buttonGrey, close,
             30);
  p->yesNoGroup->SetActive(false);
  p->retryBtn->gameObject()->SetActive(false);
  return p;
}

}  // namespace game
