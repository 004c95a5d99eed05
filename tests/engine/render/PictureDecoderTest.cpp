// Downloaded bytes into textures: what decodes, what is refused before decoding, and the
// worker thread that hands results back on the main thread.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/host/Host.h"
#include "engine/render/PictureDecoder.h"
#include "engine/render/gl/PngFile.h"

using namespace engine;

namespace {

// Picture bytes, real or made up here, go through DecodePicture, which returns a texture, or null
// with the reason in `error`. The first two tests call it directly, once with full decoding and
// once reading only the size. The last one queues work on the Host's PictureDecoder and steps
// frames until the callbacks have run. The helpers supply a shipped JPEG, a tiny PNG written on
// the spot, and bare PNG headers whose claimed size has no pixels behind it.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::string ShippedJpeg() {
  return ReadFile(std::string(ZELMORVANE_SOURCE_DIR) +
                  "/data/houseads/pictures/harbortruckicon.jpg");
}

std::string SmallPng() {
  // 3 x 2 pixels of 4 bytes, all 200, so no pixel is white; the size-only test relies on that to
  // tell decoded pixels from a blank picture.
  PngImage image{3, 2, std::vector<uint8_t>(3 * 2 * 4, 200)};
  const std::string path =
      ::testing::TempDir() + "decoder_small_" + std::to_string(getpid()) + ".png";
  EXPECT_TRUE(PngFile::Write(path, image));
  return ReadFile(path);
}

// The first bytes of a PNG that claims the given size; nothing after the header.
std::string PngHeader(uint32_t width, uint32_t height) {
  std::string s = "\x89PNG\r\n\x1a\n";
  // The lengths are spelled out because the strings hold zero bytes. 0x0d is 13, the size of the
  // IHDR data: two 4-byte sides and the 5 bytes added last.
  s += std::string("\0\0\0\x0d", 4) + "IHDR";
  // PNG stores numbers with the highest byte first: 5000 is 0x1388 and becomes 00 00 13 88.
  for (uint32_t v : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) s += char((v >> shift) & 0xff);
  s += std::string("\x08\x06\0\0\0", 5) + std::string(4, '\0');
  return s;
}

TEST(PictureDecoder, DecodesJpegAndPngAndRefusesTheRest) {
  const std::string jpeg = ShippedJpeg();
  // ReadFile gives an empty string for a file it cannot open, so a missing picture stops the test
  // here and not in a puzzling decode error.
  ASSERT_FALSE(jpeg.empty());
  const struct {
    const char* what;
    std::string bytes;
    int width;          // 0: refused
    const char* error;  // the reason given, for a refused one
  } cases[] = {
      {"jpeg", jpeg, 256, ""},
      {"png", SmallPng(), 3, ""},
      {"empty", "", 0, "no picture data"},
      {"text", "<html>not found</html>", 0, "not a JPEG or PNG picture"},
      {"truncated jpeg", jpeg.substr(0, jpeg.size() / 3), 0, "picture does not decode: "},
      {"too wide", PngHeader(5000, 10), 0,
       "picture too large: 5000x10 (at most 4096 a side and 4194304 pixels)"},
      {"too many pixels", PngHeader(3000, 3000), 0,
       "picture too large: 3000x3000 (at most 4096 a side and 4194304 pixels)"},
      {"far too wide", PngHeader(1u << 25, 10), 0,
       "picture too large: 33554432x10 (at most 4096 a side and 4194304 pixels)"},
      {"zero height", PngHeader(100, 0), 0, "picture has no pixels (100x0)"},
  };
  for (const auto& c : cases) {
    std::string error;
    const auto texture = DecodePicture(c.what, c.bytes, error);
    if (c.width == 0) {
      EXPECT_EQ(texture, nullptr) << c.what;
      // Only the start is compared, since a decoding failure adds its own detail. The side and
      // pixel limits apply separately: 5000x10 is just 50000 pixels but too wide, while 3000x3000
      // keeps within 4096 a side but has 9000000 pixels.
      EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.what << ": " << error;
    } else {
      ASSERT_NE(texture, nullptr) << c.what << ": " << error;
      EXPECT_EQ(texture->width(), c.width) << c.what;
    }
  }
}

// A run that never shows its pictures reads only their headers: the same sizes and the same
// refusals before a pixel is decoded, and a blank picture of that size.
TEST(PictureDecoder, ReadsOnlyTheSizeWhenThePictureIsNeverShown) {
  const std::string jpeg = ShippedJpeg();
  const struct {
    const char* what;
    std::string bytes;
    int width, height;  // 0: refused
  } cases[] = {
      {"jpeg", jpeg, 256, 256},
      {"png", SmallPng(), 3, 2},
      {"text", "<html>not found</html>", 0, 0},
      {"too many pixels", PngHeader(3000, 3000), 0, 0},
      {"zero height", PngHeader(100, 0), 0, 0},
  };
  for (const auto& c : cases) {
    std::string error, shownError;
    const auto texture = DecodePicture(c.what, c.bytes, error, DecodeDepth::SizeOnly);
    // The full decode is the yardstick: the size-only call must give the same error text for
    // refused bytes and the same wrap mode for accepted ones.
    const auto shown = DecodePicture(c.what, c.bytes, shownError);
    if (c.width == 0) {
      EXPECT_EQ(texture, nullptr) << c.what;
      EXPECT_EQ(error, shownError) << c.what;
      continue;
    }
    ASSERT_NE(texture, nullptr) << c.what << ": " << error;
    ASSERT_NE(shown, nullptr) << c.what;
    EXPECT_EQ(texture->width(), c.width) << c.what;
    EXPECT_EQ(texture->height(), c.height) << c.what;
    EXPECT_EQ(texture->wrap, shown->wrap) << c.what;
    // Pixel (1, 1) lies inside even the 3x2 picture.
    EXPECT_EQ(texture->GetPixel(1, 1), Color::white) << c.what << ": no pixel decoded";
    EXPECT_NE(shown->GetPixel(1, 1), Color::white) << c.what;
  }
}

TEST(PictureDecoder, HandsResultsBackOnTheMainThreadInALaterFrame) {
  Host host;
  auto& decoder = host.engine().Get<PictureDecoder>();
  const auto mainThread = std::this_thread::get_id();
  int good = 0, bad = 0;
  std::string badError;
  decoder.Decode("good", ShippedJpeg(), [&](std::shared_ptr<Texture> t, const std::string&) {
    EXPECT_EQ(std::this_thread::get_id(), mainThread);
    // A null or wrongly sized texture is not counted, so it surfaces as a failed count at the end.
    if (t && t->width() == 256) ++good;
  });
  decoder.Decode("bad", "garbage", [&](std::shared_ptr<Texture> t, const std::string& error) {
    if (!t) ++bad, badError = error;
  });
  EXPECT_EQ(good + bad, 0);  // never during the call
  // A worker that never finishes makes the counts below fail after 30 seconds instead of hanging
  // the run.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (decoder.pending() > 0 && std::chrono::steady_clock::now() < deadline) {
    // Callbacks are delivered by stepping the host, so waiting alone would not bring them; the
    // short sleep leaves the worker time to decode.
    host.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // One more frame, so the counts do not depend on whether the last callback had already run when
  // pending() reached zero.
  host.Step();
  EXPECT_EQ(good, 1);
  EXPECT_EQ(bad, 1);
  EXPECT_NE(badError, "");
}

}  // namespace
