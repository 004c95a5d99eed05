#include "content/SaveNoticeBanner.h"

#include "content/menu/MenuUi.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "progress/SaveNotice.h"

namespace game {

void InstallSaveNotice() {
  if (engine::FindObjectOfType<SaveNotice>()) return;
  using namespace menu;
  GameObject* canvas = MakeCanvas("SaveNoticeCanvas", 10000);
  engine::Image* box = Box(canvas, "SaveNoticeBanner", hang::top, {1240, 56}, {0, -10},
                           Color::FromBytes(150, 30, 30, 235));
  box->raycastTarget = false;  // play goes on under it
  engine::Text* text = Label(box->gameObject(), "SaveNoticeText", "", 18, hang::centre,
                             {1220, 50}, {0, 0}, engine::TextAnchor::MiddleCenter, colors::text, true);
  text->raycastTarget = false;
  SaveNotice* notice = canvas->AddComponent<SaveNotice>();
  notice->banner = box->gameObject();
  notice->message = text;
  engine::DontDestroyOnLoad(canvas);
}

}  // namespace game
