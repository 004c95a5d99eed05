// House-ad pictures kept in the cache folder: a later start takes them from there instead of
// the server, and a kept copy that is damaged is refused and downloaded again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "HouseAdRig.h"
#include "engine/platform/PictureCache.h"
#include "engine/ui/Image.h"

namespace fs = std::filesystem;
using namespace houseadtest;

namespace {

class PictureCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::path(::testing::TempDir()) /
          ("picture-cache-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    engine::PictureCache::SetFolder(dir.string());
  }
  void TearDown() override {
    engine::PictureCache::SetFolder("");
    fs::remove_all(dir);
  }
  static void Overwrite(const std::string& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
  }
  fs::path dir;
};

TEST_F(PictureCacheTest, KeepsBytesAndRefusesEveryDamagedCopy) {
  const std::string address = "http://127.0.0.1:1/imgads/g.jpg", bytes = Png(8, 8, 200);
  ASSERT_TRUE(engine::PictureCache::Store(address, bytes));
  EXPECT_EQ(engine::PictureCache::Load(address), bytes);
  EXPECT_EQ(engine::PictureCache::Load("http://127.0.0.1:1/imgads/other.jpg"), std::nullopt);

  const std::string file = engine::PictureCache::FileFor(address);
  std::string flipped = bytes;
  flipped[bytes.size() / 2] ^= 0x40;
  const struct {
    const char* name;
    std::function<void()> spoil;
  } cases[] = {
      {"one byte changed", [&] { Overwrite(file, flipped); }},
      {"cut short", [&] { Overwrite(file, bytes.substr(0, bytes.size() - 3)); }},
      {"grown", [&] { Overwrite(file, bytes + "x"); }},
      {"record lost", [&] { fs::remove(file + ".json"); }},
      {"record not JSON", [&] { Overwrite(file + ".json", "{size: 3"); }},
      {"record of another address",
       [&] {
         Overwrite(file + ".json",
                   nlohmann::json{{"address", "http://x/"},
                                  {"size", bytes.size()},
                                  {"sha256", engine::PictureCache::Sha256Hex(bytes)}}
                       .dump());
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(engine::PictureCache::Store(address, bytes));
    c.spoil();
    EXPECT_EQ(engine::PictureCache::Load(address), std::nullopt);
    EXPECT_FALSE(fs::exists(file));  // removed, so the next start downloads it again
  }
}

TEST_F(PictureCacheTest, ALaterStartTakesThePictureFromTheCacheUnlessItIsDamaged) {
  auto downloads = [](const HouseAdRig& r) {
    const auto names = r.server.names();
    return std::count(names.begin(), names.end(), "gBigAd.jpg");
  };
  auto start = [&](HouseAdRig& r) {
    r.server.Put("gBigAd.jpg", Png(16, 9, 150));
    r.Start(ConfigLine("g", "g", "g", {"g"}));
    return r.RunUntil([&] { return r.big().canShow; });
  };
  // One server for every start: the cache knows a picture by its address.
  HouseAdRig rig;
  ASSERT_TRUE(start(rig));
  const std::string kept = engine::PictureCache::FileFor(rig.server.base() + "gBigAd.jpg");
  ASSERT_TRUE(fs::is_regular_file(kept));
  const long before = downloads(rig);
  EXPECT_EQ(before, 1);
  // The screens fetch again on a new host: from the cache, the server sees no new request.
  rig.host.reset();
  rig.Start(ConfigLine("g", "g", "g", {"g"}));
  ASSERT_TRUE(rig.RunUntil([&] { return rig.big().canShow; }));
  EXPECT_EQ(downloads(rig), before);
  EXPECT_EQ(HouseAdRig::NameOf(rig.big().bigAdPic->sprite()), "gBigAd.jpg");

  // A damaged copy is refused: downloaded again, shown, and kept whole once more.
  Overwrite(kept, "not a picture at all");
  rig.host.reset();
  rig.Start(ConfigLine("g", "g", "g", {"g"}));
  ASSERT_TRUE(rig.RunUntil([&] { return rig.big().canShow; }));
  EXPECT_EQ(downloads(rig), before + 1);
  EXPECT_EQ(HouseAdRig::NameOf(rig.big().bigAdPic->sprite()), "gBigAd.jpg");
  EXPECT_EQ(engine::PictureCache::Load(rig.server.base() + "gBigAd.jpg"), Png(16, 9, 150));
}

}  // namespace
