// Every button caption of the menu and the level fits its button in one piece at the size it
// asks for, or nearly: the renderer shrinks a caption that does not fit, and a caption that
// would have to shrink a lot means the layout is wrong. Measured with the game's own font at
// the reference size; the canvas scales uniformly, so this holds at every window size.
#include <gtest/gtest.h>

#include <string>

#include "content/Scenes.h"
#include "driving/PathCamera.h"
#include "engine/host/Host.h"
#include "engine/platform/Log.h"
#include "engine/render/gl/TextCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

void ExpectCaptionsFit(Host& host, TextCache& fonts, const std::string& scene) {
  int checked = 0;
  for (Button* button : host.engine().FindObjectsOfType<Button>(true)) {
    for (Text* caption : button->gameObject()->GetComponentsInChildren<Text>(true)) {
      if (caption->text().empty()) continue;
      const Rect r = caption->gameObject()->GetComponent<RectTransform>()->rect();
      const int fitted =
          fonts.FitSize(caption->text(), caption->fontSize(), caption->bold(),
                        static_cast<int>(r.width), static_cast<int>(r.height), TextAlign::Center);
      EXPECT_GE(fitted, caption->fontSize() * 0.85f)
          << scene << ": \"" << caption->text() << "\" on " << button->gameObject()->name() << " ("
          << r.width << " x " << r.height << ")";
      ++checked;
    }
  }
  EXPECT_GT(checked, 10) << scene;
}

TEST(CaptionFit, EveryButtonCaptionFitsItsButton) {
  Log::SetQuiet(true);
  TextCache fonts;
  if (fonts.LineHeight(20, true) <= 0) GTEST_SKIP() << "no game font";
  game::RegisterScenes();
  Host host(1.0f / 50.0f);
  for (const char* scene : {"Menu", "InGame"}) {
    ASSERT_TRUE(host.LoadScene(scene));
    host.Step();
    ExpectCaptionsFit(host, fonts, scene);
  }
}

}  // namespace
