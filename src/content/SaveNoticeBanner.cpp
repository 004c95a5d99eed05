/*
 * Builds the save banner and gives its box and label to a SaveNotice on the canvas, so hiding the
 * box leaves that component active.
 */
#include "content/SaveNoticeBanner.h"

#include "content/ui/UiKit.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "progress/SaveNotice.h"

namespace game {

void InstallSaveNotice() {
  // The canvas outlives scene loads, so without this check repeated calls would stack up banners.
  if (engine::FindObjectOfType<SaveNotice>()) return;
  engine::GameObject* canvas = ui::Canvas("SaveNoticeCanvas", 10000);
  engine::Image* box =
      ui::Box(canvas, "SaveNoticeBanner", ui::kTop, {0, -10}, {1240, 56}, ui::colors::red);
  box->raycastTarget = false;  // play goes on under it
  engine::Text* text =
      ui::Label(box->gameObject(), "SaveNoticeText", ui::kCentre, {0, 0}, {1220, 50}, "", 18,
                ui::colors::text, engine::TextAnchor::MiddleCenter, true);
  // The label lies over the box and could catch clicks itself.
  text->raycastTarget = false;
  SaveNotice* notice = canvas->AddComponent<SaveNotice>();
  notice->banner = box->gameObject();
  notice->message = text;
  engine::DontDestroyOnLoad(canvas);
}

}  // namespace game
