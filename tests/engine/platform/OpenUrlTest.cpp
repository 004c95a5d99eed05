// The open-address facility takes only web, store and mail addresses; tests record the calls.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/platform/OpenUrl.h"
#include "support/TempFolder.h"

namespace {

using engine::OpenUrl;

// Recording is shared by the whole process, so the list is cleared before and after each test, and
// a count such as the five below covers that test's calls alone.
struct OpenUrlTest : ::testing::Test {
  void SetUp() override {
    OpenUrl::StartRecording();
    OpenUrl::ClearRecorded();
  }
  void TearDown() override {
    OpenUrl::ClearRecorded();
    OpenUrl::StopRecording();
  }
};

TEST_F(OpenUrlTest, WebStoreAndMailAddressesAreOpened) {
  for (const char* url : {"http://127.0.0.1/x", "https://example.org/qnxt/privacy.html",
                          "market://details?id=com.zelmorvane.parking", "MAILTO:a@b.c",
                          "itms-apps://itunes.apple.com/app/id1"})
    EXPECT_TRUE(OpenUrl::Open(url)) << url;
  // Addresses are recorded in the order of the calls and as they were given: the third is still
  // the market address, not the web page that DesktopAddress would make of it. The upper-case
  // MAILTO shows that the scheme's case does not matter.
  EXPECT_EQ(OpenUrl::recorded().size(), 5u);
  EXPECT_EQ(OpenUrl::recorded()[2], "market://details?id=com.zelmorvane.parking");
}

TEST_F(OpenUrlTest, EverythingElseIsRefusedAndNotRecorded) {
  for (const char* url :
       {"", "file:///etc/passwd", "javascript:alert(1)", "ftp://x/y", "http://", "/usr/bin/xterm",
        "--help", "https://x/\n--new", "mailto:", "sms:123", "intent://x"})
    EXPECT_FALSE(OpenUrl::Open(url)) << url;
  EXPECT_TRUE(OpenUrl::recorded().empty());
}

// A stand-in opener on PATH writes what it was given: the address arrives as one argument,
// untouched by any shell.
TEST_F(OpenUrlTest, TheOpenerGetsTheAddressAsOneArgument) {
  namespace fs = std::filesystem;
  const testsupport::TempFolder folder("zelmorvane-open");
  const fs::path& dir = folder;
  const fs::path out = dir / "args.txt";
  {
    std::ofstream script(dir / "xdg-open");
    // The script writes its argument count and first argument to a .tmp file and then renames it.
    // The loop below waits only for args.txt to exist, so without the rename it could read a
    // half-written file.
    script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << out.string() << ".tmp'\n"
           << "mv '" << out.string() << ".tmp' '" << out.string() << "'\n";
  }
  fs::permissions(dir / "xdg-open", fs::perms::owner_all);
  const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  // The folder goes first so that xdg-open is found there; the old PATH stays behind it because
  // the script itself needs mv.
  setenv("PATH", (dir.string() + ":" + oldPath).c_str(), 1);
  // The fixture turned recording on; it has to be off here for the opener to be started.
  OpenUrl::StopRecording();
  // A shell would run the touch and the id commands, and splitting at spaces would give three
  // arguments instead of one.
  const std::string url = "https://example.org/a;touch pwned;$(id)`id`|x&y z";
  EXPECT_TRUE(OpenUrl::Open(url));
  setenv("PATH", oldPath.c_str(), 1);
  // The script runs as its own process: a loaded machine may take seconds to start it.
  for (int i = 0; i < 3000 && !fs::exists(out); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::ifstream in(out);
  std::string count, arg;
  std::getline(in, count);
  std::getline(in, arg);
  EXPECT_EQ(count, "1");
  EXPECT_EQ(arg, url);
  // A shell run from the test's working directory would have left the file here.
  EXPECT_FALSE(fs::exists(fs::current_path() / "pwned"));
}

// A market address keeps its query and moves to the store's web page, an itms-apps address only
// changes its scheme, and web and mail addresses pass through unchanged.
TEST(OpenUrlDesktop, StoreAddressesOpenTheStoresWebPages) {
  EXPECT_EQ(engine::OpenUrl::DesktopAddress("market://details?id=com.zelmorvane.parking"),
            "https://play.google.com/store/apps/details?id=com.zelmorvane.parking");
  EXPECT_EQ(engine::OpenUrl::DesktopAddress("itms-apps://apps.apple.com/app/id1"),
            "https://apps.apple.com/app/id1");
  EXPECT_EQ(engine::OpenUrl::DesktopAddress("https://example.test/a"), "https://example.test/a");
  EXPECT_EQ(engine::OpenUrl::DesktopAddress("mailto:?subject=x"), "mailto:?subject=x");
}

}  // namespace
