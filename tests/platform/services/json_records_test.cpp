/*
 * Checks reading JSON from files and from text under limits, and the field readers used on the
 * parsed value. ReadJsonFile and ParseBoundedJson return false and fill an error line on bad
 * input. The field readers report nothing: a missing field or a wrong type gives the caller's
 * fallback, so callers can read a damaged record field by field.
 */
#include "platform/services/json_records.h"

#include <gtest/gtest.h>

#include "service_test_support.h"

namespace zv {
namespace {

using servicetest::TempDir;
using servicetest::WriteFile;

TEST(JsonRecordsTest, ReadsAWellFormedFile) {
  TempDir dir;
  WriteFile(dir / "level.json", R"({"name": "Garden", "size": 4, "tags": ["a", "b"]})");
  nlohmann::json j;
  // Starts non-empty to show that a successful read clears an old message.
  std::string error = "stale";
  ASSERT_TRUE(ReadJsonFile(dir / "level.json", j, error, 1024));
  EXPECT_EQ(error, "");
  EXPECT_EQ(JsonString(j, "name"), "Garden");
  EXPECT_EQ(JsonInt(j, "size"), 4);
  EXPECT_EQ(JsonArray(j, "tags").size(), 2u);
}

TEST(JsonRecordsTest, RefusesBadFilesWithAnError) {
  TempDir dir;
  struct Case {
    const char* name;
    std::string content;
    std::size_t maxBytes;
  };
  const std::string deep = std::string(100, '[') + std::string(100, ']');
  // The cap case holds nine spaces and a digit, ten bytes against a cap of nine. It would be valid
  // JSON otherwise, so only the size can refuse it.
  const Case cases[] = {
      {"truncated", R"({"name": "Gar)", 1024},
      {"trailing garbage", R"({"a": 1} x)", 1024},
      {"not json", "\x89PNG\r\n\x1a\n", 1024},
      {"empty", "", 1024},
      {"one byte over the cap", std::string(9, ' ') + "1", 9},
      {"nested too deep", deep, 1024},
  };
  for (const Case& c : cases) {
    WriteFile(dir / "bad.json", c.content);
    nlohmann::json j = "untouched";
    std::string error;
    EXPECT_FALSE(ReadJsonFile(dir / "bad.json", j, error, c.maxBytes)) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
  }
  nlohmann::json j;
  std::string error;
  EXPECT_FALSE(ReadJsonFile(dir / "absent.json", j, error, 1024));
  EXPECT_FALSE(ReadJsonFile(dir.Path(), j, error, 1024)) << "a folder";
  WriteFile(dir / "exact.json", "[1, 2]");
  // "[1, 2]" is six bytes long: the cap is inclusive.
  EXPECT_TRUE(ReadJsonFile(dir / "exact.json", j, error, 6)) << "exactly at the cap";
  // Sixty levels pass and the hundred above do not, so the default depth limit lies between them.
  WriteFile(dir / "deep-ok.json", std::string(60, '[') + std::string(60, ']'));
  EXPECT_TRUE(ReadJsonFile(dir / "deep-ok.json", j, error, 1024)) << error;
}

TEST(JsonRecordsTest, BoundedParsingRefusesBeyondEachCapWithAShortLine) {
  // Small limits let each case below break one of them with a short text.
  const JsonLimits limits{.maxBytes = 1 << 20, .maxDepth = 8, .maxValues = 100, .maxStringBytes = 16};
  struct Case {
    std::string text;
    const char* reason;
  };
  // Builds 201 zeros, well past the cap of 100 values.
  std::string many = "[0";
  for (int i = 0; i < 200; ++i) many += ",0";
  many += "]";
  // Strings are capped both as values and as keys, each tried with 17 bytes against 16. The last
  // case puts an invalid UTF-8 byte before 500 bytes of trailing text, and the error must still
  // stay under 200 bytes.
  const Case cases[] = {
      {std::string(9, '[') + std::string(9, ']'), "nested deeper than 8"},
      {many, "more than 100 values"},
      {R"({"k": ")" + std::string(17, 's') + R"("})", "a string longer than 16 bytes"},
      {R"({")" + std::string(17, 'k') + R"(": 1})", "a string longer than 16 bytes"},
      {"[\"" + std::string(15, 'x') + "\xff\"] " + std::string(500, 'y'), "not JSON"},
  };
  for (const Case& c : cases) {
    nlohmann::json j;
    std::string error;
    EXPECT_FALSE(ParseBoundedJson(c.text, limits, j, error)) << c.reason;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    EXPECT_LT(error.size(), 200u) << error;
  }
  nlohmann::json j;
  std::string error;
  // Eight levels is exactly the maximum depth.
  EXPECT_TRUE(ParseBoundedJson(std::string(8, '[') + std::string(8, ']'), limits, j, error)) << error;
  // The escaped quote must not end the key early, and the value is exactly 16 bytes long.
  EXPECT_TRUE(ParseBoundedJson(R"({"escaped \" quote": "0123456789abcdef"})", limits, j, error)) << error;
  // Only the outer array's elements are counted: [1] and 2.
  EXPECT_EQ(JsonExcerpt(nlohmann::json::parse("[[1], 2]")), "an array of 2 values");
  // A long string is cut to its first 24 characters and marked with dots.
  EXPECT_EQ(JsonExcerpt(nlohmann::json(std::string(100, 'z'))), "\"" + std::string(24, 'z') + "...\"");
}

TEST(JsonRecordsTest, FieldReadersFallBackOnMissingOrWrongTypes) {
  const auto j = nlohmann::json::parse(R"({
    "int": 7, "negative": -3, "float": 2.5, "string": "s", "bool": true, "array": [1],
    "huge": 9999999999, "hugeFloat": 1e300, "null": null, "object": {"int": 1}
  })");
  EXPECT_EQ(JsonInt(j, "int", -1), 7);
  EXPECT_EQ(JsonInt(j, "negative", -1), -3);
  // A fraction is refused and not cut down to 2.
  EXPECT_EQ(JsonInt(j, "float", -1), -1);
  EXPECT_EQ(JsonInt(j, "string", -1), -1);
  // 9999999999 is above the int maximum of 2147483647, so the fallback comes back instead of a
  // wrapped number.
  EXPECT_EQ(JsonInt(j, "huge", -1), -1) << "does not fit in int";
  EXPECT_EQ(JsonInt(j, "missing", -1), -1);
  EXPECT_FLOAT_EQ(JsonFloat(j, "float", -1), 2.5f);
  EXPECT_FLOAT_EQ(JsonFloat(j, "int", -1), 7.0f) << "integers are numbers too";
  EXPECT_FLOAT_EQ(JsonFloat(j, "hugeFloat", -1), -1.0f) << "does not fit in float";
  EXPECT_FLOAT_EQ(JsonFloat(j, "bool", -1), -1.0f);
  EXPECT_EQ(JsonString(j, "string", "d"), "s");
  EXPECT_EQ(JsonString(j, "int", "d"), "d");
  EXPECT_EQ(JsonString(j, "null", "d"), "d");
  EXPECT_TRUE(JsonBool(j, "bool", false));
  EXPECT_FALSE(JsonBool(j, "int", false));
  EXPECT_EQ(JsonArray(j, "array").size(), 1u);
  // A wrong type still yields an empty array, so callers can loop over the result without
  // checking.
  EXPECT_TRUE(JsonArray(j, "object").is_array());
  EXPECT_TRUE(JsonArray(j, "object").empty());
  // Not an object at all.
  const auto array = nlohmann::json::parse("[1, 2]");
  // Looking up a key in an array or a null value must give the fallback and not throw.
  EXPECT_EQ(JsonInt(array, "int", 5), 5);
  EXPECT_EQ(JsonString(nlohmann::json(), "x", "d"), "d");
}

}  // namespace
}  // namespace zv
