/*
 * Checks how Paths picks its data and asset folders and which relative paths it will join to them.
 * Each test fills a PathInputs with folders inside a temporary directory, so the choice does not
 * depend on the real environment. Building a Paths creates the data folder, while asset folders
 * are only looked for. The last test also covers the file modes and link handling of AppendToFile.
 */
#include "platform/services/paths.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/services/file_append.h"

#include "service_test_support.h"

namespace zv {
namespace {

using servicetest::TempDir;

TEST(PathsTest, RefusesPathsThatCouldLeaveTheirFolder) {
  struct Case {
    std::string_view relative;
    bool safe;
  };
  // A whole ".." component is refused even where the path would resolve inside the folder, as in
  // a/b/../c, while dots within a name are fine. The last entry passes its length, since a plain
  // literal would end at the zero byte and read as "a".
  const Case cases[] = {
      {"fonts/main.ttf", true},
      {"a/./b.png", true},
      {"dots..in..name.txt", true},
      {"..hidden", true},
      {"", false},
      {"/etc/passwd", false},
      {"..", false},
      {"../secret", false},
      {"a/../../b", false},
      {"a/..", false},
      {"a/b/../c", false},
      {std::string_view("a\0b", 3), false},
  };
  TempDir dir;
  PathInputs inputs;
  inputs.dataDirOverride = dir / "data";
  inputs.assetsEnv = dir.Path().string();
  const Paths paths(inputs);
  for (const Case& c : cases) {
    EXPECT_EQ(Paths::IsSafeRelativePath(c.relative), c.safe) << c.relative;
    EXPECT_EQ(paths.DataPath(c.relative).has_value(), c.safe) << c.relative;
    // None of the accepted files exists, so AssetPath judges the path alone and does not look for
    // the file.
    EXPECT_EQ(paths.AssetPath(c.relative).has_value(), c.safe) << c.relative;
  }
  EXPECT_EQ(*paths.DataPath("settings.db"), dir / "data" / "settings.db");
}

TEST(PathsTest, ChoosesAndCreatesTheDataFolder) {
  TempDir dir;
  PathInputs inputs;
  inputs.xdgDataHome = (dir / "xdg").string();
  inputs.home = (dir / "home").string();
  EXPECT_EQ(Paths(inputs).DataDir(), dir / "xdg" / "zorvex");
  EXPECT_TRUE(std::filesystem::is_directory(dir / "xdg" / "zorvex"));

  // A relative XDG value is skipped and the folder under home is used.
  inputs.xdgDataHome = "relative/ignored";
  EXPECT_EQ(Paths(inputs).DataDir(), dir / "home" / ".local" / "share" / "zorvex");

  // The override wins even though both other inputs are still set.
  inputs.dataDirOverride = dir / "chosen";
  EXPECT_EQ(Paths(inputs).DataDir(), dir / "chosen");
  EXPECT_TRUE(std::filesystem::is_directory(dir / "chosen"));
}

TEST(PathsTest, AssetFolderIsTheFirstThatExists) {
  TempDir dir;
  std::filesystem::create_directories(dir / "bin" / "assets");
  std::filesystem::create_directories(dir / "share" / "zorvex" / "assets");
  std::filesystem::create_directories(dir / "source-assets");
  PathInputs inputs;
  inputs.dataDirOverride = dir / "data";
  // Named but absent, so the search must move on to the next candidate.
  inputs.assetsEnv = (dir / "not-there").string();
  inputs.executableDir = dir / "bin";
  inputs.sourceAssetDir = dir / "source-assets";
  EXPECT_EQ(Paths(inputs).AssetDir(), dir / "bin" / "assets");

  // With the folder beside the executable gone, the next choice is share/zorvex/assets next to
  // bin, ahead of the source folder.
  std::filesystem::remove(dir / "bin" / "assets");
  EXPECT_EQ(Paths(inputs).AssetDir(), dir / "share" / "zorvex" / "assets");

  inputs.assetsEnv = (dir / "source-assets").string();
  EXPECT_EQ(Paths(inputs).AssetDir(), dir / "source-assets");

  inputs = PathInputs{};
  // Set again after the reset so that the data folder stays inside the temporary directory.
  inputs.dataDirOverride = dir / "data";
  const Paths none(inputs);
  EXPECT_TRUE(none.AssetDir().empty());
  EXPECT_FALSE(none.AssetPath("x.png").has_value());
}

TEST(PathsTest, TheDataFolderIsMadeForItsOwnerOnlyAndAppendsNeverFollowALink) {
  TempDir dir;
  PathInputs inputs;
  inputs.dataDirOverride = dir / "new" / "data";
  const Paths paths(inputs);
  struct stat info {};
  ASSERT_EQ(::stat(paths.DataDir().c_str(), &info), 0);
  // The mask drops the file type bits that st_mode also holds.
  EXPECT_EQ(info.st_mode & 0777, 0700u);

  servicetest::WriteFile(dir / "outside.txt", "kept");
  // The link sits where the log file would be; following it would add the line to outside.txt.
  std::filesystem::create_symlink(dir / "outside.txt", paths.DataDir() / "analytics.jsonl");
  std::string error;
  EXPECT_FALSE(AppendToFile(paths.DataDir() / "analytics.jsonl", "line\n", error));
  EXPECT_EQ(servicetest::ReadFile(dir / "outside.txt"), "kept");
  EXPECT_TRUE(AppendToFile(paths.DataDir() / "fresh.jsonl", "line\n", error)) << error;
  ASSERT_EQ(::stat((paths.DataDir() / "fresh.jsonl").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

}  // namespace
}  // namespace zv
