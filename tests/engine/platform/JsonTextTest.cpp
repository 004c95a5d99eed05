// Settings and records read strictly: a field given twice is refused with its name, a syntax
// error with its place, and a good document reads as it is.
#include <gtest/gtest.h>

#include "engine/platform/JsonText.h"

namespace {

TEST(JsonText, RefusesAFieldGivenTwiceAndSaysWhereTheSyntaxBreaks) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {R"({"a": 1, "b": {"c": 2, "d": 3}})", ""},
      {R"({"a": 1, "a": 2})", "gives the field \"a\" twice"},
      {R"({"a": {"c": 1, "c": 1}})", "gives the field \"c\" twice"},
      {R"([{"c": 1}, {"c": 2}])", ""},  // the same name in two objects is fine
      {R"({"a": [{"c": 1, "d": 2, "c": 3}]})", "gives the field \"c\" twice"},
      {"{\n  \"a\": 1,\n  \"b\": }", "is not JSON (syntax error at line 3, column 8)"},
      {"", "is not JSON (syntax error at line 1, column 1)"},
      {R"({"a": 1e999})", "is not JSON (a number out of range)"},
  };
  for (const auto& c : cases) {
    std::string error;
    const auto doc = engine::ParseJsonText(c.text, error);
    EXPECT_EQ(error, c.error) << c.text;
    EXPECT_EQ(doc.is_discarded(), *c.error != '\0') << c.text;
  }
}

}  // namespace
