// An empty scene reference is written down with the place in the game code that reached for
// it (the caller's line, not the helper's), once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/host/Host.h"
#include "level/SceneLinks.h"

namespace {

TEST(SceneLinks, AnEmptyReferenceIsNotedOnceAtTheCallersLine) {
  engine::Host host;
  game::links::Forget();
  const std::vector<engine::GameObject*> list{nullptr};
  const int line = __LINE__ + 2;
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(game::links::Entry(list, 3), nullptr);
    game::links::SetActive(nullptr, true);  // on the line after, a place of its own
  }
  const std::vector<std::string>& missing = game::links::Missing();
  ASSERT_EQ(missing.size(), 2u);
  EXPECT_NE(missing[0].find("SceneLinksTest.cpp:" + std::to_string(line)), std::string::npos)
      << missing[0];
  EXPECT_NE(missing[1].find("SceneLinksTest.cpp:" + std::to_string(line + 1)), std::string::npos)
      << missing[1];
  game::links::Forget();
}

}  // namespace
