/*
 * Pins the two text parsers of the remote configuration, for category positions and list names,
 * including the inputs they answer with an empty optional.
 */
#include "hub/remote_config_record.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

TEST(RemoteConfigRecord, CategoryPositionsAreStrictDecimalIntegers) {
  EXPECT_EQ(ParseCategoryPosition("3"), 3);
  EXPECT_EQ(ParseCategoryPosition("-2"), -2);  // a number, refused later as out of range
  EXPECT_EQ(ParseCategoryPosition("007"), 7);
  // The last entry is all digits but too large for a 32-bit integer: overflow gives no value, not
  // a wrapped number.
  for (const char* skipped : {"", "-", "+3", " 3", "3 ", "3.0", "0x3", "three", "99999999999"})
    EXPECT_EQ(ParseCategoryPosition(skipped), std::nullopt) << '"' << skipped << '"';
}

TEST(RemoteConfigRecord, ListNamesChooseTheFirstContainedName) {
  EXPECT_EQ(RemoteListFromName("category"), RemoteList::Category);
  EXPECT_EQ(RemoteListFromName("newGames"), RemoteList::NewGames);
  EXPECT_EQ(RemoteListFromName("Math"), RemoteList::Math);
  EXPECT_EQ(RemoteListFromName("memory and focus"), RemoteList::Memory);
  EXPECT_EQ(RemoteListFromName("maths"), std::nullopt);  // names are case-sensitive
}

}  // namespace
}  // namespace zv
