// Pictures that fuzz/fuzz_picture found harmful; each is refused without touching memory it
// does not own (the sanitizer build checks that part).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/render/JpegCheck.h"
#include "engine/render/PictureDecoder.h"

namespace {

// Takes ints because a value such as 0xFF in a list of char would be a narrowing error where char
// is signed.
std::string Bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s += static_cast<char>(v);
  return s;
}

// A 1 x 1 JPEG header whose Huffman table claims 512 codes (at most 256 fit).
std::string OverfullHuffmanJpeg() {
  std::string jpeg =
      Bytes({0xFF, 0xD8, 0xFF, 0xC0, 0x00, 0x11, 0x08, 0x00, 0x01, 0x00, 0x01, 0x03, 0x01,
             0x11, 0x00, 0x02, 0x11, 0x00, 0x03, 0x11, 0x00, 0xFF, 0xC4, 0x00, 0x13, 0x00});
  jpeg += std::string(16, '\x20');
  jpeg += Bytes({0xFF, 0xD9});
  return jpeg;
}

TEST(PictureFuzzFindings, AHuffmanTableOfMoreThan256CodesIsRefused) {
  std::string error;
  EXPECT_EQ(engine::DecodePicture("bad", OverfullHuffmanJpeg(), error), nullptr);
  EXPECT_EQ(error, "picture does not decode: corrupt JPEG Huffman table");
  EXPECT_FALSE(engine::JpegTablesFit(OverfullHuffmanJpeg()));
  // The same table before the frame header: reading the header alone once overflowed.
  std::string early = OverfullHuffmanJpeg();
  // The table segment is 21 bytes long as well: 5 before the counts and the 16 counts. It moves to
  // offset 2, right behind the start marker, so the frame header now comes after it.
  const std::string table = early.substr(21, 21);
  early.erase(21, 21);
  early.insert(2, table);
  EXPECT_EQ(engine::DecodePicture("early", early, error), nullptr);
  EXPECT_EQ(error, "picture does not decode: corrupt JPEG Huffman table");

  std::ifstream found(std::string(ZELMORVANE_SOURCE_DIR) +
                          "/fuzz/findings/fuzz_picture/huffman-counts-over-256.jpg",
                      std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(found), {}};
  // An unreadable file gives no bytes, which would be refused too, and the check below would then
  // pass without the real data.
  ASSERT_FALSE(bytes.empty());
  EXPECT_EQ(engine::DecodePicture("found", bytes, error), nullptr);
  std::ifstream header(std::string(ZELMORVANE_SOURCE_DIR) +
                           "/fuzz/findings/fuzz_picture/huffman-counts-over-256-in-header.jpg",
                       std::ios::binary);
  const std::string inHeader{std::istreambuf_iterator<char>(header), {}};
  ASSERT_FALSE(inHeader.empty());
  EXPECT_EQ(engine::DecodePicture("found", inHeader, error), nullptr);
}

std::string Finding(const std::string& name) {
  std::ifstream in(std::string(ZELMORVANE_SOURCE_DIR) + "/fuzz/findings/fuzz_picture/" + name,
                   std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The decoder skips runs of 0xFF fill bytes before any marker, the start of image included, so
// the guard must read them the same way.
TEST(PictureFuzzFindings, FillBytesBeforeAMarkerDoNotHideAnOverfullTable) {
  const std::string found = Finding("huffman-counts-over-256.jpg");
  ASSERT_FALSE(found.empty());
  std::string tableWithFill = OverfullHuffmanJpeg();
  tableWithFill.insert(21, "\xFF\xFF");  // 0xFF 0xFF 0xFF 0xC4
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"one fill byte before the start", "\xFF" + found},
      {"three fill bytes before the start", "\xFF\xFF\xFF" + found},
      {"fill bytes before the table", tableWithFill},
      {"fill bytes before both", "\xFF" + tableWithFill},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(engine::JpegTablesFit(c.bytes)) << c.name;
    std::string error;
    EXPECT_EQ(engine::DecodePicture(c.name, c.bytes, error), nullptr) << c.name;
    EXPECT_EQ(error, "picture does not decode: corrupt JPEG Huffman table") << c.name;
  }
}

// A table the decoder meets after a stray byte between segments is built all the same.
TEST(PictureFuzzFindings, AnOverfullTableAfterStrayBytesIsRefused) {
  std::string stray = OverfullHuffmanJpeg();
  stray.insert(21, std::string("\x00\x17", 2));
  EXPECT_FALSE(engine::JpegTablesFit(stray));
}

// A scan naming a Huffman table the file never defines: the decoder would read whatever its
// memory held as that table, and look symbols up far past its end.
TEST(PictureFuzzFindings, AScanNamingAnUndefinedTableIsRefused) {
  const std::string found = Finding("scan-names-an-undefined-table.jpg");
  ASSERT_FALSE(found.empty());
  EXPECT_FALSE(engine::JpegTablesFit(found));
  std::string error;
  EXPECT_EQ(engine::DecodePicture("found", found, error), nullptr);
  EXPECT_EQ(error, "picture does not decode: corrupt JPEG Huffman table");
}

// Every input the fuzzer kept is either refused with a reason or decoded; under the sanitizers
// neither touches memory the decoder does not own.
TEST(PictureFuzzFindings, EveryFindingIsRefusedWithAReasonOrDecoded) {
  const auto dir = std::filesystem::path(ZELMORVANE_SOURCE_DIR) / "fuzz/findings/fuzz_picture";
  int checked = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    const std::string bytes = Finding(entry.path().filename().string());
    ASSERT_FALSE(bytes.empty()) << entry.path();
    std::string error;
    const auto picture = engine::DecodePicture(entry.path().filename().string(), bytes, error);
    EXPECT_TRUE(picture != nullptr || !error.empty()) << entry.path();
    ++checked;
  }
  EXPECT_GE(checked, 3);
}

TEST(PictureFuzzFindings, TheShippedPicturesStillPass) {
  const auto dir = std::filesystem::path(ZELMORVANE_SOURCE_DIR) / "data/houseads/pictures";
  int checked = 0;
  // There is no filter by file type, so each entry of this folder has to pass both checks.
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    EXPECT_TRUE(engine::JpegTablesFit(bytes)) << entry.path();
    std::string error;
    EXPECT_NE(engine::DecodePicture("shipped", bytes, error), nullptr) << entry.path() << error;
    ++checked;
  }
  // With an empty folder the loop would check nothing and the test would pass.
  EXPECT_GT(checked, 0);
}

}  // namespace
