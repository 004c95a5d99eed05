// Picture names from the house-ad server are appended to our picture address only when
// they cannot leave the picture folder or change what is fetched.
#include <gtest/gtest.h>

#include "crosspromo/PictureAddress.h"
#include "engine/platform/Log.h"

namespace {

// Both functions have to agree on each name: a refused one yields an empty optional, while an
// accepted one is appended to base unchanged, so the space in "game_2-v3 final.jpg" is not
// escaped.
TEST(PictureAddress, AcceptsPlainNamesAndRefusesTheRest) {
  engine::Log::SetQuiet(true);
  const std::string base = "http://127.0.0.1:8642/mobilegames/datagames/imgads/";
  const struct {
    // Held as std::string rather than a C string so that the eight-character case keeps its
    // embedded zero; cut at that zero it would read just "pic".
    std::string name;
    bool ok;
  } cases[] = {
      {"harbortruckicon.jpg", true},
      {"monsterjumpBigAd.jpg", true},
      {"game_2-v3 final.jpg", true},
      {"", false},
      {"../secret.jpg", false},
      {"a..b.jpg", false},
      {"sub/pic.jpg", false},
      {"sub\\pic.jpg", false},
      {"http://elsewhere/pic.jpg", false},
      {"file:pic.jpg", false},
      {"pic.jpg?size=big", false},
      {"pic.jpg#top", false},
      {"%2e%2e%2fpic.jpg", false},
      {std::string("pic\n.jpg"), false},
      {std::string("pic\0.jpg", 8), false},
      {"pic\x7f.jpg", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(game::IsSafePictureName(c.name), c.ok) << c.name;
    const auto address = game::PictureAddress(base, c.name);
    EXPECT_EQ(address.has_value(), c.ok) << c.name;
    if (c.ok) {
      EXPECT_EQ(*address, base + c.name);
    }
  }
}

TEST(PictureAddress, OnlyWebBaseAddressesAreUsed) {
  engine::Log::SetQuiet(true);
  EXPECT_TRUE(game::PictureAddress("https://pics.example/imgads/", "a.jpg").has_value());
  // The name a.jpg has just passed with an https base, so a refusal here comes from the base; the
  // last entry names a host but has no scheme.
  for (const char* base : {"file:///etc/", "ftp://host/", "", "javascript:", "127.0.0.1/"})
    EXPECT_FALSE(game::PictureAddress(base, "a.jpg").has_value()) << base;
}

}  // namespace
