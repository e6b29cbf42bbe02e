/*
 * Checks how ParseCommandLine turns an argument list, without the program name, into either
 * Options or a UsageError with a message. Tests of accepted input go through the Parse helper,
 * while the table of refused input looks at the variant itself and searches the message for the
 * expected reason.
 */
#include "frontend/command_line.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

// On a usage error the test is marked as failed but default options come back, so the caller's
// checks still run and std::get cannot throw.
Options Parse(std::vector<std::string> args) {
  auto parsed = ParseCommandLine(args);
  if (auto* error = std::get_if<UsageError>(&parsed)) ADD_FAILURE() << error->message;
  return std::holds_alternative<Options>(parsed) ? std::get<Options>(parsed) : Options{};
}

TEST(CommandLine, ReadsEveryOption) {
  // Mixes the two spellings, --seed=42 with an equals sign and --size 720x1280 as separate
  // arguments, so both are covered.
  Options o = Parse({"--data-dir", "/tmp/z", "--seed=42", "--headless", "--size", "720x1280", "--frames", "5",
                     "--dump-tree"});
  EXPECT_EQ(o.dataDir, "/tmp/z");
  EXPECT_EQ(o.seed, 42u);
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.Width(), 720);
  EXPECT_EQ(o.Height(), 1280);
  EXPECT_EQ(o.frames, 5);
  EXPECT_TRUE(o.dumpTree);
  EXPECT_TRUE(o.FixedFrames());
}

TEST(CommandLine, ReadsTheRemoteConfigurationSource) {
  Options o = Parse({"--remote-config-url", "https://127.0.0.1:8443/ZorvexRC_Android.json",
                     "--remote-config-ca=/tmp/ca.pem"});
  EXPECT_EQ(o.remoteConfigUrl, "https://127.0.0.1:8443/ZorvexRC_Android.json");
  EXPECT_EQ(o.remoteConfigCa, "/tmp/ca.pem");
  Options defaults = Parse({});
  EXPECT_EQ(defaults.remoteConfigUrl, "");
  EXPECT_EQ(defaults.remoteConfigCa, "");
}

TEST(CommandLine, DefaultSizesDependOnTheMode) {
  Options windowed = Parse({});
  EXPECT_EQ(windowed.Width(), 540);
  EXPECT_EQ(windowed.Height(), 960);
  EXPECT_FALSE(windowed.FixedFrames());
  // The script is there because --headless is refused without --frames or --script. Headless
  // doubles the window's default size each way.
  Options headless = Parse({"--headless", "--script", "a.zvs"});
  EXPECT_EQ(headless.Width(), 1080);
  EXPECT_EQ(headless.Height(), 1920);
  EXPECT_TRUE(Parse({"--script", "a.zvs"}).FixedFrames());
}

TEST(CommandLine, RefusesBadInputWithAReason) {
  struct Case {
    std::vector<std::string> args;
    std::string reason;
  };
  // In 0x10 the width is 0 and the height 10. The seed has only digits but is more than 32 bits
  // can hold. A missing value and an empty one get different reasons: --remote-config-url "needs a
  // value", while --remote-config-url= "needs an address".
  const Case cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--frames"}, "--frames needs a value"},
      {{"--frames", "-1"}, "--frames needs a whole number"},
      {{"--frames", "3x"}, "--frames needs a whole number"},
      {{"--seed", "99999999999"}, "--seed needs a whole number"},
      {{"--size", "540"}, "--size needs WIDTHxHEIGHT"},
      {{"--size", "0x10"}, "--size needs WIDTHxHEIGHT"},
      {{"--headless=yes"}, "--headless takes no value"},
      {{"--data-dir="}, "--data-dir needs a folder"},
      {{"--remote-config-url"}, "--remote-config-url needs a value"},
      {{"--remote-config-url="}, "--remote-config-url needs an address"},
      {{"--remote-config-ca", ""}, "--remote-config-ca needs a file"},
      {{"--headless"}, "--headless needs --frames N or --script FILE"},
      {{"--frames", "2", "--script", "a"}, "cannot be used together"},
  };
  for (const Case& c : cases) {
    auto parsed = ParseCommandLine(c.args);
    // ASSERT, because std::get below would throw if the parse had succeeded.
    ASSERT_TRUE(std::holds_alternative<UsageError>(parsed)) << c.args[0];
    EXPECT_NE(std::get<UsageError>(parsed).message.find(c.reason), std::string::npos)
        << std::get<UsageError>(parsed).message;
  }
}

TEST(CommandLine, HelpAndVersionNeedNothingElse) {
  // The table above refuses --headless by itself; asking for help lifts that rule.
  EXPECT_TRUE(Parse({"--headless", "--help"}).help);
  EXPECT_TRUE(Parse({"--version"}).version);
  EXPECT_NE(UsageText().find("--script FILE"), std::string::npos);
}

}  // namespace
}  // namespace zv
