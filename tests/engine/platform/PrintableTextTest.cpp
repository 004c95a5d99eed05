/*
 * Checks that text from outside is made printable, first on the functions themselves and then in
 * the files written with their help. Broken UTF-8 turns into the replacement character U+FFFD and
 * control characters into '?', while good text stays as it is. The last two tests write through
 * RunReport and Log and read the file back; both keep state for the whole process, so each test
 * clears or closes what it used.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/host/RunReport.h"
#include "engine/platform/Log.h"
#include "engine/platform/PrintableText.h"

namespace {

TEST(PrintableText, RepairsBrokenUtf8AndReplacesControlCharacters) {
  // EF BF BD is U+FFFD in UTF-8. The surrogate's three bytes give three of them, one for each bad
  // byte, while the C1 control is well-formed and gives a single '?'. Its literal is split because
  // a 2 right after \x9B would be read as part of the hex escape.
  const struct {
    std::string in, out;
  } cases[] = {
      {"plain text", "plain text"},
      {"caf\xC3\xA9 \xE2\x9C\x93", "caf\xC3\xA9 \xE2\x9C\x93"},  // é ✓ stay
      {"a\x1b[31mb\nc\td\x7f", "a?[31mb?c?d?"},                  // C0 and DEL
      {"\xC2\x9B"
       "2J",
       "?2J"},                                                   // a C1 control in UTF-8
      {"cut \xC3", "cut \xEF\xBF\xBD"},                          // a character cut short
      {"\xFF\xFE", "\xEF\xBF\xBD\xEF\xBF\xBD"},                  // never UTF-8
      {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                  // overlong '/'
      {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // a surrogate
  };
  for (const auto& c : cases) EXPECT_EQ(engine::PrintableText(c.in), c.out) << c.in;
}

TEST(PrintableText, CutsOnlyBetweenCharacters) {
  // The é takes two bytes, C3 A9. A limit of 3 would fall between them, so the cut moves back to
  // 2; a limit of 4 keeps it whole.
  EXPECT_EQ(engine::CutAtCharacter("ab\xC3\xA9", 3), "ab");
  EXPECT_EQ(engine::CutAtCharacter("ab\xC3\xA9", 4), "ab\xC3\xA9");
  EXPECT_EQ(engine::CutAtCharacter("abc", 2), "ab");
}

TEST(RunReportText, AReportWithBrokenTextIsStillValidJson) {
  const std::string path = ::testing::TempDir() + "/report_utf8.json";
  engine::RunReport::Clear();
  engine::RunReport::Set("problems", {std::string("level \xFF\xC3 cut"), "fine"});
  ASSERT_TRUE(engine::RunReport::WriteTo(path));
  engine::RunReport::Clear();
  std::ifstream in(path);
  nlohmann::json doc;
  // The parser throws on invalid UTF-8, so reading the report back is itself the check. FF is
  // never valid and C3 lacks its second byte before the space, hence two replacements.
  ASSERT_NO_THROW(doc = nlohmann::json::parse(in));
  EXPECT_EQ(doc["problems"][0], "level \xEF\xBF\xBD\xEF\xBF\xBD cut");
  std::filesystem::remove(path);
}

TEST(LogText, ALineFromOutsideStaysOnePrintableLine) {
  const std::string path = ::testing::TempDir() + "/log_text.log";
  // Starting with no file means that the text compared below comes from this run alone.
  std::filesystem::remove(path);
  engine::Log::SetQuiet(true);
  engine::Log::OpenFile(path);
  engine::Log::Line("name: evil\nforged line\x1b]0;title\x07");
  engine::Log::CloseFile();
  engine::Log::SetQuiet(false);
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  // After the line's time stamp ("2027-01-04 16:55:03.120 ").
  ASSERT_GT(text.str().size(), 24u);
  // The line break, the escape and the bell inside the text each become '?'; the one line break
  // left is the end of the log line.
  EXPECT_EQ(text.str().substr(24), "name: evil?forged line?]0;title?\n");
  std::filesystem::remove(path);
}

}  // namespace
